#include "radio/csv.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

struct ReadCase {
  const char* name;
  std::string text;
  std::vector<std::vector<std::string>> fields;
  std::vector<int> lines;
};

class CsvReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReading, GivesTheRecordsAndTheLinesTheyStartOn) {
  const ReadCase& c = GetParam();
  std::vector<CsvRecord> records;
  CsvProblem problem;
  ASSERT_TRUE(ReadCsv(c.text, records, problem)) << problem.line << ": " << problem.reason;
  std::vector<std::vector<std::string>> fields;
  std::vector<int> lines;
  for (const CsvRecord& record : records) {
    fields.push_back(record.fields);
    lines.push_back(record.line);
  }
  EXPECT_EQ(fields, c.fields);
  EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvReading,
    ::testing::Values(
        ReadCase{"crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        ReadCase{"lf_and_no_last_line_end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        ReadCase{"lone_cr", "a\rb\r", {{"a"}, {"b"}}, {1, 2}},
        ReadCase{"empty_fields", ",x,\r\n", {{"", "x", ""}}, {1}},
        ReadCase{"quoted_comma", "\"a,b\",c\n", {{"a,b", "c"}}, {1}},
        ReadCase{"doubled_quote", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}, {1}},
        ReadCase{"empty_quoted", "\"\",x\n", {{"", "x"}}, {1}},
        ReadCase{"line_end_inside_quotes", "\"two\r\nlines\",x\r\nnext\r\n", {{"two\r\nlines", "x"}, {"next"}}, {1, 3}},
        ReadCase{"blanks_kept", " a , b \n", {{" a ", " b "}}, {1}},
        ReadCase{"byte_order_mark", "\xEF\xBB\xBFLocation,Name\n", {{"Location", "Name"}}, {1}},
        ReadCase{"empty_lines_skipped", "a\n\n\r\nb\n", {{"a"}, {"b"}}, {1, 4}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct BadCase {
  const char* name;
  std::string text;
  int line;
  std::string reason;
};

class CsvMalformed : public ::testing::TestWithParam<BadCase> {};

TEST_P(CsvMalformed, IsRefusedWithItsLine) {
  const BadCase& c = GetParam();
  std::vector<CsvRecord> records;
  CsvProblem problem;
  EXPECT_FALSE(ReadCsv(c.text, records, problem));
  EXPECT_EQ(problem.line, c.line);
  EXPECT_EQ(problem.reason, c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvMalformed,
    ::testing::Values(BadCase{"unclosed_quote", "a\n\"b,c\nd\n", 2, "a quoted field is not closed"},
                      BadCase{"text_after_quote", "a\n\"b\"c\n", 2, "text follows the closing quote of a field"},
                      BadCase{"quote_inside_plain_field", "a\nb\"c\n", 2,
                              "a double quote inside a field that is not quoted"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(CsvWriting, QuotesOnlyWhatNeedsQuotesAndReadsBackTheSame) {
  const std::vector<std::pair<std::string, std::string>> cases = {{"SHIP 8M", "SHIP 8M"},
                                                                  {"", ""},
                                                                  {"a,b", "\"a,b\""},
                                                                  {"say \"hi\"", "\"say \"\"hi\"\"\""},
                                                                  {"two\nlines", "\"two\nlines\""},
                                                                  {" lead", "\" lead\""},
                                                                  {"trail ", "\"trail \""},
                                                                  {"'()*+-/", "'()*+-/"}};
  std::vector<std::string> values;
  for (const auto& [value, written] : cases) {
    EXPECT_EQ(CsvField(value), written) << value;
    values.push_back(value);
  }
  const std::string line = CsvRecordLine(values);
  EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
  std::vector<CsvRecord> records;
  CsvProblem problem;
  ASSERT_TRUE(ReadCsv(line, records, problem));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fields, values);
}

}  // namespace
}  // namespace zt
