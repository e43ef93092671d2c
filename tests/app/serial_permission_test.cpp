// The editor on a serial device this user may not open: the usual trouble with serial ports
// (the user is not in the dialout group) must not look like a missing radio.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "app/program.h"
#include "app/program_clone.h"
#include "platform/platform.h"
#include "platform/posix_serial.h"
#include "support/pseudo_terminal.h"
#include "support/temp_tree.h"
#include "support/test_platform.h"
#include "widgets/message_line.h"
#include "widgets/ui.h"

namespace zt {
namespace {

TEST(SerialPermission, TheEditorsReadSaysSoInTheMessageLine) {
  testing::PseudoTerminal line;
  ASSERT_EQ(chmod(line.path().c_str(), 0600), 0);  // the owner only: not the ordinary user below
  if (geteuid() != 0) {
    ASSERT_EQ(chmod(line.path().c_str(), 0), 0);
  }
  EXPECT_TRUE(testing::AsOrdinaryUser([&] {
    TestPlatform test;
    test.platform.environment["ZT5307_COM1"] = line.path();
    PosixSerialPorts ports(&test.platform);
    Platform platform{test.console, test.clock, ports, test.printer, test.shell, test.platform.environment, "", ""};
    Program program(platform);
    LoadErrorMessageTable(program.errors);
    program.image.LoadMemoryMap(program.map);
    EXPECT_EQ(TransferWithRadio(program, CloneMode::kRead), 70);
    ShowFileName(UiOf(program));
    EXPECT_EQ(program.screen.TextAt(25, 1, 23), "ERROR: Permisson denied");
  }));
}

}  // namespace
}  // namespace zt
