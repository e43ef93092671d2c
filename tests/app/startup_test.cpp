// Start-up on the test platform: the command line, the stops with their exit statuses, the
// first memory image and the first screen.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/dispatcher.h"
#include "app/program_clone.h"
#include "clone/clone_file.h"
#include "core/program_exit.h"
#include "core/text.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "support/default_common_screen.h"
#include "support/program_fixture.h"
#include "support/temp_tree.h"
#include "zt5307/version.h"

namespace zt {
namespace {

using testing::TempTree;

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kDefaultImageSource = ZT5307_SOURCE_DIR "/share/385VS#01.INI";

// A program installed as <tree>/bin/zt5307 with its default image beside it; the tests run in
// <tree>/work.
struct StartUpTest : ::testing::Test {
  StartUpTest() {
    tree.MakeDir("bin");
    tree.MakeDir("work");
    tree.MakeDir("share/zt5307");
    default_image = ReadWholeFile(kDefaultImageSource);
    tree.Write("bin/385VS#01.INI", default_image);
    f.test.platform.program_path = tree.Path("bin/zt5307");
    f.test.platform.data_directory = tree.Path("share/zt5307");
    tree.Enter("work");
  }

  // Start-up alone; the exit status when it stopped, -1 when the dispatcher would come next.
  int Start(const std::vector<std::string>& args) {
    try {
      StartUp(f.program, args);
    } catch (const ProgramExit& exit) {
      return exit.code;
    }
    return -1;
  }
  // The whole program until it ends.
  int Run(const std::vector<std::string>& args) { return RunProgram(f.test.platform, args); }

  // The image a file gives when loaded on its own.
  Bytes ImageOf(const std::string& path) {
    testing::ProgramFixture other;
    other.program.image.LoadMemoryMap(other.program.map);
    EXPECT_EQ(zt::LoadIntoProgram(other.program, path), 0);
    return other.program.image.Raw();
  }

  const std::vector<std::string>& Printed() const { return f.test.console.printed_lines; }

  TempTree tree;
  testing::ProgramFixture f;
  std::string default_image;
};

TEST_F(StartUpTest, ABadSwitchPrintsTheUsageLineAndEndsWithStatus2) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"/X"}, {"/GEN"}, {"/"}, {"SHIP1", "-Q", "/EXPERT"}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    testing::ProgramFixture fresh;
    fresh.test.platform.program_path = tree.Path("bin/zt5307");
    EXPECT_EQ(RunProgram(fresh.test.platform, args), 2);
    EXPECT_EQ(fresh.test.console.printed_lines,
              std::vector<std::string>{" usage: zt5307 /EXPERT /GENE /#[01-99] [userfile[.RMX]]"});
    EXPECT_EQ(fresh.test.console.presents(), 0);  // the screen was never taken over
  }
}

TEST_F(StartUpTest, HelpPrintsTheFullUsageAndEndsWithStatus0) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"/?"}, {"SHIP1", "/X", "--HELP"}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    testing::ProgramFixture fresh;
    fresh.test.platform.program_path = tree.Path("bin/zt5307");
    EXPECT_EQ(RunProgram(fresh.test.platform, args), 0);
    const std::vector<std::string>& printed = fresh.test.console.printed_lines;
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.front(), " usage: zt5307 /EXPERT /GENE /#[01-99] [userfile[.RMX]]");
    std::string all;
    for (const std::string& line : printed) all += line + "\n";
    for (const char* word : {"/EXPERT", "/GENE", "/#NN", "userfile", "EXPERT", "ZT5307_COM1", "ZT5307_COM2",
                             "ZT5307_PRINTER", "COMSPEC", "SHELL", "NO_COLOR", "XDG_STATE_HOME", "man zt5307"}) {
      EXPECT_NE(all.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(fresh.test.console.presents(), 0);
  }
}

TEST_F(StartUpTest, VersionPrintsTheVersionAndEndsWithStatus0) {
  EXPECT_EQ(Run({"--version"}), 0);
  EXPECT_EQ(Printed(), std::vector<std::string>{std::string("zt5307 ") + ZT5307_VERSION});
  EXPECT_EQ(f.test.console.presents(), 0);
}

TEST_F(StartUpTest, AnOldDosStopsBeforeAnythingElse) {
  f.test.platform.dos_major = 2;
  f.test.platform.dos_minor = 11;
  EXPECT_EQ(Run({"/X"}), 1);
  EXPECT_EQ(Printed(), std::vector<std::string>{"Use Dos Version 3.0 or Higher."});
}

