# A clone file holding bad data, loaded from the command line and shown on the real terminal:
# "Er:data" for bytes that are not packed decimal, the "?" mark beside values out of their
# range or not allowed, blanks for empty frequencies, double-line fillers where a row has no
# field, and the replacement indication of a repeated one. The check after loading reports
# these areas and leaves them as they are, so the user sees them marked.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

IMAGE=$(dirname "$0")/../../share/385VS#01.INI

# patch ADDRESS HEX: writes the bytes at a radio address (within one line of 32 bytes).
declare -a LINES
mapfile -t LINES < <(tr -d '\r' <"$IMAGE")
patch() {
  local address=$((16#$1)) hex=$2 i
  i=$(((address - 0xE000) / 32 + 1))
  local line=${LINES[$i]} at=$((6 + 2 * (address % 32)))
  LINES[$i]=${line:0:$at}$hex${line:$((at + ${#hex}))}
}
patch E090 021A2000          # channel 7: receive frequency not packed decimal
patch E0A0 30000000          # channel 8: above the receive range
patch E0B0 FFFFFFFF          # channel 9: no receive frequency, a transmit frequency
patch E0BC 04125000
patch E0C0 05000000          # channel 10: transmit frequency in no transmit range
patch E0CC 05000000
patch E024 03                # channels 0 and 5 in LSB, which may no longer receive
patch E074 03
patch EF71 77
patch EF75 0020              # Max user ch No. 20
patch EF5F 20                # FSK shows " AM" like H3E
patch EF60 414D
patch EECC FFFFFFFF          # "Tx  3rd" without its higher edge
patch EF70 80                # ITU ch use DISABLE
printf '%s\r\n' "${LINES[@]}" >"$ZT_WORK/BAD.RMX"

zt_start -s 80x25 -- BAD
zt_wait_text "[Common]"
zt_expect_text 10 2 "║ Max user ch No. │         20 ║"
zt_expect_text 20 33 "║║ ITU ch use      │  DISABLE   ║"

zt_press Escape s u
zt_wait_text_at 4 2 "╔[User ch]"
zt_expect_text 8 2 "║   0 ║  2182.0 │  2182.0 │ LSB │ DISTRES ║"   # channel 0 is exempt from the mode rule
zt_expect_text 13 2 "║   5 ║ 16420.0?│ 16420.0?│ LSB │ DS 16M  ║"
zt_expect_text 15 2 "║   7 ║ Er:data │         │ USB │         ║"
zt_expect_text 16 2 "║   8 ║ 30000.0?│         │ USB │         ║"
zt_expect_text 17 2 "║   9 ║         │  4125.0 │     │         ║"
zt_expect_text 18 2 "║  10 ║  5000.0 │  5000.0?│ USB │         ║"
zt_press NPage
zt_expect_text 23 2 "║  15 ║"
zt_press Down Down Down Down Down Down
zt_expect_text 23 2 "║  21 ║ ════════│ ════════│ ═══ │ ═══════ ║"
# A field without storage takes no key.
zt_press 4 1 2 5 Enter
zt_expect_text 23 2 "║  21 ║ ════════│ ════════│ ═══ │ ═══════ ║"

zt_press Escape s i
zt_wait_text_at 4 2 "╔[ITUsimp ch]"
zt_expect_text 8 2 "║  4-1 ║ ════════│ ═══ │ ═══════ ║"
zt_expect_text 17 2 "╠══════╬═════════╪═════╪═════════╣"
zt_expect_text 18 2 "║  6-1 ║ ════════│ ═══ │ ═══════ ║"

zt_press Escape s f
zt_wait_text_at 4 2 "╔[Freq. range]"
zt_expect_text 9 37 "║ Tx  2nd ║  4000.000 │  4438.000 ║"
zt_expect_text 10 37 "║ Tx  3rd ║  6200.000?│           ║"
zt_expect_text 11 37 "║ Tx  4th ║           │           ║"
# Rows 2 and 3 of the left table are frames; their fillers continue the double lines.
zt_expect_text 9 2 "╚═════════╩═══════════╧═══════════╝"
zt_expect_text 10 2 "╔═════════╦═══════════╤═══════════╗"

zt_press Escape s m
zt_wait_text_at 4 2 "╔[Mode]"
zt_expect_text 11 2 "║  LSB ║  LSB │ DISABLE │ DISABLE ║"
zt_expect_text 13 2 "║  FSK ║  #5? │ ENABLE  │ ENABLE  ║"

zt_press C-c
zt_wait_exit
zt_expect_exit 0
zt_pass
