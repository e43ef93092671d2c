#include "radio/csv.h"

namespace zt {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Steps over one line end at `i` (CR LF counts as one) and returns the position after it.
std::size_t SkipLineEnd(std::string_view text, std::size_t i) {
  if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') return i + 2;
  return i + 1;
}

}  // namespace

std::string CsvField(std::string_view value) {
  const bool needs_quotes = value.find_first_of(",\"\r\n") != std::string_view::npos ||
                            (!value.empty() && (value.front() == ' ' || value.back() == ' '));
  if (!needs_quotes) return std::string(value);
  std::string out = "\"";
  for (char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string CsvRecordLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += CsvField(fields[i]);
  }
  line += "\r\n";
  return line;
}

bool ReadCsv(std::string_view text, std::vector<CsvRecord>& records, CsvProblem& problem, char separator,
             std::size_t limit) {
  records.clear();
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  int line = 1;
  std::size_t i = 0;
  while (i < text.size() && records.size() < limit) {
    CsvRecord record;
    record.line = line;
    if (IsLineEnd(text[i])) {  // an empty line
      i = SkipLineEnd(text, i);
      ++line;
      continue;
    }
    for (;;) {
      std::string field;
      if (i < text.size() && text[i] == '"') {
        const int opened_on = line;
        ++i;
        for (;;) {
          if (i >= text.size()) {
            problem = {opened_on, "a quoted field is not closed"};
            return false;
          }
          if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
              field += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (IsLineEnd(text[i])) {
            const std::size_t next = SkipLineEnd(text, i);
            field += text.substr(i, next - i);
            i = next;
            ++line;
            continue;
          }
          field += text[i++];
        }
        if (i < text.size() && text[i] != separator && !IsLineEnd(text[i])) {
          problem = {line, "text follows the closing quote of a field"};
          return false;
        }
      } else {
        while (i < text.size() && text[i] != separator && !IsLineEnd(text[i])) {
          if (text[i] == '"') {
            problem = {line, "a double quote inside a field that is not quoted"};
            return false;
          }
          field += text[i++];
        }
      }
      record.fields.push_back(std::move(field));
      if (i < text.size() && text[i] == separator) {
        ++i;
        continue;
      }
      break;
    }
    if (i < text.size()) {
      i = SkipLineEnd(text, i);
      ++line;
    }
    records.push_back(std::move(record));
  }
  return true;
}

}  // namespace zt
