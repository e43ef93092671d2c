# Success is said on row 1, ending at column 79 in the normal colours, until the next key; the
# message line keeps the file name: Save, a read from the simulated radio, a write, Print.
source "$(dirname "$0")/lib.sh"
zt_init "$@"
source "$(dirname "$0")/radiosim.sh"

cp "$(dirname "$0")/data/radio_memory.rmx" "$ZT_TMP/radio.rmx"
sim radio "$ZT_TMP/radio.rmx"
PRINTED=$ZT_TMP/printed.txt
zt_start -s 80x25 -e "ZT5307_COM1=$(device radio)" -e "ZT5307_PRINTER=$PRINTED"
zt_wait_text "ZT-5307(FOR TV-H385VS)"

# said TEXT: the notice stands at row 1 ending at column 79, 7 on 0, the message line as
# before; the next key (Down, which only moves the cursor) takes it away.
said() {
  local text=$1 column=$((80 - ${#1})) line
  zt_wait_text_at 1 "$column" "$text"
  zt_expect_colours 1 "$column" 7 0
  zt_expect_text 1 80 " "
  line=$(zt_row 25)
  [ "${line:0:57}" = "$2" ] || zt_fail "the message line shows '${line:0:57}' after $text"
  zt_press "${3:-Down}"
  zt_wait_gone "$text"
}
name_line() { printf '%-57s' "$1"; }

zt_press Escape F S
zt_press s h i p Enter
said "Saved" "$(name_line SHIP.RMX)"

zt_press Escape c t
wait_log radio "read answered: 126 blocks"
said "Read: backup kept" "$(name_line SHIP.RMX)"
ls "$ZT_TMP/home/.local/state/zt5307/backups"/radio-*.RMX >/dev/null 2>&1 || zt_fail "no backup of the read"

zt_press Escape c p
wait_log radio "write stored: 126 blocks"
said "Written to the radio" "$(name_line SHIP.RMX)"

# Print leaves its menu open; the notice goes with the key that closes it.
zt_press Escape p c
zt_wait_for "the printed sheet" test -s "$PRINTED"
said "Printed" "$(name_line SHIP.RMX)" Escape
zt_expect_text 1 2 "┌TOP MENU"

zt_press C-c
zt_expect_exit 0
zt_pass
