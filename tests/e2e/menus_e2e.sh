# Every menu on a real terminal: the TOP MENU bar, the four pull-downs and the port choice at
# their places, their items and hot-key letters in their colours, the walks along the bar and
# through the pull-downs with arrows, Ctrl letters and hot keys, help on F1, and the Esc paths
# back to the form editor.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

# zt_expect_item ROW COLUMN LABEL HOTKEY_OFFSET current|other: the label, and its colours: the
# current item 0 on 7 with its hot-key letter 15 on 7, the others 7 on 0 with it 15 on 0.
zt_expect_item() {
  local row=$1 column=$2 label=$3 offset=$4 kind=$5 hot=$(($2 + $4))
  zt_expect_text "$row" "$column" "$label"
  if [ "$kind" = current ]; then
    zt_expect_colours "$row" "$column" 0 7
    zt_expect_colours "$row" "$hot" 15 7
    zt_expect_colours "$row" $((column + ${#label} - 1)) 0 7
  else
    zt_expect_colours "$row" "$column" 7 0
    zt_expect_colours "$row" "$hot" 15 0
    zt_expect_colours "$row" $((column + ${#label} - 1)) 7 0
  fi
}

# zt_expect_bar CURRENT [open]: the TOP MENU with item CURRENT (1 to 4) highlighted; with
# open, a pull-down covers part of its bottom edge.
zt_expect_bar() {
  local labels=(" File  " " Screen " " Clone " " Print ") columns=(4 14 24 34) i kind
  if [ "${2:-}" = open ]; then
    zt_expect_text 1 2 "┌TOP MENU───────────────────────────────┐"
    zt_expect_text 2 2 "│"
    zt_expect_text 2 42 "│"
    zt_expect_text 3 42 "┘"
  else
    zt_expect_frame 1 2 3 42 "TOP MENU"
  fi
  zt_expect_colours 1 3 7 0
  for i in 0 1 2 3; do
    kind=other
    [ $((i + 1)) -eq "$1" ] && kind=current
    zt_expect_item 2 "${columns[$i]}" "${labels[$i]}" 1 "$kind"
  done
}

# zt_expect_pulldown NAME CURRENT: a pull-down at its place with item CURRENT highlighted
# (0: none).
zt_expect_pulldown() {
  local name=$1 current=$2 top left bottom right column offsets labels i kind
  case $name in
    File) top=3 left=2 bottom=9 right=11 column=3
      labels=(" Load   " " Save   " " Compare" " Dos    " " Quit   ") offsets=(1 1 1 1 1) ;;
    Screen) top=3 left=12 bottom=10 right=25 column=13
      labels=(" Common     " " User    ch " " ITUsimp ch " " Freq. range" " Mode       " " Info.      ")
      offsets=(1 1 1 1 1 2) ;;
    Clone) top=3 left=21 bottom=8 right=33 column=22
      labels=(" PC -> TR  " " PC <- TR  " " RS-232C   " " Compare   ") offsets=(1 7 1 3) ;;
    Print) top=3 left=31 bottom=5 right=41 column=32 labels=(" Current ") offsets=(1) ;;
    Port) top=5 left=33 bottom=8 right=43 column=34 labels=(" Port #1 " " Port #2 ") offsets=(7 7) ;;
  esac
  zt_expect_frame $top $left $bottom $right
  for i in "${!labels[@]}"; do
    kind=other
    [ $((i + 1)) -eq "$current" ] && kind=current
    zt_expect_item $((top + 1 + i)) $column "${labels[$i]}" "${offsets[$i]}" "$kind"
  done
}

# zt_expect_gone ROW COLUMN TEXT: that text no longer stands there (a menu has closed).
zt_expect_gone() {
  [ "$(zt_text_at "$1" "$2" "${#3}")" != "$3" ] || zt_fail "row $1 column $2: '$3' is still there"
}

# The form editor's hint, and no menu on screen.
zt_expect_editor() {
  zt_expect_text 1 2 "[ ESC ]..Top Menu"
  zt_expect_colours 1 2 7 0
  zt_capture | sed -n 2,3p | grep -qF "File" && zt_fail "a menu is still on screen"
  zt_expect_text 25 1 "NONAME.RMX"
}

zt_start -s 80x25
zt_wait_text "ZT-5307(FOR TV-H385VS)"
zt_settle
zt_expect_editor

# Esc opens the TOP MENU on File; Left and Right move along the bar with wrap-around.
zt_press Escape
zt_expect_bar 1
zt_press Left
zt_expect_bar 4
zt_press Right
zt_expect_bar 1
zt_press Right Right
zt_expect_bar 3
zt_press Right Right
zt_expect_bar 1

# Enter opens File with no item highlighted; Down highlights Load, Up removes the highlight
# again, and Enter then closes the pull-down.
zt_press Enter
zt_expect_bar 1 open
zt_expect_pulldown File 0
zt_press Down
zt_expect_pulldown File 1
zt_press Down Down Down Down
zt_expect_pulldown File 5
zt_press Up Up Up Up Up
zt_expect_pulldown File 0
zt_press Enter
zt_expect_bar 1
zt_expect_gone 4 3 " Load  "

# Right in a pull-down closes it and opens the next one; Left on File goes to Print.
zt_press Down Right
zt_expect_bar 2 open
zt_expect_pulldown Screen 1
zt_press Down Down Down Down Down Down
zt_expect_pulldown Screen 6
zt_press Right
zt_expect_bar 3 open
zt_expect_pulldown Clone 0
zt_expect_gone 4 13 " Common"
zt_press Right
zt_expect_bar 4 open
zt_expect_pulldown Print 0
zt_press Right
zt_expect_bar 1 open
zt_expect_pulldown File 0
zt_press Left
zt_expect_bar 4 open
zt_expect_pulldown Print 0
zt_expect_gone 4 3 " Load  "

# Esc closes the pull-down, then the TOP MENU: back in the editor of the same screen.
zt_press Escape
zt_expect_bar 4
zt_expect_gone 4 32 " Current "
zt_press Escape
zt_expect_editor

# Hot keys in either case; the port choice opens over the Clone pull-down on port 1.
zt_press Escape c
zt_expect_bar 3 open
zt_expect_pulldown Clone 0
zt_press r
zt_expect_pulldown Port 1
zt_expect_text 5 22 " PC <- TR  "

# Up and Down toggle the port; leaving with Esc keeps port 2, and the choice reopens on it.
zt_press Down
zt_expect_pulldown Port 2
zt_press Up
zt_expect_pulldown Port 1
zt_press Down Escape
zt_expect_pulldown Clone 3
zt_expect_gone 6 34 " Port #1 "
zt_press R
zt_expect_pulldown Port 2
zt_press 1
zt_expect_pulldown Clone 3
zt_press Enter
zt_expect_pulldown Port 1
zt_press Escape

# Ctrl letters move like the arrows: Ctrl-D/Ctrl-F right, Ctrl-S/Ctrl-B left, Ctrl-X/Ctrl-N
# down, Ctrl-E/Ctrl-P up.
zt_press C-d
zt_expect_bar 4 open
zt_expect_pulldown Print 0
zt_press C-s
zt_expect_bar 3 open
zt_expect_pulldown Clone 3
zt_press C-p C-p
zt_expect_pulldown Clone 1
zt_press C-e
zt_expect_pulldown Clone 0
zt_press C-x C-n
zt_expect_pulldown Clone 2
zt_press C-f
zt_expect_pulldown Print 0
zt_press C-b
zt_expect_pulldown Clone 2

# F1 opens the help of the highlighted item; the key that closes it does nothing else.
zt_press Escape F1
zt_wait_text "Clone: read the radio's memory"
zt_press z
zt_expect_bar 3
zt_press Escape
zt_expect_editor

# A screen chosen in the Screen pull-down: every menu closes.
zt_press Escape s i
zt_expect_text 1 2 "[ ESC ]..Top Menu"
zt_capture | sed -n 2,3p | grep -qF "Screen" && zt_fail "the menus did not close"
zt_press Escape
zt_expect_bar 2
zt_press Enter
zt_expect_pulldown Screen 3
zt_press c
zt_expect_editor

# File > Quit by its hot keys ends the program with the terminal as it was.
zt_press Escape f q
zt_expect_exit 0
zt_expect_terminal_restored
zt_pass
