#include "menus/menu_drawing.h"

#include <string>

#include "core/settings.h"
#include "core/text.h"
#include "menus/menu_state.h"
#include "widgets/boxes.h"
#include "widgets/ui.h"

namespace zt {

void DrawMenuBox(TextScreen& screen, FrameStyle style, const MenuHeader& header) {
  DrawBox(screen, style, header.menu_row, header.menu_column, header.menu_row + header.menu_height,
          header.menu_column + header.menu_width);
}

void DrawMenuItems(const Ui& ui, const Menu& menu) {
  TextScreen& screen = ui.screen;
  const MenuHeader& header = menu.header;
  const std::string title = TrimRight(header.menu_title);
  if (!title.empty()) screen.PrintAt(header.menu_row, header.menu_column + 1, title);

  const bool colour = ui.settings.colour_display == 1;
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    const MenuItem& item = menu.items[i];
    const bool current = static_cast<int>(i) + 1 == header.current_item;
    const int row = header.menu_row + item.item_row;
    const int column = header.menu_column + item.item_column;
    if (current) {
      screen.SetColours(0, 7);
    } else {
      screen.SetColours(7, 0);
    }
    const std::size_t width = item.item_width > 0 ? static_cast<std::size_t>(item.item_width) : 0;
    screen.PrintAt(row, column, PadTo(item.label, width));
    if (item.hot_key != ' ') {
      const int hot_column = column + item.hot_key_offset;
      const char shown = static_cast<char>(screen.CharAt(row, hot_column));
      if (current) {
        screen.SetColours(colour ? 15 : 7, colour ? 7 : 0);
      } else {
        screen.SetColours(15, 0);
      }
      screen.PrintAt(row, hot_column, std::string(1, shown));
    }
  }
  screen.SetColours(7, 0);
}

}  // namespace zt
