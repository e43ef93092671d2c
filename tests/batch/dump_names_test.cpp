// dump names every field of the six screens once, by screen, row and column.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <tuple>

#include "batch/batch_fixture.h"
#include "batch/commands.h"

namespace zt::testing {
namespace {

using DumpNames = BatchFixture;

TEST_F(DumpNames, NameEveryFieldOnce) {
  ASSERT_EQ(batch::RunDump(invocation, {}, CloneFile("FLEET.RMX", SampleRadioMemory()), false), 0);
  std::istringstream lines(Out());
  std::set<std::tuple<std::string, std::string, std::string>> names;
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    std::istringstream fields(line);
    std::string screen, row, column, text, more;
    ASSERT_TRUE(std::getline(fields, screen, '\t') && std::getline(fields, row, '\t') &&
                std::getline(fields, column, '\t') && std::getline(fields, text, '\t'))
        << line;
    EXPECT_FALSE(std::getline(fields, more, '\t')) << line;
    EXPECT_TRUE(names.emplace(screen, row, column).second) << "named twice: " << line;
  }
  // 29 settings, 161 channels of 4 fields, 72 ITU simplex channels of 3, 40 range edges, 7
  // modes of 3 fields and the information text.
  EXPECT_EQ(count, 29 + 161 * 4 + 72 * 3 + 40 + 21 + 1);
}

}  // namespace
}  // namespace zt::testing
