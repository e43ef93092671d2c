#include "app/command_line.h"

#include "core/text.h"

namespace zt {

std::string CommandTail(const std::vector<std::string>& args) {
  std::string tail;
  for (const std::string& arg : args) {
    if (!tail.empty()) tail += ' ';
    tail += arg;
  }
  const std::size_t first = tail.find_first_not_of(' ');
  return first == std::string::npos ? "" : Upper(tail.substr(first));
}

std::vector<std::string> SplitWords(const std::string& text, std::size_t slots) {
  std::string rest = text;
  for (char stop : {'|', '>', '<'}) {
    const std::size_t at = rest.find(stop);
    if (at != std::string::npos) rest.resize(at);
  }
  for (char& c : rest) {
    if (c == ',' || c == ';' || c == '"' || c == '\x1b') c = ' ';
  }
  rest = Trim(rest) + " ";
  std::vector<std::string> words;
  while (words.size() < slots) {
    const std::size_t space = rest.find(' ');
    if (space == std::string::npos || space == 0) break;
    words.push_back(rest.substr(0, space));
    const std::size_t next = rest.find_first_not_of(' ', space);
    rest = next == std::string::npos ? "" : rest.substr(next);
  }
  return words;
}

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The name with ".RMX" added when its last path element has no "."; a name that ends with a
// separator or a drive's ":" names no file and stays as it is.
std::string WithExtension(const std::string& name) {
  if (name.empty() || IsSeparator(name.back()) || name.back() == ':') return name;
  std::size_t start = name.find_last_of("\\/");
  if (start == std::string::npos) {
    start = name.size() >= 2 && name[1] == ':' ? 2 : 0;
  } else {
    ++start;
  }
  return name.find('.', start) == std::string::npos ? name + ".RMX" : name;
}

bool IsSwitch(const std::string& word) {
  if (word[0] == '-') return true;
  return word[0] == '/' && word.find('/', 1) == std::string::npos;
}

}  // namespace

CommandLine ReadCommandWords(const std::vector<std::string>& words) {
  CommandLine line;
  for (const std::string& raw : words) {
    const std::string word = Trim(raw);
    if (word.empty()) continue;
    if (!IsSwitch(word)) {
      line.user_file_path = WithExtension(word);
      continue;
    }
    const std::string name = word.substr(1);
    if (name == "EXPERT") {
      line.expert_mode = true;
    } else if (!name.empty() && name[0] == '#') {
      line.default_image_name = "385VS" + name + ".INI";
    } else if (name == "GENE") {
      line.general_coverage = true;
    } else if (name == "-HELP" || name == "H" || name == "?") {
      line.help = true;
    } else if (name == "-VERSION") {
      line.version = true;
    } else {
      line.bad = true;
    }
  }
  return line;
}

}  // namespace zt
