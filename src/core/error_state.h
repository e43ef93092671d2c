// The error number of the last failure, the error on show and the table of texts.
#pragma once

#include <array>
#include <string>

#include "core/error_numbers.h"

namespace zt {

struct ErrorState {
  int error_status = 0;                         // 0: none; only values above 0 are ever shown
  int message_pending = 0;                      // the error number on show in the message line
  std::array<std::string, 84> message_table{};  // texts 0 to 83, read at start-up
};

void LoadErrorMessageTable(ErrorState& errors);
inline void SetErrorStatus(ErrorState& errors, int number) { errors.error_status = number; }
inline int GetErrorStatus(const ErrorState& errors) { return errors.error_status; }
inline void ClearErrorStatus(ErrorState& errors) { errors.error_status = err::kNone; }
// The text of an error number; empty for numbers without a text or outside 0 to 83.
std::string ErrorText(const ErrorState& errors, int number);

}  // namespace zt
