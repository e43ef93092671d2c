// The Channel menu's operations as the User ch screen runs them: marks, one step of the
// history each, what the message line says, and a refusal that keeps the memory and the marks.
#include "screens/channel_commands.h"

#include <gtest/gtest.h>

#include "core/command_codes.h"
#include "core/edit_history.h"
#include "core/text.h"
#include "screen_fixture.h"

namespace zt::testing {
namespace {

struct ChannelMenu : ScreenFixture {
  ChannelMenu() : ScreenFixture(62) {}
  void Command(int code) {
    RunChannelCommand(ScreensOf(program), code);
    ShowFileName(UiOf(program));
  }
  int CursorChannel() { return Form().cursor_line - Form().heading_lines; }
  std::string Message() const { return TrimRight(Row(25).substr(0, 56)); }
  const std::vector<int>& Marks() { return program.screens.marked_channels; }
};

TEST(ChannelCommands, InsMarksAndMovesDownAndF2OpensTheChannelMenu) {
  ChannelMenu f;
  f.Walk({keys::kDown, keys::kIns, keys::kIns, keys::kUp, keys::kIns});
  EXPECT_EQ(f.Marks(), (std::vector<int>{1}));
  EXPECT_EQ(f.CursorChannel(), 3);
  f.Run({keys::F(2)});
  EXPECT_EQ(f.program.menus.path, "6270");
}

TEST(ChannelCommands, ShiftWithAnArrowExtendsTheMarksWhereOtherScreensJustMove) {
  ChannelMenu f;
  const Key shift_down = Key::Named(KeyCode::kDown, kShift);
  const Key shift_up = Key::Named(KeyCode::kUp, kShift);
  f.Walk({keys::kDown, keys::kDown, shift_down, shift_down, shift_up, shift_up, shift_up});
  EXPECT_EQ(f.Marks(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(f.CursorChannel(), 1);

  ScreenFixture common(61);
  common.Walk({shift_down, shift_down});
  EXPECT_EQ(common.Form().cursor_line - common.Form().heading_lines, 2);
  EXPECT_TRUE(common.program.screens.marked_channels.empty());
}

TEST(ChannelCommands, AnOperationOnMarksIsOneStepAndClearsThem) {
  ChannelMenu f;
  const Bytes before = f.program.image.Raw();
  const std::size_t steps = f.program.history.done;
  f.Walk({keys::kDown, keys::kIns, keys::kIns});
  f.Command(code::kDeleteChannels);
  EXPECT_EQ(f.Message(), "2 channels deleted");
  EXPECT_TRUE(f.Marks().empty());
  EXPECT_EQ(f.program.history.done, steps + 1);
  Undo(f.program.history, f.program.image);
  EXPECT_EQ(f.program.image.Raw(), before);
}

TEST(ChannelCommands, ARefusalKeepsTheMemoryAndTheMarksAndSaysWhyInTheErrorColours) {
  ChannelMenu f;
  f.Walk({keys::kIns, keys::kIns});
  const Bytes before = f.program.image.Raw();
  f.Command(code::kMoveChannelsUp);
  EXPECT_EQ(f.Message(), "ERROR: Channel 0 never moves");
  EXPECT_EQ(f.program.screen.CellAt(25, 1).attr, 0xF0);
  EXPECT_EQ(f.program.image.Raw(), before);
  EXPECT_EQ(f.Marks(), (std::vector<int>{0, 1}));
}

TEST(ChannelCommands, FindGoesToTheNextMatchAfterTheCursorsRowWrappingRound) {
  // "Max user ch No." 10; channels 1 to 5 hold comments "DS 4M" to "DS 16M".
  struct Case {
    int from;
    int found;
  };
  for (const Case c : {Case{2, 3}, Case{5, 1}, Case{10, 1}, Case{14, 1}, Case{160, 1}}) {
    ChannelMenu f;
    f.program.image.WriteBytes(0xEF75, Bytes{0x00, 0x10});
    f.Form().cursor_line = f.Form().heading_lines + c.from;
    for (const char* key : {"d", "s", "\r"}) f.test.console.Type(key);
    f.Command(code::kFindChannel);
    EXPECT_EQ(f.CursorChannel(), c.found) << "from channel " << c.from;
  }
}

}  // namespace
}  // namespace zt::testing
