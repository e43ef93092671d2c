# A user channel typed in on the real terminal: receive and transmit frequency, the mode that
# appears with the receive frequency, a lower-case comment stored in capitals, a refused entry
# that leaves the field as it was, and the channel in the saved clone file.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

zt_start -s 80x25
zt_wait_text "NONAME.RMX"
zt_press Escape S U
zt_wait_text "[User ch]"

# Channel 6 is empty in the default image; it stands on screen row 14.
zt_press Down Down Down Down Down Down
zt_expect_text 14 2 "║   6 ║         │         │     │"

# While the entry waits the cursor is visible after the last digit typed; after it, hidden.
cursor() { zt_tmux display -p -t "$ZT_SESSION" '#{cursor_flag} #{cursor_y} #{cursor_x}'; }
zt_press 2 1 8 2 . 0 5
zt_expect_text 14 10 "2182.05 "
[ "$(cursor)" = "1 13 16" ] || zt_fail "cursor while typing: '$(cursor)', expected visible at row 14 column 17"
zt_press Enter
[ "$(cursor | cut -d' ' -f1)" = 0 ] || zt_fail "cursor still visible after the entry: '$(cursor)'"
zt_expect_text 14 10 " 2182.1 "
zt_expect_text 14 30 "USB"

zt_press Right 2 1 8 2 Enter
zt_expect_text 14 20 " 2182.0 "
zt_press Right Right s h i p Enter
zt_expect_text 14 36 "SHIP   "

# More than one point: nothing stored, the old value shown again, and the reason on the
# message line until the next key.
zt_press Left Left Left 1 . 2 . 3 Enter
zt_expect_text 14 10 " 2182.1 "
zt_expect_text 25 1 "ERROR: Rx freq must be 30.0 to 29999.9 kHz"
zt_press Right
zt_expect_text 25 1 "NONAME.RMX"

zt_press Escape F S s h i p 1 Enter
zt_wait_for "SHIP1.RMX to be written" test -s "$ZT_WORK/SHIP1.RMX"
line=$(grep -a '^E080' "$ZT_WORK/SHIP1.RMX" | tr -d '\r')
[ "${line:0:38}" = "E0802002182100005348495020202002182000" ] || zt_fail "channel 6 in the saved file: '${line:0:38}'"
zt_wait_text_at 25 1 "SHIP1.RMX"

zt_press C-c
zt_expect_exit 0
zt_pass
