# A clone file that ends before its last block: the editor loads it and says how many blocks it
# held, in the error colours until the next key; zt5307-batch check names it and ends with 1;
# write sends nothing of it, nor of an empty file, to the simulated radio.
source "$(dirname "$0")/lib.sh"
zt_init "$@"
export XDG_STATE_HOME=$ZT_TMP/state

source "$(dirname "$0")/batch.sh"
source "$(dirname "$0")/radiosim.sh"
MEMORY=$(cd "$(dirname "$0")" && pwd)/data/radio_memory.rmx
cd "$ZT_WORK" || zt_fail "no work folder"

# The header and 39 data lines: the file as it was cut after line 40.
head -n 40 "$MEMORY" >CUT.RMX
: >EMPTY.RMX
NOTICE="ERROR: Only 39 of 126 blocks: the rest is unchanged"

# --- The editor: File > Load of the cut file.
zt_start
zt_wait_text "NONAME.RMX"
zt_press Escape F L
zt_expect_text 3 12 "FILE: "
zt_press Enter
zt_wait_text "CUT     .RMX "
zt_press Enter
picked="C:$ZT_WORK/CUT.RMX"
zt_expect_text 3 18 "${picked: -36}"
zt_press Enter
zt_wait_text_at 25 1 "$NOTICE"
zt_expect_colours 25 1 0 15
zt_expect_colours 25 30 0 15
# The loaded blocks are there: the radio's user channel 2, which the default image does not have.
zt_press Escape s u
zt_wait_text_at 10 2 "║   2 ║  8291.0 │  8291.0 │ USB │ SHIP 8M ║"
zt_capture | grep -qF "$NOTICE" && zt_fail "the notice stayed after the next key"
zt_expect_colours 25 1 7 0
zt_press C-c
zt_expect_exit 0

# --- The same file named on the command line, and an empty one: the notice at start-up.
zt_start CUT.RMX
zt_wait_text_at 25 1 "$NOTICE"
zt_expect_colours 25 1 0 15
zt_press Down
zt_wait_gone "$NOTICE"
zt_press C-c
zt_expect_exit 0
zt_start EMPTY.RMX
zt_wait_text_at 25 1 "ERROR: Only 0 of 126 blocks: the rest is unchanged"
zt_press C-c
zt_expect_exit 0

# --- zt5307-batch check and dump.
cp "$MEMORY" FULL.RMX
run 1 check FULL.RMX CUT.RMX EMPTY.RMX
expect_out "FULL.RMX: legal
CUT.RMX: only 39 of 126 blocks
EMPTY.RMX: only 0 of 126 blocks"
expect_err ""
run 1 dump CUT.RMX
expect_out ""
expect_err "zt5307-batch: CUT.RMX: only 39 of 126 blocks"

# --- export, diff and import take nothing of the default image for a short file's.
run 1 export CUT.RMX
expect_out ""
expect_err "zt5307-batch: CUT.RMX: only 39 of 126 blocks"
run 1 diff FULL.RMX EMPTY.RMX
expect_out ""
expect_err "zt5307-batch: EMPTY.RMX: only 0 of 126 blocks"
printf 'Location,Frequency\n5,4.146000\n' >plan.csv
run 1 import -o OUT.RMX CUT.RMX plan.csv
expect_err "zt5307-batch: CUT.RMX: only 39 of 126 blocks; nothing was written"
[ -e OUT.RMX ] && zt_fail "import wrote OUT.RMX from a short file"

# --- write: nothing reaches the radio, whose memory stays as it was.
cp "$MEMORY" radio.rmx
sim radio radio.rmx
for file in CUT.RMX EMPTY.RMX; do
  run 1 write --port "$(device radio)" "$file"
  blocks=39
  [ "$file" = EMPTY.RMX ] && blocks=0
  expect_err "zt5307-batch: $file: only $blocks of 126 blocks; nothing was sent"
done
grep -q request "$ZT_TMP/radio.log" && zt_fail "a short file reached the radio: $(cat "$ZT_TMP/radio.log")"
cmp -s radio.rmx "$MEMORY" || zt_fail "the radio's memory changed"
zt_pass
