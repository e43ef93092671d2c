// Lines for scripts: fields separated by one tab, the line ended by a line feed.
#pragma once

#include <initializer_list>
#include <string>

namespace zt::batch {

std::string TabLine(std::initializer_list<std::string> fields);

}  // namespace zt::batch
