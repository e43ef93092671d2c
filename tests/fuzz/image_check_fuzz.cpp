// Random memory images through the image check and the display of every field of every screen
// (one row beyond each end included): no crash, no field located outside the image, texts no
// wider than their fields, and a check right after a check (or after showing every field)
// changes nothing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/layer_contexts.h"
#include "app/program.h"
#include "data/radio_layout.h"
#include "radio/field_directory.h"
#include "radio/field_text.h"
#include "radio/image_check.h"
#include "support/test_platform.h"

namespace {

struct Slot {
  int field_id;
  int width;
  int bytes;  // how many bytes from its address the field covers (common settings: from the table)
};

struct ScreenShape {
  int code;
  int rows;
  Slot slots[4];
  int slot_count;
};

constexpr ScreenShape kScreens[] = {
    {61, 15, {{50, 10, 0}, {51, 10, 0}}, 2},
    {62, 161, {{10, 8, 4}, {13, 8, 4}, {11, 3, 1}, {12, 7, 7}}, 4},
    {63, 79, {{20, 8, 4}, {21, 3, 1}, {22, 7, 7}}, 3},
    {64, 11, {{30, 10, 4}, {31, 10, 4}, {32, 10, 4}, {33, 10, 4}}, 4},
    {65, 7, {{40, 3, 3}, {41, 7, 1}, {42, 7, 1}}, 3},
    {66, 1, {{60, 32, 32}}, 1},
};

void Fail(const char* what) {
  std::fprintf(stderr, "image check fuzz: %s\n", what);
  std::abort();
}

// A located field lies wholly inside the image; the settings spread over several places have
// no address of their own.
void CheckLocation(const zt::Program& program, int screen, const Slot& slot, int row) {
  const zt::FieldLocation at = zt::LocateField(program.image, screen, slot.field_id, row);
  if (!at.found) return;
  int bytes = slot.bytes;
  if (slot.bytes == 0) {
    const zt::data::CommonSetting* setting = zt::data::FindCommonSetting(slot.field_id, row);
    if (setting == nullptr) Fail("common field found where the table has none");
    if (setting->address == 0) return;
    bytes = setting->length > 0 ? setting->length : 1;
  }
  const int base = program.image.Base();
  if (at.address < base || at.address + bytes > base + program.image.Size()) Fail("field located outside the image");
  if (at.bit < 0 || at.bit > 7) Fail("bit number outside 0 to 7");
}

void ShowEveryField(zt::Program& program) {
  for (const ScreenShape& shape : kScreens) {
    program.menus.path = std::to_string(shape.code);
    for (int row = -1; row <= shape.rows; ++row) {
      for (int s = 0; s < shape.slot_count; ++s) {
        const Slot& slot = shape.slots[s];
        CheckLocation(program, shape.code, slot, row);
        const std::string text =
            zt::FieldText(zt::RadioOf(program), program.menus.path.ScreenCode(), slot.field_id, row, slot.width);
        const bool error_text = text.rfind("Er:data", 0) == 0;
        if (text.size() > static_cast<std::size_t>(slot.width) && !error_text) Fail("text wider than its field");
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zt::TestPlatform test;
  zt::Program program(test.platform);
  program.image.LoadMemoryMap(program.map);
  const int image_size = program.image.Size();
  zt::Bytes bytes(static_cast<std::size_t>(image_size), 0);
  for (std::size_t i = 0; i < size && i < bytes.size(); ++i) bytes[i] = data[i];
  // A byte past the image chooses general coverage.
  program.settings.general_coverage = size > bytes.size() && (data[bytes.size()] & 1) != 0;

  // Bad data shown before any check, with tables never built.
  program.image.WriteBytes(program.image.Base(), bytes);
  ShowEveryField(program);

  program.image.WriteBytes(program.image.Base(), bytes);
  const int first = zt::CheckImage(zt::RadioOf(program));
  if (first != 0 && (first < 80 || first > 83)) Fail("check result outside 0 and 80 to 83");
  if (program.image.Size() != image_size) Fail("image size changed");
  const zt::Bytes checked = program.image.Raw();

  ShowEveryField(program);
  if (program.image.Raw() != checked) Fail("showing a checked image changed it");

  const int second = zt::CheckImage(zt::RadioOf(program));
  if (second != first) Fail("second check gave another result");
  if (program.image.Raw() != checked) Fail("second check changed the image");
  return 0;
}
