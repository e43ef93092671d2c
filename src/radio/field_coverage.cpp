#include "radio/field_coverage.h"

#include "data/radio_layout.h"
#include "radio/field_directory.h"
#include "radio/field_table.h"

namespace zt {

namespace {

class Marker {
 public:
  Marker(const MemoryImage& image, ShownBits& shown) : image_(image), shown_(shown) {
    shown_.resize(static_cast<std::size_t>(image.Size()), 0);
  }
  void Bytes(int address, int count) {
    for (int i = 0; i < count; ++i) Bits(address + i, 0xFF);
  }
  void Bit(int address, int bit) { Bits(address, static_cast<std::uint8_t>(1u << bit)); }

 private:
  void Bits(int address, std::uint8_t mask) {
    const int offset = address - image_.Base();
    if (offset >= 0 && offset < image_.Size()) shown_[static_cast<std::size_t>(offset)] |= mask;
  }
  const MemoryImage& image_;
  ShownBits& shown_;
};

void MarkCommonSetting(Marker& marker, int field_id, int row, const FieldLocation& where) {
  const data::CommonSetting* setting = data::FindCommonSetting(field_id, row);
  if (setting == nullptr) return;
  switch (setting->kind) {
    case data::SettingKind::kFlag:
      marker.Bit(where.address, where.bit);
      break;
    case data::SettingKind::kBcd:
      marker.Bytes(where.address, setting->length);
      break;
    case data::SettingKind::kByte:
    case data::SettingKind::kCode:
      marker.Bytes(where.address, 1);
      break;
    case data::SettingKind::kScanType:
      marker.Bit(data::kSettingsByte79, data::kScanOnBit);
      marker.Bytes(data::kScanSelectorAddress, 1);
      break;
    case data::SettingKind::kIndicationType:
      marker.Bit(data::kSettingsByte79, data::kIndicationOnBit);
      marker.Bit(data::kSettingsByte82, data::kIndicationCommentBit);
      break;
    case data::SettingKind::kFreqProgram:
      marker.Bit(data::kSettingsByte70, data::kFreqProgramLowBit);
      marker.Bit(data::kSettingsByte70, data::kFreqProgramHighBit);
      break;
  }
}

void MarkField(Marker& marker, int field_id, int row, const FieldLocation& where) {
  const FieldSpec* spec = FindFieldSpec(field_id);
  if (spec == nullptr) return;
  if (spec->kind == FieldKind::kSetting) {
    MarkCommonSetting(marker, field_id, row, where);
  } else if (spec->length == 0) {
    marker.Bit(where.address, where.bit);
  } else {
    marker.Bytes(where.address, spec->length);
  }
}

}  // namespace

void AddShownBits(const MemoryImage& image, const std::vector<ScreenLabels>& screens, ShownBits& shown) {
  Marker marker(image, shown);
  for (const ScreenLabels& screen : screens) {
    for (int row = 0; row < screen.RowCount(); ++row) {
      for (const LabelledColumn& column : screen.columns) {
        const FieldLocation where = LocateField(image, screen.code, column.field_id, row);
        if (where.found) MarkField(marker, column.field_id, row, where);
      }
    }
  }
}

}  // namespace zt
