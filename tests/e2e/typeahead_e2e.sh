# Keys that arrive together, as they do over ssh or from a terminal that sends a burst: every
# one of them reaches the program, in order, in a field, in the file selector's name and in
# the menus; keys typed while the radio is read are for the read alone.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

source "$(dirname "$0")/radiosim.sh"
MEMORY=$(dirname "$0")/data/radio_memory.rmx

zt_start -s 80x25
zt_wait_text "NONAME.RMX"
# The menu keys in one burst, too.
zt_type $'\eSU'
zt_wait_text "[User ch]"

# Channel 6 is empty in the default image; it stands on screen row 14.
zt_press Down Down Down Down Down Down
zt_expect_text 14 2 "║   6 ║         │         │     │"
zt_type $'2182\r'
zt_wait_text_at 14 10 " 2182.0 "
zt_press Right Right Right
zt_type $'WORK\r'
zt_wait_text_at 14 36 "WORK   "
# Two bursts a moment apart.
zt_send A B
sleep 0.05
zt_send C D Enter
zt_wait_text_at 14 36 "ABCD   "

# Channel 1's transmit frequency: 5000.0 kHz lies in no transmit range of the default image.
zt_press Up Up Up Up Up Left Left
zt_expect_text 9 2 "║   1 ║"
zt_type $'5000\r'
zt_settle
if ! zt_capture | grep -qF "ERROR: 5000.0 kHz is outside every transmit range"; then
  zt_expect_text 9 18 " 5000.0 "
fi

# A path typed at once into Save's name.
mkdir -p "$ZT_WORK/SUB"
zt_press Escape F S
zt_expect_text 3 12 "FILE: NONAME.RMX"
zt_type $'SUB/ALBATROS\r'
zt_wait_for "SUB/ALBATROS.RMX to be written" test -s "$ZT_WORK/SUB/ALBATROS.RMX"
zt_settle
zt_expect_text 25 1 "SUB/ALBATROS.RMX"
zt_press C-c
zt_expect_exit 0

# Keys typed during a read at the real line speed, at its start and just before its end, do
# not act once it is over: no help window, no move of the highlight.
bar() { printf '%s%s%s' "$1" "$(printf "%${2}s" '' | tr ' ' o)" "$(printf "%$((31 - $2))s" '' | tr ' ' .)"; }
cp "$MEMORY" "$ZT_TMP/radio.rmx"
sim slow --paced "$ZT_TMP/radio.rmx"
zt_start -e "ZT5307_COM1=$(device slow)"
zt_wait_text "[Common]"
zt_expect_colours 7 22 0 7
zt_press Escape c t
zt_wait_text_at 25 1 "$(bar "Receiving " 2)"
zt_send Down Down F1 x
zt_wait_text_at 25 1 "$(bar "Receiving " 30)" 60
zt_send Down F1 Down
zt_wait_text_at 25 1 "NONAME.RMX    " 60
zt_settle
! zt_capture | grep -qF " Help " || zt_fail "F1 typed during the read opened help after it"
zt_expect_colours 7 22 0 7
zt_expect_colours 8 22 7 0
zt_press C-c
zt_expect_exit 0
zt_expect_terminal_restored
zt_pass
