#include "app/command_line.h"

#include <gtest/gtest.h>

#include "app/startup.h"

namespace zt {
namespace {

using Words = std::vector<std::string>;

CommandLine Read(const std::vector<std::string>& args) {
  return ReadCommandWords(SplitWords(CommandTail(args), kCommandWordSlots));
}

TEST(CommandLine, TailIsJoinedUpperCasedAndSplitIntoWords) {
  struct Case {
    std::vector<std::string> args;
    Words words;
  };
  const Case cases[] = {
      {{}, {}},
      {{"  ship1", "/expert"}, {"SHIP1", "/EXPERT"}},
      {{"a,b;c\"d\x1b"
        "e"},
       {"A", "B", "C", "D", "E"}},
      {{"ship1", ">", "out", "/X"}, {"SHIP1"}},
      {{"a|b>c<d"}, {"A"}},
      {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {{"  ,  ;  "}, {}},
      {{"grüße"}, {"GRüßE"}},  // only a to z change case
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitWords(CommandTail(c.args), kCommandWordSlots), c.words) << ::testing::PrintToString(c.args);
  }
  EXPECT_EQ(SplitWords("A B C", 2), (Words{"A", "B"}));
}

TEST(CommandLine, SwitchesAndFileNames) {
  struct Case {
    std::vector<std::string> args;
    std::string user_file;
    std::string image = "385VS#01.INI";
    bool expert = false;
    bool gene = false;
    bool bad = false;
  };
  const Case cases[] = {
      {{"/expert"}, "", "385VS#01.INI", true},
      {{"-EXPERT"}, "", "385VS#01.INI", true},
      {{"/GENE"}, "", "385VS#01.INI", false, true},
      {{"-gene"}, "", "385VS#01.INI", false, true},
      {{"/#07"}, "", "385VS#07.INI"},
      {{"/#5"}, "", "385VS#5.INI"},
      {{"/#"}, "", "385VS#.INI"},
      {{"/GEN"}, "", "385VS#01.INI", false, false, true},
      {{"/X"}, "", "385VS#01.INI", false, false, true},
      {{"/"}, "", "385VS#01.INI", false, false, true},
      {{"/X", "ship1", "/EXPERT"}, "SHIP1.RMX", "385VS#01.INI", true, false, true},  // all words are read
      {{"SHIP1"}, "SHIP1.RMX"},
      {{"C:\\DATA\\SHIP1"}, "C:\\DATA\\SHIP1.RMX"},
      {{"C:\\DATA.V2\\SHIP1"}, "C:\\DATA.V2\\SHIP1.RMX"},
      {{"C:SHIP1"}, "C:SHIP1.RMX"},
      {{"SHIP1.BAK"}, "SHIP1.BAK"},
      {{"data/ship1"}, "DATA/SHIP1.RMX"},
      {{"/home/user/ship1"}, "/HOME/USER/SHIP1.RMX"},  // an absolute path, not a switch
      {{"C:\\DATA\\"}, "C:\\DATA\\"},
      {{"C:"}, "C:"},
      {{"FIRST", "SECOND"}, "SECOND.RMX"},
      {{"-HELPX"}, "", "385VS#01.INI", false, false, true},
      {{"-VERSIONS"}, "", "385VS#01.INI", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine line = Read(c.args);
    EXPECT_EQ(line.user_file_path, c.user_file);
    EXPECT_EQ(line.default_image_name, c.image);
    EXPECT_EQ(line.expert_mode, c.expert);
    EXPECT_EQ(line.general_coverage, c.gene);
    EXPECT_EQ(line.bad, c.bad);
  }
}

TEST(CommandLine, HelpAndVersionSwitches) {
  struct Case {
    std::vector<std::string> args;
    bool help;
    bool version;
  };
  const Case cases[] = {
      {{"--help"}, true, false},    {{"-h"}, true, false},  {{"/?"}, true, false},       {{"/H"}, true, false},
      {{"--version"}, false, true}, {{"-v"}, false, false}, {{"/EXPERT"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine line = Read(c.args);
    EXPECT_EQ(line.help, c.help);
    EXPECT_EQ(line.version, c.version);
  }
}

TEST(CommandLine, DosVersionText) {
  struct Case {
    int major, minor;
    std::string text;
    bool accepted;
  };
  const Case cases[] = {
      {6, 22, "6.22", true}, {5, 0, "5.00", true},   {3, 30, "3.30", true},
      {3, 0, "3.00", true},  {2, 11, "2.11", false}, {10, 5, "10.50", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DosVersionText(c.major, c.minor), c.text);
    EXPECT_EQ(DosVersionAccepted(c.text), c.accepted) << c.text;
  }
}

}  // namespace
}  // namespace zt
