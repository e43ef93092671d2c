// diff: the fields two files show differently, and with --bytes the bits no field shows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "batch/batch_fixture.h"
#include "batch/commands.h"

namespace zt::testing {
namespace {

struct Change {
  const char* name;
  int address;
  Bytes bytes;
  std::string fields;       // diff's lines without --bytes
  std::string bytes_lines;  // what --bytes adds
};

class ChangedFile : public BatchFixture, public ::testing::WithParamInterface<Change> {};

TEST_P(ChangedFile, ShowsTheFieldsAndTheUnshownBytesThatDiffer) {
  const Change& c = GetParam();
  const Bytes original = SampleRadioMemory();
  Bytes changed = original;
  Poke(changed, c.address, c.bytes);
  const std::string a = CloneFile("A.RMX", original);
  const std::string b = CloneFile("B.RMX", changed);
  EXPECT_EQ(batch::RunDiff(invocation, {}, a, b, false, false), c.fields.empty() ? 0 : 1);
  EXPECT_EQ(Out(), c.fields);
  EXPECT_EQ(batch::RunDiff(invocation, {}, a, b, false, true), (c.fields + c.bytes_lines).empty() ? 0 : 1);
  EXPECT_EQ(Out(), c.fields + c.bytes_lines);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedFile,
    ::testing::Values(
        Change{"a_comment",
               0xE020 + 16 * 2 + 5,
               {'S', 'H', 'I', 'P', ' ', '6', 'M'},
               "User ch\t2\tCOMMENT\tSHIP 8M\tSHIP 6M\n",
               ""},
        // Bit 7 of EF7A is "Mic audio input"; bits 0 to 6 belong to no field.
        Change{"a_shown_bit", 0xEF7A, {0x80}, "Common\tMic audio input\tvalue\t PTT      \t PTT/ACC  \n", ""},
        Change{"an_unshown_bit", 0xEF7A, {0x01}, "", "bytes\tEF7A\t00\t01\n"},
        Change{"an_area_no_field_reads", 0xEF90, {0x5A}, "", "bytes\tEF90\t00\t5A\n"},
        // The image check writes the model's identification before anything is compared.
        Change{"the_identification_text", 0xEFB0, {'X'}, "", ""}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

using Diff = BatchFixture;

TEST_F(Diff, JsonHoldsTheSameDifferencesAsOneDocument) {
  const Bytes original = SampleRadioMemory();
  Bytes changed = original;
  Poke(changed, 0xE020 + 16 * 2 + 5, {'S', 'H', 'I', 'P', ' ', '6', 'M'});
  Poke(changed, 0xEF90, {0x5A});
  EXPECT_EQ(batch::RunDiff(invocation, {}, CloneFile("A.RMX", original), CloneFile("B.RMX", changed), true, true), 1);
  const nlohmann::json document = nlohmann::json::parse(Out());
  EXPECT_EQ(document, nlohmann::json::parse(R"({"fields": [{"screen": "User ch", "row": "2", "column": "COMMENT",
                                                            "a": "SHIP 8M", "b": "SHIP 6M"}],
                                                "bytes": [{"address": "EF90", "a": "00", "b": "5A"}]})"));
}

TEST_F(Diff, AFileThatCannotBeReadIsNamed) {
  const std::string a = CloneFile("A.RMX", SampleRadioMemory());
  EXPECT_EQ(batch::RunDiff(invocation, {}, a, tree.Path("B.RMX"), false, false), 3);
  EXPECT_EQ(Err(),
            "zt5307-batch: cannot read " + tree.Path("B.RMX") + ": No such file or directory (File not found)\n");
}

}  // namespace
}  // namespace zt::testing
