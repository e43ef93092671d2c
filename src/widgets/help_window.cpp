#include "widgets/help_window.h"

#include <algorithm>

#include "core/program.h"
#include "core/text.h"
#include "data/help_texts.h"
#include "platform/platform.h"
#include "platform/serial_devices.h"
#include "widgets/boxes.h"
#include "widgets/get_key.h"

namespace zt {
namespace {

constexpr int kWindowWidth = 72;  // columns, frame included
constexpr int kPortMenuTopic = 33;

// The cells a window covers, kept to be put back.
struct SavedArea {
  int top, left, bottom, right;
  std::vector<Cell> cells;
};

SavedArea Save(const TextScreen& screen, int top, int left, int bottom, int right) {
  SavedArea area{top, left, bottom, right, {}};
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) area.cells.push_back(screen.CellAt(row, column));
  }
  return area;
}

void Restore(TextScreen& screen, const SavedArea& area) {
  auto cell = area.cells.begin();
  for (int row = area.top; row <= area.bottom; ++row) {
    for (int column = area.left; column <= area.right; ++column) screen.PutCell(row, column, *cell++);
  }
}

}  // namespace

void ShowHelpWindow(Program& program, const std::vector<std::string>& paragraphs) {
  TextScreen& screen = program.screen;
  const int width = std::min(kWindowWidth, screen.Columns());
  const auto text_width = static_cast<std::size_t>(width - 4);
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) {
    if (!lines.empty()) lines.emplace_back();
    for (std::string& line : WrapText(paragraph, text_width)) lines.push_back(std::move(line));
  }
  // The window stays above the message line; what does not fit is cut, but the last line
  // always says how to close it.
  const auto room = static_cast<std::size_t>(std::max(screen.Rows() - 3, 1));
  lines.emplace_back();
  if (lines.size() >= room) lines.resize(room - 1);
  lines.emplace_back(data::kHelpCloses);
  const int shown = static_cast<int>(lines.size());
  const int top = std::max((screen.Rows() - 1 - (shown + 2)) / 2 + 1, 1);
  const int left = (screen.Columns() - width) / 2 + 1;
  const int bottom = top + shown + 1;
  const int right = left + width - 1;

  const SavedArea saved = Save(screen, top, left, bottom, right);
  const int saved_row = screen.CursorRow();
  const int saved_column = screen.CursorColumn();
  const CursorShape saved_shape = screen.Shape();
  const int saved_foreground = screen.Foreground();
  const int saved_background = screen.Background();

  screen.SetColours(7, 0);
  DrawWindow(screen, FrameStyleFor(program.settings), top, left, shown + 1, width - 1);
  screen.PrintAt(top, left + 2, data::kHelpTitle);
  for (int i = 0; i < shown; ++i) screen.PrintAt(top + 1 + i, left + 2, lines[static_cast<std::size_t>(i)]);
  screen.SetCursorShape(CursorShape::Hidden);

  GetTypedKey(program);  // a paste does not close it

  Restore(screen, saved);
  screen.SetColours(saved_foreground, saved_background);
  screen.Locate(saved_row, saved_column);
  screen.SetCursorShape(saved_shape);
}

std::vector<std::string> MenuHelpParagraphs(const Program& program, int topic, int item) {
  std::vector<std::string> paragraphs;
  const auto helps = data::MenuHelps();
  auto found = std::find_if(helps.begin(), helps.end(),
                            [&](const data::MenuHelp& h) { return h.topic == topic && h.item == item; });
  if (found == helps.end()) {
    found = std::find_if(helps.begin(), helps.end(),
                         [&](const data::MenuHelp& h) { return h.topic == topic && h.item == 0; });
  }
  if (found != helps.end()) paragraphs.emplace_back(found->text);
  if (topic == kPortMenuTopic) {
    for (int port = 1; port <= 2; ++port) {
      const std::string device = program.platform.serial.DeviceName(port);
      std::string text = FillIn(data::kPortDevice, {std::to_string(port), ShownSafely(device)});
      if (const std::string advice = AccessAdviceFor(device); !advice.empty()) {
        text += " " + FillIn(data::kPortRefused, {advice});
      }
      paragraphs.push_back(std::move(text));
    }
    paragraphs.emplace_back(data::kPortHelp);
  }
  paragraphs.emplace_back(data::kMenuKeys);
  return paragraphs;
}

}  // namespace zt
