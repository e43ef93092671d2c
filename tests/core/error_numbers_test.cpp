#include "core/error_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/error_state.h"
#include "data/error_messages.h"

namespace zt {
namespace {

// The names and the message table describe the same numbers: a text without a name, or a
// name without a text, would show an empty error or one nobody can raise by name.
TEST(ErrorNumbersTest, EveryNameHasATextAndEveryTextAName) {
  std::set<int> named(err::kAllErrors.begin(), err::kAllErrors.end());
  std::set<int> with_text;
  for (const auto& row : data::ErrorMessageRows()) with_text.insert(row.number);
  EXPECT_EQ(named, with_text);
  EXPECT_EQ(named.size(), err::kAllErrors.size()) << "a number is named twice";
  EXPECT_TRUE(std::is_sorted(err::kAllErrors.begin(), err::kAllErrors.end()));
}

TEST(ErrorNumbersTest, EveryNameFitsTheLoadedTable) {
  ErrorState errors;
  LoadErrorMessageTable(errors);
  for (const int number : err::kAllErrors) EXPECT_NE(ErrorText(errors, number), "") << number;
  EXPECT_EQ(ErrorText(errors, err::kNone), "");
}

// The numbers are what the user reads and what files and other programs compare against.
struct NamedNumber {
  err::ErrorCode code;
  int number;
  const char* text;
};

class ErrorNumberValueTest : public testing::TestWithParam<NamedNumber> {};

TEST_P(ErrorNumberValueTest, KeepsItsNumberAndText) {
  ErrorState errors;
  LoadErrorMessageTable(errors);
  EXPECT_EQ(static_cast<int>(GetParam().code), GetParam().number);
  EXPECT_EQ(ErrorText(errors, GetParam().code), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Names, ErrorNumberValueTest,
                         testing::Values(NamedNumber{err::kCloneTerminated, 1, "Clone terminated"},
                                         NamedNumber{err::kDeviceTimeout, 24, "Device timeout"},
                                         NamedNumber{err::kOutOfPaper, 27, "Out of paper"},
                                         NamedNumber{err::kFileNotFound, 53, "File not found"},
                                         NamedNumber{err::kFileAlreadyLength, 58, "File already length"},
                                         NamedNumber{err::kBadFileName, 64, "Bad file name"},
                                         NamedNumber{err::kPermissionDenied, 70, "Permisson denied"},
                                         NamedNumber{err::kPathNotFound, 76, "Path not found"},
                                         NamedNumber{err::kCloneError, 77, "CLONE error"},
                                         NamedNumber{err::kIllegalMode, 83, "Illegal data in [MODE]"},
                                         NamedNumber{err::kValueNotStored, 84, "Value not stored"}));

}  // namespace
}  // namespace zt
