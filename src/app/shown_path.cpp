#include "app/shown_path.h"

#include "app/program.h"
#include "core/text.h"
#include "platform/platform.h"

namespace zt {

std::string ShownPath(const Program& program, const std::string& path) {
  const auto home = program.platform.Env("HOME");
  if (home && home->size() > 1 && path.compare(0, home->size(), *home) == 0 &&
      (path.size() == home->size() || path[home->size()] == '/')) {
    return ShownSafely("~" + path.substr(home->size()));
  }
  return ShownSafely(path);
}

}  // namespace zt
