# The editor and the signals that end a program: each keeps the unsaved changes, gives the
# terminal back and ends by its signal; a crash only gives the terminal back. A Save beyond
# the file size limit fails with "Disk full" and leaves the old file; a read from the radio
# stops at once on SIGTERM; Quit that cannot keep the changes stays until asked again.
source "$(dirname "$0")/lib.sh"
zt_init "$@"
source "$(dirname "$0")/radiosim.sh"

MEMORY=$(cd "$(dirname "$0")" && pwd)/data/radio_memory.rmx
STATE=$ZT_TMP/home/.local/state/zt5307
EDITOR=$ZT_PROGRAM

zt_expect_given_back() {
  zt_expect_terminal_restored
  [ "$(zt_tmux display -p -t "$ZT_SESSION" '#{alternate_on}')" = 0 ] || zt_fail "$1: still on the alternate screen"
  [ "$(zt_cursor_visible)" = 1 ] || zt_fail "$1: the cursor stays hidden"
}
no_temporary_files() {
  [ -z "$(find "$ZT_WORK" "$ZT_TMP/home" -name '.*' -type f)" ] ||
    zt_fail "$1: temporary files left: $(find "$ZT_WORK" "$ZT_TMP/home" -name '.*' -type f)"
}

# --- Signals after an edit: the changes are kept, the program ends by the signal; a crash
# only gives the terminal back.
# signal | exit status | kept
while IFS='|' read -r signal status kept; do
  rm -rf "$STATE"
  zt_start -s 80x25
  zt_wait_text "ZT-5307(FOR TV-H385VS)"
  zt_press Space
  zt_signal "$signal"
  zt_expect_exit "$status"
  zt_expect_given_back "SIG$signal"
  files=$(ls "$STATE/recovery" 2>/dev/null)
  if [ "$kept" = yes ]; then
    case $files in NONAME-*.RMX) ;; *) zt_fail "SIG$signal: no recovery file, found '$files'" ;; esac
    zt_wait_text "zt5307: unsaved changes kept in"
  else
    [ -z "$files" ] || zt_fail "SIG$signal: a crash wrote $files"
  fi
  no_temporary_files "SIG$signal"
done <<'CASES'
XCPU|152|yes
USR1|138|yes
INT|130|yes
VTALRM|154|yes
PWR|158|yes
TRAP|133|no
CASES

# --- A Save beyond the file size limit (8 KiB; a clone file has 9082 bytes).
cat >"$ZT_TMP/limited" <<LIMITED
#!/bin/bash
ulimit -f 8
exec $(printf '%q' "$EDITOR") "\$@"
LIMITED
chmod +x "$ZT_TMP/limited"
cp "$MEMORY" "$ZT_WORK/SHIP1.RMX"
ZT_PROGRAM=$ZT_TMP/limited
zt_start -s 80x25 SHIP1
zt_wait_text "SHIP1.RMX"
zt_press Space Escape F S
zt_expect_text 3 12 "FILE: SHIP1.RMX"
zt_press Enter
zt_wait_text_at 25 1 "ERROR: Disk full"
zt_expect_colours 25 1 0 15
cmp -s "$ZT_WORK/SHIP1.RMX" "$MEMORY" || zt_fail "the failed Save changed SHIP1.RMX"
no_temporary_files "the failed Save"
zt_signal TERM
zt_expect_exit 143
ZT_PROGRAM=$EDITOR

# --- Quit with a state folder where nothing can be kept (a file stands in its way): the
# program stays and says so; Quit again leaves.
: >"$ZT_TMP/no-state"
zt_start -s 80x25 -e "XDG_STATE_HOME=$ZT_TMP/no-state"
zt_wait_text "ZT-5307(FOR TV-H385VS)"
zt_press Space Escape F Q
# The line is cut before the product title.
refusal="ERROR: Changes cannot be kept in $ZT_TMP/no-state/zt5307/recovery: Save, or Quit again to leave"
zt_wait_text_at 25 1 "${refusal:0:45}"
zt_expect_colours 25 1 0 15
zt_running || zt_fail "Quit left although the changes could not be kept"
zt_press Escape F Q
zt_expect_exit 0
zt_expect_given_back "the second Quit"
zt_tmux capture-pane -p -J -t "$ZT_SESSION" |
  grep -qF "zt5307: unsaved changes could not be kept in $ZT_TMP/no-state/zt5307/recovery: " ||
  zt_fail "leaving does not say what was lost"

# --- SIGTERM during a read at the line's speed (some 20 s): the read stops at once, the
# memory stays as it was (the recovery file holds the edit, not the radio's memory), and a
# stopped read leaves no backup.
rm -rf "$STATE"
sim slow --paced "$MEMORY"
zt_start -s 80x25 -e "ZT5307_COM1=$(device slow)"
zt_wait_text "ZT-5307(FOR TV-H385VS)"
zt_press Space Escape c t
zt_wait_text "Receiving "
zt_signal TERM
zt_wait_exit 3
zt_expect_exit 143
zt_expect_given_back "SIGTERM during a read"
files=$(ls "$STATE/recovery" 2>/dev/null)
case $files in NONAME-*.RMX) ;; *) zt_fail "SIGTERM during a read: no recovery file, found '$files'" ;; esac
cmp -s "$STATE/recovery/$files" "$MEMORY" && zt_fail "the stopped read replaced the memory"
[ ! -e "$STATE/backups" ] || zt_fail "a stopped read left a backup: $(ls "$STATE/backups")"
zt_pass
