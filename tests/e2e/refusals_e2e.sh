# Refused entries on the real terminal: the message line says why in the error colours until
# the next key, and the field keeps its old value.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

refused() {
  zt_wait_text_at 25 1 "ERROR: $1"
  zt_expect_colours 25 1 0 15
}

zt_start -s 80x25
zt_wait_text "[Common]"

# ALM timer[sec]: left column, tenth row; 120 is above 99.
zt_press Down Down Down Down Down Down Down Down Down
zt_expect_text 16 4 "ALM timer"
zt_press 1 2 0 Enter
refused "ALM timer[sec] must be 1 to 99"
zt_press Up
zt_wait_text_at 25 1 "NONAME.RMX "

zt_press Escape S U
zt_wait_text "[User ch]"
# Channel 0, the distress channel, is reserved to experts.
zt_press 4
refused "Edit is restricted (start with /EXPERT)"
# Channel 1: a receive frequency above the receive range, then a transmit frequency that lies
# in no transmit range; each field shows its old value again.
zt_press Down
zt_wait_text_at 25 1 "NONAME.RMX "
old_rx=$(zt_text_at 9 8 8)
zt_press 9 9 9 9 9 Enter
refused "Rx freq must be 30.0 to 29999.9 kHz"
zt_expect_text 9 8 "$old_rx"
zt_press Right
old_tx=$(zt_text_at 9 18 8)
zt_press 5 0 0 0 Enter
refused "5000.0 kHz is outside every transmit range"
zt_expect_text 9 18 "$old_tx"
zt_press Left
zt_wait_text_at 25 1 "NONAME.RMX "

zt_press C-c
zt_wait_exit
zt_expect_exit 0
zt_pass
