# The channel lists of the User ch screen on the real terminal: marks, every item of the
# Channel menu (F2) with marks and without and a refusal each, F3, F4, rows pasted from a
# spreadsheet, and Ctrl-Z after a sort and after a delete giving the memory back byte for byte.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

IMAGE=$(dirname "$0")/../../share/385VS#01.INI

# A small plan: channels 1 to 5 of the default image (4125.0 DS 4M ... 16420.0 DS 16M),
# channel 6 2187.5 ALPHA and "Max user ch No." 10. patch ADDRESS HEX writes bytes within a line.
declare -a LINES
mapfile -t LINES < <(tr -d '\r' <"$IMAGE")
patch() {
  local address=$((16#$1)) hex=$2 i
  i=$(((address - 0xE000) / 32 + 1))
  local line=${LINES[$i]} at=$((6 + 2 * (address % 32)))
  LINES[$i]=${line:0:$at}$hex${line:$((at + ${#hex}))}
}
patch E080 0218750000414C504841202002187500 # channel 6: 2187.5 kHz, USB, ALPHA
patch EF75 0010
printf '%s\r\n' "${LINES[@]}" >"$ZT_WORK/PLAN.RMX"

# row CHANNEL: the screen row of a channel while the window is not scrolled.
row() { echo $((8 + $1)); }
expect_channel() { zt_expect_text "$(row "$1")" 2 "$2"; }
message() { zt_expect_text 25 1 "$1"; }
# save NAME: File > Save under that name, waiting for the file.
save() {
  rm -f "$ZT_WORK/$1"
  zt_press Escape F S
  zt_wait_text "FILE: "
  zt_send BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
  zt_settle
  zt_paste "$1"
  zt_press Enter
  zt_wait_for "$1 to be written" test -s "$ZT_WORK/$1"
  zt_wait_text_at 25 1 "$1"
}

zt_start -s 80x25 PLAN.RMX
zt_wait_text "PLAN.RMX"
zt_press Escape S U
zt_wait_text "[User ch]"
zt_expect_text 1 2 "[ ESC ]..Top Menu  [ F2 ]..Channel"
save BEFORE.RMX

# F1 on the screen lists the channel lists' keys.
zt_press Down F1
zt_wait_text "F2 opens the"
zt_press Space
zt_wait_gone "F2 opens the"
zt_press Up

# The Channel menu, drawn as the pull-downs are.
zt_press F2
zt_wait_text "┌Channel"
zt_expect_text 4 2 "│ Go to ch        │"
zt_expect_text 15 2 "│ Clear           │"
zt_expect_colours 4 3 7 0
zt_expect_colours 4 4 15 0
# The arrows move the highlight (Left and Right lead nowhere: no bar is above the menu), F1
# explains the item, Esc closes the menu.
zt_press Right Left Down Down
zt_expect_colours 5 5 0 7
zt_press F1
zt_wait_text "Find: asks for a frequency"
zt_press Space
zt_wait_gone "Find: asks for a frequency"
zt_press Escape
zt_wait_gone "Go to ch"

# Sort by Rx freq without marks: all of 1 to 10, the empty ones last; Ctrl-Z takes the whole
# sort back and the saved memory is the one from before, byte for byte.
zt_press F2 S
expect_channel 1 "║   1 ║  2187.5 │  2187.5 │ USB │ ALPHA   ║"
expect_channel 2 "║   2 ║  4125.0 │  4125.0 │ USB │ DS 4M   ║"
expect_channel 6 "║   6 ║ 16420.0 │ 16420.0 │ USB │ DS 16M  ║"
message "Sorted 1 to 10 "
zt_press Right
message "BEFORE.RMX "
zt_press Left C-z
expect_channel 1 "║   1 ║  4125.0 │  4125.0 │ USB │ DS 4M   ║"
save UNSORTED.RMX
cmp -s "$ZT_WORK/BEFORE.RMX" "$ZT_WORK/UNSORTED.RMX" || zt_fail "the memory after Ctrl-Z on a sort is not the one before"

# Marks: Ins marks the cursor's channel and moves down; marked rows in their own colours
# (black on cyan), the cursor's field still highlighted.
zt_press Down Down IC IC
zt_expect_colours "$(row 2)" 4 0 3
zt_expect_colours "$(row 3)" 4 0 3
zt_expect_colours "$(row 4)" 4 7 0
zt_press Up
zt_expect_colours "$(row 3)" 10 3 0
# Shift-Down and Shift-Up extend the marks; Ins on a marked channel unmarks it.
zt_press S-Down S-Down
zt_expect_colours "$(row 4)" 4 0 3
zt_expect_colours "$(row 5)" 4 0 3
zt_press S-Up IC IC
zt_expect_colours "$(row 4)" 4 7 0
zt_expect_colours "$(row 5)" 4 7 0
zt_press Up Up

# Delete with marks: channels 2 and 3 go, those below move up, the freed ones are empty.
zt_press F2 D
message "2 channels deleted "
expect_channel 2 "║   2 ║ 12290.0 │ 12290.0 │ USB │ DS 12M  ║"
expect_channel 4 "║   4 ║  2187.5 │  2187.5 │ USB │ ALPHA   ║"
expect_channel 5 "║   5 ║         │         │     │         ║"
zt_expect_colours "$(row 2)" 4 7 0
zt_press C-z
expect_channel 2 "║   2 ║  6215.0 │  6215.0 │ USB │ DS 6M   ║"
save UNDELETED.RMX
cmp -s "$ZT_WORK/BEFORE.RMX" "$ZT_WORK/UNDELETED.RMX" || zt_fail "the memory after Ctrl-Z on a delete is not the one before"

# Delete without marks acts on the cursor's channel; on channel 0 it is refused.
zt_press F2 G 5 Enter
zt_press F2 D
message "1 channel deleted "
expect_channel 5 "║   5 ║  2187.5 │  2187.5 │ USB │ ALPHA   ║"
zt_press C-z
zt_press F2 G 0 Enter
zt_press F2 D
message "ERROR: Channel 0 never moves "
zt_expect_colours 25 1 0 15
expect_channel 0 "║   0 ║  2182.0 │  2182.0 │ USB │ DISTRES ║"

# Go to ch: the cursor on that channel's row, in the same column.
zt_press Right Right
zt_press F2 G
zt_wait_text_at 25 1 "Go to ch: "
zt_type 4
zt_press Enter
zt_expect_colours "$(row 4)" 30 0 7
zt_press F2 G 9 9 9 Enter
message "ERROR: There is no channel 999 "

# Find: a number is a frequency in kHz, a text part of a comment in any letter case; F3 goes
# on to the next match, wrapping round.
zt_press F2 F
zt_wait_text_at 25 1 "Find: "
zt_type "8291"
zt_press Enter
zt_expect_colours "$(row 3)" 30 0 7
zt_press F2 F
zt_type "ds 1"
zt_press Enter
zt_expect_colours "$(row 4)" 30 0 7
zt_press F3
zt_expect_colours "$(row 5)" 30 0 7
zt_press F3
zt_expect_colours "$(row 4)" 30 0 7
zt_press F2 F
zt_type "NOWHERE"
zt_press Enter
message "ERROR: No channel matches NOWHERE "

# Insert: an empty channel at the cursor's, the rest one down; refused when the last channel
# (10) is in use.
zt_press F2 G 2 Enter
zt_press F2 I
message "Channel 2 inserted "
expect_channel 2 "║   2 ║         │         │     │         ║"
expect_channel 7 "║   7 ║  2187.5 │  2187.5 │ USB │ ALPHA   ║"
zt_press C-z
# With marks Insert still inserts one channel, at the cursor's, and the marks go.
zt_press F2 G 4 Enter
zt_press IC
zt_press F2 I
message "Channel 5 inserted "
expect_channel 5 "║   5 ║         │         │     │         ║"
expect_channel 6 "║   6 ║ 16420.0 │ 16420.0 │ USB │ DS 16M  ║"
zt_expect_colours "$(row 4)" 4 7 0
zt_press C-z
zt_press F2 G 1 0 Enter
zt_type "8291"
zt_press Enter
zt_press F2 G 3 Enter
zt_press F2 I
message "ERROR: Channel 10 is in use: nothing can move down "
expect_channel 3 "║   3 ║  8291.0 │  8291.0 │ USB │ DS 8M   ║"
zt_press C-z

# Copy and Paste: the marked channels go to the clipboard and replace those from the cursor's
# channel down; a paste that would run past channel 10 is refused.
zt_press F2 G 1 Enter
zt_press IC IC
zt_press F2 C
message "2 channels copied "
zt_press F2 G 7 Enter
zt_press F2 P
message "2 channels pasted "
expect_channel 7 "║   7 ║  4125.0 │  4125.0 │ USB │ DS 4M   ║"
expect_channel 8 "║   8 ║  6215.0 │  6215.0 │ USB │ DS 6M   ║"
zt_press F2 G 1 Enter
zt_press F2 C
zt_press F2 G 1 0 Enter
zt_press F2 P
message "1 channel pasted "
expect_channel 10 "║  10 ║  4125.0 │  4125.0 │ USB │ DS 4M   ║"
zt_press C-z C-z
zt_press F2 G 1 Enter
zt_press IC IC IC
zt_press F2 C
zt_press F2 G 9 Enter
zt_press F2 P
message "ERROR: Channel 11 would lie past Max user ch No. 10 "

# Move up and Move down: the channels swap places with their neighbour; channel 0 never moves
# and nothing moves past channel 10.
zt_press F2 G 3 Enter
zt_press F2 U
message "1 channel moved up "
expect_channel 2 "║   2 ║  8291.0 │  8291.0 │ USB │ DS 8M   ║"
expect_channel 3 "║   3 ║  6215.0 │  6215.0 │ USB │ DS 6M   ║"
zt_press C-z
zt_press F2 G 1 Enter
zt_press F2 U
message "ERROR: Channel 0 never moves "
zt_press F2 G 2 Enter
zt_press IC IC
zt_press F2 U
message "2 channels moved up "
expect_channel 1 "║   1 ║  6215.0 │  6215.0 │ USB │ DS 6M   ║"
expect_channel 2 "║   2 ║  8291.0 │  8291.0 │ USB │ DS 8M   ║"
expect_channel 3 "║   3 ║  4125.0 │  4125.0 │ USB │ DS 4M   ║"
zt_press C-z
zt_press F2 G 6 Enter
zt_press F2 W
message "1 channel moved down "
expect_channel 7 "║   7 ║  2187.5 │  2187.5 │ USB │ ALPHA   ║"
zt_press C-z
zt_press F2 G 4 Enter
zt_press IC IC
zt_press F2 W
message "2 channels moved down "
expect_channel 4 "║   4 ║  2187.5 │  2187.5 │ USB │ ALPHA   ║"
expect_channel 5 "║   5 ║ 12290.0 │ 12290.0 │ USB │ DS 12M  ║"
expect_channel 6 "║   6 ║ 16420.0 │ 16420.0 │ USB │ DS 16M  ║"
zt_press C-z
zt_press F2 G 1 0 Enter
zt_press F2 W
message "ERROR: Channel 10 is the last: nothing can move down "

# Sort by Rx freq of the marked channels only, and Sort by comment of all of them.
zt_press F2 G 5 Enter
zt_press IC IC
zt_press F2 S
message "Sorted 5 to 6 "
expect_channel 5 "║   5 ║  2187.5 │  2187.5 │ USB │ ALPHA   ║"
expect_channel 6 "║   6 ║ 16420.0 │ 16420.0 │ USB │ DS 16M  ║"
expect_channel 4 "║   4 ║ 12290.0 │ 12290.0 │ USB │ DS 12M  ║"
zt_press C-z
zt_press F2 O
message "Sorted 1 to 10 "
expect_channel 1 "║   1 ║  2187.5 │  2187.5 │ USB │ ALPHA   ║"
expect_channel 2 "║   2 ║ 12290.0 │ 12290.0 │ USB │ DS 12M  ║"
expect_channel 4 "║   4 ║  4125.0 │  4125.0 │ USB │ DS 4M   ║"
zt_press C-z

# Sort by comment of the marked channels only: among their own places.
zt_press F2 G 4 Enter
zt_press IC IC IC
zt_press F2 O
message "Sorted 4 to 6 "
expect_channel 4 "║   4 ║  2187.5 │  2187.5 │ USB │ ALPHA   ║"
expect_channel 5 "║   5 ║ 12290.0 │ 12290.0 │ USB │ DS 12M  ║"
expect_channel 6 "║   6 ║ 16420.0 │ 16420.0 │ USB │ DS 16M  ║"
zt_press C-z
zt_press F2 G 0 Enter
zt_press IC
zt_press F2 O
message "ERROR: Channel 0 never moves "
zt_press F2 G 0 Enter
zt_press IC

# Set mode: the mode chosen as in the Mode field (Space steps on) for every channel in use.
zt_press F2 G 5 Enter
zt_press IC IC IC IC IC IC
zt_press F2 M
zt_wait_text_at 25 1 "Set mode: USB"
zt_press Space Space Space
zt_expect_text 25 1 "Set mode: LSB"
zt_press Enter
message "LSB given to 2 channels "
expect_channel 5 "║   5 ║ 16420.0 │ 16420.0 │ LSB │ DS 16M  ║"
expect_channel 6 "║   6 ║  2187.5 │  2187.5 │ LSB │ ALPHA   ║"
expect_channel 7 "║   7 ║         │         │     │         ║"
zt_press C-z
# Without marks the cursor's channel; typed letters choose as in the Mode field; channel 0
# only in expert mode.
zt_press F2 G 2 Enter
zt_press F2 M
zt_wait_text_at 25 1 "Set mode: USB"
zt_press A M Enter
message "AM given to 1 channel "
expect_channel 2 "║   2 ║  6215.0 │  6215.0 │  AM │ DS 6M   ║"
expect_channel 3 "║   3 ║  8291.0 │  8291.0 │ USB │ DS 8M   ║"
zt_press C-z
zt_press F2 G 0 Enter
zt_press F2 M
zt_wait_text_at 25 1 "Set mode: USB"
zt_press Space Enter
message "ERROR: Channel 0 is changed only with /EXPERT "

# Clear: the channels become empty; channel 0 only in expert mode.
zt_press F2 G 2 Enter
zt_press IC IC
zt_press F2 L
message "2 channels cleared "
expect_channel 2 "║   2 ║         │         │     │         ║"
expect_channel 3 "║   3 ║         │         │     │         ║"
expect_channel 4 "║   4 ║ 12290.0 │ 12290.0 │ USB │ DS 12M  ║"
zt_press C-z
zt_press F2 G 5 Enter
zt_press F2 L
message "1 channel cleared "
expect_channel 5 "║   5 ║         │         │     │         ║"
zt_press C-z
zt_press F2 G 0 Enter
zt_press F2 L
message "ERROR: Channel 0 is changed only with /EXPERT "

# Rows pasted from a spreadsheet: with Location they fill the channels named, without it
# those from the cursor's channel down; a value import refuses is refused, nothing written.
zt_press F2 G 7 Enter
zt_paste $'Location,Name,Frequency,Duplex,Offset,Mode\r\n9,coast,8.291000,split,8.815000,LSB\r\n8,WX,4.125000,off,0,USB\r\n'
zt_wait_text_at 25 1 "2 channels pasted "
expect_channel 8 "║   8 ║  4125.0 │         │ USB │ WX      ║"
expect_channel 9 "║   9 ║  8291.0 │  8815.0 │ LSB │ COAST   ║"
zt_paste $'Name\tFrequency\tMode\nNORTH\t6.215000\tUSB\nSOUTH\t5.000000\tUSB\n'
zt_wait_text_at 25 1 "ERROR: Ch 8: 5000.0 kHz is outside every transmit range "
expect_channel 7 "║   7 ║         │         │     │         ║"
zt_paste $'Name\tFrequency\tMode\nNORTH\t6.215000\tUSB\nSOUTH\t6.516000\tUSB\n'
zt_wait_text_at 25 1 "2 channels pasted "
expect_channel 7 "║   7 ║  6215.0 │  6215.0 │ USB │ NORTH   ║"
expect_channel 8 "║   8 ║  6516.0 │  6516.0 │ USB │ SOUTH   ║"
# A plan that begins with the distress channel as it is (the distress-and-safety plan does)
# pastes without /EXPERT; one that changes channel 0 is refused whole.
zt_paste $'Location,Name,Frequency,Duplex,Offset,Mode,Emission\r\n0,DISTRES,2.182000,,0,USB,J3E\r\n7,RT 6M,6.215000,,0,USB,J3E\r\n'
zt_wait_text_at 25 1 "2 channels pasted "
expect_channel 0 "║   0 ║  2182.0 │  2182.0 │ USB │ DISTRES ║"
expect_channel 7 "║   7 ║  6215.0 │  6215.0 │ USB │ RT 6M   ║"
zt_paste $'Location,Name,Frequency,Duplex,Offset,Mode,Emission\r\n0,MAYDAY,2.182000,,0,USB,J3E\r\n7,NORTH,6.215000,,0,USB,J3E\r\n'
zt_wait_text_at 25 1 "ERROR: Channel 0 is changed only with /EXPERT "
expect_channel 7 "║   7 ║  6215.0 │  6215.0 │ USB │ RT 6M   ║"

# Without colours a marked row is underlined, the cursor's field in reverse.
zt_start -s 80x25 -e NO_COLOR=1 PLAN.RMX
zt_wait_text "PLAN.RMX"
zt_press Escape S U
zt_wait_text "[User ch]"
zt_press Down IC
underlined() { zt_capture_escapes | sed -n "${1}p" | grep -q $'\e\\[[0-9;]*4[;m]'; }
underlined "$(row 1)" || zt_fail "the marked row 1 is not underlined: $(zt_capture_escapes | sed -n "$(row 1)p" | cat -v)"
! underlined "$(row 3)" || zt_fail "the unmarked row 3 is underlined"

# F4, on every screen: to the next field marked bad, wrapping round; none says so.
zt_press F4
message "ERROR: No field is marked bad "
zt_press Escape S F
zt_wait_text "[Freq. range]"
zt_press F4
message "ERROR: No field is marked bad "

patch E05C 05000000  # channel 3: a transmit frequency in no transmit range
patch E090 021A2000  # channel 7: a receive frequency that is no packed decimal
printf '%s\r\n' "${LINES[@]}" >"$ZT_WORK/BAD.RMX"
zt_start -s 80x25 BAD.RMX
zt_wait_text "BAD.RMX"
zt_press Escape S U
zt_wait_text "[User ch]"
zt_expect_text "$(row 3)" 20 " 5000.0?"
zt_expect_text "$(row 7)" 10 "Er:data "
zt_press F4
zt_expect_colours "$(row 3)" 20 0 7
zt_press F4
zt_expect_colours "$(row 7)" 10 0 7
zt_expect_colours "$(row 3)" 20 7 0
zt_press F4
zt_expect_colours "$(row 3)" 20 0 7

# A mode whose indication repeats an earlier one shows as "#n?" in the channels' Mode column,
# and F4 goes there too.
mapfile -t LINES < <(tr -d '\r' <"$IMAGE")
patch EF59 555342 # mode 3's indication "USB", as mode 0's
patch E044 03     # channel 2 in mode 3
printf '%s\r\n' "${LINES[@]}" >"$ZT_WORK/MODE.RMX"
zt_start -s 80x25 MODE.RMX
zt_wait_text "MODE.RMX"
zt_press Escape S U
zt_wait_text "[User ch]"
zt_expect_text "$(row 2)" 30 "#3?"
zt_press F4
zt_expect_colours "$(row 2)" 30 0 7

zt_press C-c
zt_wait_exit
zt_pass
