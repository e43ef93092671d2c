// A success said on the top row ("Saved", "Read: backup kept", "Written to the radio",
// "Printed"): ending at the column before the last, in the normal colours, until the next key.
// The message line below keeps showing the file name or the error.
#pragma once

#include <string>

namespace zt {

struct Program;

// The notice appears at the next update of the message line.
void PostNotice(Program& program, std::string text);
// Draws a posted notice (again, after a redraw took it away) only where nothing but blanks
// stands on row 1, so it never covers a question or a menu there.
void DrawNotice(Program& program);
// Takes the notice away (the next key came): its cells get back what they held, where nothing
// else has been drawn over it since.
void ClearNotice(Program& program);

}  // namespace zt
