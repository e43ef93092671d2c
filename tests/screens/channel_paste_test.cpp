// Rows of channels pasted on the User ch screen outside an entry.
#include "screens/channel_paste.h"

#include <gtest/gtest.h>

#include "core/text.h"
#include "screen_fixture.h"

namespace zt::testing {
namespace {

struct PasteFixture : ScreenFixture {
  PasteFixture() : ScreenFixture(62) {}
  // The editor on channel `channel`'s row, given the paste and then the keys.
  void PasteOn(int channel, const std::string& text, const std::vector<ScriptKey>& then = {}) {
    for (int i = 0; i < channel; ++i) test.console.Type(keys::kDown);
    test.console.TypePaste(text);
    Walk(then);
  }
  std::string Message() const { return TrimRight(Row(25).substr(0, 56)); }
};

TEST(ChannelPaste, RowsWithoutLocationFillFromTheCursorDownAsOneStep) {
  PasteFixture f;
  const Bytes before = f.program.image.Raw();
  f.PasteOn(7, "Name,Frequency,Mode\ncoast1,8.291000,USB\nCOAST2,12.290000,LSB\n");
  EXPECT_TRUE(f.Shows(Rows(15, 16).Columns(2, 44), R"(
║   7 ║ {70: 8291.0 }│  8291.0 │ USB │ COAST1  ║
║   8 ║ 12290.0 │ 12290.0 │ LSB │ COAST2  ║
)"));
  EXPECT_EQ(f.Message(), "2 channels pasted");
  f.Walk({keys::Ctrl('Z')});
  EXPECT_EQ(f.program.image.Raw(), before);
}

TEST(ChannelPaste, ExportedRowsGoToTheirLocationsWithOrWithoutTheHeader) {
  const std::string rows =
      "9,SHIP,4.125000,split,4.417000,,88.5,88.5,023,NN,USB,5.00,,,J3E\r\n"
      "12,WX,8.291000,off,0.000000,,88.5,88.5,023,NN,LSB,5.00,,,LSB\r\n";
  for (const std::string& header :
       {std::string(), std::string("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                                   "DtcsPolarity,Mode,TStep,Skip,Comment,Emission\r\n")}) {
    SCOPED_TRACE(header.empty() ? "without the header" : "with the header");
    PasteFixture f;
    f.PasteOn(2, header + rows);
    EXPECT_TRUE(f.Shows(Rows(17, 20).Columns(2, 44), R"(
║   9 ║  4125.0 │  4417.0 │ USB │ SHIP    ║
║  10 ║         │         │     │         ║
║  11 ║         │         │     │         ║
║  12 ║  8291.0 │         │ LSB │ WX      ║
)"));
  }
}

TEST(ChannelPaste, ARefusedValueChangesNothingAndSaysWhichChannel) {
  PasteFixture f;
  const Bytes before = f.program.image.Raw();
  f.PasteOn(6, "Frequency,Mode\n4.125000,USB\n5.000000,USB\n");
  EXPECT_EQ(f.program.image.Raw(), before);
  EXPECT_EQ(f.Message(), "ERROR: Ch 7: 5000.0 kHz is outside every transmit range");
}

}  // namespace
}  // namespace zt::testing
