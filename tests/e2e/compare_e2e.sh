# File > Compare and Clone > Compare on a real terminal: a file with three known differences
# and an identical file, the simulated radio holding changed channels (its read kept as a
# backup, the memory on screen untouched), Esc during the radio's read, and "[modified]" on
# row 1 after an edit until Save, Ctrl-Z or PC -> TR (Clone > Compare then finds no difference).
source "$(dirname "$0")/lib.sh"
zt_init "$@"

source "$(dirname "$0")/radiosim.sh"
MEMORY=$(dirname "$0")/data/radio_memory.rmx
BACKUPS=$ZT_TMP/home/.local/state/zt5307/backups
cp "$MEMORY" "$ZT_WORK/SHIP.RMX"
cp "$MEMORY" "$ZT_WORK/SAME.RMX"

# CHANGED.RMX: channel 1's Tx freq 4146.0, channel 2's Rx freq 8294.0 and its comment SHIP 6M.
python3 - "$MEMORY" "$ZT_WORK/CHANGED.RMX" <<'PY'
import sys
lines = open(sys.argv[1], newline='').read().split('\r\n')
def poke(address, hex_bytes):
    offset = address - 0xE000
    row, column = 1 + offset // 32, 6 + 2 * (offset % 32)
    lines[row] = lines[row][:column] + hex_bytes + lines[row][column + len(hex_bytes):]
poke(0xE03C, '04146000')
poke(0xE040, '08294000')
poke(0xE04A, '%02X' % ord('6'))
open(sys.argv[2], 'w', newline='').write('\r\n'.join(lines))
PY

# The compare window: its title, then the text of its rows from column 5.
window_row() { zt_text_at "$1" 5 "$2"; }
expect_three_differences() {
  zt_wait_text "$1"
  zt_expect_text 10 5 "User ch 1  Tx freq   4125.0 | 4146.0 "
  zt_expect_text 11 5 "User ch 2  Rx freq   8291.0 | 8294.0 "
  zt_expect_text 12 5 "User ch 2  Comment   SHIP 8M | SHIP 6M "
  [ -z "$(window_row 13 60 | tr -d ' ')" ] || zt_fail "a fourth line: '$(window_row 13 60)'"
  zt_expect_text 14 5 "Up Down PgUp PgDn Home End scroll, Esc or Enter closes."
}
# Picks a file in Compare's file selector, as Load's.
compare_with_file() {
  zt_press Escape F C
  zt_wait_text "FILE: "
  zt_press BSpace BSpace BSpace BSpace BSpace BSpace BSpace
  zt_paste "$1"
  zt_press Enter
}
backups_kept() {
  local files=("$BACKUPS"/radio-*.RMX)
  [ -e "${files[0]}" ] && echo ${#files[@]} || echo 0
}

sim changed "$ZT_WORK/CHANGED.RMX"
sim slow --paced "$ZT_WORK/CHANGED.RMX"
zt_start -s 80x25 -e "ZT5307_COM1=$(device changed)" -e "ZT5307_COM2=$(device slow)" SHIP
zt_wait_text_at 25 1 "SHIP.RMX "
before=$(zt_capture)

# --- File > Compare: exactly the three differences; Esc closes, the screen as it was.
compare_with_file CHANGED.RMX
expect_three_differences "Memory | CHANGED.RMX"
zt_press Escape
zt_wait_gone "Memory | CHANGED.RMX"
zt_wait_text_at 25 1 "SHIP.RMX "
[ "$(zt_capture)" = "$before" ] || zt_fail "the screen after Compare is not as before: $(zt_capture)"

compare_with_file SAME.RMX
zt_wait_text "Memory | SAME.RMX"
zt_expect_text 11 5 "No difference "
zt_press Enter
zt_wait_gone "Memory | SAME.RMX"
zt_expect_text 25 1 "SHIP.RMX "

# --- Clone > Compare: the radio's read in a memory of its own, kept as a backup.
zt_press Escape C M
wait_log changed "read answered: 126 blocks"
expect_three_differences "Memory | Radio"
zt_press Escape
zt_wait_gone "Memory | Radio"
[ "$(backups_kept)" = 1 ] || zt_fail "the read was not kept as one backup: $(ls "$BACKUPS")"
cmp -s "$BACKUPS"/radio-*.RMX "$ZT_WORK/CHANGED.RMX" || zt_fail "the backup is not the radio's memory"
zt_press Escape S U
zt_wait_text_at 10 2 "║   2 ║  8291.0 │  8291.0 │ USB │ SHIP 8M ║"
zt_expect_text 25 1 "SHIP.RMX "

# --- Esc during the read of a radio at the real line speed: no window, nothing kept.
zt_press Escape C R 2 M
zt_wait_text_at 25 1 "Receiving "
zt_send Escape
zt_wait_text_at 25 1 "ERROR: Clone terminated"
zt_expect_gone_text() { zt_capture | grep -qF -- "$1" && zt_fail "'$1' is on screen"; return 0; }
zt_expect_gone_text "Memory | Radio"
[ "$(backups_kept)" = 1 ] || zt_fail "a stopped read left a backup: $(ls "$BACKUPS")"

# Neither compare changed the memory or left it marked: saved now, it is the file it came from.
zt_expect_gone_text "[modified]"
zt_press Escape F S
zt_wait_text "FILE: SHIP.RMX"
zt_press BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
zt_paste AFTER.RMX
zt_press Enter
zt_wait_text_at 25 1 "AFTER.RMX "
cmp -s "$ZT_WORK/AFTER.RMX" "$MEMORY" || zt_fail "the memory changed during the compares"

# --- [modified]: after an edit, until Save; after an edit, until Ctrl-Z takes it back.
zt_expect_gone_text "[modified]"
zt_press Down Down Down 8 2 9 4 Enter  # channel 3, empty until now
zt_wait_text_at 1 70 "[modified]"
zt_press Escape F S Enter
zt_wait_text_at 1 75 "Saved"
zt_expect_gone_text "[modified]"
zt_press Right  # the notice goes with the next key
zt_wait_gone "Saved"
zt_expect_gone_text "[modified]"
zt_press Left 4 1 2 5 Enter
zt_wait_text_at 1 70 "[modified]"
zt_press C-z
zt_wait_gone "[modified]"

# ... and after an edit, until PC -> TR has written it; Clone > Compare then finds the radio
# holding the memory.
zt_press 4 1 2 5 Enter
zt_wait_text_at 1 70 "[modified]"
zt_press Escape C R 1
zt_press Escape C P
zt_wait_text_at 1 60 "Written to the radio"
zt_press Right
zt_wait_gone "Written to the radio"
zt_expect_gone_text "[modified]"
zt_press Escape C M
zt_wait_text "Memory | Radio"
zt_expect_text 11 5 "No difference "
zt_press Enter
zt_wait_gone "Memory | Radio"
zt_expect_gone_text "[modified]"

zt_press C-c
zt_expect_exit 0
zt_pass
