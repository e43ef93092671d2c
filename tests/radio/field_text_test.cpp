/*
 * Checks the text shown for each field, from the formatting of a single frequency up to whole
 * screens. A typical case starts from a legal image, changes a few bytes, rebuilds the range and
 * mode tables and then asks FieldText for one place on one screen. The rebuild has to follow the
 * change, since the tables are derived from the image. Other tests flip single bits to tie each
 * text to its address, compare the image before and after drawing, and match what is shown with
 * what CheckImage later stores.
 */
#include "radio/field_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/command_codes.h"
#include "core/screen_templates.h"
#include "data/screen_templates.h"
#include "radio/image_check.h"
#include "radio/range_tables.h"
#include "radio_fixture.h"

namespace zt::testing {
namespace {

// The error text as it looks after being cut to a slot 8 or 10 wide.
const std::string kEr8 = "Er:data ";
const std::string kEr10 = "Er:data   ";

// The last column is kept for the mark: blank for a status of zero or more, a question mark for
// -2, -3 and -4. Unreadable digits give the error text followed by as many blanks as the field is
// wide, which is longer than the field, and an unknown negative status fills the width with
// exclamation marks. Surplus decimals are dropped, not rounded: 99'999'999 Hz shows as 99999.9.
TEST(FormatFrequency, RightAlignsKilohertzWithAMarkColumn) {
  struct Case {
    int width;
    ValueStatus status;
    std::int32_t hz;
    int decimals;
    std::string expected;
  };
  const Case cases[] = {
      {8, 2'182'000, 2'182'000, 1, " 2182.0 "},
      {8, -2, 2'182'000, 1, " 2182.0?"},
      {8, -3, 30'000'000, 1, "30000.0?"},
      {8, -4, 2'182'000, 1, " 2182.0?"},
      {10, 29'999'999, 29'999'999, 3, "29999.999 "},
      {10, 30'000, 30'000, 3, "   30.000 "},
      {8, 50, 50, 1, "    0.0 "},
      {10, 999, 999, 3, "    0.999 "},
      {8, 2'182'050, 2'182'050, 1, " 2182.0 "},    // whole hundreds of Hz only
      {8, 99'999'999, 99'999'999, 1, "99999.9 "},  // the leading digit falls off the left
      {8, -1, 0, 1, "Er:data        "},
      {10, -1, 0, 3, "Er:data          "},
      {8, -5, 2'182'000, 1, "!!!!!!!!"},
      {10, -2147483647, 0, 3, "!!!!!!!!!!"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFrequency(c.width, c.status, c.hz, c.decimals), c.expected) << c.status << " " << c.hz;
  }
}

// The setup runs on an image that is already legal, so a case needs to state just its departure
// from that. The name in what appears in the failure message.
struct TextCase {
  const char* what;
  std::function<void(RadioTest&)> setup;
  int screen, field_id, row, width;
  std::string expected;
};

// CP437 205, the double horizontal line, written out here rather than taken from the code.
constexpr char kFiller = static_cast<char>(205);
// The parentheses matter: with braces, std::string would take the count as a character and hold
// two characters.
const std::string kFill3(3, kFiller), kFill8(8, kFiller), kFill10(10, kFiller);
const auto kNothing = [](RadioTest&) {};

struct FieldTextTest : RadioTest {
  // Runs one case from start to end. MakeLegal comes first so that nothing carries over from the
  // previous case, and both rebuilds come after the setup so that the tables match the changed
  // bytes.
  void Check(const TextCase& c) {
    MakeLegal();
    c.setup(*this);
    RebuildRangeTables(Memory());
    RebuildModeTables(Memory());
    OnScreen(c.screen);
    std::string text = FieldText(Memory(), screen_code, c.field_id, c.row, c.width);
    // FieldText may return the error text longer than the slot, as FormatFrequency does, so it is
    // cut to the width before comparing. Other texts are compared uncut, which means a wrong
    // length fails.
    if (text.rfind("Er:data", 0) == 0) text = text.substr(0, static_cast<std::size_t>(c.width));
    EXPECT_EQ(text, c.expected) << c.what << " (" << c.screen << ", " << c.field_id << ", row " << c.row << ")";
  }
};

// Where LocateField finds a field, the field shows those bytes: a changed bit there changes
// its text, and no other field of its screen shows the change (all of the Common screen, the
// rows beside it on the channel screens; ranges and modes judge one another, so only the field
// itself there). Every channel is in use, so that modes and comments are shown, and no mode
// indication begins with a blank, which a changed bit could only turn into another blank.
TEST_F(FieldTextTest, EveryFieldShowsTheBytesWhereItIsFoundAndNoOtherField) {
  struct ScreenFields {
    int code;
    std::vector<int> field_ids;
    int rows_beside;  // how far from the changed field's row the other fields must not change; -1: none
  };
  // A distance of 15 covers all the rows of the Common screen, 0 to 14, in both columns. A
  // distance of 1 takes in the row above, the row below and the other fields of the same row.
  const ScreenFields screens[] = {
      {zt::code::kCommon, {field::kCommonLeft, field::kCommonRight}, 15},
      {zt::code::kUserCh, {field::kUserRx, field::kUserMode, field::kUserComment, field::kUserTx}, 1},
      {zt::code::kItuSimpCh, {field::kItuFrequency, field::kItuMode, field::kItuComment}, 1},
      {zt::code::kFreqRange, {field::kLeftLower, field::kLeftHigher, field::kTxLower, field::kTxHigher}, -1},
      {zt::code::kMode, {field::kModeIndication, field::kModeRxEnable, field::kModeTxEnable}, -1},
      {zt::code::kInfo, {field::kInfoText}, -1},
  };
  struct Place {
    int field_id, row;
    FieldLocation at;
  };
  MakeLegal();
  for (int n = 0; n <= 160; ++n) PutUserChannel(n, 4'125'000, 0, "CH", 4'125'000);
  // The same frequency is stored in all the bands. Outside the 4 MHz band it is shown with a
  // question mark, but its digits still appear, so a flipped bit remains visible.
  for (int band = 0; band < 8; ++band) {
    for (int channel = 1; channel <= 9; ++channel) PutItuChannel(band, channel, 4'146'000, 0);
  }
  // Seven indications of three characters each, stored one after another, so mode n starts at
  // 0xEF50 + 3n.
  Put(0xEF50, Text("J3ER3EH3ELSBJ2BFSKA1A"));
  const auto rebuild = [this] {
    RebuildRangeTables(Memory());
    RebuildModeTables(Memory());
  };
  rebuild();
  for (const ScreenFields& s : screens) {
    std::vector<Place> places;  // those with an address; the settings read from several places have their own tests
    for (int field_id : s.field_ids) {
      // 200 lies beyond the last row of any screen; the found flag drops the rows that do not
      // exist.
      for (int row = 0; row < 200; ++row) {
        const FieldLocation at = LocateField(image, s.code, field_id, row);
        // Address 0 marks a field that is found but has no single byte to flip.
        if (at.found && at.address != 0) places.push_back({field_id, row, at});
      }
    }
    ASSERT_FALSE(places.empty()) << s.code;
    const auto text = [&](const Place& p) { return FieldText(Memory(), s.code, p.field_id, p.row, 10); };
    for (const Place& changed : places) {
      // The pointers stay valid because places no longer grows once its loop above is done.
      std::vector<const Place*> others;
      for (const Place& p : places) {
        if (&p != &changed && s.rows_beside >= 0 && std::abs(p.row - changed.row) <= s.rows_beside)
          others.push_back(&p);
      }
      const std::string before = text(changed);
      std::vector<std::string> others_before;
      for (const Place* p : others) others_before.push_back(text(*p));
      const int bit = changed.at.bit, address = changed.at.address;
      // One bit is enough per field, the one LocateField reports, whatever the width of the stored
      // value.
      image.PutBit(bit, address, 1 - image.GetBit(bit, address));
      // Without this the texts could still be judged by tables made from the old bytes.
      rebuild();
      EXPECT_NE(text(changed), before) << s.code << ": field " << changed.field_id << " row " << changed.row;
      for (std::size_t i = 0; i < others.size(); ++i) {
        EXPECT_EQ(text(*others[i]), others_before[i])
            << s.code << ": field " << others[i]->field_id << " row " << others[i]->row << " changed with field "
            << changed.field_id << " row " << changed.row;
      }
      // Flipping the same bit again restores the byte, so each place starts from the same memory
      // and failures do not pile up.
      image.PutBit(bit, address, 1 - image.GetBit(bit, address));
      rebuild();
    }
  }
}

TEST_F(FieldTextTest, CommonScreenShowsBadValues) {
  // Bad values show in two ways. Settings picked from a list, such as Tx power, give an empty
  // text, and numbers outside their limits give question marks; NMEA 00 and non-decimal NMEA also
  // come out empty. Stored forms differ too: scan ref 20 is packed decimal and shown times ten as
  // 200, while the busy timer is plain binary, so 0xFF is 255.
  const TextCase cases[] = {
      {"Tx power 00", [](RadioTest& t) { t.Put(0xEF74, 0x00); }, 61, 50, 1, 10, ""},
      {"Tx power not BCD", [](RadioTest& t) { t.Put(0xEF74, 0x1A); }, 61, 50, 1, 10, ""},
      {"Max user ch 0",
       [](RadioTest& t) {
         // LocateField treats this value as 160 when it decides which channels exist, but the
         // setting itself is shown as invalid.
         t.Put(0xEF75, Bytes{0, 0});
       },
       61, 50, 3, 10, "??????????"},
      {"Max user ch 20",
       [](RadioTest& t) {
         t.Put(0xEF75, Bytes{0, 0x20});
       },
       61, 50, 3, 10, "        20"},
      {"Antenna tuner 3", [](RadioTest& t) { t.Put(0xEF7B, 0x03); }, 61, 50, 6, 10, ""},
      {"ALM 0", [](RadioTest& t) { t.Put(0xEF77, 0x00); }, 61, 50, 9, 10, "??????????"},
      {"Scan ref 25", [](RadioTest& t) { t.Put(0xEF78, 0x25); }, 61, 50, 12, 10, "??????????"},
      {"Scan ref 20", [](RadioTest& t) { t.Put(0xEF78, 0x20); }, 61, 50, 12, 10, "       200"},
      {"Scan speed 11", [](RadioTest& t) { t.Put(0xEF7D, 0x11); }, 61, 50, 13, 10, "??????????"},
      {"Busy timer 255", [](RadioTest& t) { t.Put(0xEF80, 0xFF); }, 61, 50, 14, 10, "       255"},
      {"FSK shift 3", [](RadioTest& t) { t.Put(0xEF7E, 0x03); }, 61, 51, 2, 10, ""},
      {"Mic key fn 13", [](RadioTest& t) { t.Put(0xEF83, 0x13); }, 61, 51, 8, 10, ""},
      {"NMEA 07", [](RadioTest& t) { t.Put(0xEF81, 0x07); }, 61, 51, 9, 10, "        07"},
      {"NMEA 99", [](RadioTest& t) { t.Put(0xEF81, 0x99); }, 61, 51, 9, 10, "        99"},
      {"NMEA 00", [](RadioTest& t) { t.Put(0xEF81, 0x00); }, 61, 51, 9, 10, ""},
      {"NMEA not BCD", [](RadioTest& t) { t.Put(0xEF81, 0xAA); }, 61, 51, 9, 10, ""},
      {"Freq.program transmit only", [](RadioTest& t) { t.Put(0xEF70, 0x22); }, 61, 51, 14, 10, " INHIBIT  "},
      {"no such row", kNothing, 61, 50, 15, 10, kFill10},
      {"no such field", kNothing, 61, 52, 0, 10, kFill10},
  };
  for (const auto& c : cases) Check(c);
}

// Drawing reads the memory and nothing more: every field of every screen drawn over settings
// the image check would repair leaves every byte as it was, and shows what the repair will
// make of them.
TEST_F(FieldTextTest, DrawingEveryFieldLeavesTheMemoryAsItWas) {
  struct Case {
    const char* what;
    std::uint8_t ef70, ef7c;
    const char *freq_program, *scan_type;
  };
  // Bit 5 is set in every first byte, so the ITU channel rows are in use and get drawn as well.
  // Any selector that is invalid, or not allowed by Freq.program, is expected to show as CHANNEL.
  const Case cases[] = {
      {"transmit without receive, PROGRAM scan", 0x22, 0x00, " INHIBIT  ", " CHANNEL  "},
      {"INHIBIT, PROGRAM scan", 0x20, 0x00, " INHIBIT  ", " CHANNEL  "},
      {"RX ONLY, selector not packed decimal", 0xA0, 0x1A, " RX ONLY  ", " CHANNEL  "},
      {"RX/TX, selector above its limits", 0xA2, 0x03, " RX/TX    ", " CHANNEL  "},
      {"RX ONLY, PROGRAM scan: nothing to repair", 0xA0, 0x00, " RX ONLY  ", " PROGRAM  "},
  };
  std::vector<Screen> screens;
  for (const data::ScreenTemplateText& t : data::ScreenTemplateTexts())
    screens.push_back(LoadScreen(t.code, t.items, 1));
  for (const auto& c : cases) {
    MakeLegal();
    Put(0xEF70, c.ef70);
    // Bit 2 is the scan switch; if it were clear, the scan would read as OFF and the selector
    // would not matter.
    Put(0xEF79, 0x17);  // the scan on
    Put(0xEF7C, c.ef7c);
    RebuildRangeTables(Memory());
    RebuildModeTables(Memory());
    // A copy of the whole image, so a write anywhere is noticed, not just one to the settings
    // under test.
    const Bytes before = image.Raw();
    for (const Screen& screen : screens) {
      for (int row = 0; row < screen.form.row_count; ++row) {
        // The texts are thrown away here; what counts is whether producing them writes to the
        // image.
        for (const FieldSlot& slot : screen.slots) FieldText(Memory(), screen.code, slot.field_id, row, slot.width);
      }
    }
    EXPECT_EQ(image.Raw(), before) << c.what;
    EXPECT_EQ(FieldText(Memory(), code::kCommon, 51, 14, 10), c.freq_program) << c.what;
    EXPECT_EQ(FieldText(Memory(), code::kCommon, 50, 11, 10), c.scan_type) << c.what;
  }
}

// The image check makes the bytes what the screen showed for them.
TEST_F(FieldTextTest, TheImageCheckRepairsWhatDrawingShowedAsRepaired) {
  MakeLegal();
  Put(0xEF70, 0x22);  // transmit without receive, ITU ch use
  Put(0xEF79, 0x17);
  Put(0xEF7C, 0x00);  // PROGRAM, which INHIBIT does not allow
  RebuildRangeTables(Memory());
  RebuildModeTables(Memory());
  // Both texts have to be taken before CheckImage runs, since afterwards the bytes they were made
  // from are gone.
  const std::string freq_program = FieldText(Memory(), code::kCommon, 51, 14, 10);
  const std::string scan_type = FieldText(Memory(), code::kCommon, 50, 11, 10);
  CheckImage(Memory());
  // Just the transmit bit is cleared, 0x22 to 0x20; ITU ch use stays on.
  EXPECT_EQ(At(0xEF70), 0x20);
  EXPECT_EQ(At(0xEF7C), 0x01);
  EXPECT_EQ(FieldText(Memory(), code::kCommon, 51, 14, 10), freq_program);
  EXPECT_EQ(FieldText(Memory(), code::kCommon, 50, 11, 10), scan_type);
}

TEST_F(FieldTextTest, ChannelScreensMarkBadChannels) {
  // Builds a setup that stores one user channel. The arguments are captured by value because the
  // returned lambda outlives this call. A frequency of -1 stands for an empty one.
  auto ch = [](int n, std::int64_t rx, int mode, std::int64_t tx) {
    return [=](RadioTest& t) { t.PutUserChannel(n, rx, mode, "COMMENT", tx); };
  };
  // User channels and ITU channels follow different rules. A user receive frequency outside the
  // transmit ranges is fine, and the mark goes on the transmit frequency, whereas an ITU frequency
  // must lie both in its band and in a transmit range. ITU rows are 10 * band + channel - 1, so
  // band 7, channel 9 is row 78.
  const TextCase cases[] = {
      {"channel 0", kNothing, 62, 10, 0, 8, " 2182.0 "},
      {"channel 0 tx", kNothing, 62, 13, 0, 8, " 2182.0 "},
      {"channel 0 mode", kNothing, 62, 11, 0, 3, "USB"},
      {"channel 0 comment", kNothing, 62, 12, 0, 7, "DISTRES"},
      {"empty channel", kNothing, 62, 10, 2, 8, "        "},
      {"empty channel mode", kNothing, 62, 11, 2, 3, "   "},
      {"empty channel comment", kNothing, 62, 12, 2, 7, "       "},
      {"mode may not receive",
       [](RadioTest& t) {
         // The frequency is acceptable by itself, so the question mark can come just from mode 3
         // losing its receive bit.
         t.PutUserChannel(5, 2'182'000, 3, "", -1);
         t.image.ClearBit(3, 0xEF71);
       },
       62, 10, 5, 8, " 2182.0?"},
      {"channel 0 exempt",
       [](RadioTest& t) {
         // Same frequency, mode and cleared bit as the case above, but channel 0 must show no
         // mark.
         t.PutUserChannel(0, 2'182'000, 3, "", -1);
         t.image.ClearBit(3, 0xEF71);
       },
       62, 10, 0, 8, " 2182.0 "},
      {"transmit on an empty channel", ch(7, -1, 0, 2'182'000), 62, 13, 7, 8, " 2182.0 "},
      {"comment of an empty channel", ch(7, -1, 0, 2'182'000), 62, 12, 7, 7, "       "},
      {"not BCD",
       [](RadioTest& t) {
         // The nibble A makes the frequency unreadable, so there is no number to show with a mark.
         t.Put(UserChannelAddress(3), Bytes{0x02, 0x1A, 0x20, 0x00});
       },
       62, 10, 3, 8, kEr8},
      {"above the receive range", ch(3, 30'000'000, 0, -1), 62, 10, 3, 8, "30000.0?"},
      {"transmit in no transmit range", ch(3, 4'500'000, 0, 4'500'000), 62, 13, 3, 8, " 4500.0?"},
      {"receive outside a transmit range", ch(3, 4'500'000, 0, -1), 62, 10, 3, 8, " 4500.0 "},
      {"mode 07", ch(3, 4'125'000, 7, -1), 62, 11, 3, 3, "???"},
      {"mode not BCD", ch(3, 4'125'000, 0x0A, -1), 62, 11, 3, 3, "???"},
      {"invalid mode: no mode rule", ch(3, 4'125'000, 7, -1), 62, 10, 3, 8, " 4125.0 "},
      {"invalid indication",
       [](RadioTest& t) {
         // Mode 3 has its indication at 0xEF50 + 9 = 0xEF59. A blank one is replaced by the mode
         // number, #3?.
         t.PutUserChannel(3, 4'125'000, 3, "", -1);
         t.Put(0xEF59, Text("   "));
       },
       62, 11, 3, 3, "#3?"},
      {"bad receive range", [](RadioTest& t) { t.PutRange(0xEEB0, 2'000'000, 1'000'000); }, 62, 10, 0, 8, " 2182.0?"},
      {"at max user ch",
       [](RadioTest& t) {
         // Channel 20 is the last one in use here, so its empty comment is blank and not filler.
         t.Put(0xEF75, Bytes{0, 0x20});
       },
       62, 12, 20, 7, "       "},
      {"ITU channel", kNothing, 63, 20, 0, 8, " 4146.0 "},
      {"ITU mode", kNothing, 63, 21, 0, 3, "USB"},
      {"ITU comment", kNothing, 63, 22, 0, 7, "       "},
      {"ITU empty", kNothing, 63, 20, 1, 8, "        "},
      {"ITU in band, no transmit range",
       [](RadioTest& t) {
         // The band is widened to take in 4'450'000 so that the missing transmit range is the one
         // reason left for the mark.
         t.PutRange(0xEF10, 4'000'000, 4'500'000);
         t.PutItuChannel(0, 2, 4'450'000, 0);
       },
       63, 20, 1, 8, " 4450.0?"},
      {"ITU outside its band", [](RadioTest& t) { t.PutItuChannel(1, 1, 4'146'000, 0); }, 63, 20, 10, 8, " 4146.0?"},
      {"ITU mode may not receive",
       [](RadioTest& t) {
         t.PutItuChannel(1, 1, 6'224'000, 1);
         t.image.ClearBit(1, 0xEF71);
       },
       63, 20, 10, 8, " 6224.0?"},
      {"ITU last row", [](RadioTest& t) { t.PutItuChannel(7, 9, 25'118'000, 0); }, 63, 20, 78, 8, "25118.0 "},
  };
  for (const auto& c : cases) Check(c);
}

// Every slot of every listed row shows the filler, and the rows next to them do not.
TEST_F(FieldTextTest, PlacesWithoutAFieldShowTheFillerInEverySlot) {
  struct Slot {
    int field_id, width;
  };
  const std::vector<Slot> user{{10, 8}, {13, 8}, {11, 3}, {12, 7}}, itu{{20, 8}, {21, 3}, {22, 7}};
  struct Case {
    const char* what;
    std::function<void(RadioTest&)> setup;
    int screen;
    std::vector<Slot> slots;
    std::vector<int> no_field, field;  // rows
  };
  std::vector<int> above_20, separators, itu_rows;
  for (int row = 21; row <= 160; ++row) above_20.push_back(row);
  // Every tenth row separates two bands: rows 9, 19 and so on up to 69, which leaves 72 channel
  // rows.
  for (int row = 0; row < 79; ++row) ((row + 1) % 10 == 0 ? separators : itu_rows).push_back(row);
  std::vector<int> every_itu_row = itu_rows;
  every_itu_row.insert(every_itu_row.end(), separators.begin(), separators.end());
  const auto max_user_20 = [](RadioTest& t) { t.Put(0xEF75, Bytes{0x00, 0x20}); };
  // 161 is not a valid maximum, so all 160 channels count as in use and rows 21 and 160 must show
  // fields.
  const auto max_user_invalid = [](RadioTest& t) { t.Put(0xEF75, Bytes{0x01, 0x61}); };
  const auto itu_disabled = [](RadioTest& t) { t.image.ClearBit(5, 0xEF70); };
  // Each case lists rows on both sides of the boundary where it can, such as 21 to 160 against 0,
  // 19 and 20. Checking for filler alone would also pass if everything were filler.
  const Case cases[] = {
      {"above Max user ch No. 20", max_user_20, 62, user, above_20, {0, 19, 20}},
      {"Max user ch No. invalid: 160 used", max_user_invalid, 62, user, {}, {0, 21, 160}},
      {"ITU separator rows", kNothing, 63, itu, separators, itu_rows},
      {"ITU ch use DISABLE", itu_disabled, 63, itu, every_itu_row, {}},
      {"frame between receive range and ITU bands", kNothing, 64, {{30, 10}, {31, 10}}, {1, 2}, {0, 3, 10}},
      {"frame row of the right common table", kNothing, 61, {{51, 10}}, {11}, {10, 12}},
      {"past the last user channel", kNothing, 62, user, {161}, {160}},
      {"past the last ITU simplex row", kNothing, 63, itu, {79}, {78}},
      {"past the last range rows", kNothing, 64, {{30, 10}, {31, 10}, {32, 10}, {33, 10}}, {11}, {10}},
  };
  for (const auto& c : cases) {
    MakeLegal();
    c.setup(*this);
    RebuildRangeTables(Memory());
    RebuildModeTables(Memory());
    OnScreen(c.screen);
    for (const Slot& slot : c.slots) {
      // The filler must span the whole slot, so it is built from each slot's own width.
      const std::string filler(static_cast<std::size_t>(slot.width), kFiller);
      for (int row : c.no_field) {
        EXPECT_EQ(FieldText(Memory(), screen_code, slot.field_id, row, slot.width), filler)
            << c.what << ": field " << slot.field_id << " row " << row;
      }
      for (int row : c.field) {
        EXPECT_NE(FieldText(Memory(), screen_code, slot.field_id, row, slot.width), filler)
            << c.what << ": field " << slot.field_id << " row " << row;
      }
    }
  }
}

TEST_F(FieldTextTest, RangeModeAndInfoScreens) {
  auto all_tx_empty = [](RadioTest& t) {
    // The 11 transmit ranges take 8 bytes each, a lower edge and then a higher one. They start at
    // 0xEEB8, straight after the receive range, and the last ends at 0xEF0F, just before the first
    // ITU band at 0xEF10.
    for (int i = 0; i < 11; ++i) t.Put(0xEEB8 + 8 * i, Bytes(8, 0xFF));
  };
  // On screen 64 row 0 is the receive range and rows 3 to 10 are the ITU bands. An empty first
  // transmit range is an error, while later ones may be blank. The third range starts at 0xEEB8 +
  // 16 = 0xEEC8, so 0xEECC is its higher edge; with that empty, the lower edge gets the mark and
  // the higher one stays blank.
  const TextCase cases[] = {
      {"Rx lower", kNothing, 64, 30, 0, 10, "   30.000 "},
      {"Rx higher", kNothing, 64, 31, 0, 10, "29999.999 "},
      {"ITU 4M", kNothing, 64, 30, 3, 10, " 4000.000 "},
      {"ITU 25M", kNothing, 64, 31, 10, 10, "25210.000 "},
      {"Tx 1st", kNothing, 64, 32, 0, 10, " 1605.000 "},
      {"Tx 11th", kNothing, 64, 33, 10, 10, "26175.000 "},
      {"no transmit range: 1st", all_tx_empty, 64, 32, 0, 10, kEr10},
      {"no transmit range: 1st higher", all_tx_empty, 64, 33, 0, 10, kEr10},
      {"no transmit range: 2nd", all_tx_empty, 64, 32, 1, 10, "          "},
      {"no transmit range: 11th", all_tx_empty, 64, 33, 10, 10, "          "},
      {"half-empty 3rd", [](RadioTest& t) { t.Put(0xEECC, EmptyFrequency()); }, 64, 32, 2, 10, " 6200.000?"},
      {"half-empty 3rd higher", [](RadioTest& t) { t.Put(0xEECC, EmptyFrequency()); }, 64, 33, 2, 10, "          "},
      {"overlap", [](RadioTest& t) { t.PutRange(0xEEC0, 3'000'000, 4'438'000); }, 64, 32, 1, 10, " 3000.000?"},
      {"reversed Rx", [](RadioTest& t) { t.PutRange(0xEEB0, 2'000'000, 1'000'000); }, 64, 31, 0, 10, " 1000.000?"},
      {"Rx not BCD",
       [](RadioTest& t) {
         // A bad nibble in the first byte is enough to make the whole edge unreadable.
         t.Put(0xEEB0, Bytes{0xAB, 0, 0, 0});
       },
       64, 30, 0, 10, kEr10},
      {"ITU band below limits", [](RadioTest& t) { t.PutRange(0xEF10, 1'000'000, 4'438'000); }, 64, 30, 3, 10,
       " 1000.000?"},
      {"indication", kNothing, 65, 40, 2, 3, " AM"},
      {"indication replaced",
       [](RadioTest& t) {
         // Zero bytes count as an invalid indication just as blanks do, and give way to the mode
         // number.
         t.Put(0xEF50 + 9, Bytes{0, 0, 0});
       },
       65, 40, 3, 3, "#3?"},
      {"Rx enable", kNothing, 65, 41, 1, 7, "ENABLE "},
      {"Tx enable off", kNothing, 65, 42, 1, 7, "DISABLE"},
      {"Tx enable on", kNothing, 65, 42, 2, 7, "ENABLE "},
      {"no mode row 7", kNothing, 65, 40, 7, 3, kFill3},
      {"info text", kNothing, 66, 60, 0, 32, "TV-H385VS DEFAULT MEMORY        "},
      {"info text cut", kNothing, 66, 60, 0, 9, "TV-H385VS"},
      {"not on this screen", kNothing, 66, 10, 0, 8, kFill8},
      {"no screen", kNothing, 0, 10, 0, 8, kFill8},
  };
  for (const auto& c : cases) Check(c);
}

// Lower case, control and high characters come through unchanged here, unlike the texts that
// ReplaceChars limits to an alphabet.
TEST_F(FieldTextTest, InformationTextIsShownAsStored) {
  MakeLegal();
  Put(0xE000, Bytes{'a', 0x01, 0xC9, '~'});
  OnScreen(66);
  // The tilde is not a hexadecimal digit, so the escape before it ends at C9 and the string has
  // four characters.
  EXPECT_EQ(FieldText(Memory(), screen_code, 60, 0, 32).substr(0, 4), std::string("a\x01\xC9~"));
}

}  // namespace
}  // namespace zt::testing
