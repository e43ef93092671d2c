// File > Compare and Clone > Compare in the whole program: the differences in the window, the
// memory, the file name and the history untouched, a failed read or load shown as its error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/dispatcher.h"
#include "app/layer_contexts.h"
#include "clone/clone_file.h"
#include "clone/simulated_radio.h"
#include "core/edit_history.h"
#include "menus/menus.h"
#include "platform/console.h"
#include "radio/image_check.h"
#include "radio/radio_fixture.h"
#include "support/fake_line.h"
#include "support/program_fixture.h"

namespace zt::testing {
namespace {

// The legal memory of the radio tests, loaded as SHIP.RMX, on the Common screen.
struct MemoryCompare : RadioTest {
  MemoryCompare() {
    MakeLegal();
    program.image.LoadMemoryMap(program.map);
    program.image = image;
    LoadMenus(program.menus);
    CheckImage(RadioOf(program));
    MarkClean(program.history, program.image);
    program.settings.current_file_name = "SHIP.RMX";
    program.menus.path = "61";
    line.Attach(fixture.test.serial);
  }
  ProgramFixture fixture;
  Program& program = fixture.program;
  SimulatedRadio radio;
  FakeLine line{radio, fixture.test.clock, 4800};

  // The program's memory with channel 1's comment and channel 2 in use.
  Bytes Changed() {
    MemoryImage changed = program.image;
    changed.WriteBytes(UserChannelAddress(1) + 5, Text("DS 8M  "));
    changed.WriteBytes(UserChannelAddress(2), Freq(8'291'000));
    changed.WriteBytes(UserChannelAddress(2) + 12, Freq(8'291'000));
    return changed.Raw();
  }
  std::string WriteFile(const std::string& name, const Bytes& memory) {
    MemoryImage file_image = program.image;
    file_image.WriteBytes(0xE000, memory);
    const std::string path = fixture.state.Path() + "/" + name;
    std::ofstream(path, std::ios::binary)
        << CloneFileText(file_image, program.map, program.settings.model_code, program.settings.model_revision);
    return path;
  }
  void PickFile(const std::string& path) {
    fixture.Keys({keys::kEsc, "F", "C"});
    for (int i = 0; i < 7; ++i) fixture.test.console.Type(keys::kBackspace);
    fixture.test.console.TypeText(path);
    fixture.test.console.Type(keys::kEnter);
  }
  void PickClone() { fixture.Keys({keys::kEsc, "C", "M"}); }
  // The row of the window's title, 0 when no window is on show.
  int TitleRow(const std::string& title) const {
    for (int row = 1; row < 25; ++row) {
      if (fixture.Text(row, 5, static_cast<int>(title.size()) + 2) == " " + title + " ") return row;
    }
    return 0;
  }
  // The window's list, up to the empty row above its keys.
  std::vector<std::string> WindowLines(const std::string& title) const {
    std::vector<std::string> lines;
    const int top = TitleRow(title);
    for (int row = top + 1; top > 0 && row < 24; ++row) {
      std::string text = fixture.Text(row, 5, 72);
      text.erase(text.find_last_not_of(' ') + 1);
      if (text.empty()) break;
      lines.push_back(text);
    }
    return lines;
  }
  std::string MessageLine() const { return fixture.Text(25, 1, 40); }
};

const std::vector<std::string> kChangedLines = {
    "User ch 1  Comment   DS 4M | DS 8M",
    "User ch 2  Rx freq   (blank) | 8291.0",
    "User ch 2  Tx freq   (blank) | 8291.0",
    "User ch 2  Mode      (blank) | USB",
};

TEST_F(MemoryCompare, RadioDifferencesAreListedAndTheReadIsKeptAsABackup) {
  radio.SetMemory(Changed());
  const Bytes before = program.image.Raw();
  PickClone();
  fixture.RunUntilKeysUsed();
  EXPECT_EQ(WindowLines("Memory | Radio"), kChangedLines);
  EXPECT_EQ(program.image.Raw(), before);
  const std::string backup = fixture.state.Path() + "/zt5307/backups/radio-20260704-093015.RMX";
  ASSERT_TRUE(std::filesystem::exists(backup));
}

// An Esc typed ahead reaches the read, as during PC <- TR.
TEST_F(MemoryCompare, EscDuringTheReadLeavesEverythingAsItWas) {
  radio.SetMemory(Changed());
  const Bytes before = program.image.Raw();
  PickClone();
  fixture.test.console.Type(keys::kEsc);
  fixture.RunUntilKeysUsed();
  EXPECT_EQ(TitleRow("Memory | Radio"), 0);
  EXPECT_EQ(program.menus.path, "61");
  EXPECT_EQ(program.image.Raw(), before);
  EXPECT_FALSE(HasUnsavedChanges(program.history, program.image));
  EXPECT_TRUE(program.history.steps.empty());
  EXPECT_EQ(program.settings.current_file_name, "SHIP.RMX");
  EXPECT_EQ(MessageLine(), "ERROR: Clone terminated                 ");
  EXPECT_FALSE(std::filesystem::exists(fixture.state.Path() + "/zt5307/backups"));
}

TEST_F(MemoryCompare, AFailedReadShowsItsErrorAndNoWindow) {
  radio.SetMemory(Changed());
  radio.SetFaults({.silent_after_block = 40});
  const Bytes before = program.image.Raw();
  PickClone();
  fixture.RunUntilKeysUsed();
  EXPECT_EQ(TitleRow("Memory | Radio"), 0);
  EXPECT_EQ(MessageLine(), "ERROR: CLONE error                      ");
  EXPECT_EQ(program.image.Raw(), before);
  EXPECT_EQ(program.menus.path, "61");
  EXPECT_FALSE(std::filesystem::exists(fixture.state.Path() + "/zt5307/backups"));
}

TEST_F(MemoryCompare, FileDifferencesOrNoneAreListedAndNothingChanges) {
  const struct {
    std::string name;
    bool changed;
    std::vector<std::string> lines;
  } cases[] = {{"CHANGED.RMX", true, kChangedLines}, {"SAME.RMX", false, {"No difference"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteFile(c.name, c.changed ? Changed() : program.image.Raw());
    const Bytes before = program.image.Raw();
    PickFile(path);
    fixture.RunUntilKeysUsed();
    EXPECT_EQ(WindowLines("Memory | " + c.name), c.lines);
    // The menus and the file selector closed with the pick: the screen alone is under the window.
    const std::string shown = ScreenDump(program.screen);
    EXPECT_EQ(shown.find("FILE:"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Compare"), std::string::npos) << shown;

    // Once more, closed with Enter.
    program.menus.path = "61";
    PickFile(path);
    fixture.test.console.Type(keys::kEnter);
    fixture.RunUntilKeysUsed();
    EXPECT_EQ(TitleRow("Memory | " + c.name), 0);
    EXPECT_EQ(program.image.Raw(), before);
    EXPECT_FALSE(HasUnsavedChanges(program.history, program.image));
    EXPECT_TRUE(program.history.steps.empty());
    EXPECT_EQ(program.settings.current_file_name, "SHIP.RMX");
    EXPECT_EQ(program.menus.path, "61");
  }
}
TEST_F(MemoryCompare, AFileThatCannotBeReadShowsItsError) {
  const Bytes before = program.image.Raw();
  PickFile(fixture.state.Path() + "/NOSUCH.RMX");
  fixture.RunUntilKeysUsed();
  EXPECT_EQ(MessageLine(), "ERROR: File not found                   ");
  EXPECT_EQ(program.image.Raw(), before);
  EXPECT_EQ(program.settings.current_file_name, "SHIP.RMX");
}

}  // namespace
}  // namespace zt::testing
