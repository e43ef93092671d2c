// Every entry that is not stored says why in the message line, naming what would be stored.
#include <gtest/gtest.h>

#include "field_edit_fixture.h"
#include "platform/console.h"
#include "widgets/ui.h"

namespace zt {
namespace {

using testing::EditingFixture;
using testing::TypedKeys;
namespace k = keys;

struct Case {
  int field_id;
  int row;
  ScriptKey first;
  std::vector<ScriptKey> more;
  bool expert;
  bool general_coverage;
  std::string message;  // the start of the message line
};

std::string Line(const EditingFixture& f) { return f.program.screen.TextAt(f.program.screen.Rows(), 1, 80); }

TEST(RefusalReason, EveryKindOfFieldNamesWhatIsAllowed) {
  const std::vector<Case> cases = {
      {10, 5, "9", TypedKeys("9999\r"), false, false, "ERROR: Rx freq must be 30.0 to 29999.9 kHz"},
      {10, 5, "1", TypedKeys(".2.3\r"), false, false, "ERROR: Rx freq must be 30.0 to 29999.9 kHz"},
      {13, 5, "5", TypedKeys("000\r"), false, false, "ERROR: 5000.0 kHz is outside every transmit range"},
      {13, 5, "1", TypedKeys("500\r"), false, true, "ERROR: Tx freq must be 1600.0 to 29999.9 kHz (/GENE)"},
      {13, 5, "3", TypedKeys("0000\r"), false, false, "ERROR: Tx freq must be 30.0 to 29999.9 kHz"},
      {20, 0, "4", TypedKeys("500\r"), false, false, "ERROR: ITU freq must be 4000.0 to 4438.0 kHz"},
      {10, 0, "4", {}, false, false, "ERROR: Edit is restricted (start with /EXPERT)"},
      {30, 0, "2", TypedKeys("0\r"), true, false, "ERROR: Rx range edge must be 30.000 to 29999.999 kHz"},
      {30, 3, "1", TypedKeys("000\r"), true, false, "ERROR: ITU band edge must be 1600.000 to 29999.999 kHz"},
      {32, 1, "1", TypedKeys("000\r"), true, false, "ERROR: Tx range edge must be 1600.000 to 29999.999 kHz"},
      {32, 0, " ", TypedKeys("\r"), true, false, "ERROR: Tx 1st range must stay: 1600.000 to 29999.999 kHz"},
      {50, 3, "2", TypedKeys("00\r"), false, false, "ERROR: Max user ch No. must be 1 to 160"},
      {50, 12, "3", TypedKeys("00\r"), false, false, "ERROR: Scan ref. [msec] must be 100 to 200"},
      {50, 9, "a", {}, false, false, "NONAME.RMX"},  // a key that types nothing is no entry
      {40, 2, "u", {"s", "b", k::kEnter}, true, false, "ERROR: Indication USB is in use by another mode"},
      {40, 2, "_", {"_", "_", k::kEnter}, true, false, "ERROR: Indication must not be blank"},
      {42, 1, " ", {}, false, false, "ERROR: Tx enable needs Rx ENABLE first"},
      {10, 5, "2", TypedKeys("182\r"), false, false, "NONAME.RMX"},  // stored: nothing to say
  };
  for (const Case& c : cases) {
    EditingFixture f;
    f.program.settings.expert_mode = c.expert;
    f.program.settings.general_coverage = c.general_coverage;
    f.program.image.ClearBit(1, 0xEF71);  // R3E may not receive
    f.Rebuild();
    ShowFileName(UiOf(f.program));
    const Bytes before = f.program.image.Raw();
    f.Edit(c.field_id, c.row, c.first, c.more);
    EXPECT_EQ(Line(f).substr(0, c.message.size()), c.message) << c.field_id << "/" << c.row;
    if (c.message.starts_with("ERROR")) {
      EXPECT_EQ(f.program.image.Raw(), before) << "nothing stored: " << c.field_id << "/" << c.row;
      EXPECT_EQ(f.program.screen.AttrAt(f.program.screen.Rows(), 1), 0xF0) << "error colours";
    }
  }
}

TEST(RefusalReason, AMarkedModeListsTheModesThatMayBeChosen) {
  EditingFixture f;
  f.SetUserChannel(5, 16'420'000, 16'420'000, 7, "       ");  // no such mode: shown as ???
  f.Edit(11, 5, k::kEnter, {});
  EXPECT_EQ(Line(f).substr(0, 57), "ERROR: Mode must be one of USB R3E AM LSB AFS FSK CW     ");
}

}  // namespace
}  // namespace zt
