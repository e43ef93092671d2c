# The distress-and-safety check and the fleet commands as a technician uses them: check
# --marine on a plan with a fault and on the default image, the same in the editor by F1 on
# the channel, check --json read by Python, plan rows imported, set on three files.
source "$(dirname "$0")/lib.sh"
zt_init "$@"
export XDG_STATE_HOME=$ZT_TMP/state

source "$(dirname "$0")/batch.sh"
command -v python3 >/dev/null || zt_fail "python3 is not installed"
SAMPLE=$(cd "$(dirname "$0")" && pwd)/data/radio_memory.rmx
DEFAULT=$(cd "$(dirname "$BATCH")" && pwd)/385VS#01.INI
cd "$ZT_WORK" || zt_fail "no work folder"
cp "$SAMPLE" FLEET.RMX

# --- check --marine: a voice channel on 8414.5 kHz, DSC's distress frequency, is a fault.
printf 'Location,Name,Frequency,Emission\r\n3,DSC 8M,8.414500,J3E\r\n' >dsc.csv
run 0 import -o SHIP.RMX FLEET.RMX dsc.csv
run 0 check SHIP.RMX
expect_out "SHIP.RMX: legal"
run 1 check --marine SHIP.RMX FLEET.RMX
expect_out "SHIP.RMX: legal
SHIP.RMX: fault: channel 3, 8414.5 kHz: J3E transmits on 8414.5 kHz, a DSC distress and safety frequency: DSC is not voice
FLEET.RMX: legal"
run 0 check --marine "$DEFAULT"
expect_out "$DEFAULT: legal"

# --- The editor: F1 on channel 3 names the finding; on channel 2 there is none.
zt_start -s 80x25 -- SHIP.RMX
zt_wait_text "[Common]"
zt_press Escape S U
zt_wait_text "[User ch]"
zt_press Down Down Down
zt_press F1
zt_wait_text " Help "
for part in "Distress and safety fault: channel 3, 8414.5 kHz: J3E transmits on" "DSC is not voice."; do
  zt_capture | grep -qF "$part" || zt_fail "F1 on channel 3 does not show '$part'"
done
zt_press x
zt_wait_gone " Help "
zt_press Up
zt_press F1
zt_wait_text " Help "
zt_capture | grep -qF "Distress and safety" && zt_fail "F1 on channel 2 names a finding it does not have"
zt_press x
zt_wait_gone " Help "
zt_send C-c
zt_wait_exit

# --- check --json: one document a script reads, status 1 for the fault.
run 1 check --marine --json FLEET.RMX SHIP.RMX
python3 - <<'PY' || zt_fail "check --json is not the document expected: $(cat out.txt)"
import json
files = json.load(open('out.txt'))['files']
assert [f['name'] for f in files] == ['FLEET.RMX', 'SHIP.RMX'], files
assert all(f['verdict'] == 'legal' and f['bad_fields'] == [] for f in files), files
assert files[0]['marine'] == [], files[0]
finding = files[1]['marine'][0]
assert finding['severity'] == 'fault' and finding['channel'] == 3 and finding['frequency_khz'] == 8414.5, finding
PY
run 0 dump --json FLEET.RMX SHIP.RMX
python3 -c "import json; d = json.load(open('out.txt')); assert len(d['files']) == 2 and d['files'][1]['fields']" ||
  zt_fail "dump --json of two files is not one document"

# --- plan: ITU duplex channels 401 to 410 go into channels 20 to 29 through import.
run 0 plan itu-duplex 4 --from 401 --to 410 --at 20
head -n 2 out.txt | tail -n 1 | grep -qxF $'20,ITU 401,4.357000,split,4.065000,,88.5,88.5,023,NN,USB,5.00,,,J3E\r' ||
  zt_fail "plan's first row: $(head -n 2 out.txt)"
cp out.txt duplex.csv
run 0 import -o PLANNED.RMX FLEET.RMX duplex.csv
run 0 dump PLANNED.RMX
grep -qP '^User ch\t29\tTx FREQ\. \[kHz\]\t 4092\.0 $' out.txt || zt_fail "channel 29 is not ITU 410: $(grep 'User ch.29' out.txt)"

# --- set: three files, one refused (its scan selector cannot be PROGRAM without a frequency program).
cp FLEET.RMX A.RMX
cp FLEET.RMX C.RMX
run 0 set "Freq.program=INHIBIT" --expert FLEET.RMX
cp FLEET.RMX B.RMX
cp B.RMX B.before
run 0 set --dry-run "Busy timer[sec]=9" "Scan type=CH RESUME" A.RMX
expect_out "A.RMX: Busy timer[sec]: 5 -> 9
A.RMX: Scan type: CHANNEL -> CH RESUME"
run 1 set "Scan type=PROGRAM" "Busy timer[sec]=9" A.RMX B.RMX C.RMX
cmp -s B.RMX B.before || zt_fail "the refused file was written"
grep -qF "B.RMX: Scan type: 'PROGRAM' is none of the options: OFF CHANNEL CH RESUME" err.txt || zt_fail "$(cat err.txt)"
for file in A.RMX C.RMX; do
  run 0 dump "$file"
  grep -qP '^Common\tScan type\tvalue\t PROGRAM  $' out.txt || zt_fail "$file: scan type not set"
  grep -qP '^Common\tBusy timer\[sec\]\tvalue\t +9$' out.txt || zt_fail "$file: busy timer not set"
done
[ "$(find "$XDG_STATE_HOME" -name 'A-*.RMX' | wc -l)" = 1 ] || zt_fail "A.RMX's previous version was not kept"

zt_pass
