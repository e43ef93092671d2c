# F1 on the real terminal: a framed help window over a field, a menu item and the Port menu;
# any key closes it and the screen is exactly as before.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

# F1, a check of the window, then a key that closes it and must leave the screen as it was.
help_shows() {
  local before after
  before=$(zt_capture_escapes)
  zt_press F1
  zt_wait_text " Help "
  local part
  for part in "$@"; do
    zt_capture | tr -s ' \n' ' ' | grep -qF -- "$part" || zt_fail "the help does not show '$part'"
  done
  zt_wait_text "Any key closes this help."
  zt_press x
  zt_wait_gone " Help "
  zt_settle
  after=$(zt_capture_escapes)
  [ "$before" = "$after" ] || zt_fail "the screen is not as before the help"
}

zt_start -s 80x25 -e ZT5307_COM2=/dev/zt-test-port
zt_wait_text "[Common]"
# A choice on the Common screen: Tx meter.
help_shows "Tx meter:" "Options: RF ANT C."
# A number: Max user ch No.
zt_press Down Down Down
help_shows "Allowed: 1 to 160."

zt_press Escape S U
zt_wait_text "[User ch]"
# Channel 0 is restricted; channel 1's Tx freq lists the transmit ranges in force.
help_shows "Rx freq:" "Restricted: start the program with /EXPERT"
zt_press Down Right
help_shows "Tx freq:" "Allowed: inside a transmit range now in force:" " kHz"

# The TOP MENU and a pull-down's items.
zt_press Escape
zt_wait_text "TOP MENU"
help_shows "Screen: choose which part"  # the item last picked
zt_press F
zt_wait_text " Load "
help_shows "File: load, save, DOS shell and quit."  # no item highlighted yet: the menu's own
zt_press Down
help_shows "Load: reads a clone file"
zt_press Escape Escape
# The Port menu names the device of each port.
zt_press Escape C R
zt_wait_text " Port #1 "
help_shows "Port #2 is /dev/zt-test-port." "dialout"

zt_press C-c
zt_wait_exit
zt_expect_exit 0
zt_pass
