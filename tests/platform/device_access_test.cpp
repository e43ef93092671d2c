// The advice on a serial device this user may not open: the group that owns it, or, for one only
// its owner may open, a udev rule or a USB adapter.
#include <gtest/gtest.h>

#include "platform/serial_devices.h"

namespace zt {
namespace {

TEST(AccessAdvice, NamesTheOwningGroupOrSaysOnlyTheOwnerMayOpen) {
  const std::string owner_only = "(GROUP=\"dialout\", MODE=\"0660\"), or use a USB serial adapter";
  struct Case {
    const char* what;
    DeviceAccess access;
    std::string advice;
  };
  const Case cases[] = {
      {"dialout device",
       {"root", "dialout", 0660, false, false},
       "join the group dialout (sudo usermod -aG dialout alice), then log in again"},
      {"uucp device",
       {"root", "uucp", 0660, false, false},
       "join the group uucp (sudo usermod -aG uucp alice), then log in again"},
      {"a group of its own",
       {"root", "radio", 0670, false, false},
       "join the group radio (sudo usermod -aG radio alice), then log in again"},
      {"joined after this login began",
       {"root", "dialout", 0660, true, false},
       "you were added to the group dialout after this login began: log in again (or run newgrp dialout)"},
      {"owner only",
       {"root", "root", 0600, false, false},
       "only its owner root may open it (crw-------): a udev rule can give it to the group dialout " + owner_only},
      {"group may only read",
       {"root", "dialout", 0640, false, false},
       "only its owner root may open it (crw-r-----): a udev rule can give it to the group dialout " + owner_only},
      {"root's group",
       {"root", "root", 0660, false, false},
       "only its owner root and the group root may open it (crw-rw----): a udev rule can give it to the group "
       "dialout " +
           owner_only},
      {"unknown owner",
       {"", "", 0600, false, false},
       "only its owner may open it (crw-------): a udev rule can give it to the group dialout " + owner_only},
      {"everyone may read and write", {"root", "dialout", 0666, false, false}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AccessAdvice(c.access, "alice"), c.advice);
  }
}

}  // namespace
}  // namespace zt
