// Start-up: from the command line to the running editor.
#pragma once

#include <string>
#include <vector>

#include "core/program_exit.h"

namespace zt {

struct Platform;
struct Program;

// Runs the whole program on the platform with the command-line words (without the program
// name); returns the process exit status once the program has ended: 0 after Quit or Ctrl-C,
// 2 after the usage line, 1 after the other start-up stops.
int RunProgram(Platform& platform, const std::vector<std::string>& args);
// The same, with how the program ended: its status, the signal to end with and the line to
// tell the user once the terminal is given back.
ProgramExit RunToEnd(Platform& platform, const std::vector<std::string>& args);

// Everything before the first step of the dispatcher: settings, tables, the memory image from
// the user file or the default image, the Common screen. Ends the program (ProgramExit) on a
// start-up stop.
void StartUp(Program& program, const std::vector<std::string>& args);

// The DOS version as text: the major number, "." and two digits of the minor (6.22, 5.00).
std::string DosVersionText(int major, int minor);
bool DosVersionAccepted(const std::string& version_text);

}  // namespace zt
