// Random key sequences driving the whole program, from start-up on, on the headless platform:
// every screen, every menu and dialog the keys reach, with and without /EXPERT and /GENE, on
// terminals of several sizes that change while the program waits. A run ends when the keys
// are used up or the program ends (Quit, Ctrl-C); anything else escaping is a fault.
//
// Input: byte 0 chooses the switches, the screen the keys start on and the terminal's first
// size; byte 1 the radio's behaviour on the serial line; every further byte is one event:
//   0x00-0x7F  the key of that character (Ctrl letters, Enter, Esc, Backspace, Tab, printable)
//   0x80-0x8C  Up Down Left Right Home End PgUp PgDn Ins Del Shift-Tab Ctrl-Left Ctrl-Right
//   0x8D-0x8F  Shift-Up Shift-Down Alt-Left (modified keys as xterm reports them)
//   0x90-0x9B  F1-F12
//   0xA0-0xA7  the terminal takes one of eight sizes (20 x 5 to 132 x 43)
//   0xA8       Esc typed while the program is busy (it ends a transfer; a key prompt drops it)
//   0xC0-0xFF  a named key of scan code byte - 0xC0, known or not
//   others     a key of the menus' and forms' own alphabet (hot keys, digits, Esc, Enter ...)
// so seeds are written as readable text.
//
// Save could write anywhere the random keys lead the file selector, so the one key that would
// start Save from the File pull-down is left out; Load, Dos, the clone transfers and Print run
// for real against an in-memory printer, a recording shell and the simulated radio.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "app/startup.h"
#include "clone/simulated_radio.h"
#include "core/program_exit.h"
#include "platform/console.h"
#include "support/fake_line.h"
#include "support/test_platform.h"

#ifndef ZT5307_SOURCE_DIR
#error "the fuzz target needs the source folder for the default image"
#endif

namespace {

using zt::Cell;
using zt::TextScreen;

struct Size {
  int columns, rows;
};
constexpr Size kSizes[8] = {{80, 25}, {20, 5}, {40, 12}, {100, 30}, {132, 43}, {79, 24}, {81, 26}, {80, 5}};

// The end of the key script: the run is over.
struct ScriptEnd {};

struct Event {
  zt::Key key;  // none: a resize
  Size size{80, 25};
  bool busy_esc = false;  // Esc while the program is busy
};

const std::string kAlphabet[] = {"\x1b", "\r", "F", "S", "C", "P", "L", "D", "Q", "U", "I",  "M",  "N", "R",
                                 "T",    "1",  "2", "0", "9", " ", "5", ".", "-", "+", "\b", "\t", "e", "y"};

zt::Key ExtendedKey(std::uint8_t byte) {
  using namespace zt::keys;
  using zt::Key;
  using zt::KeyCode;
  static constexpr Key kMoves[] = {kUp,
                                   kDown,
                                   kLeft,
                                   kRight,
                                   kHome,
                                   kEnd,
                                   kPgUp,
                                   kPgDn,
                                   kIns,
                                   kDel,
                                   kShiftTab,
                                   kCtrlLeft,
                                   kCtrlRight,
                                   Key::Named(KeyCode::kUp, zt::kShift),
                                   Key::Named(KeyCode::kDown, zt::kShift),
                                   Key::Named(KeyCode::kLeft, zt::kAlt)};
  if (byte >= 0x80 && byte <= 0x8F) return kMoves[byte - 0x80];
  if (byte >= 0x90 && byte <= 0x9B) return F(byte - 0x90 + 1);
  if (byte >= 0xC0) return Key::Named(static_cast<KeyCode>(byte - 0xC0));
  return Key::Character(kAlphabet[byte % std::size(kAlphabet)][0]);
}

// True when the File pull-down is the topmost thing on the screen and the key would start Save
// there (its hot key, or Enter on the highlighted Save item).
bool StartsSave(const TextScreen& screen, const zt::Key& key) {
  const auto corner = [&](int row, int column, std::uint8_t line_char) {
    const std::uint8_t c = screen.CharAt(row, column);
    return c == line_char || c == '+';
  };
  const bool file_menu_on_top = corner(3, 2, 218) && corner(8, 10, 217) && screen.TextAt(4, 3, 7) == " Load  " &&
                                screen.TextAt(5, 3, 7) == " Save  " && !corner(2, 10, 218);
  if (!file_menu_on_top) return false;
  if (key == zt::Key::Character('s') || key == zt::Key::Character('S')) return true;
  return key == zt::keys::kEnter && screen.AttrAt(5, 3) == 0x70;
}

class FuzzConsole final : public zt::Console {
 public:
  explicit FuzzConsole(zt::FakeClock& clock) : clock_(clock) {}

  std::deque<Event> events;
  Size size{80, 25};

  void Present(const TextScreen& screen) override { shown_ = &screen; }
  // A key wait takes the next key; an Esc typed while the program was busy is thrown away
  // there, as typed-ahead keys are. A look for a key during a long operation (a timed read)
  // takes only such an Esc or a resize, so that the other keys reach the prompts that follow.
  zt::Key ReadKey(int timeout_ms) override {
    while (!events.empty()) {
      const Event event = events.front();
      if (timeout_ms >= 0 && !event.busy_esc && !event.key.IsNone()) break;
      events.pop_front();
      idle_reads_ = 0;
      if (event.busy_esc) {
        if (timeout_ms >= 0) return zt::keys::kEsc;
        continue;
      }
      if (event.key.IsNone()) {
        size = event.size;
        return zt::keys::kNone;  // as a resize ends a key wait
      }
      if (shown_ != nullptr && StartsSave(*shown_, event.key)) continue;
      return event.key;
    }
    if (timeout_ms < 0) throw ScriptEnd{};
    // A wait with a time limit that never sees a key: the program must give up at some point.
    if (++idle_reads_ > 1'000'000) {
      std::fprintf(stderr, "the program polls for keys without end\n");
      std::abort();
    }
    clock_.SleepMs(timeout_ms);
    return zt::keys::kNone;
  }
  void DiscardTypeAhead() override {}
  void MeasureSize(int& columns, int& rows) override {
    columns = size.columns;
    rows = size.rows;
  }
  bool HasColours() const override { return colours; }
  void PrintLine(const std::string&) override {}
  void Suspend() override {}
  void Resume() override {}