TEST_F(StartUpTest, StartsOnTheDefaultImageWithTheBannerAndTheCommonScreen) {
  ASSERT_EQ(Start({}), -1);
  ASSERT_EQ(Printed().size(), 2u);
  EXPECT_EQ(Printed()[0].rfind("ZT-5307(FOR TV-H385VS)", 0), 0u);
  EXPECT_NE(Printed()[1].find(ZT5307_VERSION), std::string::npos);
  const Settings& settings = f.program.settings;
  EXPECT_EQ(settings.program_directory, tree.Path("bin/"));
  EXPECT_EQ(settings.default_image_path, tree.Path("bin/385VS#01.INI"));
  EXPECT_EQ(settings.current_file_name, "NONAME.RMX");
  EXPECT_EQ(f.program.menus.path, "61");
  EXPECT_EQ(settings.start_drive, "C");
  EXPECT_EQ(settings.start_directory, tree.Path("work"));
  EXPECT_EQ(settings.shell_directory, tree.Path("work"));
  EXPECT_FALSE(settings.expert_mode);
  EXPECT_FALSE(settings.general_coverage);
  EXPECT_EQ(f.program.image.Raw(), ImageOf(kDefaultImageSource));
  EXPECT_EQ(GetErrorStatus(f.program.errors), 0);
  EXPECT_EQ(f.program.radio.mode_indications[2], " AM");  // the check built the tables
  EXPECT_THROW(Dispatch(f.program), KeysExhausted);       // waiting for the first key
  EXPECT_TRUE(f.Shows(testing::Rows(1, 24), testing::DefaultCommonScreen(), testing::kDefaultCommonLegend));
  EXPECT_TRUE(f.Shows(testing::Rows(25, 25), R"(
NONAME.RMX                                               ZT-5307(FOR TV-H385VS)
)"));
}

TEST_F(StartUpTest, TheScreenIsTheTerminalsSizeButNeverBelow80By20) {
  struct Case {
    int terminal_columns, terminal_rows;
    int columns, rows;
  };
  const Case cases[] = {{60, 12, 80, 20}, {100, 20, 100, 20}, {80, 24, 80, 24}, {70, 40, 80, 40}, {120, 40, 120, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.terminal_columns) + "x" + std::to_string(c.terminal_rows));
    testing::ProgramFixture fresh;
    fresh.test.platform.program_path = tree.Path("bin/zt5307");
    fresh.test.console.SetSize(c.terminal_columns, c.terminal_rows);
    StartUp(fresh.program, {});
    EXPECT_EQ(fresh.program.screen.Columns(), c.columns);
    EXPECT_EQ(fresh.program.screen.Rows(), c.rows);
    EXPECT_EQ(fresh.Text(c.rows, c.columns - 22, 22), "ZT-5307(FOR TV-H385VS)");
  }
}

TEST_F(StartUpTest, TheNumberSwitchChoosesAnotherDefaultImage) {
  std::string other = default_image;
  other.replace(other.find("E00020") + 6, 4, "5A5A");
  tree.Write("bin/385VS#07.INI", other);
  ASSERT_EQ(Start({"/#07"}), -1);
  EXPECT_EQ(f.program.settings.default_image_path, tree.Path("bin/385VS#07.INI"));
  EXPECT_EQ(f.program.image.ReadByte(0xE000), 0x5A);
}

TEST_F(StartUpTest, AMissingDefaultImageIsAFileErrorWithStatus1) {
  struct Case {
    std::vector<std::string> args;
    std::string image;
  };
  tree.Write("bin/385VS#02.INI", "21330001\r\n");  // another model
  const Case cases[] = {{{"/#77"}, "385VS#77.INI"}, {{"/#02"}, "385VS#02.INI"}, {{"NOSUCH", "/#77"}, "385VS#77.INI"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.image);
    testing::ProgramFixture fresh;
    fresh.test.platform.program_path = tree.Path("bin/zt5307");
    int status = -1;
    try {
      StartUp(fresh.program, c.args);
    } catch (const ProgramExit& exit) {
      status = exit.code;
    }
    EXPECT_EQ(status, 1);
    const std::string text = "FILE ERROR:" + tree.Path("bin/" + c.image);
    EXPECT_EQ(fresh.Text(1, 1, static_cast<int>(text.size()) + 1), text + " ");
    EXPECT_EQ(fresh.Text(2, 1, 80), std::string(80, ' '));
    EXPECT_EQ(fresh.test.console.printed_lines.back(), text);  // still there once the terminal is given back
  }
}

