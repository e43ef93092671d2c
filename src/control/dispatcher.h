// The main loop: one call runs one completed step of whatever the menu path names, then redraws.
#pragma once

#include <cstddef>
#include <string>

namespace zt {

struct Program;

void Dispatch(Program& program);

// What the redraw after a step paints: the codes of the path from `first_code` (counted from
// 0) to the end, after clearing the work area when `clear_work_area` is set.
struct RedrawPlan {
  std::size_t first_code = 0;
  bool clear_work_area = false;
};
RedrawPlan PlanRedraw(const std::string& entered_path, const std::string& path);
// True when the screen code stood on a code boundary of the path the step began with: the
// screen is then shown from its sheet, otherwise its sheet is rebuilt first.
bool ScreenWasOpen(const std::string& entered_path, const std::string& code);

}  // namespace zt
