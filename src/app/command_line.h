// The command line: the words of the command tail, the switches and the user file they name.
#pragma once

#include <string>
#include <vector>

namespace zt {

// The command tail as it reaches the program: the arguments joined by blanks, leading blanks
// removed and the letters a to z in upper case, so switches and names are matched in upper case.
std::string CommandTail(const std::vector<std::string>& args);

// The words of a text, at most `slots` of them: the text is cut before its first "|", ">" or
// "<" (tried in that order), commas, semicolons, double quotes and Esc separate words like
// blanks, and words beyond the last slot are dropped.
std::vector<std::string> SplitWords(const std::string& text, std::size_t slots);

constexpr std::size_t kCommandWordSlots = 9;

struct CommandLine {
  std::string user_file_path;                       // "" when no file is named
  std::string default_image_name = "385VS#01.INI";  // the "#" switch changes the "#01" part
  bool expert_mode = false;
  bool general_coverage = false;
  bool bad = false;      // a switch that is none of EXPERT, #..., GENE, the help or version ones
  bool help = false;     // --help, -h or /?
  bool version = false;  // --version
};

// Reads the words: a word starting with "/" or "-" is a switch, any other word a file name
// (a later one replacing an earlier one), with ".RMX" added when its last path element has no
// ".". A word that starts with "/" and holds a further "/" is an absolute path, not a switch.
CommandLine ReadCommandWords(const std::vector<std::string>& words);

}  // namespace zt
