# Load, Save and Dos on a real terminal: a save through the file selector's proposal, a load
# picked from the list, a scripted command interpreter that moves elsewhere before it exits,
# and Quit leaving the terminal as it was.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

AWAY=$ZT_TMP/away
LOG=$ZT_TMP/shell.log
SHELL_SCRIPT=$ZT_TMP/shell.sh
mkdir -p "$AWAY"
cat >"$SHELL_SCRIPT" <<'SCRIPT'
#!/bin/sh
pwd >>"$ZT_SHELL_LOG"
echo "scripted shell in $(pwd)"
read answer
cd "$ZT_SHELL_AWAY" || exit 1
exit 0
SCRIPT
chmod +x "$SHELL_SCRIPT"

zt_start -s 80x25 -e "SHELL=$SHELL_SCRIPT" -e "ZT_SHELL_LOG=$LOG" -e "ZT_SHELL_AWAY=$AWAY"
zt_wait_text "ZT-5307(FOR TV-H385VS)"

# Save: typing over the NONAME.RMX proposal names the file.
zt_press Escape F S
zt_expect_text 3 12 "FILE: NONAME.RMX"
zt_press s h i p 1 Enter
zt_wait_text_at 25 1 "SHIP1.RMX "
[ -f "$ZT_WORK/SHIP1.RMX" ] || zt_fail "SHIP1.RMX was not written in the working directory"

# Save into a folder typed in the wrong case: the new file takes the upper-case name, and the
# message line shows the path as it is on disk.
mkdir "$ZT_WORK/Newcomer"
zt_press Escape F S
zt_expect_text 3 12 "FILE: SHIP1.RMX"
zt_press BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
zt_paste "c:$ZT_WORK/newcomer/mine.rmx"
zt_press Enter
zt_wait_text_at 25 1 "C:$ZT_WORK/Newcomer/MINE.RMX "
[ -f "$ZT_WORK/Newcomer/MINE.RMX" ] || zt_fail "MINE.RMX was not written in Newcomer: $(ls -R "$ZT_WORK")"
[ "$(wc -c <"$ZT_WORK/SHIP1.RMX")" -eq 9082 ] || zt_fail "SHIP1.RMX has $(wc -c <"$ZT_WORK/SHIP1.RMX") bytes"
[ "$(head -c 10 "$ZT_WORK/SHIP1.RMX" | od -An -c | tr -d ' ')" = '21320001\r\n' ] || zt_fail "SHIP1.RMX has no header"

# Load: the pattern opens the list, the pick fills the field, Enter loads it.
mv "$ZT_WORK/SHIP1.RMX" "$ZT_WORK/ship1.rmx"
zt_press Escape F L
zt_expect_text 3 12 "FILE: "
zt_expect_text 3 18 "C:*.RMX "
zt_press Enter
title="[C:$ZT_WORK/*.RMX"
zt_expect_text 5 14 "${title:0:29}"
zt_expect_text 6 14 "ship1   .rmx "
zt_press Enter
picked="C:$ZT_WORK/ship1.rmx"
zt_expect_text 3 18 "${picked: -36}"
zt_press Enter
shown="C:$ZT_WORK/ship1.rmx"  # as spelt on disk
zt_wait_text_at 25 1 "${shown:0:40}"
zt_expect_text 3 12 "      "

# Dos: the scripted interpreter starts here, shows itself, moves away and exits.
zt_press Escape F D
zt_wait_text "scripted shell in $ZT_WORK"
# It starts on a cleared screen: its own first line is the top row.
zt_expect_text 1 1 "scripted shell in $ZT_WORK"
zt_press Enter
zt_wait_text "ZT-5307(FOR TV-H385VS)"
zt_wait_gone "scripted shell"
zt_expect_text 25 1 "${shown:0:40}"
[ "$(readlink "/proc/$(zt_pid)/cwd")" = "$ZT_WORK" ] || zt_fail "the program does not work in its own directory again"

# The next Dos starts where the previous one ended.
zt_press Escape F D
zt_wait_text "scripted shell in $AWAY"
zt_press Enter
zt_wait_gone "scripted shell"
[ "$(sed -n 2p "$LOG")" = "$AWAY" ] || zt_fail "the second shell started in $(sed -n 2p "$LOG")"

zt_press Escape F Q
zt_expect_exit 0
zt_expect_terminal_restored
zt_pass
