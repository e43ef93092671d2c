// The committed default image: a legal memory that the image check leaves as it is, holding
// the facts of its table as the screens show them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/layer_contexts.h"
#include "app/program_clone.h"
#include "clone/clone_file.h"
#include "core/text.h"
#include "radio/field_text.h"
#include "radio/image_check.h"
#include "support/program_fixture.h"
#include "support/temp_tree.h"

namespace zt {
namespace {

struct DefaultImage : ::testing::Test {
  DefaultImage() {
    program.image.LoadMemoryMap(program.map);
    status = zt::LoadIntoProgram(program, ZT5307_SOURCE_DIR "/share/385VS#01.INI");
  }
  testing::ProgramFixture fixture;
  Program& program = fixture.program;
  int status = -1;
};

TEST_F(DefaultImage, LoadsAndPassesTheImageCheckWithoutAChange) {
  ASSERT_EQ(status, 0);
  const Bytes loaded = program.image.Raw();
  EXPECT_EQ(CheckImage(RadioOf(program)), 0);
  EXPECT_EQ(program.image.Raw(), loaded);
}

TEST_F(DefaultImage, SavedAgainItIsByteIdentical) {
  ASSERT_EQ(status, 0);
  testing::TempTree tree;
  ASSERT_EQ(zt::SaveFromProgram(program, tree.Path("AGAIN.RMX")), 0);
  std::ifstream in(ZT5307_SOURCE_DIR "/share/385VS#01.INI", std::ios::binary);
  const std::string committed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(committed.size(), 9082u);
  EXPECT_EQ(tree.Read("AGAIN.RMX"), committed);
}

TEST_F(DefaultImage, ScreensShowTheFactsOfItsTable) {
  ASSERT_EQ(status, 0);
  ASSERT_EQ(CheckImage(RadioOf(program)), 0);
  struct Case {
    int screen, field, row, width;
    std::string text;  // blanks around left out
  };
  const Case cases[] = {
      {66, 60, 0, 32, "TV-H385VS DEFAULT MEMORY"},
      {62, 10, 0, 11, "2182.0"},
      {62, 12, 0, 7, "DISTRES"},
      {62, 13, 5, 11, "16420.0"},
      {62, 12, 5, 7, "DS 16M"},
      {63, 20, 2, 11, "4417.0"},
      {63, 20, 76, 11, "25118.0"},
      {64, 31, 0, 11, "29999.999"},
      {64, 33, 10, 11, "26175.000"},
      {65, 40, 2, 3, "AM"},
      {65, 42, 3, 7, "DISABLE"},
      {61, 50, 1, 10, "low,mid,hi"},
      {61, 50, 11, 10, "CHANNEL"},
      {61, 50, 12, 10, "130"},
      {61, 51, 0, 10, "FREQUENCY"},
      {61, 51, 8, 10, "MODE"},
      {61, 51, 14, 10, "RX ONLY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen) + " field " + std::to_string(c.field) + " row " + std::to_string(c.row));
    EXPECT_EQ(Trim(FieldText(RadioOf(program), c.screen, c.field, c.row, c.width)), c.text);
  }
}

}  // namespace
}  // namespace zt
