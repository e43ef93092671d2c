// The error number of the last failure, the error on show and the table of texts.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/error_numbers.h"
#include "core/text_screen.h"

namespace zt {

struct ErrorState {
  int error_status = 0;                                                 // 0: none; only values above 0 are ever shown
  int message_pending = 0;                                              // the error number on show in the message line
  std::array<std::string, err::kAllErrors.back() + 1> message_table{};  // texts 0 to 84, read at start-up
  // Words shown after "ERROR: " instead of the number's text, until the error on show is gone:
  // why a typed value was not stored and what would be.
  std::string reason;
  // What an operation did ("3 channels deleted"), said in the message line in place of the file
  // name until the next key.
  std::string said;
  // A success said on row 1 until the next key ("Saved", "Printed" ...): posted, then on show.
  struct Notice {
    std::string text;
    bool on_show = false;
    int column = 0;           // where it starts on row 1
    std::vector<Cell> under;  // the cells it covers, given back when it goes
  } notice;
  // "[modified]" on row 1 while the memory holds changes in no file and not on the radio.
  struct ModifiedMark {
    bool on_show = false;
    int column = 0;
    std::vector<Cell> under;
  } modified_mark;
};

void LoadErrorMessageTable(ErrorState& errors);
inline void SetErrorStatus(ErrorState& errors, int number) {
  errors.error_status = number;
  errors.reason.clear();
}
// An error shown with its own words instead of the number's text.
inline void SetErrorReason(ErrorState& errors, int number, std::string reason) {
  errors.error_status = number;
  errors.reason = std::move(reason);
}
inline int GetErrorStatus(const ErrorState& errors) { return errors.error_status; }
inline void ClearErrorStatus(ErrorState& errors) { errors.error_status = err::kNone; }
// The text of an error number; empty for numbers without a text or outside 0 to 84.
std::string ErrorText(const ErrorState& errors, int number);

}  // namespace zt
