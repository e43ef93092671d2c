#include "files/dos_shell.h"

#include <gtest/gtest.h>

#include "files/drives.h"
#include "platform/platform.h"
#include "support/program_fixture.h"
#include "support/temp_tree.h"

namespace zt {
namespace {

using ProgramFixture = testing::BareProgramFixture;
using testing::TempTree;

struct DosShellTest : ::testing::Test {
  ProgramFixture f;
  TempTree tree;
  DosShellTest() {
    tree.MakeDir("own");
    tree.MakeDir("shell");
    tree.MakeDir("elsewhere");
    tree.Enter("own");
    f.program.settings.shell_drive = "C";
    f.program.settings.shell_directory = tree.Path("shell");
  }
};

TEST_F(DosShellTest, StartsWhereThePreviousShellEndedAndComesBackHome) {
  auto& shell = f.test.shell;
  shell.during = [&] {
    EXPECT_EQ(f.test.console.suspends(), 1);
    EXPECT_EQ(f.test.console.resumes(), 0);
    EXPECT_EQ(TempTree::Cwd(), tree.Path("shell"));
    tree.Enter("elsewhere");  // the user's cd, then exit
  };
  DosShell(FilesOf(f.program));
  ASSERT_EQ(shell.calls.size(), 1u);
  EXPECT_EQ(shell.calls[0].program, "/bin/sh");
  EXPECT_EQ(shell.calls[0].directory, tree.Path("shell"));
  EXPECT_EQ(f.test.console.resumes(), 1);
  EXPECT_EQ(TempTree::Cwd(), tree.Path("own"));
  EXPECT_EQ(f.program.settings.shell_directory, tree.Path("elsewhere"));
  EXPECT_EQ(f.program.settings.shell_drive, "C");
  EXPECT_TRUE(f.program.files.drive_table['C' - 'A']);

  shell.during = nullptr;
  DosShell(FilesOf(f.program));
  EXPECT_EQ(shell.calls[1].directory, tree.Path("elsewhere"));
  EXPECT_EQ(TempTree::Cwd(), tree.Path("own"));
  EXPECT_EQ(GetErrorStatus(f.program.errors), 0);
}

TEST_F(DosShellTest, TakesComspecThenShellFromTheEnvironment) {
  auto& environment = f.test.platform.environment;
  environment["SHELL"] = "/bin/bash";
  DosShell(FilesOf(f.program));
  environment["COMSPEC"] = "/usr/bin/zsh";
  DosShell(FilesOf(f.program));
  environment["COMSPEC"] = "";
  DosShell(FilesOf(f.program));
  ASSERT_EQ(f.test.shell.calls.size(), 3u);
  EXPECT_EQ(f.test.shell.calls[0].program, "/bin/bash");
  EXPECT_EQ(f.test.shell.calls[1].program, "/usr/bin/zsh");
  EXPECT_EQ(f.test.shell.calls[2].program, "/bin/bash");
}

TEST_F(DosShellTest, AMissingShellDirectoryStartsTheShellWhereTheProgramStands) {
  f.program.settings.shell_directory = tree.Path("removed");
  DosShell(FilesOf(f.program));
  EXPECT_EQ(f.test.shell.calls[0].directory, tree.Path("own"));
  EXPECT_EQ(f.program.settings.shell_directory, tree.Path("own"));
  EXPECT_EQ(GetErrorStatus(f.program.errors), 0) << "the shell's own drive and directory errors are not reported";
}

TEST_F(DosShellTest, MeasuresTheScreenAgainAndLeavesItCleared) {
  struct Case {
    int terminal_columns, terminal_rows;
    int columns, rows;
  };
  for (const Case& c : {Case{100, 40, 100, 40}, Case{60, 12, 80, 20}}) {
    SCOPED_TRACE(std::to_string(c.terminal_columns) + "x" + std::to_string(c.terminal_rows));
    f.program.screen.PrintAt(5, 5, "old text");
    f.test.shell.during = [&] { f.test.console.SetSize(c.terminal_columns, c.terminal_rows); };
    DosShell(FilesOf(f.program));
    EXPECT_EQ(f.program.screen.Columns(), c.columns);
    EXPECT_EQ(f.program.screen.Rows(), c.rows);
    EXPECT_EQ(testing::ScreenDump(f.program.screen), std::string(static_cast<std::size_t>(c.rows), '\n'));
  }
}

TEST_F(DosShellTest, AnInterpreterThatCannotStartIsReported) {
  f.test.shell.result = err::kFileNotFound;
  EXPECT_EQ(DosShell(FilesOf(f.program)), err::kFileNotFound);
  EXPECT_EQ(TempTree::Cwd(), tree.Path("own"));
}

}  // namespace
}  // namespace zt
