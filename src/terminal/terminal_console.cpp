#include "terminal/terminal_console.h"

#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/colour_map.h"
#include "platform/cp437.h"
#include "platform/key_decoder.h"
#include "platform/paste_reader.h"
#include "platform/size_notice.h"
#include "platform/terminal_signals.h"
#include "platform/write_all.h"
#include "terminal/terminal_caps.h"

namespace zt {
namespace {

// How long the rest of an escape sequence may take before a lone Esc counts as the Esc key.
// Terminals send a sequence in one write, so this only has to cover a split delivery.
constexpr int kEscapeWaitMs = 25;

const Cell kBlankCell{' ', 0x07, false};

// A string capability of the current terminal, "" when it has none.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

// Clears the whole terminal outside the full-screen mode, by the description's own sequence
// (without its "$<n>" padding delays, which only slow terminals need).
void ClearTerminal(int fd) {
  std::string sequence = Capability("clear");
  for (std::size_t at = sequence.find("$<"); at != std::string::npos; at = sequence.find("$<", at)) {
    const std::size_t end = sequence.find('>', at);
    if (end == std::string::npos) break;
    sequence.erase(at, end + 1 - at);
  }
  WriteAll(fd, sequence);
}

// The description's sequence, or the common one where it names none.
std::string CapabilityOr(const char* name, const char* fallback) {
  const std::string value = Capability(name);
  return value.empty() ? fallback : value;
}

// Keys whose sequences the terminal's description names (read at run time, so terminals
// with their own conventions are understood).
struct KeyCapability {
  const char* name;
  Key key;
};

std::vector<KeyCapability> KeyCapabilities() {
  std::vector<KeyCapability> caps = {
      {"kcuu1", keys::kUp},       {"kcud1", keys::kDown},      {"kcub1", keys::kLeft},     {"kcuf1", keys::kRight},
      {"khome", keys::kHome},     {"kend", keys::kEnd},        {"kpp", keys::kPgUp},       {"knp", keys::kPgDn},
      {"kich1", keys::kIns},      {"kdch1", keys::kDel},       {"kcbt", keys::kShiftTab},  {"kent", keys::kEnter},
      {"kLFT5", keys::kCtrlLeft}, {"kRIT5", keys::kCtrlRight}, {"kHOM5", keys::kCtrlHome}, {"kEND5", keys::kCtrlEnd},
      {"kbs", keys::kBackspace},
  };
  static const char* const kFunctionKeys[] = {"kf1", "kf2", "kf3", "kf4",  "kf5",  "kf6",
                                              "kf7", "kf8", "kf9", "kf10", "kf11", "kf12"};
  for (int i = 0; i < 12; ++i) caps.push_back({kFunctionKeys[i], keys::F(i + 1)});
  return caps;
}

}  // namespace

struct TerminalConsole::Impl {
  explicit Impl(TerminalOptions options_in) : options(std::move(options_in)), input(options.unicode) {}

  enum class Mode { NotStarted, Screen, HandedOver, Closed };

  TerminalOptions options;
  Mode mode = Mode::NotStarted;
  SCREEN* screen = nullptr;
  FILE* out = nullptr;
  FILE* in = nullptr;
  struct termios saved {};
  bool have_saved = false;
  ColourDepth depth = ColourDepth::None;
  mutable std::optional<bool> probed_colours;
  std::array<short, 256> pairs{};
  int next_pair = 1;
  int pair_limit = 0;

  // What the terminal shows now, cell by cell, so that Present sends only changes.
  std::vector<Cell> shown;
  int shown_columns = 0;
  int shown_rows = 0;
  bool shown_valid = false;
  const TextScreen* last_screen = nullptr;
  std::uint64_t last_version = 0;
  CursorShape cursor = CursorShape::Hidden;
  bool cursor_known = false;
  bool cursor_style_changed = false;
  bool notice_shown = false;  // the terminal shows the notice that it is too small
  // A drawing took a resize that no key wait has reported yet.
  bool resize_unreported = false;
  std::string style_block, style_underline, style_reset;

