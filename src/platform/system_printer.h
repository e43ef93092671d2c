// The real the printer named by ZT5307_PRINTER, else the default printer through lp.
#pragma once

#include "platform/platform.h"

namespace zt {

class SystemPrinter final : public Printer {
 public:
  int Begin() override;
  int PrintLine(const std::string& line) override;
  int End() override;
};

}  // namespace zt
