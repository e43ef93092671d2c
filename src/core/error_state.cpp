#include "core/error_state.h"

#include "data/error_messages.h"

namespace zt {

void LoadErrorMessageTable(ErrorState& errors) {
  auto& table = errors.message_table;
  table.fill("");
  for (const auto& row : data::ErrorMessageRows()) {
    if (row.number >= 0 && row.number < static_cast<int>(table.size())) {
      table[static_cast<std::size_t>(row.number)] = std::string(row.text);
    }
  }
}

std::string ErrorText(const ErrorState& errors, int number) {
  const auto& table = errors.message_table;
  if (number < 0 || number >= static_cast<int>(table.size())) return "";
  return table[static_cast<std::size_t>(number)];
}

}  // namespace zt