  // The keys that have arrived, with bracketed pastes taken apart.
  PasteReader input;
  bool last_pasted = false;
  std::string paste_on, paste_off;
  std::vector<std::string> held_lines;

  // Reads what the terminal has sent so far, without waiting; false when nothing was there.
  bool ReadWaiting();
  void SendPasteMode(bool on);
  void Start();
  void End(Mode next);
  void ApplyRawMode();
  bool SyncSize();
  bool TakeResizeSignal();
  void Draw(const TextScreen& screen);
  void DrawSizeNotice();
  bool TooSmall() const { return mode == Mode::Screen && TerminalTooSmall(COLS, LINES); }
  void DrawCell(int row, int column, const Cell& cell);
  short PairFor(int foreground, int background);
  void SetCursor(CursorShape shape);
  void ResetCursorStyle();
  void PrintHeldLines();
  void Invalidate() {
    shown_valid = false;
    notice_shown = false;
    last_screen = nullptr;
    cursor_known = false;
  }
};

void TerminalConsole::Impl::Start() {
  if (mode == Mode::Screen || mode == Mode::Closed) return;
  if (mode == Mode::HandedOver) {
    terminal_signals::SetHandedOver(false);
    reset_prog_mode();
    ApplyRawMode();
    clearok(curscr, TRUE);
    // What was typed for the other program is its own, not keys for the screen.
    tcflush(options.input_fd, TCIFLUSH);
    input.Clear();
    mode = Mode::Screen;
    SendPasteMode(true);
    Invalidate();
    SyncSize();
    return;
  }

  have_saved = tcgetattr(options.input_fd, &saved) == 0;
  const int out_copy = dup(options.output_fd);
  const int in_copy = dup(options.input_fd);
  out = out_copy >= 0 ? fdopen(out_copy, "w") : nullptr;
  in = in_copy >= 0 ? fdopen(in_copy, "r") : nullptr;
  if (out == nullptr || in == nullptr) {
    if (out != nullptr)
      fclose(out);
    else if (out_copy >= 0)
      close(out_copy);
    if (in != nullptr)
      fclose(in);
    else if (in_copy >= 0)
      close(in_copy);
    out = in = nullptr;
    throw TerminalUnavailable("cannot open the terminal");
  }
  const char* type = options.term.empty() ? nullptr : options.term.c_str();
  const auto refuse = [&] {
    fclose(out);
    fclose(in);
    out = in = nullptr;
    const char* env_term = std::getenv("TERM");
    const std::string name = type != nullptr ? type : env_term != nullptr ? env_term : "";
    return TerminalUnavailable("cannot use the terminal type \"" + name + "\" for a full screen");
  };
  screen = newterm(type, out, in);
  if (screen == nullptr) throw refuse();
  set_term(screen);
  // A terminal that cannot move its cursor (TERM=dumb, a printing terminal) cannot show a form.
  if (const char* cup = tigetstr(const_cast<char*>("cup")); cup == nullptr || cup == reinterpret_cast<char*>(-1)) {
    endwin();
    delscreen(screen);
    screen = nullptr;
    throw refuse();
  }
  raw();
  noecho();
  nonl();
  typeahead(-1);
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, TRUE);
  ApplyRawMode();
  def_prog_mode();

  depth = ColourDepth::None;
  if (!options.no_colour && has_colors() && start_color() == OK) {
    // Pair 0 is the terminal's default pair and stands for white on black, and its reverse
    // for black on white: most of the screen and every highlight need no colour sequences.
    use_default_colors();
    depth = DepthForColours(COLORS, false);
    pair_limit = std::min(COLOR_PAIRS, 32767);
  }
  pairs.fill(0);
  next_pair = 1;

