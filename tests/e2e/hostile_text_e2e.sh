# Text from outside shown safely: a file name with a control character in the editor's message
# line and file selector, and a CSV field, file and device names with escape sequences in the
# messages of zt5307-batch, whose standard error gets no control byte but the line ends.
source "$(dirname "$0")/lib.sh"
zt_init "$@"
export XDG_STATE_HOME=$ZT_TMP/state
source "$(dirname "$0")/batch.sh"
SAMPLE=$(cd "$(dirname "$0")" && pwd)/data/radio_memory.rmx
cd "$ZT_WORK" || zt_fail "no work folder"

# The editor: a file named with Ctrl-A, given on the command line and loaded, shows as text.
cp "$SAMPLE" "$ZT_WORK/fleet"$'\x01'".rmx"
zt_start -s 80x25 "fleet"$'\x01'".rmx"
zt_wait_text "ZT-5307(FOR TV-H385VS)"
zt_wait_text_at 25 1 'fleet\x01.rmx '
zt_expect_text 25 1 'fleet\x01.rmx '
# The file selector's list shows it with a stand-in, and picks it by its real name.
zt_press Escape F L
zt_expect_text 3 12 "FILE: "
zt_press Enter
zt_expect_text 6 14 "fleet?  .rmx "
zt_press Enter Enter
zt_wait_text_at 25 1 'C:'"$ZT_WORK"'/fleet\x01.rmx'
zt_press Escape F Q

# no_control_bytes FILE: only printable bytes and line feeds.
no_control_bytes() {
  ! LC_ALL=C grep -q "[[:cntrl:]]" <(tr -d '\n' <"$1") || zt_fail "control bytes in $1: $(od -c "$1" | head -5)"
}

# zt5307-batch: a frequency that would clear the terminal.
cp "$SAMPLE" FLEET.RMX
printf 'Location,Frequency,Mode\r\n5,"\033[2J4.1",USB\r\n' >plan.csv
run 1 import FLEET.RMX plan.csv -o OUT.RMX
no_control_bytes err.txt
expect_err "plan.csv:2: Frequency: '\\x1b[2J4.1' is not a frequency in MHz (digits and a full stop, at most 1 Hz fine)"

# File names: the CSV's, a clone file's, an output's.
cp plan.csv $'plan\033]0;title\a.csv'
run 1 import FLEET.RMX $'plan\033]0;title\a.csv' -o OUT.RMX
no_control_bytes err.txt
grep -qF 'plan\x1b]0;title\x07.csv:2: Frequency:' err.txt || zt_fail "the CSV's name is not shown safely: $(cat err.txt)"
run 3 export $'GONE\033[2J.RMX'
no_control_bytes err.txt
expect_err 'zt5307-batch: cannot read GONE\x1b[2J.RMX: No such file or directory (File not found)'
run 3 export FLEET.RMX -o $'missing\033[31m/OUT.CSV'
no_control_bytes err.txt
grep -qF 'cannot write missing\x1b[31m/OUT.CSV' err.txt || zt_fail "the output's name is not shown safely: $(cat err.txt)"
# A device that cannot be opened.
run 3 read --port $'tty\033[2J' -o READ.RMX
no_control_bytes err.txt
grep -qF 'cannot open tty\x1b[2J: ' err.txt || zt_fail "the device's name is not shown safely: $(cat err.txt)"
# A word the command line does not take.
run 2 check --colour$'\033[2J' FLEET.RMX
no_control_bytes err.txt
zt_pass
