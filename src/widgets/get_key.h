// The one keyboard read of the whole program.
#pragma once

#include "platform/console.h"

namespace zt {

struct Ui;

// Shows the screen, waits for a key and returns it. Every key typed reaches it, in order,
// however many arrive together; the console's LastKeyPasted tells whether the key came from a
// paste. Ctrl-C quits at once, and so does a request to stop (StopRequest); a key after a
// shown error restores the file name first. A resize of the terminal that changes the
// screen's size ends the wait with the event keys::kResize: readers that bind nothing to it
// ignore it, the form editor hands back to the dispatcher, which lays the screen out anew.
Key GetKey(const Ui& ui);
// GetKey where a paste means nothing (menus, help windows): a paste is dropped whole and the
// next typed key is returned.
Key GetTypedKey(const Ui& ui);

}  // namespace zt