  const std::string set_style = Capability("Ss");
  std::string described_block, described_underline;
  if (!set_style.empty()) {
    described_block = tiparm(set_style.c_str(), 1);
    described_underline = tiparm(set_style.c_str(), 3);
  }
  const char* name = termname();
  const CursorStyles styles =
      CursorStylesFor(name != nullptr ? name : "", described_block, described_underline, Capability("Se"));
  style_block = styles.block;
  style_underline = styles.underline;
  style_reset = styles.reset;
  for (const KeyCapability& cap : KeyCapabilities()) {
    const std::string bytes = Capability(cap.name);
    if (!bytes.empty()) input.Decoder().AddSequence(bytes, cap.key);
  }
  paste_on = CapabilityOr("BE", "\x1b[?2004h");
  paste_off = CapabilityOr("BD", "\x1b[?2004l");
  if (const std::string start = Capability("PS"); !start.empty()) input.Decoder().AddSequence(start, keys::kPasteStart);
  if (const std::string end = Capability("PE"); !end.empty()) input.Decoder().AddSequence(end, keys::kPasteEnd);

  mode = Mode::Screen;
  Invalidate();
  cursor_style_changed = false;
  SyncSize();
  SendPasteMode(true);

  if (options.handle_signals) {
    // What a signal writes to give the terminal back: normal attributes, cursor style and
    // visibility, and the end of the alternate screen.
    const std::string restore =
        Capability("sgr0") + style_reset + Capability("cnorm") + paste_off + Capability("rmcup");
    terminal_signals::Install(options.output_fd, have_saved ? &saved : nullptr, restore);
  }
}

void TerminalConsole::Impl::ApplyRawMode() {
  struct termios mode_now {};
  if (tcgetattr(options.input_fd, &mode_now) != 0) return;
  // Every key arrives as it is typed: no echo, no line editing, no signals from Ctrl-C or
  // Ctrl-Z, no flow control taking Ctrl-S and Ctrl-Q, no CR/LF translation.
  mode_now.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK | INPCK);
  mode_now.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
  mode_now.c_cc[VMIN] = 1;
  mode_now.c_cc[VTIME] = 0;
  tcsetattr(options.input_fd, TCSANOW, &mode_now);
}

void TerminalConsole::Impl::SendPasteMode(bool on) {
  fflush(out);
  WriteAll(options.output_fd, on ? paste_on : paste_off);
}

bool TerminalConsole::Impl::ReadWaiting() {
  bool got = false;
  for (;;) {
    pollfd fd{options.input_fd, POLLIN, 0};
    if (poll(&fd, 1, 0) <= 0 || (fd.revents & POLLIN) == 0) return got;
    char buffer[256];
    const ssize_t n = read(options.input_fd, buffer, sizeof buffer);
    if (n <= 0) return got;
    input.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), MonotonicMs());
    got = true;
  }
}

void TerminalConsole::Impl::End(Mode next) {
  if (mode == Mode::Screen) {
    SendPasteMode(false);
    ResetCursorStyle();
    endwin();
    if (have_saved) tcsetattr(options.input_fd, TCSADRAIN, &saved);
  }
  if (next == Mode::HandedOver) {
    if (mode == Mode::Screen) {
      terminal_signals::SetHandedOver(true);
      mode = Mode::HandedOver;
    }
  } else {
    if (screen != nullptr) {
      if (options.handle_signals) terminal_signals::Uninstall();
      delscreen(screen);
      screen = nullptr;
      fclose(out);
      fclose(in);
      out = in = nullptr;
    }
    mode = Mode::Closed;
  }
  PrintHeldLines();
}

void TerminalConsole::Impl::PrintHeldLines() {
  for (const std::string& line : held_lines) WriteAll(options.output_fd, line + "\n");
  held_lines.clear();
}

bool TerminalConsole::Impl::TakeResizeSignal() { return options.handle_signals && terminal_signals::TakeResize(); }

