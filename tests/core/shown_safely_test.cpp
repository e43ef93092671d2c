#include <gtest/gtest.h>

#include <string>

#include "core/text.h"

namespace zt {
namespace {

struct SafeCase {
  const char* name;
  std::string raw;
  std::string shown;
};

class ShownSafelyTest : public testing::TestWithParam<SafeCase> {};

TEST_P(ShownSafelyTest, EscapesWhatATerminalWouldAct) { EXPECT_EQ(ShownSafely(GetParam().raw), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(
    Texts, ShownSafelyTest,
    testing::Values(
        SafeCase{"Plain", "ALBATROS 4125.0", "ALBATROS 4125.0"}, SafeCase{"ClearScreen", "\x1b[2J", "\\x1b[2J"},
        SafeCase{"LineEndAndTab", "a\r\nb\tc", "a\\x0d\\x0ab\\x09c"},
        SafeCase{"NulAndDel", std::string("x\0y\x7f", 4), "x\\x00y\\x7f"},
        SafeCase{"Utf8Kept", "Kl\xc3\xa4ger \xe2\x82\xac", "Kl\xc3\xa4ger \xe2\x82\xac"},
        SafeCase{"C1Csi",
                 "\xc2\x9b"
                 "2J",
                 "\\xc2\\x9b2J"},
        SafeCase{"Latin1Byte", "Kl\xe4ger", "Kl\\xe4ger"}, SafeCase{"OverlongSlash", "\xc0\xaf", "\\xc0\\xaf"},
        SafeCase{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"}, SafeCase{"CutSequence", "\xe2\x82", "\\xe2\\x82"}),
    [](const testing::TestParamInfo<SafeCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace zt
