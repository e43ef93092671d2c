// The error table, the error status and the bottom row of the screen (message line with the
// product title at its right end).
#pragma once

#include <string>

namespace zt {

struct Program;

void LoadErrorMessageTable(Program& program);
void SetErrorStatus(Program& program, int number);
int GetErrorStatus(const Program& program);
void ClearErrorStatus(Program& program);
// The text of an error number; empty for numbers without a text or outside 0 to 83.
std::string ErrorText(const Program& program, int number);

// Shows a text in the message line; the current file name turns into a pending error.
void ShowMessage(Program& program, const std::string& text);
// Shows the current file name in upper case: the moment a pending error appears.
void ShowFileName(Program& program);
// Draws the whole bottom row: the text in the given colours, the product title at the right.
void StatusLine(Program& program, int foreground, int background, const std::string& text);

struct CellColours {
  int foreground = 7;
  int background = 0;
};
CellColours GetCellColours(const Program& program, int row, int column);

std::string ProductTitle();

}  // namespace zt