// Brings the screen to the terminal's present size; true when it changed.
bool TerminalConsole::Impl::SyncSize() {
  int rows = options.rows;
  int columns = options.columns;
  struct winsize size {};
  if (ioctl(options.output_fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows = size.ws_row;
    columns = size.ws_col;
  }
  if (rows <= 0 || columns <= 0 || (rows == LINES && columns == COLS)) return false;
  resizeterm(rows, columns);
  clearok(curscr, TRUE);
  Invalidate();
  return true;
}

short TerminalConsole::Impl::PairFor(int foreground, int background) {
  // White on black, the colours of most of the screen, is pair 0, the terminal's default
  // colours. ncurses returns to pair 0 at the end of every update; cells drawn in it then
  // need no colour change before or after them.
  if (foreground == COLOR_WHITE && background == COLOR_BLACK) return 0;
  const std::size_t index = static_cast<std::size_t>(foreground * 16 + background);
  if (pairs[index] == 0) {
    if (next_pair >= pair_limit) return 0;  // out of pairs: the terminal's default colours
    init_pair(static_cast<short>(next_pair), static_cast<short>(foreground), static_cast<short>(background));
    pairs[index] = static_cast<short>(next_pair++);
  }
  return pairs[index];
}

void TerminalConsole::Impl::DrawCell(int row, int column, const Cell& cell) {
  TerminalStyle style = StyleForCell(cell.attr, cell.blink, depth);
  // Black on white, the highlight, is the default pair in reverse: a move of the highlight
  // then changes attributes only, never colours.
  if (depth != ColourDepth::None && style.foreground == COLOR_BLACK && style.background == COLOR_WHITE && !style.bold) {
    style.foreground = COLOR_WHITE;
    style.background = COLOR_BLACK;
    style.reverse = true;
  }
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.blink) attrs |= A_BLINK;
  if (style.reverse) attrs |= A_REVERSE;
  const short pair = depth == ColourDepth::None ? 0 : PairFor(style.foreground, style.background);
  if (options.unicode) {
    const wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
    cchar_t wide{};
    setcchar(&wide, glyph, attrs, pair, nullptr);
    mvwadd_wch(stdscr, row, column, &wide);
  } else {
    const char line = Cp437LineDrawing(cell.ch);
    const chtype glyph =
        line != 0 ? NCURSES_ACS(line) : static_cast<chtype>(static_cast<unsigned char>(Cp437ToAscii(cell.ch)));
    mvwaddch(stdscr, row, column, glyph | attrs | static_cast<chtype>(COLOR_PAIR(pair)));
  }
}

// Instead of a screen it cannot hold, the terminal shows only the notice of its size, centred.
void TerminalConsole::Impl::DrawSizeNotice() {
  if (notice_shown) return;
  const int rows = LINES;
  const int columns = COLS;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) DrawCell(r, c, kBlankCell);
  }
  const std::vector<std::string> lines = SizeNoticeLines(columns, rows);
  const int top = (rows - static_cast<int>(lines.size())) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int left = (columns - static_cast<int>(lines[i].size())) / 2;
    for (std::size_t k = 0; k < lines[i].size(); ++k) {
      DrawCell(top + static_cast<int>(i), left + static_cast<int>(k),
               Cell{static_cast<unsigned char>(lines[i][k]), 0x07, false});
    }
  }
  leaveok(stdscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
  SetCursor(CursorShape::Hidden);
  fflush(out);
  shown_valid = false;  // the screen is drawn whole once there is room for it
  last_screen = nullptr;
  notice_shown = true;
}

