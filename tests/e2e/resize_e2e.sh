# Resizing the terminal, down to 20 x 5 and back, on a screen, in menus and in the port
# choice: the program keeps running, shows only a notice of the terminal's size while it is
# smaller than 80 x 20 (keys other than Ctrl-C do nothing then), is whole again as soon as
# there is room, and uses any larger terminal's size (an 80 x 24 terminal has its message
# line on row 24).
source "$(dirname "$0")/lib.sh"
zt_init "$@"

# A resize: the terminal's own picture comes first (for a smaller one, tmux keeps the rows at
# the cursor), the program's redraw follows, so every check after it waits for a text only
# the redraw can show.
zt_resized() {
  zt_resize "$1" "$2"
  zt_settle
  zt_running || zt_fail "the program ended after the resize to $1 x $2"
}

zt_expect_whole_80x25() {
  zt_expect_text 25 1 "NONAME.RMX"
  zt_expect_text 25 58 "ZT-5307(FOR TV-H385VS)"
  zt_expect_colours 25 58 7 0
}

zt_start -s 80x25
zt_wait_text "ZT-5307(FOR TV-H385VS)"
pid=$(zt_pid)

# zt_expect_only_notice COLUMNS ROWS: the size notice, centred, and nothing else on screen.
zt_expect_only_notice() {
  local text="zt5307 needs at least 80 x 20: this terminal is $1 x $2"
  zt_wait_text "$text"
  zt_expect_text $((($2 - 1) / 2 + 1)) $((($1 - ${#text}) / 2 + 1)) "$text"
  [ "$(zt_capture | grep -c '[^ ]')" = 1 ] || zt_fail "more than the notice on screen"
  [ "$(zt_cursor_visible)" = 0 ] || zt_fail "the cursor shows beside the notice"
}

# On a screen: one column or one row short, only the notice; keys typed meanwhile do nothing;
# the whole screen again at 80 x 25, as it was.
zt_resized 79 25
zt_expect_only_notice 79 25
zt_press Escape Down x
zt_resized 80 19
zt_expect_only_notice 80 19
zt_resized 80 25
zt_wait_text_at 25 58 "ZT-5307(FOR TV-H385VS)"
zt_expect_text 1 2 "[ ESC ]..Top Menu"
! zt_capture | grep -qF "TOP MENU" || zt_fail "a key typed in the small terminal opened the menu"
zt_expect_colours 7 22 0 7
zt_expect_whole_80x25
zt_resized 20 5
zt_wait_text_at 2 3 "zt5307 needs at"
zt_expect_text 3 1 "least 80 x 20: this"
zt_expect_text 4 2 "terminal is 20 x 5"
zt_resized 80 25
zt_wait_text_at 25 58 "ZT-5307(FOR TV-H385VS)"
zt_expect_text 1 2 "[ ESC ]..Top Menu"
zt_expect_whole_80x25
zt_press End
zt_expect_whole_80x25
zt_resized 80 24
zt_wait_text_at 24 58 "ZT-5307(FOR TV-H385VS)"
zt_expect_text 24 1 "NONAME.RMX"
zt_resized 80 25
zt_wait_text_at 25 58 "ZT-5307(FOR TV-H385VS)"

# A larger terminal on a screen: everything at its size at once, the message line on its last
# row; back at 80 x 25 the same.
zt_resized 120 40
zt_wait_text_at 40 1 "NONAME.RMX"
zt_expect_text 40 98 "ZT-5307(FOR TV-H385VS)"
zt_expect_text 1 2 "[ ESC ]..Top Menu"
zt_resized 80 25
zt_wait_text_at 25 58 "ZT-5307(FOR TV-H385VS)"
zt_expect_whole_80x25

# In a pull-down: the notice while small, the pull-down as it was once there is room.
zt_press Escape S
zt_expect_text 2 14 " Screen "
zt_expect_colours 2 14 0 7
zt_expect_text 4 13 " Common "
zt_resized 79 12
zt_expect_only_notice 79 12
zt_press Down
zt_resized 80 25
zt_wait_text_at 25 58 "ZT-5307(FOR TV-H385VS)"
zt_expect_frame 3 12 10 25
zt_expect_text 4 13 " Common     "
zt_expect_colours 4 13 0 7
zt_press Down
zt_expect_text 5 13 " User    ch "
zt_expect_colours 5 13 0 7
zt_expect_text 1 42 "┐"
zt_expect_whole_80x25

# Several sizes one after another in the port choice, then a larger terminal: everything is
# drawn at its size, the message line on its last row.
zt_press Escape C R
zt_expect_frame 5 33 8 43
for size in "20 5" "33 7" "21 6" "79 24" "20 5" "132 43" "25 5"; do
  zt_resized $size
done
zt_resized 100 30
zt_wait_text_at 30 1 "NONAME.RMX"
zt_expect_text 30 78 "ZT-5307(FOR TV-H385VS)"
zt_press Down
zt_expect_text 7 34 " Port #2 "
zt_expect_colours 7 34 0 7
zt_expect_frame 5 33 8 43
zt_expect_text 1 2 "┌TOP MENU"
zt_expect_text 30 1 "NONAME.RMX"

# Back to 80 x 25: the message line returns to row 25.
zt_resized 80 25
zt_wait_text_at 25 58 "ZT-5307(FOR TV-H385VS)"
zt_press Up
zt_expect_whole_80x25
zt_expect_text 6 34 " Port #1 "
zt_expect_colours 6 34 0 7
zt_expect_frame 5 33 8 43

[ "$(zt_pid)" = "$pid" ] || zt_fail "the program was restarted"
zt_press Escape Escape Escape
zt_expect_text 1 2 "[ ESC ]..Top Menu"
zt_press C-c
zt_expect_exit 0
zt_expect_terminal_restored

# Started in a 20 x 5 terminal: the notice, the screen once the terminal is large enough;
# Ctrl-C in a small terminal quits as anywhere.
zt_start -s 20x5
zt_wait_text_at 4 2 "terminal is 20 x 5"
zt_press Escape Right Down
zt_resized 80 25
zt_wait_text_at 25 58 "ZT-5307(FOR TV-H385VS)"
zt_expect_text 1 2 "[ ESC ]..Top Menu"
! zt_capture | grep -qF "TOP MENU" || zt_fail "keys typed in the small terminal opened the menu"
zt_resized 60 30
zt_expect_only_notice 60 30
zt_press C-c
zt_expect_exit 0
zt_expect_terminal_restored
zt_pass
