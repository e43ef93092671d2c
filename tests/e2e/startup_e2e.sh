# Start-up on a real terminal: the status line with the file name and the product title,
# and Ctrl-C ending the program with the terminal as it was.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

zt_start -s 80x25
zt_wait_text "ZT-5307(FOR TV-H385VS)"
zt_expect_text 25 1 "NONAME.RMX"
zt_expect_text 25 58 "ZT-5307(FOR TV-H385VS)"
zt_expect_colours 25 1 7 0
zt_expect_colours 25 58 7 0

zt_press C-c
zt_expect_exit 0
zt_expect_terminal_restored
zt_pass
