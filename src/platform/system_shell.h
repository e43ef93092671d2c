// The real the user's command interpreter (COMSPEC, else SHELL, else /bin/sh).
#pragma once

#include "platform/platform.h"

namespace zt {

class SystemShell final : public CommandShell {
 public:
  int Run(const std::string& program, const std::string& directory) override;
};

}  // namespace zt
