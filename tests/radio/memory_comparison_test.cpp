// The comparison of two memories: each field whose text differs, named as its screen names it,
// and the bytes no field shows.
#include "radio/memory_comparison.h"

#include <gtest/gtest.h>

#include "radio/image_check.h"
#include "radio/radio_fixture.h"

namespace zt::testing {
namespace {

struct Change {
  const char* name;
  int address;
  Bytes bytes;
  std::vector<std::vector<std::string>> fields;  // screen, row, column, text in a, text in b
  std::vector<int> unshown;                      // addresses of the unshown bytes that differ
};

class ComparedMemory : public RadioTest, public ::testing::WithParamInterface<Change> {};

TEST_P(ComparedMemory, NamesWhatDiffersAndNothingElse) {
  const Change& c = GetParam();
  MakeLegal();
  ASSERT_EQ(CheckImage(Memory()), err::kNone);
  MemoryImage other_image = image;
  RadioState other_tables = radio;
  other_image.WriteBytes(c.address, c.bytes);
  const RadioMemory other{other_image, other_tables, false, settings.printable_chars};
  CheckImage(other);
  const Bytes before = image.Raw();

  const MemoryComparison comparison = CompareMemories(Memory(), other, true);
  std::vector<std::vector<std::string>> fields;
  for (const FieldDifference& f : comparison.fields) fields.push_back({f.screen, f.row, f.column, f.a, f.b});
  EXPECT_EQ(fields, c.fields);
  std::vector<int> unshown;
  for (const ByteDifference& b : comparison.bytes) unshown.push_back(b.address);
  EXPECT_EQ(unshown, c.unshown);
  EXPECT_EQ(comparison.Equal(), c.fields.empty() && c.unshown.empty());
  EXPECT_EQ(image.Raw(), before);  // comparing reads, never mends

  // Without the bytes only the fields are compared.
  EXPECT_TRUE(CompareMemories(Memory(), other, false).bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(Changes, ComparedMemory,
                         ::testing::Values(Change{"nothing", 0xE000, Text("T"), {}, {}},
                                           Change{"a_receive_frequency",
                                                  UserChannelAddress(1),
                                                  Freq(4'146'000),
                                                  {{"User ch", "1", "Rx FREQ. [kHz]", " 4125.0 ", " 4146.0 "}},
                                                  {}},
                                           Change{"a_comment_and_a_mode",
                                                  UserChannelAddress(1) + 4,
                                                  Bytes{0x01, 'D', 'S', ' ', '8', 'M'},
                                                  {{"User ch", "1", "MODE", "USB", "R3E"},
                                                   {"User ch", "1", "COMMENT", "DS 4M  ", "DS 8M  "}},
                                                  {}},
                                           Change{"a_byte_no_field_reads", 0xEF90, Bytes{0x5A}, {}, {0xEF90}}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ComparisonLines, NameThePlaceAndTheFieldInColumnsAndBothTexts) {
  MemoryComparison comparison;
  comparison.fields = {
      {"User ch", "7", "Rx FREQ. [kHz]", "", "", " 4125.0 ", " 4146.0 "},
      {"User ch", "12", "COMMENT", "", "", "       ", "SHIP 8M"},
      {"Freq. range", "Tx 1st", "lower edge[kHz]", "", "", " 1605.0 ", " 1606.0 "},
      {"Common", "Mic audio input", "value", "", "", " PTT      ", " PTT/ACC  "},
  };
  comparison.bytes = {{0xEF90, 0x00, 0x5A}};
  EXPECT_EQ(ComparisonLines(comparison), (std::vector<std::string>{
                                             "User ch 7               Rx freq     4125.0 | 4146.0",
                                             "User ch 12              Comment     (blank) | SHIP 8M",
                                             "Freq. range Tx 1st      Lower edge  1605.0 | 1606.0",
                                             "Common Mic audio input              PTT | PTT/ACC",
                                             "Byte EF90                           00 | 5A",
                                         }));
}

TEST(ComparisonLines, OneChannelsFieldReadsAsAShortLine) {
  MemoryComparison comparison;
  comparison.fields = {{"User ch", "7", "Rx FREQ. [kHz]", "", "", " 4125.0 ", " 4146.0 "}};
  EXPECT_EQ(ComparisonLines(comparison), std::vector<std::string>{"User ch 7  Rx freq   4125.0 | 4146.0"});
}

TEST(ComparisonLines, FieldNamesComeFromTheHeadingsWithoutTheirUnits) {
  const std::pair<std::string, std::string> cases[] = {
      {"Rx FREQ. [kHz]", "Rx freq"},
      {"Freq. [kHz]", "Freq"},
      {"higher edge[kHz]", "Higher edge"},
      {"INDICATION", "Indication"},
      {"Tx", "Tx"},
      {"value", ""},
  };
  for (const auto& [heading, name] : cases) EXPECT_EQ(FieldName(heading), name) << heading;
}

}  // namespace
}  // namespace zt::testing
