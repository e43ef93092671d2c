#include "radio/memory_comparison.h"

#include "radio/field_coverage.h"
#include "radio/field_listing.h"
#include "radio/radio_memory.h"

namespace zt {

MemoryComparison CompareMemories(RadioView a, RadioView b, bool with_bytes) {
  return CompareMemories(a, b, with_bytes, LoadScreenLabels());
}

MemoryComparison CompareMemories(RadioView a, RadioView b, bool with_bytes, const std::vector<ScreenLabels>& screens) {
  MemoryComparison comparison;
  const std::vector<ShownField> shown_a = ShowEveryPlace(a, screens);
  const std::vector<ShownField> shown_b = ShowEveryPlace(b, screens);
  for (std::size_t i = 0; i < shown_a.size() && i < shown_b.size(); ++i) {
    const ShownField& in_a = shown_a[i];
    const ShownField& in_b = shown_b[i];
    if (!(in_a.located || in_b.located) || in_a.shown == in_b.shown) continue;
    comparison.fields.push_back(
        {in_a.ScreenName(), in_a.RowName(), in_a.ColumnName(), in_a.text, in_b.text, in_a.shown, in_b.shown});
  }
  if (!with_bytes) return comparison;

  ShownBits shown;
  AddShownBits(a.image, screens, shown);
  AddShownBits(b.image, screens, shown);
  const Bytes& raw_a = a.image.Raw();
  const Bytes& raw_b = b.image.Raw();
  for (std::size_t i = 0; i < raw_a.size() && i < raw_b.size(); ++i) {
    if (((raw_a[i] ^ raw_b[i]) & ~shown[i]) == 0) continue;
    comparison.bytes.push_back({a.image.Base() + static_cast<int>(i), raw_a[i], raw_b[i]});
  }
  return comparison;
}

}  // namespace zt
