# Cloning with the simulated radio on pseudo-terminals: a read, a write of what was read to a
# second radio, Esc during a read, a read that never ends, and a port that cannot be opened.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

source "$(dirname "$0")/radiosim.sh"
MEMORY=$(dirname "$0")/data/radio_memory.rmx

# Esc, C and an item of the Clone menu.
clone_menu() { zt_press Escape c "$@"; }

# The backups of reads the editor has kept, and whether there are more than a count of them.
backups_kept() {
  local files=("$ZT_TMP"/home/.local/state/zt5307/backups/radio-*.RMX)
  [ -e "${files[0]}" ] && echo ${#files[@]} || echo 0
}
backups_beyond() { [ "$(backups_kept)" -gt "$1" ]; }

bar() { printf '%s%s%s' "$1" "$(printf "%${2}s" '' | tr ' ' o)" "$(printf "%$((31 - $2))s" '' | tr ' ' .)"; }

# --- A read from the radio on COM1, then a write of that memory to the radio on COM2.
cp "$MEMORY" "$ZT_TMP/first.rmx"
sim first "$ZT_TMP/first.rmx"
sim second "$ZT_TMP/second.rmx"
zt_start -e "ZT5307_COM1=$(device first)" -e "ZT5307_COM2=$(device second)"
zt_wait_text "NONAME.RMX"

clone_menu t
wait_log first "read answered: 126 blocks"
zt_wait_text_at 25 1 "NONAME.RMX    "
zt_expect_text 1 2 "[ ESC ]..Top Menu"  # back in the editor of the screen
# The radio's own user channel 2, which the default image does not have.
zt_press Escape s u
zt_wait_text_at 10 2 "║   2 ║  8291.0 │  8291.0 │ USB │ SHIP 8M ║"

clone_menu r 2 p
wait_log second "write stored: 126 blocks"
wait_log second "memory saved"
zt_wait_text_at 25 1 "NONAME.RMX    "
cmp -s "$MEMORY" "$ZT_TMP/second.rmx" || zt_fail "the second radio does not hold the memory read from the first"
zt_press C-c
zt_expect_exit 0

# --- Esc during a read at the real line speed; a radio that never sends its end frame; a
# port that cannot be opened.
sim slow --paced "$ZT_TMP/first.rmx"
sim endless --no-end-frame "$ZT_TMP/first.rmx"
zt_start -e "ZT5307_COM1=$(device slow)" -e "ZT5307_COM2=$(device endless)"
zt_wait_text "NONAME.RMX"

clone_menu t
zt_wait_text_at 25 1 "$(bar "Receiving " 2)"
zt_send Escape
zt_wait_text_at 25 1 "ERROR: Clone terminated"
zt_expect_colours 25 1 0 15

# A read goes on while the terminal is too small for the screens, and an Esc typed meanwhile
# does not end it; the memory read is there once the terminal is large enough again.
clone_menu t
zt_wait_text_at 25 1 "$(bar "Receiving " 2)"
zt_resize 60 15
zt_wait_text "this terminal is 60 x 15"
kept=$(backups_kept)
zt_send Escape
# The read comes to its end while the terminal is still small: its backup is kept then.
ZT_TIMEOUT=60 zt_wait_for "the backup of the read made while the terminal was small" backups_beyond "$kept"
zt_resize 80 25
zt_wait_text_at 25 1 "NONAME.RMX    " 60
zt_press Escape s u
zt_wait_text_at 10 2 "║   2 ║  8291.0 │  8291.0 │ USB │ SHIP 8M ║"

clone_menu r 2 t  # the Escape that opens the menu also clears the error shown
wait_log endless "read answered without end frame"
zt_wait_text_at 25 1 "$(bar "Receiving " 31)"  # all blocks in, the end frame awaited
start=$(date +%s%N)
zt_wait_text_at 25 1 "ERROR: CLONE error"
waited_ms=$((($(date +%s%N) - start) / 1000000))
[ "$waited_ms" -ge 1000 ] || zt_fail "the read without end frame failed after only ${waited_ms} ms"
zt_press C-c
zt_expect_exit 0

# A port that cannot be opened says why, at once, instead of looking like a silent radio.
zt_start -e "ZT5307_COM1=$ZT_TMP/no-such-device"
zt_wait_text "NONAME.RMX"
clone_menu t
zt_wait_text_at 25 1 "ERROR: Device unavailable" 1
zt_press C-c
zt_expect_exit 0
zt_pass
