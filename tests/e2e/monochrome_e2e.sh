# A display without colours, asked for with NO_COLOR or given by a terminal type without
# colours: menus framed with "+", "-" and "|", the current item in inverse video with its
# hot-key letter plain, the other hot-key letters bright, and an error shown in inverse video.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

# zt_expect_look ROW COLUMN ATTRIBUTE...: the cell shows these (bold=1, reverse=0, fg=d ...).
zt_expect_look() {
  local row=$1 column=$2 actual want
  shift 2
  actual=$(zt_cell "$row" "$column")
  for want in "$@"; do
    case " $actual " in *" $want "*) ;; *) zt_fail "row $row column $column: expected $want, found $actual" ;; esac
  done
}

zt_expect_monochrome_menus() {
  zt_press Escape
  zt_expect_frame 1 2 3 42 "TOP MENU" ascii
  zt_expect_text 2 4 " File      Screen    Clone     Print "
  zt_expect_look 2 4 reverse=1 fg=d bg=d
  zt_expect_look 2 5 reverse=0 bold=0 fg=d bg=d
  zt_expect_look 2 6 reverse=1
  zt_expect_look 2 14 reverse=0 bold=0
  zt_expect_look 2 15 reverse=0 bold=1
  zt_expect_look 1 3 reverse=0 bold=0

  zt_press Down
  zt_expect_frame 3 2 9 11 "" ascii
  zt_expect_text 4 3 " Load  "
  zt_expect_look 4 3 reverse=0
  zt_expect_look 4 4 bold=1 reverse=0
  zt_press Down
  zt_expect_look 4 3 reverse=1
  zt_expect_look 4 4 reverse=0 bold=0

  zt_press Right
  zt_expect_frame 3 12 10 25 "" ascii
  zt_press Right r
  zt_expect_frame 5 33 8 43 "" ascii
  zt_expect_text 6 34 " Port #1 "
  zt_expect_look 6 34 reverse=1
  zt_expect_look 6 41 reverse=0 bold=0
  zt_expect_look 7 41 bold=1
  zt_press Escape
  zt_expect_frame 3 21 8 33 "" ascii
  zt_press Escape Escape
  zt_expect_text 1 2 "[ ESC ]..Top Menu"
}

# NO_COLOR on a colour terminal.
zt_start -s 80x25 -e NO_COLOR=1 -e ZT5307_COM1=$ZT_TMP/no-such-port
zt_wait_text "ZT-5307(FOR TV-H385VS)"
zt_expect_look 25 1 reverse=0 fg=d bg=d
zt_expect_monochrome_menus

# An error: inverse video (background 7, not 15) until the next key.
zt_press Escape C T
zt_wait_text_at 25 1 "ERROR: "
zt_expect_look 25 1 reverse=1
zt_expect_look 25 58 reverse=0
zt_expect_text 25 58 "ZT-5307(FOR TV-H385VS)"
zt_press Escape
zt_expect_text 25 1 "NONAME.RMX "
zt_expect_look 25 1 reverse=0
zt_press Escape
zt_press C-c
zt_expect_exit 0
zt_expect_terminal_restored

# A terminal type without colours.
zt_start -s 80x25 -t xterm-mono
zt_wait_text "ZT-5307(FOR TV-H385VS)"
zt_expect_monochrome_menus
zt_press Escape f q
zt_expect_exit 0
zt_expect_terminal_restored
zt_pass
