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

# The TOP MENU: each item's topic as the highlight moves along the bar.
zt_press Escape
zt_wait_text "TOP MENU"
help_shows "Screen: choose which part"  # the item last picked
zt_press Right
help_shows "Clone: read the radio's memory"
zt_press Right
help_shows "Print: print the screen now shown"
zt_press Right
help_shows "File: load a clone file (.RMX)"
zt_press Escape

# Every pull-down: its own topic before an item is highlighted, then each item's.
pulldown_helps() {
  local letter=$1 own=$2 topic
  shift 2
  zt_press Escape "$letter"
  help_shows "$own"
  for topic in "$@"; do
    zt_press Down
    help_shows "$topic"
  done
  zt_press Escape Escape
}
pulldown_helps F "File: load, save, compare with a file, DOS shell and quit." "Load: reads a clone file" \
  "Save: writes the memory" "Compare: lists how a clone file differs" "Dos: opens a command shell" \
  "Quit: ends the program."
# The Screen pull-down opens on the screen picked last (User ch); its own topic is covered by
# the unit tests.
zt_press Escape S
help_shows "User ch: the user channels"
zt_press Up
help_shows "Common: the radio's settings"
for topic in "User ch: the user channels" "ITUsimp ch: the ITU simplex channels" "Freq. range: the Rx range" \
  "Mode: each mode's indication" "Info.: the information text"; do
  zt_press Down
  help_shows "$topic"
done
zt_press Escape Escape
pulldown_helps C "Clone: transfers of the whole memory" "PC -> TR: writes the memory" "PC <- TR: reads the radio's memory" \
  "RS-232C: chooses the serial port" "Compare: reads the radio as PC <- TR does"
# PC -> TR's help says how to check a write.
zt_press Escape C Up Up Up  # from Compare, where the list above left it
help_shows "PC -> TR: writes the memory" "Clone > Compare"
zt_press Escape Escape
pulldown_helps P "Print: print the screen." "Current: prints the screen now shown"

# The Port menu names the device of each port.
zt_press Escape C R
zt_wait_text " Port #1 "
help_shows "Port #2 is /dev/zt-test-port." "dialout"

zt_press C-c
zt_wait_exit
zt_expect_exit 0
zt_pass
