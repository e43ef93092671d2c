#include <gtest/gtest.h>

#include "field_edit_fixture.h"
#include "platform/console.h"

namespace zt {
namespace {

using testing::EditingFixture;
namespace k = keys;

constexpr int kChannel5 = 0xE020 + 16 * 5;

TEST(TextEntry, Comments) {
  struct Case {
    int field_id;
    int row;
    std::string typed;
    int address;
    std::string want;
  };
  const std::vector<Case> cases = {
      {12, 5, "ship 2\r", kChannel5 + 5, "SHIP 2 "},  // stored in capitals
      {12, 5, "a*b(c)\r", kChannel5 + 5, "A*B(C) "},
      {12, 5, "a!b?c\r", kChannel5 + 5, "ABC    "},       // characters outside the alphabet cannot be typed
      {12, 5, "abcdefghij\r", kChannel5 + 5, "ABCDEFG"},  // seven at most
      {12, 5, "new\x1b", kChannel5 + 5, "DS 16M "},       // Esc stores nothing
      {12, 5, " \r", kChannel5 + 5, "       "},
      {12, 0, "mayday\r", 0xE020 + 5, "MAYDAY "},  // channel 0's comment is free
      {22, 0, "itu\r", 0xEA30 + 5, "ITU    "},
  };
  for (const auto& c : cases) {
    EditingFixture f;
    f.Type(c.field_id, c.row, c.typed);
    EXPECT_EQ(BytesToText(f.program.image.ReadBytes(c.address, 7)), c.want) << c.typed;
  }
}

TEST(TextEntry, EnterEditsTheShownCommentAndCleansIt) {
  EditingFixture f;
  f.program.image.WriteBytes(kChannel5 + 5, TextToBytes("ab?\x01"
                                                        "CD "));
  f.Edit(12, 5, k::kEnter, {k::kRight, k::kRight, k::kRight, k::kRight, k::kRight, k::kRight, "e", k::kEnter});
  EXPECT_EQ(BytesToText(f.program.image.ReadBytes(kChannel5 + 5, 7)), "AB  CDE");
}

TEST(TextEntry, InformationTextKeepsItsCase) {
  EditingFixture f;
  f.Edit(60, 0, k::kEnter, {k::kHome, "m", "v", " ", "S", "e", "a", "~", k::kDel, k::kEnter});
  EXPECT_EQ(BytesToText(f.program.image.ReadBytes(0xE000, 32)), "mv Sea~V-H385VS DEFAULT MEMORY  ");

  EditingFixture g;
  g.Type(60, 0, "{Ship} #1\r");
  EXPECT_EQ(BytesToText(g.program.image.ReadBytes(0xE000, 32)), "{Ship} #1                       ");
}

TEST(TextEntry, InformationTextWithBytesOutsideThePrintableOnesIsCleaned) {
  EditingFixture f;
  f.program.image.WriteBytes(0xE000, {0x41, 0x00, 0x7F, 0xB0, 0x42});
  f.Edit(60, 0, k::kEnter, {k::kEnter});
  EXPECT_EQ(BytesToText(f.program.image.ReadBytes(0xE000, 6)), "A   B8");
}

}  // namespace
}  // namespace zt
