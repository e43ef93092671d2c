// A success said on the top row ("Saved", "Read: backup kept", "Written to the radio",
// "Printed"): ending at the column before the last, in the normal colours, until the next key.
// The message line below keeps showing the file name or the error.
#pragma once

#include <string>

namespace zt {

struct Ui;

// The notice appears at the next update of the message line.
void PostNotice(const Ui& ui, std::string text);
// Draws a posted notice (again, after a redraw took it away) only where nothing but blanks
// stands on row 1, so it never covers a question or a menu there.
void DrawNotice(const Ui& ui);
// Takes the notice away (the next key came): its cells get back what they held, where nothing
// else has been drawn over it since.
void ClearNotice(const Ui& ui);

}  // namespace zt
