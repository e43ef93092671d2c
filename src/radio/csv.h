// Comma-separated values as RFC 4180 lays them out: fields separated by commas, a field in
// double quotes when it holds a comma, a quote or a line end (a quote inside doubled). Reading
// also takes another separator (the semicolon or tab of spreadsheets in other locales).
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// The field as written in a record: quoted only when it must be to read back the same (it
// holds a comma, a double quote, CR or LF, or starts or ends with a blank).
std::string CsvField(std::string_view value);
// The fields as one record ended by CR LF.
std::string CsvRecordLine(const std::vector<std::string>& fields);

struct CsvRecord {
  int line = 0;  // the line the record starts on, from 1
  std::vector<std::string> fields;
};

struct CsvProblem {
  int line = 0;
  std::string reason;
};

// Reads the records of the text, fields split at `separator`, up to `limit` records. A UTF-8
// byte-order mark at its start is skipped; records end with CR LF, LF or a lone CR, the last
// one also without; empty lines are skipped. False and the problem for malformed quoting.
bool ReadCsv(std::string_view text, std::vector<CsvRecord>& records, CsvProblem& problem, char separator = ',',
             std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace zt