  bool colours = true;

 private:
  zt::FakeClock& clock_;
  const TextScreen* shown_ = nullptr;
  long idle_reads_ = 0;
};

// A folder of its own for the runs, with a few clone files and a subfolder for the file
// selector to find; every run starts in it.
class Sandbox {
 public:
  Sandbox() {
    namespace fs = std::filesystem;
    root_ = fs::temp_directory_path() / ("zt5307-key-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "DATA");
    const fs::path image = fs::path(ZT5307_SOURCE_DIR) / "share" / "385VS#01.INI";
    fs::copy_file(image, root_ / "SHIP1.RMX", fs::copy_options::overwrite_existing);
    fs::copy_file(image, root_ / "DATA" / "SHIP2.RMX", fs::copy_options::overwrite_existing);
    std::ofstream(root_ / "BAD.RMX") << "21320001\r\nE00020FFFF\r\n";
  }
  ~Sandbox() {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    std::filesystem::remove_all(root_, ignored);
  }
  void Enter() const { std::filesystem::current_path(root_); }

 private:
  std::filesystem::path root_;
};

// Bits 0-2 of the byte choose the fault, bits 5-7 the block or frame it strikes.
zt::RadioFaults FaultsFor(std::uint8_t byte) {
  const int at = 1 + (byte >> 5) * 17;
  zt::RadioFaults faults;
  switch (byte & 7) {
    case 1:
      faults.no_end_frame = true;
      break;
    case 2:
      faults.bad_checksum_block = at;
      break;
    case 3:
      faults.bad_address_block = at;
      break;
    case 4:
      faults.bad_echo_frame = at;
      break;
    case 5:
      faults.noise_before_frame = at;
      break;
    case 6:
      faults.silent = true;
      break;
    case 7:
      faults.silent_after_block = at;
      break;
    default:
      break;
  }
  return faults;
}

// The radio's memory: the default image.
const zt::Bytes& RadioMemory() {
  static const zt::Bytes memory = [] {
    zt::MemoryMap map;
    zt::MemoryImage image;
    image.LoadMemoryMap(map);
    zt::Bytes bytes(4032, 0);
    std::ifstream in(std::filesystem::path(ZT5307_SOURCE_DIR) / "share" / "385VS#01.INI", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!zt::CloneTextToRadioMemory(text, map, "2132", "0001", bytes)) std::abort();
    return bytes;
  }();
  return memory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Sandbox sandbox;
  sandbox.Enter();

  // Byte 0: bit 0 /EXPERT, bit 1 /GENE, bits 2-4 the starting screen, bits 5-7 the terminal's
  // first size. Byte 1: bits 0-2 and 5-7 the radio's fault, bit 3 a monochrome terminal, bit 4
  // the radio on COM2 instead of COM1.
  const std::uint8_t flags = size > 0 ? data[0] : 0;
  const std::uint8_t line_byte = size > 1 ? data[1] : 0;

  zt::FakeClock clock;
  FuzzConsole console(clock);
  zt::FakeSerialPorts serial;
  zt::MemoryPrinter printer;
  zt::RecordingShell shell;
  zt::Platform platform{
      console, clock, serial, printer, shell, {}, ZT5307_SOURCE_DIR "/share/zt5307", ZT5307_SOURCE_DIR "/share"};
  zt::SimulatedRadio radio(RadioMemory(), FaultsFor(line_byte));
  zt::testing::FakeLine line(radio, clock, 0);
  line.Attach(serial, (line_byte & 0x10) != 0 ? "COM2" : "COM1");

  std::vector<std::string> args;
  if ((flags & 1) != 0) args.push_back("/EXPERT");
  if ((flags & 2) != 0) args.push_back("-GENE");
  console.size = kSizes[flags >> 5];
  console.colours = (line_byte & 0x08) == 0;

  // The walk to the starting screen: Esc, Screen, the screen's hot key (Common needs none).
  static const char* const kScreenKeys[8] = {nullptr, "U", "I", "F", "M", "N", "C", nullptr};
  if (const char* screen_key = kScreenKeys[(flags >> 2) & 7]) {
    for (const char* key : {"\x1b", "S", screen_key}) console.events.push_back({zt::Key::Character(key[0])});
  }
  for (std::size_t i = 2; i < size; ++i) {
    const std::uint8_t byte = data[i];
    if (byte < 0x80) {
      console.events.push_back({zt::Key::Character(static_cast<char>(byte))});
    } else if (byte >= 0xA0 && byte <= 0xA7) {
      console.events.push_back({zt::keys::kNone, kSizes[byte - 0xA0]});
    } else if (byte == 0xA8) {
      console.events.push_back({zt::keys::kNone, {}, true});
    } else {
      console.events.push_back({ExtendedKey(byte)});
    }
  }

  try {
    zt::RunProgram(platform, args);  // returns only when the program ended
  } catch (const ScriptEnd&) {
  } catch (const zt::ProgramExit&) {
  }
  return 0;
}
