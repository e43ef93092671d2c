#include "terminal/terminal_console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <regex>
#include <string>

#include "platform/console.h"
#include "support/test_keys.h"

namespace zt {
namespace {

// A pseudo-terminal of a given size: the console runs on its terminal end, the test reads
// what it sends and types keys on the other end.
struct Pty {
  Pty(int columns, int rows) {
    struct winsize size {};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    EXPECT_EQ(openpty(&master, &terminal, nullptr, nullptr, &size), 0);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  }
  ~Pty() {
    close(master);
    close(terminal);
  }
  // Everything sent so far.
  std::string Sent() {
    std::string out;
    pollfd fd{master, POLLIN, 0};
    char buffer[4096];
    while (poll(&fd, 1, 50) > 0) {
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n <= 0) break;
      out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
  }
  void Type(const std::string& bytes) {
    ASSERT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void SetSize(int columns, int rows) {
    struct winsize size {};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(terminal, TIOCSWINSZ, &size);
  }
  int master = -1;
  int terminal = -1;
};

TerminalOptions On(const Pty& pty, const std::string& term) {
  TerminalOptions options;
  options.input_fd = pty.terminal;
  options.output_fd = pty.terminal;
  options.term = term;
  return options;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(TerminalConsole, CursorShapesOnATerminalThatTakesDecscusr) {
  Pty pty(80, 20);
  TerminalConsole console(On(pty, "xterm-256color"));
  TextScreen screen;
  screen.PrintAt(2, 3, "abc");
  screen.Locate(2, 4);
  screen.SetCursorShape(CursorShape::Block);
  console.Present(screen);
  std::string sent = pty.Sent();
  EXPECT_TRUE(Contains(sent, "\x1b[1 q")) << sent;
  EXPECT_TRUE(Contains(sent, "\x1b[?25h"));
  screen.SetCursorShape(CursorShape::Underline);
  console.Present(screen);
  EXPECT_TRUE(Contains(pty.Sent(), "\x1b[3 q"));
  screen.SetCursorShape(CursorShape::Hidden);
  console.Present(screen);
  sent = pty.Sent();
  EXPECT_TRUE(Contains(sent, "\x1b[?25l")) << sent;
  EXPECT_FALSE(Contains(sent, " q"));
  // A cursor outside the terminal is not shown.
  screen.Locate(22, 40);
  screen.SetCursorShape(CursorShape::Block);
  console.Present(screen);
  EXPECT_FALSE(Contains(pty.Sent(), "\x1b[1 q"));
  console.Close();
  // The terminal's own shape comes back (DECSCUSR 0, or the description's Se).
  sent = pty.Sent();
  EXPECT_TRUE(std::regex_search(sent, std::regex("\x1b\\[[02] q"))) << ::testing::PrintToString(sent);
}

TEST(TerminalConsole, NoCursorStyleSequencesWhereTheTerminalHasNone) {
  Pty pty(80, 25);
  TerminalConsole console(On(pty, "vt100"));
  TextScreen screen;
  screen.Locate(1, 1);
  screen.SetCursorShape(CursorShape::Underline);
  console.Present(screen);
  console.Close();
  EXPECT_FALSE(Contains(pty.Sent(), " q"));
}

TEST(TerminalConsole, AResizeEndsTheKeyWaitAndIsMeasured) {
  Pty pty(80, 25);
  TerminalConsole console(On(pty, "xterm-256color"));
  int columns = 0, rows = 0;
  console.MeasureSize(columns, rows);
  EXPECT_EQ(columns, 80);
  EXPECT_EQ(rows, 25);
  pty.SetSize(20, 5);
  raise(SIGWINCH);
  EXPECT_EQ(console.ReadKey(5000), "");
  console.MeasureSize(columns, rows);
  EXPECT_EQ(columns, 20);
  EXPECT_EQ(rows, 5);
}

// A resize that arrives just before the screen is shown is taken by the drawing; the key wait
// that follows must still end, or the program would keep its old layout until a key came.
TEST(TerminalConsole, AResizeTakenByTheDrawingStillEndsTheNextKeyWait) {
  Pty pty(80, 25);
  TerminalConsole console(On(pty, "xterm-256color"));
  TextScreen screen;
  console.Present(screen);
  pty.SetSize(100, 30);
  raise(SIGWINCH);
  console.Present(screen);
  EXPECT_EQ(console.ReadKey(0), "") << "a look for a key does not take the report";
  EXPECT_EQ(console.ReadKey(-1), "");
  int columns = 0, rows = 0;
  console.MeasureSize(columns, rows);
  EXPECT_EQ(columns, 100);
  EXPECT_EQ(rows, 30);
}

TEST(TerminalConsole, ATerminalTooSmallShowsItsSizeAndTakesOnlyCtrlC) {
  Pty pty(80, 25);
  TerminalConsole console(On(pty, "xterm-256color"));
  TextScreen screen;
  screen.PrintAt(1, 1, "top left");
  screen.PrintAt(25, 70, "far away");
  console.Present(screen);
  EXPECT_TRUE(Contains(pty.Sent(), "far away"));
  pty.SetSize(79, 24);
  raise(SIGWINCH);
  EXPECT_EQ(console.ReadKey(5000), "");
  // Only the notice: nothing of the screen, not even its corner.
  console.Present(screen);
  const std::string small = pty.Sent();
  EXPECT_TRUE(Contains(small, "zt5307 needs at least 80 x 20: this terminal is 79 x 24")) << small;
  EXPECT_FALSE(Contains(small, "top left"));
  // Keys, Esc included (the clone loop's look for it), are dropped; Ctrl-C comes through.
  pty.Type("\x1b[Ax\x1b");
  EXPECT_EQ(console.ReadKey(300), "");
  EXPECT_EQ(console.ReadKey(0), "");
  pty.Type("\x03");
  EXPECT_EQ(console.ReadKey(5000), keys::kCtrlC);
  // Room again: the whole screen is drawn, and keys count.
  pty.SetSize(80, 25);
  raise(SIGWINCH);
  EXPECT_EQ(console.ReadKey(5000), "");
  console.Present(screen);
  const std::string whole = pty.Sent();
  EXPECT_TRUE(Contains(whole, "top left"));
  EXPECT_TRUE(Contains(whole, "far away"));
  pty.Type("\x1b[A");
  EXPECT_EQ(console.ReadKey(5000), keys::kUp);
}

// White on black, most of the screen, is the terminal's default pair and needs no colour
// sequences at all; black on white, the highlight, is that pair in reverse; other colours
// are pairs of their own.
TEST(TerminalConsole, WhiteOnBlackIsTheDefaultPairAndBlackOnWhiteItsReverse) {
  Pty pty(80, 25);
  TerminalConsole console(On(pty, "xterm-256color"));
  TextScreen screen;
  screen.PrintAt(3, 5, "2182.0");
  console.Present(screen);
  EXPECT_TRUE(Contains(pty.Sent(), "2182.0"));
  const std::regex attribute_change("\x1b\\[[0-9;]*m");
  const std::regex colour_change("\x1b\\[([0-9;]*;)?(3|4)[0-9](;[0-9;]*)?m");
  screen.PrintAt(3, 5, "4125.0");
  console.Present(screen);
  std::string sent = pty.Sent();
  EXPECT_TRUE(Contains(sent, "4125"));
  EXPECT_FALSE(std::regex_search(sent, attribute_change)) << ::testing::PrintToString(sent);
  screen.SetColours(0, 7);
  screen.PrintAt(4, 5, "DS 4M");
  screen.SetColours(7, 0);
  screen.PrintAt(5, 5, "x");
  console.Present(screen);
  sent = pty.Sent();
  EXPECT_TRUE(std::regex_search(sent, std::regex("\x1b\\[(0;)?7mDS 4M"))) << ::testing::PrintToString(sent);
  EXPECT_FALSE(std::regex_search(sent, colour_change)) << ::testing::PrintToString(sent);
  const auto changes = std::distance(std::sregex_iterator(sent.begin(), sent.end(), attribute_change), {});
  EXPECT_LE(changes, 2) << ::testing::PrintToString(sent);  // reverse on, and off again
  // Yellow on blue and dark grey on white keep colours of their own.
  screen.SetColours(14, 1);
  screen.PrintAt(6, 5, "Y");
  screen.SetColours(8, 7);
  screen.PrintAt(7, 5, "G");
  console.Present(screen);
  sent = pty.Sent();
  EXPECT_TRUE(Contains(sent, "\x1b[93m\x1b[44mY")) << ::testing::PrintToString(sent);
  EXPECT_TRUE(Contains(sent, "\x1b[90m\x1b[47m")) << ::testing::PrintToString(sent);
  EXPECT_FALSE(std::regex_search(sent, std::regex("\x1b\\[(0;)?7m[YG]"))) << ::testing::PrintToString(sent);
}

// Waits until the console's end of the terminal has bytes to read.
void AwaitInput(const Pty& pty) {
  pollfd fd{pty.terminal, POLLIN, 0};
  ASSERT_EQ(poll(&fd, 1, 5000), 1);
}

TEST(TerminalConsole, BracketedPasteIsOnWhileTheScreenIsTakenOver) {
  Pty pty(80, 25);
  TerminalConsole console(On(pty, "xterm-256color"));
  TextScreen screen;
  console.Present(screen);
  EXPECT_TRUE(Contains(pty.Sent(), "\x1b[?2004h"));
  console.Suspend();
  EXPECT_TRUE(Contains(pty.Sent(), "\x1b[?2004l"));  // the shell of Dos gets plain pastes
  console.Resume();
  console.Present(screen);
  EXPECT_TRUE(Contains(pty.Sent(), "\x1b[?2004h"));
  console.Close();
  EXPECT_TRUE(Contains(pty.Sent(), "\x1b[?2004l"));
}

// Over a network keys arrive many at a time: every one of them is a key, in order, and the
// keys of a paste among them say so.
TEST(TerminalConsole, KeysThatArriveTogetherAllComeInOrder) {
  Pty pty(80, 25);
  TerminalConsole console(On(pty, "xterm-256color"));
  int columns = 0, rows = 0;
  console.MeasureSize(columns, rows);
  pty.Type(
      "WORK\r\x1b[B5\x1b[200~41\x03"
      "2\n\x1b[201~x");
  AwaitInput(pty);
  const std::pair<ScriptKey, bool> expected[] = {
      {"W", false}, {"O", false}, {"R", false}, {"K", false}, {keys::kEnter, false}, {keys::kDown, false},
      {"5", false}, {"4", true},  {"1", true},  {"2", true},  {keys::kEnter, true},  {"x", false},
  };
  for (const auto& [key, pasted] : expected) {
    EXPECT_EQ(console.ReadKey(5000), key.key);
    EXPECT_EQ(console.LastKeyPasted(), pasted) << ::testing::PrintToString(key);
  }
  EXPECT_EQ(console.ReadKey(100), keys::kNone);
  EXPECT_FALSE(console.LastKeyPasted());
}

// What was typed while the program was not reading keys for itself goes, the rest of a
// paste that was under way with it; later keys come as usual.
TEST(TerminalConsole, DiscardingTypeAheadDropsWhatWaitsAndTheRestOfAPaste) {
  Pty pty(80, 25);
  TerminalConsole console(On(pty, "xterm-256color"));
  int columns = 0, rows = 0;
  console.MeasureSize(columns, rows);
  pty.Type("ab\x1b[A\x1b[200~cd");
  AwaitInput(pty);
  console.DiscardTypeAhead();
  EXPECT_EQ(console.ReadKey(100), keys::kNone);
  pty.Type("ef\x1b[201~g");
  EXPECT_EQ(console.ReadKey(5000), "g");
  EXPECT_FALSE(console.LastKeyPasted());
}

// A terminal that loses the end marker must not turn every later key into pasted text: after
// a second without a byte the paste is over, and Esc is Esc again.
TEST(TerminalConsole, APasteWithoutItsEndIsOverAfterASecondOfSilence) {
  Pty pty(80, 25);
  TerminalConsole console(On(pty, "xterm-256color"));
  pty.Type("\x1b[200~ab");
  EXPECT_EQ(console.ReadKey(5000), "a");
  EXPECT_EQ(console.ReadKey(5000), "b");
  EXPECT_TRUE(console.LastKeyPasted());
  EXPECT_EQ(console.ReadKey(1500), "");
  pty.Type("\x1b");
  EXPECT_EQ(console.ReadKey(5000), keys::kEsc);
  EXPECT_FALSE(console.LastKeyPasted());
  pty.Type("\x03");
  EXPECT_EQ(console.ReadKey(5000), keys::kCtrlC);
}

TEST(TerminalConsole, ADroppedPasteLosesItsRestEvenWhatIsStillToCome) {
  Pty pty(80, 25);
  TerminalConsole console(On(pty, "xterm-256color"));
  pty.Type("\x1b[200~12\r34");
  EXPECT_EQ(console.ReadKey(5000), "1");
  EXPECT_EQ(console.ReadKey(5000), "2");
  EXPECT_EQ(console.ReadKey(5000), keys::kEnter);
  console.DropPaste();
  pty.Type("56\x1b[201~z");
  EXPECT_EQ(console.ReadKey(5000), "z");
}

TEST(TerminalConsole, EscAloneArrivesAndTheTerminalModesComeBack) {
  Pty pty(80, 25);
  struct termios before {};
  ASSERT_EQ(tcgetattr(pty.terminal, &before), 0);
  {
    TerminalConsole console(On(pty, "xterm-256color"));
    pty.Type("\x1b");
    EXPECT_EQ(console.ReadKey(5000), keys::kEsc);
    pty.Type("\x03");  // Ctrl-C is a key, not a signal
    EXPECT_EQ(console.ReadKey(5000), keys::Ctrl('C'));
    struct termios during {};
    tcgetattr(pty.terminal, &during);
    EXPECT_EQ(during.c_lflag & (ICANON | ECHO | ISIG), 0u);
  }
  struct termios after {};
  ASSERT_EQ(tcgetattr(pty.terminal, &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_cc[VMIN], before.c_cc[VMIN]);
}

// A loop that polls the keyboard between other work (the clone loop answering echoes) must not
// be held up while a lone Esc waits for the rest of a sequence; the Esc still comes, later.
TEST(TerminalConsole, ANonBlockingReadDoesNotWaitForTheRestOfAnEscapeSequence) {
  Pty pty(80, 25);
  TerminalConsole console(On(pty, "xterm-256color"));
  int columns = 0, rows = 0;
  console.MeasureSize(columns, rows);  // raw mode on, so the Esc is readable alone
  pty.Type("\x1b");
  pollfd fd{pty.terminal, POLLIN, 0};
  ASSERT_EQ(poll(&fd, 1, 5000), 1);
  EXPECT_EQ(console.ReadKey(0), "");
  EXPECT_EQ(console.ReadKey(5000), keys::kEsc);
  pty.Type("\x1b[A");
  ASSERT_EQ(poll(&fd, 1, 5000), 1);
  EXPECT_EQ(console.ReadKey(0), keys::kUp);
}

}  // namespace
}  // namespace zt
