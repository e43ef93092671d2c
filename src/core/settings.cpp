#include "core/settings.h"

namespace zt {

Settings::Settings() {
  for (int c = 32; c <= 126; ++c) printable_chars.push_back(static_cast<char>(c));
}

}  // namespace zt
