// What the form editor costs on a terminal: bytes sent per cursor move, per page scroll and
// per edit of a field, as the real ncurses terminal code writes them (into a file whose
// growth is counted), together with the processor time of each key.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/layer_contexts.h"
#include "app/program.h"
#include "app/program_clone.h"
#include "clone/clone_file.h"
#include "menus/menus.h"
#include "platform/console.h"
#include "radio/field_directory.h"
#include "radio/image_check.h"
#include "screens/screen_access.h"
#include "screens/screen_state.h"
#include "support/test_platform.h"
#include "terminal/terminal_console.h"
#include "widgets/message_line.h"
#include "widgets/ui.h"

namespace {

const std::string kDefaultImage = ZT5307_SOURCE_DIR "/share/385VS#01.INI";

// The real terminal output on an 80 x 25 xterm, keys from a script.
class CountedTerminal final : public zt::Console {
 public:
  CountedTerminal() : sink_(std::tmpfile()) {
    if (sink_ == nullptr || pipe(keyboard_) != 0) throw std::runtime_error("no output file or keyboard pipe");
    zt::TerminalOptions options;
    options.input_fd = keyboard_[0];
    options.output_fd = fileno(sink_);
    options.term = "xterm-256color";
    options.handle_signals = false;
    options.columns = 80;
    options.rows = 25;
    terminal_ = std::make_unique<zt::TerminalConsole>(options);
  }
  ~CountedTerminal() override {
    terminal_->Close();
    close(keyboard_[0]);
    close(keyboard_[1]);
    std::fclose(sink_);
  }
  CountedTerminal(const CountedTerminal&) = delete;
  CountedTerminal& operator=(const CountedTerminal&) = delete;

  // Bytes the terminal has received so far.
  long Sent() const {
    struct stat info {};
    return fstat(fileno(sink_), &info) == 0 ? static_cast<long>(info.st_size) : 0;
  }
  void Type(const zt::Key& key) { keys_.push_back(key); }

  void Present(const zt::TextScreen& screen) override { terminal_->Present(screen); }
  zt::Key ReadKey(int) override {
    if (keys_.empty()) throw zt::KeysExhausted();
    const zt::Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  void DiscardTypeAhead() override {}
  void MeasureSize(int& columns, int& rows) override {
    columns = 80;
    rows = 25;
  }
  bool HasColours() const override { return true; }
  void PrintLine(const std::string&) override {}
  void Suspend() override {}
  void Resume() override {}

 private:
  std::FILE* sink_;
  int keyboard_[2] = {-1, -1};
  std::unique_ptr<zt::TerminalConsole> terminal_;
  std::deque<zt::Key> keys_;
};

// The program on the default image with one screen shown, as the user finds it.
struct Editor {
  explicit Editor(int screen_code) : code(screen_code) {
    zt::LoadErrorMessageTable(program.errors);
    zt::LoadMenus(program.menus);
    zt::LoadScreenTemplates(zt::ScreensOf(program));
    program.image.LoadMemoryMap(program.map);
    if (zt::LoadIntoProgram(program, kDefaultImage) != 0) throw std::runtime_error("no default image");
    zt::CheckImage(zt::RadioOf(program));
    program.menus.path = std::to_string(code);
    zt::BuildSheet(zt::ScreensOf(program), code);
    zt::ShowScreen(zt::ScreensOf(program), code);
    zt::ShowFileName(UiOf(program));
    console.Present(program.screen);
  }

  // The editor works off the keys and stops at the next key wait; the bytes it sent.
  long Keys(const std::vector<zt::Key>& keys) {
    const long before = console.Sent();
    for (const zt::Key& key : keys) console.Type(key);
    try {
      zt::EditScreen(zt::ScreensOf(program), code);
    } catch (const zt::KeysExhausted&) {
    }
    return console.Sent() - before;
  }
  zt::ScreenTemplate& Form() { return zt::FindScreen(zt::ScreensOf(program), code)->form; }

  int code;
  zt::FakeClock clock;
  CountedTerminal console;
  zt::FakeSerialPorts serial;
  zt::MemoryPrinter printer;
  zt::RecordingShell shell;
  zt::Platform platform{console, clock, serial, printer, shell, {}, "", ""};
  zt::Program program{platform};
};

constexpr zt::Key kUp = zt::keys::kUp, kDown = zt::keys::kDown, kPgDn = zt::keys::kPgDn;

void Report(benchmark::State& state, const char* name, long bytes) {
  state.counters[name] = benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

// Down from channel 0 to 15 of the User ch screen and Up back again, one key per move:
// at 80 x 25 all of them are on the screen, so nothing scrolls.
void BM_CursorMove(benchmark::State& state) {
  Editor editor(62);
  constexpr int kLastChannel = 15;
  long bytes = 0;
  int channel = 0;
  bool down = true;
  for (auto _ : state) {
    bytes += editor.Keys({down ? kDown : kUp});
    channel += down ? 1 : -1;
    if (channel == kLastChannel || channel == 0) down = !down;
  }
  Report(state, "bytes_per_move", bytes);
}
BENCHMARK(BM_CursorMove);

// Every user channel in use, each with its own frequency and comment: a scroll then changes
// every cell of the body.
void FillEveryChannel(Editor& editor) {
  for (int ch = 0; ch <= 160; ++ch) {
    zt::ChannelRecord record;
    record.rx = zt::EncodeBcd(2'000'000 + 100'000LL * ch, 8);
    record.mode = static_cast<std::uint8_t>(ch % 7);
    record.comment = ("CH " + std::to_string(ch) + "    ").substr(0, 7);
    record.tx = record.rx;
    record.Write(editor.program.image, zt::UserChannelAddress(ch));
  }
  zt::BuildSheet(zt::ScreensOf(editor.program), editor.code);
  editor.console.Present(editor.program.screen);
}

// PgDn from the last row of the window: every press scrolls the User ch table by 15 rows.
// Argument 0: the default image (channels 6 to 160 empty); 1: every channel in use.
void BM_PageScroll(benchmark::State& state) {
  Editor editor(62);
  if (state.range(0) == 1) FillEveryChannel(editor);
  long bytes = 0;
  auto back_to_channel_15 = [&] {
    zt::ScreenTemplate& form = editor.Form();
    form.top_row = 0;
    form.cursor_line = form.heading_lines;
    editor.Keys({kPgDn});
  };
  back_to_channel_15();
  for (auto _ : state) {
    zt::ScreenTemplate& form = editor.Form();
    if (form.cursor_line - form.heading_lines + 15 > 160) {
      state.PauseTiming();
      back_to_channel_15();
      state.ResumeTiming();
    }
    bytes += editor.Keys({kPgDn});
  }
  Report(state, "bytes_per_page_scroll", bytes);
}
BENCHMARK(BM_PageScroll)->Arg(0)->Arg(1);

// A new comment typed into channel 1 and taken with Enter: the line editor's echo and the
// repaint of the channel's line.
void BM_EditComment(benchmark::State& state) {
  Editor editor(62);
  editor.Keys({kDown, zt::keys::kRight, zt::keys::kRight, zt::keys::kRight});
  long bytes = 0;
  bool first = true;
  for (auto _ : state) {
    bytes += editor.Keys({zt::Key::Character(first ? 'A' : 'B'), zt::keys::kEnter});
    first = !first;
  }
  Report(state, "bytes_per_edit", bytes);
}
BENCHMARK(BM_EditComment);

}  // namespace

BENCHMARK_MAIN();
