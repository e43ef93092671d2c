// Changes that would be lost when the program ends are kept in the user's state folder.
#include "app/recovery.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/dispatcher.h"
#include "app/program_clone.h"
#include "app/startup.h"
#include "platform/console.h"
#include "support/program_fixture.h"
#include "support/temp_tree.h"

namespace zt {
namespace {

using testing::TempTree;

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The whole program installed as <tree>/bin/zt5307 on SHIP1.RMX, a copy of the default image.
struct Ending {
  Ending() {
    tree.MakeDir("bin");
    tree.MakeDir("work");
    tree.Write("bin/385VS#01.INI", ReadWholeFile(ZT5307_SOURCE_DIR "/share/385VS#01.INI"));
    tree.Write("work/SHIP1.RMX", ReadWholeFile(ZT5307_SOURCE_DIR "/share/385VS#01.INI"));
    f.test.platform.program_path = tree.Path("bin/zt5307");
    tree.Enter("work");
  }
  ProgramExit Run() { return RunToEnd(f.test.platform, {"SHIP1"}); }
  void Type(std::initializer_list<ScriptKey> keys) {
    for (const ScriptKey& key : keys) f.test.console.Type(key);
  }
  // On the Common screen: the first field ("Tx meter"), stepped on with Space.
  void Edit() { Type({keys::kSpace}); }
  std::string RecoveryFolder() const { return f.state.Path() + "/zt5307/recovery"; }
  std::vector<std::string> RecoveryFiles() const {
    std::vector<std::string> names;
    if (!std::filesystem::exists(RecoveryFolder())) return names;
    for (const auto& entry : std::filesystem::directory_iterator(RecoveryFolder()))
      names.push_back(entry.path().filename().string());
    return names;
  }

