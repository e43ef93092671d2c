# The text cursor on a terminal that can change its shape: hidden in the menus and the form
# editor, visible while a line editor waits (an underline in insert mode, a block in overwrite
# mode, Ins toggling), and the terminal's own shape and visibility back after the program.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

OUT=$ZT_TMP/output
# zt_count SEQUENCE: how often the program has sent that byte sequence so far.
zt_count() { LC_ALL=C grep -aoF -- "$1" "$OUT" | wc -l; }
zt_expect_cursor() {
  [ "$(zt_cursor_visible)" = "$1" ] || zt_fail "cursor visible: expected $1, found $(zt_cursor_visible)"
}

BLOCK=$'\e[1 q'
UNDERLINE=$'\e[3 q'

zt_start -s 80x25
zt_tmux pipe-pane -O -t "$ZT_SESSION" "cat >>$(printf '%q' "$OUT")"
zt_wait_text "ZT-5307(FOR TV-H385VS)"
zt_settle
zt_expect_cursor 0
zt_press Escape F
zt_expect_cursor 0

# Save's name field: the cursor after the proposal, in insert mode.
zt_press S
zt_expect_text 3 12 "FILE: NONAME.RMX"
zt_expect_cursor 1
[ "$(zt_tmux display -p -t "$ZT_SESSION" '#{cursor_y},#{cursor_x}')" = "2,27" ] || zt_fail "the cursor is not after NONAME.RMX"
[ "$(zt_count "$UNDERLINE")" -ge 1 ] || zt_fail "no underline cursor in insert mode"
[ "$(zt_count "$BLOCK")" -eq 0 ] || zt_fail "a block cursor in insert mode"

# Ins as the proposal's first key only ends that step; the next Ins toggles overwrite mode.
zt_press IC IC
zt_expect_cursor 1
[ "$(zt_count "$BLOCK")" -eq 1 ] || zt_fail "no block cursor in overwrite mode"
underlines=$(zt_count "$UNDERLINE")
zt_press IC
[ "$(zt_count "$UNDERLINE")" -eq $((underlines + 1)) ] || zt_fail "Ins did not bring the underline back"

# Esc leaves the field: hidden again.
zt_press Escape
zt_expect_cursor 0
zt_expect_text 1 2 "[ ESC ]..Top Menu"

zt_press Escape F Q
zt_expect_exit 0
zt_expect_terminal_restored
zt_expect_cursor 1
[ "$(zt_tmux display -p -t "$ZT_SESSION" '#{alternate_on}')" = 0 ] || zt_fail "still on the alternate screen"
zt_wait_for "the line after the program in the terminal's output" grep -qaF -- "$ZT_ENDED" "$OUT"
tail=$(LC_ALL=C grep -ao $'\e\\[[0-9]* q' "$OUT" | tail -1)
[ "$tail" = $'\e[2 q' ] || [ "$tail" = $'\e[0 q' ] || zt_fail "the cursor's own shape was not restored (last: $(printf '%q' "$tail"))"
zt_pass
