# The six screens on a real terminal: the Common screen at start-up, each screen through the
# Screen menu, paging through the user channels, and Print > Current into a file named by
# ZT5307_PRINTER (and into one that cannot be written); ASCII frames without colours.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

printed=$ZT_TMP/printer.txt
zt_start -s 80x25 -e ZT5307_PRINTER="$printed"
zt_wait_text "[Common]"
zt_settle
zt_expect_text 4 2 "╔[Common]═════════╤"
zt_expect_text 7 2 "║ Tx meter        │  RF        ║║ Indication type │  FREQUENCY ║"
zt_expect_text 10 2 "║ Max user ch No. │        160 ║"
zt_expect_colours 7 22 0 7
zt_expect_colours 7 31 0 7
zt_expect_colours 7 32 7 0
zt_expect_colours 8 22 7 0
zt_expect_text 25 1 "NONAME.RMX"

# User ch: PgDn moves to channel 15, the next PgDn scrolls to channel 30 on the same row.
zt_press Escape s u
zt_wait_text_at 4 2 "╔[User ch]"
zt_expect_text 8 2 "║   0 ║  2182.0 │  2182.0 │ USB │ DISTRES ║"
zt_expect_colours 8 10 0 7
zt_press NPage
zt_expect_text 23 2 "║  15 ║"
zt_expect_colours 23 10 0 7
zt_expect_text 8 2 "║   0 ║"
zt_press NPage
zt_expect_text 23 2 "║  30 ║"
zt_expect_text 8 2 "║  15 ║"
zt_expect_colours 23 10 0 7
zt_expect_colours 8 10 7 0

# End and Home (and with Ctrl) reach the last and the first channel in the cursor's column.
zt_press Right End
zt_expect_text 23 2 "║ 160 ║"
zt_expect_text 24 2 "╚═════╩"
zt_expect_colours 23 20 0 7
zt_expect_colours 23 10 7 0
zt_press Home
zt_expect_text 8 2 "║   0 ║  2182.0 │  2182.0 │ USB │ DISTRES ║"
zt_expect_colours 8 20 0 7
zt_press C-End
zt_expect_text 23 2 "║ 160 ║"
zt_expect_colours 23 20 0 7
zt_press C-Home
zt_expect_text 8 2 "║   0 ║"
zt_expect_colours 8 20 0 7
zt_press Left NPage NPage

# ITUsimp ch: the band separator at row 10 of the table.
zt_press Escape s i
zt_wait_text_at 4 2 "╔[ITUsimp ch]"
zt_expect_text 8 2 "║  4-1 ║  4146.0 │ USB │"
zt_expect_text 17 2 "╠══════╬═════════╪═════╪═════════╣"
zt_expect_text 18 2 "║  6-1 ║  6224.0 │ USB │"

zt_press Escape s f
zt_wait_text_at 4 2 "╔[Freq. range]"
zt_expect_text 8 2 "║    Rx   ║    30.000 │ 29999.999 ║║ Tx  1st ║  1605.000 │  3999.999 ║"
zt_expect_colours 8 14 0 7

zt_press Escape s m
zt_wait_text_at 4 2 "╔[Mode]"
zt_expect_text 9 2 "║  R3E ║  R3E │ ENABLE  │ DISABLE ║"

# Coming back to User ch shows the rows and the field it was left on.
zt_press Escape s u
zt_wait_text_at 4 2 "╔[User ch]"
zt_expect_text 23 2 "║  30 ║"
zt_expect_colours 23 10 0 7

zt_press Escape s n
zt_wait_text_at 4 2 "╔[Info.]"
zt_expect_text 6 2 "║ TV-H385VS DEFAULT MEMORY         ║"
zt_expect_colours 6 4 0 7

# Print > Current: the sheet in ASCII with CR LF line ends and one empty line at the end; the
# Print menu stays open.
zt_press Escape p c
zt_expect_text 4 32 " Current "
zt_expect_text 25 1 "NONAME.RMX"
[ -f "$printed" ] || zt_fail "nothing was printed"
expected=$(printf '%s\r\n' "+[Info.]---------------------------+" "|                                  |" \
  "| TV-H385VS DEFAULT MEMORY         |" "+----------------------------------+" "" | od -c)
actual=$(od -c <"$printed")
[ "$actual" = "$expected" ] || zt_fail "printed: $(cat -A "$printed")"
# A second print appends to the file.
zt_press c
[ "$(wc -l <"$printed")" -eq 10 ] || zt_fail "the second print did not append: $(cat -A "$printed")"
zt_press C-c
zt_expect_exit 0

# A printer file that cannot be written: the error in the message line, the menu still open.
zt_start -s 80x25 -e ZT5307_PRINTER="$ZT_TMP/no such folder/printer.txt"
zt_wait_text "[Common]"
zt_press Escape p c
zt_wait_text "ERROR: Device unavailable"
zt_expect_text 25 1 "ERROR: Device unavailable"
zt_expect_text 4 32 " Current "
zt_press Escape Escape
zt_expect_text 25 1 "NONAME.RMX"
zt_expect_text 4 2 "╔[Common]"
zt_press C-c
zt_expect_exit 0
zt_expect_terminal_restored

# Without colours the frames are ASCII and the highlighted field is shown in reverse.
zt_start -s 80x25 -e NO_COLOR=1
zt_wait_text "+[Common]"
zt_settle
zt_expect_text 4 2 "+[Common]---------+------------++-----------------+------------+"
zt_expect_text 7 2 "| Tx meter        |  RF        || Indication type |  FREQUENCY |"
case $(zt_cell 7 22) in *reverse=1*) ;; *) zt_fail "the first field is not highlighted: $(zt_cell 7 22)" ;; esac
case $(zt_cell 8 22) in *reverse=0*) ;; *) zt_fail "the second row is highlighted: $(zt_cell 8 22)" ;; esac
zt_press C-c
zt_expect_exit 0
zt_pass
