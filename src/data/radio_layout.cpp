#include "data/radio_layout.h"

namespace zt::data {

namespace {

constexpr std::array<std::string_view, 20> kOptionLists{
    "",
    " RF        ANT C    ",
    " high      mid,high low,mid,hi",
    " DISABLE   ENABLE   ",
    " INHIBIT   USABLE   ",
    " NORMAL    REVERSE  ",
    " KR-460/E  KR-450    KW-8     ",
    " OFF       ON       ",
    " PTT       FREQUENCY",
    " MANUAL    AUTOMATIC",
    " OFF       CHANNEL   CH RESUME PROGRAM  ",
    " FRQ ONLY  FREQUENCY COMMENT  ",
    " 170       425       850      ",
    " OFF       SEMI      FULL     ",
    " ACC SEND  PTT/ACC  ",
    " PTT       PTT/ACC  ",
    " MODE      SQL       AGC       NB        TUNE      NONE     ",
    " RS-232C   CLONE    ",
    " INHIBIT   RX ONLY   RX/TX    ",
    "DISABLEENABLE ",
};

using K = SettingKind;
using S = SettingShow;

// field, row, label, kind, address, bit, bytes, lower, upper, option list, shown as
constexpr std::array<CommonSetting, 29> kCommonSettings{{
    {50, 0, "Tx meter", K::kFlag, 0xEF79, 7, 0, 0, 1, 1, S::kOption},
    {50, 1, "Tx power select", K::kBcd, 0xEF74, 0, 1, 1, 3, 2, S::kOptionMinus1},
    {50, 2, "Mode sel on 2182", K::kFlag, 0xEF79, 6, 0, 0, 1, 3, S::kOption},
    {50, 3, "Max user ch No.", K::kBcd, 0xEF75, 0, 2, 1, 160, 0, S::kNumber},
    {50, 4, "ITU FSK ch", K::kFlag, 0xEF82, 7, 0, 0, 1, 4, S::kOption},
    {50, 5, "ITU direction", K::kFlag, 0xEF79, 5, 0, 0, 1, 5, S::kOption},
    {50, 6, "Antenna tuner", K::kBcd, 0xEF7B, 0, 1, 0, 2, 6, S::kOption},
    {50, 7, "Auto tuning use", K::kFlag, 0xEF82, 6, 0, 0, 1, 7, S::kOption},
    {50, 8, "Auto tuning type", K::kFlag, 0xEF79, 4, 0, 0, 1, 8, S::kOption},
    {50, 9, "ALM timer[sec]", K::kBcd, 0xEF77, 0, 1, 1, 99, 0, S::kNumber},
    {50, 10, "2182 sel at ALM", K::kFlag, 0xEF79, 3, 0, 0, 1, 9, S::kOption},
    {50, 11, "Scan type", K::kScanType, 0, 0, 0, 0, 3, 10, S::kOption},
    {50, 12, "Scan ref. [msec]", K::kBcd, 0xEF78, 0, 1, 10, 20, 0, S::kNumberTimes10},
    {50, 13, "Scan speed[step]", K::kBcd, 0xEF7D, 0, 1, 1, 10, 0, S::kNumber},
    {50, 14, "Busy timer[sec]", K::kByte, 0xEF80, 0, 1, 0, 180, 0, S::kNumber},
    {51, 0, "Indication type", K::kIndicationType, 0, 0, 0, 0, 2, 11, S::kOption},
    {51, 1, "Narrow filter", K::kFlag, 0xEF82, 4, 0, 0, 1, 7, S::kOption},
    {51, 2, "FSK shift   [Hz]", K::kBcd, 0xEF7E, 0, 1, 0, 2, 12, S::kOption},
    {51, 3, "FSK polarity", K::kFlag, 0xEF82, 3, 0, 0, 1, 5, S::kOption},
    {51, 4, "CW break-in", K::kBcd, 0xEF7F, 0, 1, 0, 2, 13, S::kOption},
    {51, 5, "ACC mod. input", K::kFlag, 0xEF79, 0, 0, 0, 1, 14, S::kOption},
    {51, 6, "Mic audio input", K::kFlag, 0xEF7A, 7, 0, 0, 1, 15, S::kOption},
    {51, 7, "Mic key", K::kFlag, 0xEF82, 1, 0, 0, 1, 3, S::kOption},
    {51, 8, "Mic key function", K::kCode, 0xEF83, 0, 1, 0, 5, 16, S::kOption},
    {51, 9, "NMEA ID", K::kBcd, 0xEF81, 0, 1, 1, 99, 0, S::kTwoDigits},
    {51, 10, "NMEA input jack", K::kFlag, 0xEF82, 2, 0, 0, 1, 17, S::kOption},
    {51, 12, "Cross ch oper.", K::kFlag, 0xEF70, 4, 0, 0, 1, 3, S::kOption},
    {51, 13, "ITU ch use", K::kFlag, 0xEF70, 5, 0, 0, 1, 3, S::kOption},
    {51, 14, "Freq.program", K::kFreqProgram, 0, 0, 0, 0, 2, 18, S::kOption},
}};

using R = RepairKind;

// address, bytes, kind, lower, upper, repair bytes; in the order the check makes them
constexpr std::array<SettingRepair, 11> kSettingRepairs{{
    {0xEF74, 1, R::kBcd, 1, 3, {0x03, 0x00}},          // Tx power select
    {0xEF75, 2, R::kBcd, 1, 160, {0x01, 0x60}},        // Max user ch No.
    {0xEF7B, 1, R::kBcd, 0, 2, {0x00, 0x00}},          // Antenna tuner
    {0xEF77, 1, R::kBcd, 1, 99, {0x10, 0x00}},         // ALM timer
    {0xEF78, 1, R::kBcd, 10, 20, {0x13, 0x00}},        // Scan ref.
    {0xEF7D, 1, R::kBcd, 1, 10, {0x04, 0x00}},         // Scan speed
    {0xEF7E, 1, R::kBcd, 0, 2, {0x00, 0x00}},          // FSK shift
    {0xEF7F, 1, R::kBcd, 0, 2, {0x02, 0x00}},          // CW break-in
    {0xEF80, 1, R::kByteAbove, 0, 180, {0x05, 0x00}},  // Busy timer
    {0xEF81, 1, R::kBcd, 1, 99, {0x01, 0x00}},         // NMEA ID
    {0xEF83, 1, R::kCode, 0, 5, {0x12, 0x00}},         // Mic key function: MODE
}};

}  // namespace

std::string_view OptionList(int number) {
  if (number < 0 || number >= static_cast<int>(kOptionLists.size())) return {};
  return kOptionLists[static_cast<std::size_t>(number)];
}

std::span<const CommonSetting> CommonSettings() { return kCommonSettings; }

const CommonSetting* FindCommonSetting(int field_id, int row) {
  for (const auto& setting : kCommonSettings) {
    if (setting.field_id == field_id && setting.row == row) return &setting;
  }
  return nullptr;
}

std::span<const SettingRepair> SettingRepairs() { return kSettingRepairs; }

}  // namespace zt::data
