// Built-in error texts, as (number, text) rows in number order.
#pragma once

#include <span>
#include <string_view>

namespace zt::data {

struct ErrorMessageRow {
  int number;
  std::string_view text;
};

std::span<const ErrorMessageRow> ErrorMessageRows();

}  // namespace zt::data
