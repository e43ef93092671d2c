# Resizing the terminal, down to 20 x 5 and back, on a screen, in menus and in the port
# choice: the program keeps running, shows the top-left part of its screen while the
# terminal is smaller than 80 x 20, is whole again as soon as there is room, and uses any
# larger terminal's size (an 80 x 24 terminal has its message line on row 24).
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

# On a screen: the corner of the screen at 20 x 5, the whole of it again at 80 x 25.
zt_resized 20 5
zt_wait_text_at 1 1 " [ ESC ]..Top Menu  "
zt_expect_colours 1 2 7 0
zt_press Home
zt_expect_text 1 2 "[ ESC ]..Top Menu"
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

# In a pull-down: the keys go on working in the small terminal.
zt_press Escape S
zt_resized 20 5
zt_wait_text_at 1 2 "┌TOP MENU─────────"
zt_expect_text 2 14 " Scree"
zt_expect_colours 2 14 0 7
zt_expect_text 3 12 "┌────────"
zt_expect_text 4 13 " Common "
zt_expect_colours 4 13 0 7
zt_press Down
zt_expect_text 4 13 " Common "
zt_expect_colours 4 13 7 0
zt_expect_text 5 13 " User   "
zt_expect_colours 5 13 0 7
zt_resized 40 12
zt_wait_text_at 10 12 "└────────────┘"
zt_expect_text 9 13 " Info.      "
zt_resized 80 25
zt_wait_text_at 25 58 "ZT-5307(FOR TV-H385VS)"
zt_expect_frame 3 12 10 25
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

# Started in a 20 x 5 terminal: the corner of an 80 x 20 screen, whole once the terminal is.
zt_start -s 20x5
zt_wait_text_at 1 1 " [ ESC ]..Top Menu  "
zt_press Escape Right Down
zt_expect_text 3 12 "┌────────"
zt_resized 80 25
zt_wait_text_at 25 58 "ZT-5307(FOR TV-H385VS)"
zt_expect_frame 3 12 10 25
zt_expect_text 4 13 " Common     "
zt_press C-c
zt_expect_exit 0
zt_expect_terminal_restored
zt_pass
