// F1 in a menu: the help of its highlighted item, closed by any key.
#include <gtest/gtest.h>

#include "menus/menu_loader.h"
#include "menus/menus.h"
#include "support/help_window_reader.h"
#include "support/program_fixture.h"
#include "widgets/ui.h"

namespace zt {
namespace {

using testing::AllCells;
using testing::HelpWindowText;
using ProgramFixture = testing::BareProgramFixture;  // the menus need no screens

struct MenuHelpCase {
  const char* path;
  int menu;
  int item;
  std::string shows;  // part of the window's text
};

TEST(MenuHelp, F1OnEveryItemShowsThatItemsTopic) {
  const std::vector<MenuHelpCase> cases = {
      {"6100", 0, 0, "TOP MENU: the menus of the program."},
      {"6100", 0, 1, "File: load a clone file"},
      {"6100", 0, 2, "Screen: choose which part"},
      {"6100", 0, 3, "Clone: read the radio's memory"},
      {"6100", 0, 4, "Print: print the screen"},
      {"610010", 10, 1, "Load: reads a clone file (.RMX)"},
      {"610010", 10, 2, "Save: writes the memory"},
      {"610010", 10, 3, "Compare: lists how a clone file differs from the memory"},
      {"610010", 10, 4, "Dos: opens a command shell"},
      {"610010", 10, 5, "Quit: ends the program."},
      {"610020", 20, 1, "Common: the radio's settings"},
      {"610020", 20, 2, "User ch: the user channels 0 to 160"},
      {"610020", 20, 3, "ITUsimp ch:"},
      {"610020", 20, 4, "Freq. range: the Rx range"},
      {"610020", 20, 5, "Mode: each mode's indication"},
      {"610020", 20, 6, "Info.: the information text"},
      {"610030", 30, 1, "PC -> TR: writes the memory to the radio."},
      {"610030", 30, 1, "Clone > Compare afterwards reads the radio back"},
      {"610030", 30, 2, "PC <- TR: reads the radio's memory"},
      {"610030", 30, 3, "RS-232C: chooses the serial port"},
      {"610030", 30, 4, "Compare: reads the radio as PC <- TR does"},
      {"610040", 40, 1, "Current: prints the screen"},
      {"61003033", 33, 1, "Port #1 is COM1. Port #2 is COM2."},
      {"61003033", 33, 2, "the device's owning group gives access, for example dialout."},
  };
  for (const MenuHelpCase& c : cases) {
    ProgramFixture f;
    LoadMenus(f.program.menus);
    f.program.menus.path = c.path;
    FindMenu(f.program.menus, c.menu)->header.current_item = c.item;
    f.test.console.Type(keys::F(1));
    EXPECT_THROW(while (!RunMenu(UiOf(f.program), f.program.menus, f.program.platform.serial, c.menu)){},
                 KeysExhausted);
    const std::string text = HelpWindowText(f.program.screen);
    EXPECT_NE(text.find(c.shows), std::string::npos) << c.menu << "/" << c.item << ": " << text;
    EXPECT_NE(text.find("Any key closes this help."), std::string::npos) << text;
  }
}

TEST(MenuHelp, AnyKeyClosesTheWindowAndDoesNothingElse) {
  ProgramFixture f;
  LoadMenus(f.program.menus);
  f.program.menus.path = "610010";
  for (int row = 1; row <= 25; ++row) {
    f.program.screen.SetColours(row % 16, row % 8);
    f.program.screen.PrintAt(row, 1, std::string(80, static_cast<char>('A' + row)));
  }
  f.program.screen.SetColours(14, 1);
  f.program.screen.Locate(7, 33);
  const auto before = AllCells(f.program.screen);
  // Q would pick Quit; here it only closes the help.
  f.test.console.Type(keys::F(1));
  f.test.console.Type("Q");
  while (!RunMenu(UiOf(f.program), f.program.menus, f.program.platform.serial, 10)) {
  }
  EXPECT_TRUE(AllCells(f.program.screen) == before) << "the screen is as it was";
  EXPECT_EQ(f.program.screen.CursorRow(), 7);
  EXPECT_EQ(f.program.screen.CursorColumn(), 33);
  EXPECT_EQ(f.program.screen.Foreground(), 14);
  EXPECT_EQ(f.program.screen.Background(), 1);
  EXPECT_EQ(f.program.menus.path, "610010");
  EXPECT_EQ(f.test.console.KeysLeft(), 0u);
}

}  // namespace
}  // namespace zt