TEST_F(StartUpTest, AMissingUserFileShowsItsErrorOnTheDefaultImage) {
  ASSERT_EQ(Start({"NOSUCH"}), -1);
  EXPECT_EQ(f.program.settings.current_file_name, "NONAME.RMX");
  EXPECT_EQ(f.program.settings.user_file_path, "");
  EXPECT_EQ(f.program.image.Raw(), ImageOf(kDefaultImageSource));
  EXPECT_EQ(GetErrorStatus(f.program.errors), 53);
  // The dispatcher's first step shows it while it waits for the first key.
  EXPECT_THROW(Dispatch(f.program), KeysExhausted);
  EXPECT_TRUE(f.Shows(testing::Rows(25, 25), R"(
{F0:ERROR: File not found}                                    ZT-5307(FOR TV-H385VS)
)"));
}

TEST_F(StartUpTest, AUserFileOfAnotherModelIsIllegalFormat) {
  tree.Write("work/OTHER.RMX", "21330001\r\n");
  ASSERT_EQ(Start({"other"}), -1);
  EXPECT_EQ(GetErrorStatus(f.program.errors), 78);
  EXPECT_EQ(f.program.settings.current_file_name, "NONAME.RMX");
}

TEST_F(StartUpTest, AUserFileLoadsUnderTheNameGiven) {
  std::string ship = default_image;
  ship.replace(ship.find("E00020") + 6, 4, "4142");
  tree.Write("work/Ship1.rmx", ship);
  for (const std::string& name : {std::string("ship1"), tree.Path("work/ship1.rmx")}) {
    SCOPED_TRACE(name);
    testing::ProgramFixture fresh;
    fresh.test.platform.program_path = tree.Path("bin/zt5307");
    StartUp(fresh.program, {name});
    EXPECT_EQ(GetErrorStatus(fresh.program.errors), 0);
    EXPECT_EQ(fresh.program.image.ReadBytes(0xE000, 2), (Bytes{0x41, 0x42}));
    const std::string current = name == "ship1" ? "SHIP1.RMX" : Upper(tree.Path("work/ship1.rmx"));
    EXPECT_EQ(fresh.program.settings.current_file_name, current);
    EXPECT_THROW(Dispatch(fresh.program), KeysExhausted);
    // The message line spells the file as it is on disk.
    const std::string shown = name == "ship1" ? "Ship1.rmx" : tree.Path("work/Ship1.rmx");
    EXPECT_EQ(fresh.Text(25, 1, static_cast<int>(shown.size()) + 1), shown + " ");
  }
}

TEST_F(StartUpTest, AnInstalledProgramFindsTheDefaultImageInItsDataFolder) {
  std::filesystem::remove(tree.Path("bin/385VS#01.INI"));
  tree.Write("share/zt5307/385VS#01.INI", default_image);
  ASSERT_EQ(Start({}), -1);
  EXPECT_EQ(f.program.settings.default_image_path, tree.Path("share/zt5307/385VS#01.INI"));
  EXPECT_EQ(f.program.image.Raw(), ImageOf(kDefaultImageSource));
}

TEST_F(StartUpTest, ExpertModeComesFromTheSwitchOrANonEmptyVariable) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> variable;
    bool expert;
    bool gene;
  };
  const Case cases[] = {
      {{}, std::nullopt, false, false},
      {{}, "", false, false},
      {{}, "1", true, false},
      {{"/expert"}, "", true, false},
      {{"-GENE"}, std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    testing::ProgramFixture fresh;
    fresh.test.platform.program_path = tree.Path("bin/zt5307");
    if (c.variable) fresh.test.platform.environment["EXPERT"] = *c.variable;
    StartUp(fresh.program, c.args);
    EXPECT_EQ(fresh.program.settings.expert_mode, c.expert) << ::testing::PrintToString(c.args);
    EXPECT_EQ(fresh.program.settings.general_coverage, c.gene) << ::testing::PrintToString(c.args);
  }
}

TEST_F(StartUpTest, CtrlCEndsTheProgramWithStatus0) {
  f.test.console.Type(keys::Ctrl('C'));
  EXPECT_EQ(Run({}), 0);
}

}  // namespace
}  // namespace zt