  TempTree tree;
  testing::ProgramFixture f;
};

TEST(Ending, QuitAfterAnEditKeepsTheChangesAsSaveWouldWriteThem) {
  Ending e;
  e.Edit();
  e.Type({keys::kEsc, "F", "Q"});
  const ProgramExit end = e.Run();
  EXPECT_EQ(end.code, 0);
  EXPECT_EQ(end.signal, 0);
  ASSERT_EQ(e.RecoveryFiles(), std::vector<std::string>{"SHIP1-20260704-093015.RMX"});
  const std::string kept = e.RecoveryFolder() + "/SHIP1-20260704-093015.RMX";
  EXPECT_EQ(end.notice, "zt5307: unsaved changes kept in " + kept);
  struct stat st {};
  ASSERT_EQ(stat(kept.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The kept file is the edited memory: loading it and saving it again gives the same bytes.
  testing::ProgramFixture other;
  other.program.image.LoadMemoryMap(other.program.map);
  ASSERT_EQ(LoadIntoProgram(other.program, kept), 0);
  ASSERT_EQ(SaveFromProgram(other.program, e.tree.Path("AGAIN.RMX")), 0);
  EXPECT_EQ(ReadWholeFile(e.tree.Path("AGAIN.RMX")), ReadWholeFile(kept));
  EXPECT_NE(ReadWholeFile(kept), ReadWholeFile(e.tree.Path("work/SHIP1.RMX")));
}

TEST(Ending, NothingIsKeptWithoutChanges) {
  const struct {
    const char* name;
    std::vector<ScriptKey> keys;
  } cases[] = {
      {"Quit at once", {keys::kEsc, "F", "Q"}},
      {"Ctrl-C at once", {keys::Ctrl('C')}},
      {"an edit and its undo by a second step back", {keys::kSpace, keys::kBackspace, keys::kEsc, "F", "Q"}},
      {"an edit saved", {keys::kSpace, keys::kEsc, "F", "S", keys::kEnter, keys::kEsc, "F", "Q"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ending fresh;
    for (const ScriptKey& key : c.keys) fresh.f.test.console.Type(key);
    const ProgramExit end = fresh.Run();
    EXPECT_EQ(end.code, 0);
    EXPECT_EQ(end.notice, "");
    EXPECT_TRUE(fresh.RecoveryFiles().empty());
  }
}

TEST(Ending, HangUpAndTerminateKeepTheChangesAndEndAsTheSignalWould) {
  for (const int sig : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(strsignal(sig));
    Ending fresh;
    fresh.Edit();
    fresh.f.test.console.TypeStopSignal(sig);
    const ProgramExit end = fresh.Run();
    EXPECT_EQ(end.signal, sig);
    EXPECT_EQ(end.code, 128 + sig);
    EXPECT_EQ(fresh.RecoveryFiles(), std::vector<std::string>{"SHIP1-20260704-093015.RMX"});
  }
  Ending unchanged;
  unchanged.f.test.console.TypeStopSignal(SIGHUP);
  const ProgramExit end = unchanged.Run();
  EXPECT_EQ(end.signal, SIGHUP);
  EXPECT_EQ(end.notice, "");
  EXPECT_TRUE(unchanged.RecoveryFiles().empty());
}

// A state folder where no folder can be made (a file stands in its way): nothing can be kept.
struct NowhereToKeep : Ending {
  NowhereToKeep() {
    tree.Write("state", "");
    f.test.platform.environment["XDG_STATE_HOME"] = tree.Path("state");
    StartUp(f.program, {"SHIP1"});
  }
  std::string Folder() const { return tree.Path("state") + "/zt5307/recovery"; }
  std::string Cause() const { return ErrorText(f.program.errors, err::kPathFileAccess); }
  std::string Refusal() const {
    return "ERROR: Changes cannot be kept in " + Folder() + ": Save, or Quit again to leave";
  }
};

// The refusal names the folder under the home folder as "~/...", so that more of the line is
// left for what the user may do.
TEST(Ending, TheRefusedQuitNamesAFolderUnderHomeShortly) {
  NowhereToKeep e;
  std::string home = e.tree.Path("");
  home.pop_back();  // the tree's root, without the separator after it
  e.f.test.platform.environment["HOME"] = home;
  e.Edit();
  for (const ScriptKey& key : std::initializer_list<ScriptKey>{keys::kEsc, std::string("F"), std::string("Q")})
    e.f.test.console.Type(key);
  ASSERT_NO_THROW(e.f.RunUntilKeysUsed());
  EXPECT_EQ(e.f.program.errors.reason,
            "Changes cannot be kept in ~/state/zt5307/recovery: Save, or Quit again to leave");
}

TEST(Ending, QuitThatCannotKeepTheChangesStaysUntilAskedAgain) {
  const struct {
    const char* name;
    std::vector<ScriptKey> quit;
  } cases[] = {
      {"File Quit", {keys::kEsc, "F", "Q"}},
      {"Ctrl-C on the screen", {keys::Ctrl('C')}},
      {"Ctrl-C in the File menu", {keys::kEsc, "F", keys::Ctrl('C')}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NowhereToKeep e;
    e.Edit();
    for (const ScriptKey& key : c.quit) e.f.test.console.Type(key);
    ASSERT_NO_THROW(e.f.RunUntilKeysUsed()) << "the program ended and the changes are lost";
    // The message line says so in the error colours, over the screen without menus; the whole
    // text is the reason of the error on show (the line is cut before the product title).
    EXPECT_EQ(e.f.program.menus.path.Text(), "61");
    EXPECT_EQ(e.f.Text(25, 1, 45), e.Refusal().substr(0, 45));
    EXPECT_EQ(e.f.Attr(25, 1), 0xF0) << "black on bright white, as every error";
    EXPECT_EQ("ERROR: " + e.f.program.errors.reason, e.Refusal());

    // Asked again, with nothing changed since, it leaves and says what was lost, and why.
    for (const ScriptKey& key : c.quit) e.f.test.console.Type(key);
    try {
      e.f.RunUntilKeysUsed();
      ADD_FAILURE() << "the second Quit did not leave";
    } catch (const ProgramExit& end) {
      EXPECT_EQ(end.code, 0);
      EXPECT_EQ(end.notice, "zt5307: unsaved changes could not be kept in " + e.Folder() + ": " + e.Cause());
    }
  }
}

TEST(Ending, AQuitRefusedBeforeAnotherEditAsksAgain) {
  NowhereToKeep e;
  e.Edit();
  e.Type({keys::kEsc, "F", "Q"});
  e.Type({keys::kDown, keys::kSpace});  // another field
  e.Type({keys::kEsc, "F", "Q"});
  ASSERT_NO_THROW(e.f.RunUntilKeysUsed()) << "the second Quit left with changes it had not warned of";
  EXPECT_EQ(e.f.Text(25, 1, 45), e.Refusal().substr(0, 45));
}

TEST(Ending, ASignalThatCannotKeepTheChangesNamesWhereAndWhy) {
  NowhereToKeep e;
  e.Edit();
  e.f.test.console.TypeStopSignal(SIGXCPU);
  try {
    e.f.RunUntilKeysUsed();
    ADD_FAILURE() << "the signal did not end the program";
  } catch (const ProgramExit& end) {
    EXPECT_EQ(end.signal, SIGXCPU);
    EXPECT_EQ(end.code, 128 + SIGXCPU);
    EXPECT_EQ(end.notice, "zt5307: unsaved changes could not be kept in " + e.Folder() + ": " + e.Cause());
  }
}

TEST(RecoveryName, IsTheFileNameWithoutItsExtension) {
  EXPECT_EQ(RecoveryName("NONAME.RMX"), "NONAME");
  EXPECT_EQ(RecoveryName("C:/home/tech/SHIP1.RMX"), "SHIP1");
  EXPECT_EQ(RecoveryName("C:\\FLEET\\NORTH.RMX"), "NORTH");
  EXPECT_EQ(RecoveryName(""), "NONAME");
}

}  // namespace
}  // namespace zt
