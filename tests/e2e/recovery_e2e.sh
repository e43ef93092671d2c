# Unsaved changes survive the end of the program on a real terminal: after an edit, a hang-up
# (SIGHUP) or File > Quit keeps them in the user's state folder, as Save would write them, and
# the terminal is given back with one line saying where; without changes nothing is written.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

RECOVERY=$ZT_TMP/home/.local/state/zt5307/recovery

# The same edit saved the ordinary way, to compare with: "Tx meter" stepped on with Space.
zt_start -s 80x25
zt_wait_text "ZT-5307(FOR TV-H385VS)"
zt_press Space Escape F S
zt_wait_text "FILE: NONAME.RMX"
zt_press s a v e d Enter
zt_wait_text_at 25 1 "SAVED.RMX "
zt_press Escape F Q
zt_expect_exit 0
[ ! -e "$RECOVERY" ] || zt_fail "a saved edit was kept as unsaved"

# name | how it ends | exit status
while IFS='|' read -r name ending status; do
  rm -rf "$RECOVERY"
  zt_start -s 80x25
  zt_wait_text "ZT-5307(FOR TV-H385VS)"
  zt_press Space
  case $ending in
    keys:*) zt_press ${ending#keys:} ;;
    signal:*) zt_signal "${ending#signal:}" ;;
  esac
  zt_expect_exit "$status"
  zt_expect_terminal_restored
  kept=$(ls "$RECOVERY" 2>/dev/null)
  [ -n "$kept" ] || zt_fail "$name: nothing kept in $RECOVERY"
  case $kept in NONAME-*.RMX) ;; *) zt_fail "$name: kept as '$kept'" ;; esac
  cmp -s "$RECOVERY/$kept" "$ZT_WORK/SAVED.RMX" || zt_fail "$name: the kept file is not what Save writes"
  [ "$(stat -c %a "$RECOVERY/$kept")" = 600 ] || zt_fail "$name: the kept file may be read by others"
  [ "$(stat -c %a "$RECOVERY")" = 700 ] || zt_fail "$name: the recovery folder may be entered by others"
  # The line wraps on the 80 columns; joined, it names the file.
  zt_wait_text "zt5307: unsaved changes kept in"
  zt_tmux capture-pane -p -J -t "$ZT_SESSION" | grep -qF "zt5307: unsaved changes kept in $RECOVERY/$kept" ||
    zt_fail "$name: the line does not name $RECOVERY/$kept"
done <<'CASES'
SIGHUP|signal:HUP|129
SIGTERM|signal:TERM|143
File Quit|keys:Escape F Q|0
Ctrl-C|keys:C-c|0
CASES

# No changes: nothing written, nothing said.
rm -rf "$RECOVERY"
zt_start -s 80x25
zt_wait_text "ZT-5307(FOR TV-H385VS)"
zt_signal HUP
zt_expect_exit 129
[ ! -e "$RECOVERY" ] || zt_fail "a program without changes kept a file"
zt_capture | grep -qF "unsaved changes" && zt_fail "a program without changes spoke of them"
zt_pass
