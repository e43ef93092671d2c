// The bottom row of the screen: the message line, with the product title at its right end.
#pragma once

#include <string>

namespace zt {

struct Settings;
struct Ui;

// Shows a text in the message line; the current file name turns into a pending error.
void ShowMessage(const Ui& ui, const std::string& text);
// Makes `name` the current file name; the message line then shows it as spelt on disk.
void SetCurrentFileName(Settings& settings, const std::string& name);

// The current file name as the message line shows it: the file and its directories as spelt on
// disk, names that do not exist (the program's own NONAME.RMX among them) in upper case, its
// control characters and bytes that are not UTF-8 as "\xNN".
std::string ShownFileName(const Settings& settings);

// Takes an error a lower layer returned for the message line to show: it becomes the error
// status, which the next showing of the current file name turns into the error on show. The one
// place the error status is set; kNone clears it.
void ReportError(const Ui& ui, int number);
// The same with the words shown after "ERROR: " instead of the number's text.
void ReportError(const Ui& ui, int number, std::string reason);

// Shows the current file name: the moment a pending error appears.
void ShowFileName(const Ui& ui);
// Draws the whole bottom row: the text in the given colours, the product title at the right.
void StatusLine(const Ui& ui, int foreground, int background, const std::string& text);

std::string ProductTitle();

}  // namespace zt
