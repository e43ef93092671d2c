# zt5307-batch on clone files, as a script uses it: exit statuses, results alone on standard
# output (tab-separated lines, JSON that Python reads, CHIRP's CSV read by Python's csv module),
# writes that leave the old file whole when they fail, and every error naming its file.
source "$(dirname "$0")/lib.sh"
zt_init "$@"
# Backups of reads go to a state folder of the test's own, not the user's.
export XDG_STATE_HOME=$ZT_TMP/state

source "$(dirname "$0")/batch.sh"
command -v python3 >/dev/null || zt_fail "python3 is not installed"
SAMPLE=$(cd "$(dirname "$0")" && pwd)/data/radio_memory.rmx
cd "$ZT_WORK" || zt_fail "no work folder"
cp "$SAMPLE" FLEET.RMX


# A copy of the sample with one byte of the memory changed: patch FILE ADDRESS HEX.
patch() {
  python3 - "$@" <<'PY'
import sys
path, address, value = sys.argv[1], int(sys.argv[2], 16), sys.argv[3]
lines = open(path, newline='').read().split('\r\n')
offset = address - 0xE000
row, column = 1 + offset // 32, 6 + 2 * (offset % 32)
lines[row] = lines[row][:column] + value + lines[row][column + len(value):]
open(path, 'w', newline='').write('\r\n'.join(lines))
PY
}

# --- check: verdicts and exit statuses.
cp FLEET.RMX BAD.RMX
patch BAD.RMX EF5C 555342  # J2B's indication "USB", as J3E's
run 0 check FLEET.RMX
expect_out "FLEET.RMX: legal"
expect_err ""
run 1 check FLEET.RMX BAD.RMX
expect_out "FLEET.RMX: legal
BAD.RMX: illegal data in [MODE]
Mode	J2B	INDICATION	#4?"
printf '21320002\r\n' >OTHER.RMX
run 3 check MISSING.RMX OTHER.RMX FLEET.RMX
expect_out "FLEET.RMX: legal"
expect_err "zt5307-batch: cannot read MISSING.RMX: No such file or directory (File not found)
zt5307-batch: OTHER.RMX is not a clone file of this radio (Illegal format file)"

# --- Usage errors: status 2, the usage on standard error, nothing on standard output.
for words in "" "check" "frobnicate FLEET.RMX" "dump --colour FLEET.RMX" "diff FLEET.RMX" "import FLEET.RMX x.csv" \
  "read"; do
  # shellcheck disable=SC2086
  run 2 $words
  expect_out ""
  grep -q "Usage: " err.txt || zt_fail "zt5307-batch $words: no usage on standard error: $(cat err.txt)"
done
for command in check dump diff export import read write ports; do
  run 0 "$command" --help
  grep -q "Usage: " out.txt || zt_fail "$command --help shows no usage"
done

# --- dump: four tab-separated fields a line; as JSON one document.
run 0 dump FLEET.RMX
awk -F'\t' 'NF != 4 { exit 1 }' out.txt || zt_fail "a dump line without four fields"
grep -qP '^User ch\t2\tCOMMENT\tSHIP 8M$' out.txt || zt_fail "the dump lacks channel 2's comment"
grep -qP '^Freq\. range\tTx 1st\tlower edge\[kHz\]\t 1605\.000 $' out.txt || zt_fail "the dump lacks Tx 1st"
cut -f1-3 out.txt | sort | uniq -d | grep . && zt_fail "a field named twice in the dump"
tsv_lines=$(wc -l <out.txt)
run 0 dump --json BAD.RMX
python3 -m json.tool out.txt >/dev/null || zt_fail "dump --json is not one JSON document"
python3 - "$tsv_lines" <<'PY' || zt_fail "dump --json does not hold what the dump holds"
import json, sys
fields = json.load(open('out.txt'))
assert len(fields) == int(sys.argv[1]), len(fields)
assert all(list(f) == ['screen', 'row', 'column', 'text', 'bad'] for f in fields)
bad = [f for f in fields if f['bad']]
assert bad == [{'screen': 'Mode', 'row': 'J2B', 'column': 'INDICATION', 'text': '#4?', 'bad': True}], bad
PY

# --- diff: status 1 with differences, 0 without; --bytes names the bytes no field shows.
run 0 diff FLEET.RMX FLEET.RMX
expect_out ""
cp FLEET.RMX OTHER.RMX
patch OTHER.RMX EF90 5A
run 0 diff FLEET.RMX OTHER.RMX
run 1 diff --bytes FLEET.RMX OTHER.RMX
expect_out "bytes	EF90	00	5A"
run 1 diff --json --bytes FLEET.RMX BAD.RMX
python3 -m json.tool out.txt >/dev/null || zt_fail "diff --json is not one JSON document"

# --- export: CHIRP's generic CSV, read here as CHIRP reads it.
run 0 export FLEET.RMX
python3 <<'PY' || zt_fail "the export does not read as CHIRP's CSV"
import csv
raw = open('out.txt', newline='').read()
assert raw.endswith('\r\n') and '\n' not in raw.replace('\r\n', ''), 'lines must end in CR LF'
rows = list(csv.DictReader(open('out.txt', newline='')))
got = [(int(r['Location']), r['Name'], round(float(r['Frequency']) * 1e6), r['Duplex'], r['Mode']) for r in rows]
assert got == [(0, 'DISTRES', 2182000, '', 'USB'), (1, 'DS 4M', 4125000, '', 'USB'), (2, 'SHIP 8M', 8291000, '', 'USB')], got
assert all(r['Emission'] == 'J3E' and r['Offset'] == '0.000000' and r['rToneFreq'] == '88.5' for r in rows)
PY
run 0 export -o fleet.csv FLEET.RMX
expect_out ""
run 0 import -o BACK.RMX FLEET.RMX fleet.csv
cmp -s BACK.RMX FLEET.RMX || zt_fail "export then import did not give back the same clone file"
run 3 export -o no/such/folder/x.csv FLEET.RMX
expect_err "zt5307-batch: cannot write no/such/folder/x.csv: No such file or directory (Path not found)"

# --- import: a refused value writes nothing and names line, column and reason; no file is
# left behind.
printf 'Location,Name,Frequency,Duplex,Offset,Mode\r\n5,OK,4.125000,,0.000000,USB\r\n6,X,4.125000,,0.000000,FM\r\n' >plan.csv
cp FLEET.RMX KEPT.RMX
run 1 import -o KEPT.RMX FLEET.RMX plan.csv
expect_err "plan.csv:3: Mode: 'FM' is no mode of this radio (USB, LSB, AM, CW, FSK, RTTY, DIG)"
cmp -s KEPT.RMX FLEET.RMX || zt_fail "a refused import changed OUT"
ls -A | grep -q '^\.' && zt_fail "a temporary file was left: $(ls -A)"
sed -i '3d' plan.csv
run 0 import -o KEPT.RMX KEPT.RMX plan.csv
run 1 diff FLEET.RMX KEPT.RMX
grep -qP '^User ch\t5\tCOMMENT\t       \tOK     $' out.txt || zt_fail "the imported channel is not in OUT: $(cat out.txt)"
run 3 import -o KEPT.RMX FLEET.RMX missing.csv
expect_err "zt5307-batch: cannot read missing.csv: No such file or directory (File not found)"

# Nothing but results on standard output: no escape sequences, no carriage returns of a bar.
run 0 dump FLEET.RMX
LC_ALL=C grep -q $'[\x1b\r]' out.txt && zt_fail "control characters on standard output"
zt_pass
