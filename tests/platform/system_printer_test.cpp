/*
 * These tests print short jobs through SystemPrinter and check the bytes that arrive and the error
 * for each kind of failure. A job is Begin, any number of PrintLine calls and End, and goes either
 * to a named file or device or to the standard input of a spooler command. A failure can surface
 * at any of the three calls, so the tests check which one reports it.
 */
#include "platform/system_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "core/error_state.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

class SystemPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps test runs going on at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() / ("zt5307-printer-" + std::to_string(std::random_device{}()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
  }
  fs::path dir_;
};

TEST_F(SystemPrinterTest, AppendsLinesWithCrLfToTheNamedFile) {
  const std::string out = Path("printer.txt");
  // The temporary stream closes at the end of this statement, so the earlier job is on disk before
  // the printer opens the file.
  std::ofstream(out, std::ios::binary) << "earlier job\r\n";
  SystemPrinter printer(out, {});
  ASSERT_EQ(printer.Begin(), 0);
  EXPECT_EQ(printer.PrintLine("+[Info.]--+"), 0);
  EXPECT_EQ(printer.PrintLine(""), 0);
  EXPECT_EQ(printer.End(), 0);
  EXPECT_EQ(Contents(out), "earlier job\r\n+[Info.]--+\r\n\r\n");
}

TEST_F(SystemPrinterTest, CreatesAMissingFile) {
  const std::string out = Path("new.txt");
  SystemPrinter printer(out, {});
  ASSERT_EQ(printer.Begin(), 0);
  EXPECT_EQ(printer.PrintLine("x"), 0);
  EXPECT_EQ(printer.End(), 0);
  EXPECT_EQ(Contents(out), "x\r\n");
}

TEST_F(SystemPrinterTest, TargetsThatCannotBeOpenedAreUnavailable) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  // A missing parent folder, a folder and a FIFO without a reader. A blocking open of that FIFO
  // would wait forever, so Begin has to fail at once instead.
  for (const std::string& target : {Path("no/such/folder/out.txt"), dir_.string(), Path("fifo")}) {
    SystemPrinter printer(target, {});
    EXPECT_EQ(printer.Begin(), err::kDeviceUnavailable) << target;
    EXPECT_EQ(printer.PrintLine("x"), err::kDeviceUnavailable) << target;
    // No job was begun, so there is nothing to finish and End reports no error.
    EXPECT_EQ(printer.End(), 0);
  }
}

TEST_F(SystemPrinterTest, DeviceWithoutRoomIsOutOfPaper) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // /dev/full opens normally but fails each write with "no space left", so the error appears at
  // the first line and not at Begin.
  SystemPrinter printer("/dev/full", {});
  ASSERT_EQ(printer.Begin(), 0);
  EXPECT_EQ(printer.PrintLine("x"), err::kOutOfPaper);
}

TEST_F(SystemPrinterTest, DeviceThatTakesNoDataTimesOut) {
  const std::string fifo = Path("stuck");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::ifstream reader;  // a reader that never reads: the device holds the line
  // Opening a FIFO for reading blocks until a writer opens it, so it needs its own thread.
  std::thread open_reader([&] { reader.open(fifo); });
  SystemPrinter printer(fifo, {}, 200);
  int begun = err::kDeviceUnavailable;
  // Begin fails until the reader has reached its open; 100 tries 10 ms apart allow about a second
  // for that.
  for (int tries = 0; tries < 100 && begun != 0; ++tries) {
    begun = printer.Begin();
    if (begun != 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(begun, 0);
  open_reader.join();
  // One MiB is far more than a pipe holds by default (64 KiB on Linux), so the write stalls with
  // nobody reading.
  EXPECT_EQ(printer.PrintLine(std::string(1 << 20, 'x')), err::kDeviceTimeout);
  printer.End();
}

TEST_F(SystemPrinterTest, SpoolerReadsTheJobOnItsStandardInput) {
  const std::string out = Path("spooled.txt");
  SystemPrinter printer("", {"tee", out});
  ASSERT_EQ(printer.Begin(), 0);
  EXPECT_EQ(printer.PrintLine("line 1"), 0);
  EXPECT_EQ(printer.PrintLine(""), 0);
  EXPECT_EQ(printer.End(), 0);
  // Read straight after End, which works only because End waits for tee to finish.
  EXPECT_EQ(Contents(out), "line 1\r\n\r\n");
}

TEST_F(SystemPrinterTest, MissingOrFailingSpoolerIsUnavailable) {
  SystemPrinter missing("", {Path("no-such-lp")});
  EXPECT_EQ(missing.Begin(), err::kDeviceUnavailable);

  SystemPrinter failing("", {"false"});
  ASSERT_EQ(failing.Begin(), 0);
  // The result is ignored: "false" may quit before or after the line is written. Its failing exit
  // status is certain only at End.
  failing.PrintLine("x");
  EXPECT_EQ(failing.End(), err::kDeviceUnavailable);
}

TEST_F(SystemPrinterTest, SpoolerThatQuitsEarlyIsAnErrorNotASignal) {
  SystemPrinter printer("", {"true"}, 2000);
  ASSERT_EQ(printer.Begin(), 0);
  int error = 0;
  // The first lines may still fit into the pipe before "true" has quit, so lines are sent until
  // one fails, for five seconds at most. Writing to a pipe without a reader raises SIGPIPE, which
  // by default would end the test program.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (error == 0 && std::chrono::steady_clock::now() < until) error = printer.PrintLine(std::string(4096, 'x'));
  EXPECT_EQ(error, err::kDeviceUnavailable);
  printer.End();
}

TEST_F(SystemPrinterTest, EnvironmentNamesTheTarget) {
  const std::string out = Path("env.txt");
  const char* old = std::getenv("ZT5307_PRINTER");
  // Copied, because setenv may invalidate the pointer that getenv returned.
  const std::string saved = old != nullptr ? old : "";
  ::setenv("ZT5307_PRINTER", out.c_str(), 1);
  {
    SystemPrinter printer;
    ASSERT_EQ(printer.Begin(), 0);
    EXPECT_EQ(printer.PrintLine("env"), 0);
    EXPECT_EQ(printer.End(), 0);
  }
  // An empty `saved` could mean unset or set to nothing; the old pointer tells them apart.
  if (old != nullptr) {
    ::setenv("ZT5307_PRINTER", saved.c_str(), 1);
  } else {
    ::unsetenv("ZT5307_PRINTER");
  }
  EXPECT_EQ(Contents(out), "env\r\n");
}

}  // namespace
}  // namespace zt
