# Pasting into fields on the real terminal: the program asks for bracketed pastes, so the keys
# of a paste reach the field in order instead of being thrown away as keys typed ahead; a
# paste into an entry ends at its first line end.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

zt_start -s 80x25
zt_wait_text "NONAME.RMX"
zt_press Escape S U
zt_wait_text "[User ch]"

# Channel 7 is empty in the default image; it stands on screen row 15.
zt_press Down Down Down Down Down Down Down
zt_expect_text 15 2 "║   7 ║         │         │     │"
zt_paste "4125.5"
zt_wait_text_at 15 10 "4125.5  "
zt_press Enter
zt_expect_text 15 10 " 4125.5 "
zt_expect_text 15 30 "USB"

# Channel 8: the first line of the paste is the entry, the rest of the paste goes nowhere.
zt_press Down
zt_expect_text 16 2 "║   8 ║         │         │     │"
zt_paste $'8291\n6215.0\nxyz'
zt_wait_text_at 16 2 "║   8 ║  8291.0 │         │ USB │         ║"
zt_expect_text 17 2 "║   9 ║         │         │     │         ║"
[ "$(zt_cursor_visible)" = 0 ] || zt_fail "an entry is open after the pasted line"
zt_press Right Right Right
zt_paste "ship"
zt_press Enter
zt_expect_text 16 36 "SHIP   "

# A paste whose end marker never comes (a terminal or multiplexer lost it) is over after a
# second without a byte: Esc is then Esc again, and ends the entry the paste started.
zt_type $'\e[200~xy'
zt_wait_text_at 16 36 "xy     "
sleep 1.2
zt_press Escape
zt_expect_text 16 36 "SHIP   "
zt_press Escape
zt_wait_text "TOP MENU"
# Pasted text is no menu choice: "fq" pasted into the TOP MENU neither opens File nor quits.
zt_paste "fq"
zt_settle
zt_running || zt_fail "a paste into the TOP MENU ended the program"
! zt_capture | grep -qF " Load " || zt_fail "a paste into the TOP MENU opened the File pull-down"
zt_expect_text 1 2 "┌TOP MENU"
zt_press Escape
zt_wait_gone "TOP MENU"

zt_press C-c
zt_expect_exit 0
zt_expect_terminal_restored
zt_pass
