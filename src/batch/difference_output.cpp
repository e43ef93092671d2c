#include "batch/difference_output.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "batch/tab_lines.h"

namespace zt::batch {

namespace {

std::string Hex(int value, int digits) {
  char text[8];
  std::snprintf(text, sizeof text, "%0*X", digits, static_cast<unsigned>(value));
  return text;
}

}  // namespace

void PrintDifferences(std::ostream& out, const MemoryComparison& comparison, bool json, bool bytes) {
  if (!json) {
    for (const FieldDifference& field : comparison.fields) {
      out << TabLine({field.screen, field.row, field.column, field.a, field.b});
    }
    for (const ByteDifference& byte : comparison.bytes) {
      out << TabLine({"bytes", Hex(byte.address, 4), Hex(byte.a, 2), Hex(byte.b, 2)});
    }
    return;
  }
  nlohmann::ordered_json fields = nlohmann::ordered_json::array();
  for (const FieldDifference& field : comparison.fields) {
    fields.push_back(
        {{"screen", field.screen}, {"row", field.row}, {"column", field.column}, {"a", field.a}, {"b", field.b}});
  }
  nlohmann::ordered_json document = {{"fields", fields}};
  if (bytes) {
    nlohmann::ordered_json unshown = nlohmann::ordered_json::array();
    for (const ByteDifference& byte : comparison.bytes) {
      unshown.push_back({{"address", Hex(byte.address, 4)}, {"a", Hex(byte.a, 2)}, {"b", Hex(byte.b, 2)}});
    }
    document["bytes"] = unshown;
  }
  out << document.dump(2) << '\n';
}

}  // namespace zt::batch
