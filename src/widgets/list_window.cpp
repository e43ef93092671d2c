#include "widgets/list_window.h"

#include <algorithm>
#include <optional>

#include "core/text.h"
#include "core/text_screen.h"
#include "platform/console.h"
#include "platform/key_bindings.h"
#include "widgets/boxes.h"
#include "widgets/get_key.h"
#include "widgets/ui.h"

namespace zt {
namespace {

constexpr int kWindowWidth = 76;  // columns, frame included
constexpr std::string_view kKeysLine = "Up Down PgUp PgDn Home End scroll, Esc or Enter closes.";

// The cells, the cursor and the colours the window covers, put back when it closes. (A
// request to end the program leaves the window for the redraw that follows to cover.)
class CoveredScreen {
 public:
  CoveredScreen(TextScreen& screen, int top, int left, int bottom, int right)
      : screen_(screen),
        top_(top),
        left_(left),
        bottom_(bottom),
        right_(right),
        row_(screen.CursorRow()),
        column_(screen.CursorColumn()),
        shape_(screen.Shape()),
        foreground_(screen.Foreground()),
        background_(screen.Background()) {
    for (int r = top; r <= bottom; ++r) {
      for (int c = left; c <= right; ++c) cells_.push_back(screen.CellAt(r, c));
    }
  }
  void PutBack() {
    auto cell = cells_.begin();
    for (int r = top_; r <= bottom_; ++r) {
      for (int c = left_; c <= right_; ++c) screen_.PutCell(r, c, *cell++);
    }
    screen_.SetColours(foreground_, background_);
    screen_.Locate(row_, column_);
    screen_.SetCursorShape(shape_);
  }

 private:
  TextScreen& screen_;
  int top_, left_, bottom_, right_;
  int row_, column_;
  CursorShape shape_;
  int foreground_, background_;
  std::vector<Cell> cells_;
};

}  // namespace

const KeyBindings<ListAction>& ListWindowBindings() {
  static const KeyBindings<ListAction> bindings{
      {keys::kUp, ListAction::kLineUp},      {keys::kDown, ListAction::kLineDown}, {keys::kPgUp, ListAction::kPageUp},
      {keys::kPgDn, ListAction::kPageDown},  {keys::kHome, ListAction::kFirst},    {keys::kEnd, ListAction::kLast},
      {keys::kCtrlHome, ListAction::kFirst}, {keys::kCtrlEnd, ListAction::kLast},  {keys::kEsc, ListAction::kClose},
      {keys::kEnter, ListAction::kClose},
  };
  return bindings;
}

int ScrolledTop(ListAction action, int first, int count, int height) {
  const int last_top = std::max(count - height, 0);
  int top = first;
  switch (action) {
    case ListAction::kLineUp:
      top = first - 1;
      break;
    case ListAction::kLineDown:
      top = first + 1;
      break;
    case ListAction::kPageUp:
      top = first - height;
      break;
    case ListAction::kPageDown:
      top = first + height;
      break;
    case ListAction::kFirst:
      top = 0;
      break;
    case ListAction::kLast:
      top = last_top;
      break;
    case ListAction::kClose:
      break;
  }
  return std::clamp(top, 0, last_top);
}

void ShowListWindow(const Ui& ui, std::string_view title, const std::vector<std::string>& lines) {
  TextScreen& screen = ui.screen;
  const int width = std::min(kWindowWidth, screen.Columns());
  const int text_width = std::max(width - 4, 1);
  const int count = static_cast<int>(lines.size());
  // The list and, under an empty line, the keys, in a window above the message line.
  const int room = std::max(screen.Rows() - 5, 1);
  const int height = std::clamp(count, 1, std::max(room - 2, 1));
  const int inner = height + 2;
  const int top = std::max((screen.Rows() - 1 - (inner + 2)) / 2 + 1, 1);
  const int left = (screen.Columns() - width) / 2 + 1;
  CoveredScreen covered(screen, top, left, top + inner + 1, left + width - 1);

  const std::string shown_title = " " + std::string(title) + " ";
  int first = 0;
  for (;;) {
    screen.SetColours(7, 0);
    DrawWindow(screen, FrameStyleFor(ui.settings), top, left, inner + 1, width - 1);
    screen.PrintAt(top, left + 2, shown_title.substr(0, static_cast<std::size_t>(std::max(width - 4, 0))));
    for (int i = 0; i < height; ++i) {
      const int at = first + i;
      const std::string line = at < count ? lines[static_cast<std::size_t>(at)] : "";
      screen.PrintAt(top + 1 + i, left + 2,
                     PadTo(line.substr(0, static_cast<std::size_t>(text_width)), static_cast<std::size_t>(text_width)));
    }
    if (count > height) {
      // Where the window stands in the list, in the bottom edge.
      const std::string place =
          " " + std::to_string(first + 1) + "-" + std::to_string(first + height) + "/" + std::to_string(count) + " ";
      screen.PrintAt(top + inner + 1, left + width - 2 - static_cast<int>(place.size()), place);
    }
    screen.PrintAt(top + inner, left + 2, std::string(kKeysLine).substr(0, static_cast<std::size_t>(text_width)));
    screen.SetCursorShape(CursorShape::Hidden);

    const std::optional<ListAction> action = ListWindowBindings().Find(GetTypedKey(ui));
    if (!action) continue;  // every other key does nothing
    if (*action == ListAction::kClose) break;
    first = ScrolledTop(*action, first, count, height);
  }
  covered.PutBack();
}

}  // namespace zt