void TerminalConsole::Impl::Draw(const TextScreen& text) {
  // A resize taken here is drawn at once, and the next key wait still reports it, so the
  // program lays its screen out anew.
  if (TakeResizeSignal() && SyncSize()) resize_unreported = true;
  if (TooSmall()) {
    DrawSizeNotice();
    return;
  }
  const int rows = LINES;
  const int columns = COLS;
  if (!shown_valid || shown_rows != rows || shown_columns != columns) {
    shown.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), kBlankCell);
    shown_rows = rows;
    shown_columns = columns;
    shown_valid = false;
  } else if (last_screen == &text && last_version == text.Version()) {
    return;  // nothing changed since the last time
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Cell cell = (r < text.Rows() && c < text.Columns()) ? text.CellAt(r + 1, c + 1) : kBlankCell;
      Cell& was = shown[static_cast<std::size_t>(r * columns + c)];
      if (shown_valid && was == cell) continue;
      DrawCell(r, c, cell);
      was = cell;
    }
  }
  shown_valid = true;
  last_screen = &text;
  last_version = text.Version();

  const int row = text.CursorRow();
  const int column = text.CursorColumn();
  const bool visible =
      text.Shape() != CursorShape::Hidden && text.Inside(row, column) && row <= rows && column <= columns;
  if (visible) {
    leaveok(stdscr, FALSE);
    wmove(stdscr, row - 1, column - 1);
  } else {
    leaveok(stdscr, TRUE);
  }
  wnoutrefresh(stdscr);
  doupdate();
  SetCursor(visible ? text.Shape() : CursorShape::Hidden);
  fflush(out);
}

void TerminalConsole::Impl::SetCursor(CursorShape shape) {
  if (cursor_known && cursor == shape) return;
  if (shape == CursorShape::Hidden) {
    curs_set(0);
  } else if (!style_block.empty()) {
    // The cursor-style sequence goes straight to the terminal after the update was flushed.
    curs_set(1);
    fflush(out);
    WriteAll(options.output_fd, shape == CursorShape::Block ? style_block : style_underline);
    cursor_style_changed = true;
  } else {
    curs_set(shape == CursorShape::Block ? 2 : 1);
  }
  cursor = shape;
  cursor_known = true;
}

void TerminalConsole::Impl::ResetCursorStyle() {
  if (!cursor_style_changed) return;
  fflush(out);
  WriteAll(options.output_fd, style_reset);
  cursor_style_changed = false;
}

TerminalConsole::TerminalConsole(TerminalOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

TerminalConsole::~TerminalConsole() { Close(); }

void TerminalConsole::Present(const TextScreen& screen) {
  impl_->Start();
  if (impl_->mode != Impl::Mode::Screen) return;
  impl_->Draw(screen);
}

Key TerminalConsole::ReadKey(int timeout_ms) {
  Impl& d = *impl_;
  d.Start();
  if (d.mode != Impl::Mode::Screen) throw TerminalClosed();
  d.last_pasted = false;
  const std::int64_t start = MonotonicMs();
  // A terminal too small for the screens takes no keys but Ctrl-C.
  const auto taken = [&](const InputKey& key) { return !d.TooSmall() || key.key == keys::kCtrlC; };
  for (;;) {
    // A resize that a drawing took ends the next wait, as the resize itself would have.
    if (timeout_ms < 0 && d.resize_unreported) {
      d.resize_unreported = false;
      return keys::kNone;
    }
    // Only a wait for the next key is ended by a request to stop; a look for a key that is
    // already there (the clone loop's Esc) goes on as before.
    if (timeout_ms < 0 && StopSignal() != 0) {
      terminal_signals::TakeResize();
      return keys::kStop;
    }
    if (auto key = d.input.Next(false)) {
      if (!taken(*key)) continue;
      d.last_pasted = key->pasted;
      return key->key;
    }
    const std::int64_t now = MonotonicMs();
    int wait = -1;
    if (timeout_ms >= 0) wait = static_cast<int>(std::max<std::int64_t>(0, start + timeout_ms - now));
    const auto wait_at_most = [&wait](std::int64_t left) {
      const int limit = static_cast<int>(std::max<std::int64_t>(0, left));
      wait = wait < 0 ? limit : std::min(wait, limit);
    };
    if (d.input.Pending()) {
      // The rest of an escape sequence gets its moment, but never beyond the caller's
      // timeout: a non-blocking read returns at once and a later read decides on the Esc.
      const std::int64_t escape_left = d.input.LastByteMs() + kEscapeWaitMs - now;
      if (escape_left <= 0) {
        if (d.ReadWaiting()) continue;  // what came meanwhile may finish the sequence
        if (auto key = d.input.Next(true); key && taken(*key)) {
          d.last_pasted = key->pasted;
          return key->key;
        }
        continue;
      }
      wait_at_most(escape_left);
    }
    // A paste whose end marker was lost ends when its bytes stop coming.
    if (const auto deadline = d.input.PasteDeadline()) wait_at_most(*deadline - now);
    pollfd fds[2] = {{d.options.input_fd, POLLIN, 0}, {terminal_signals::ResizeFd(), POLLIN, 0}};
    const nfds_t count = d.options.handle_signals && fds[1].fd >= 0 ? 2 : 1;
    const int ready = poll(fds, count, wait);
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw TerminalClosed();
    }
    if (count == 2 && (fds[1].revents & POLLIN) != 0) {
      if (!terminal_signals::TakeResize()) continue;  // a kept signal: seen at the top
      d.SyncSize();
      return keys::kNone;
    }
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0) {
      char buffer[256];
      const ssize_t n = read(d.options.input_fd, buffer, sizeof buffer);
      if (n > 0) {
        d.input.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), MonotonicMs());
        continue;
      }
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      throw TerminalClosed();
    }
    if (ready == 0) {
      const std::int64_t after = MonotonicMs();
      d.input.NoInputAt(after);
      if (timeout_ms >= 0 && after >= start + timeout_ms) return keys::kNone;
    }
  }
}

