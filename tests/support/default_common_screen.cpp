#include "support/default_common_screen.h"

namespace zt::testing {

std::string_view DefaultCommonScreen() {
  return R"(
 [ ESC ]..Top Menu


 ╔[Common]═════════╤════════════╗╔═════════════════╤════════════╗
 ║ ITEM            │            ║║ ITEM            │            ║
 ╠═════════════════╪════════════╣╠═════════════════╪════════════╣
 ║ Tx meter        │ {h: RF       } ║║ Indication type │  FREQUENCY ║
 ║ Tx power select │ low,mid,hi ║║ Narrow filter   │  OFF       ║
 ║ Mode sel on 2182│  DISABLE   ║║ FSK shift   [Hz]│  170       ║
 ║ Max user ch No. │        160 ║║ FSK polarity    │  NORMAL    ║
 ║ ITU FSK ch      │  USABLE    ║║ CW break-in     │  FULL      ║
 ║ ITU direction   │  NORMAL    ║║ ACC mod. input  │  ACC SEND  ║
 ║ Antenna tuner   │  KR-460/E  ║║ Mic audio input │  PTT       ║
 ║ Auto tuning use │  ON        ║║ Mic key         │  ENABLE    ║
 ║ Auto tuning type│  PTT       ║║ Mic key function│  MODE      ║
 ║ ALM timer[sec]  │         10 ║║ NMEA ID         │         01 ║
 ║ 2182 sel at ALM │  AUTOMATIC ║║ NMEA input jack │  RS-232C   ║
 ║ Scan type       │  CHANNEL   ║╠═════════════════╪════════════╣
 ║ Scan ref. [msec]│        130 ║║ Cross ch oper.  │  DISABLE   ║
 ║ Scan speed[step]│          4 ║║ ITU ch use      │  ENABLE    ║
 ║ Busy timer[sec] │          5 ║║ Freq.program    │  RX ONLY   ║
 ╚═════════════════╧════════════╝╚═════════════════╧════════════╝


)";
}

std::string DefaultCommonRows(int first, int last) {
  std::string_view rows = DefaultCommonScreen().substr(1);  // after the opening line break
  std::string out = "\n";
  for (int row = 1; row <= last && !rows.empty(); ++row) {
    const std::size_t end = rows.find('\n');
    if (row >= first) out += std::string(rows.substr(0, end + 1));
    rows.remove_prefix(end + 1);
  }
  return out;
}

}  // namespace zt::testing