int TerminalConsole::StopSignal() const {
  return impl_->options.handle_signals ? terminal_signals::PendingStopSignal() : 0;
}

void TerminalConsole::DiscardTypeAhead() {
  Impl& d = *impl_;
  if (d.mode == Impl::Mode::Closed) return;
  if (d.mode == Impl::Mode::Screen) d.ReadWaiting();
  tcflush(d.options.input_fd, TCIFLUSH);
  d.input.DropWaiting();
}

void TerminalConsole::DropPaste() { impl_->input.DropPaste(); }

bool TerminalConsole::LastKeyPasted() const { return impl_->last_pasted; }

void TerminalConsole::MeasureSize(int& columns, int& rows) {
  Impl& d = *impl_;
  d.Start();
  if (d.mode == Impl::Mode::Screen) {
    d.TakeResizeSignal();
    d.SyncSize();
    columns = COLS;
    rows = LINES;
    return;
  }
  columns = d.options.columns > 0 ? d.options.columns : 80;
  rows = d.options.rows > 0 ? d.options.rows : 25;
}

bool TerminalConsole::HasColours() const {
  const Impl& d = *impl_;
  if (d.mode == Impl::Mode::Screen || d.mode == Impl::Mode::HandedOver) return d.depth != ColourDepth::None;
  if (!d.probed_colours) {
    d.probed_colours = !d.options.no_colour && DepthForColours(TerminalColourCount(d.options.term, d.options.output_fd),
                                                               false) != ColourDepth::None;
  }
  return *d.probed_colours;
}

void TerminalConsole::PrintLine(const std::string& line) {
  if (impl_->mode == Impl::Mode::Screen) {
    impl_->held_lines.push_back(line);
  } else {
    WriteAll(impl_->options.output_fd, line + "\n");
  }
}

void TerminalConsole::Suspend() {
  if (impl_->mode != Impl::Mode::Screen) return;
  impl_->End(Impl::Mode::HandedOver);
  // The other program starts on a clear screen, not on what the terminal showed before.
  ClearTerminal(impl_->options.output_fd);
}

void TerminalConsole::Resume() {
  if (impl_->mode != Impl::Mode::HandedOver) return;
  ClearTerminal(impl_->options.output_fd);
  impl_->Start();
}

int TerminalConsole::InputFd() const { return impl_->options.input_fd; }

void TerminalConsole::Close() {
  if (impl_ && impl_->mode != Impl::Mode::Closed) impl_->End(Impl::Mode::Closed);
}

bool TerminalConsole::Active() const { return impl_->mode == Impl::Mode::Screen; }

}  // namespace zt
