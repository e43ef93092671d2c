# A round trip through CHIRP, as a technician makes one: export, CHIRP's own generic CSV driver
# loads and saves the file (keeping only the columns it knows), import gives the clone file
# back byte for byte, an R3E channel and a J2B channel included. chirp_csv.py IN OUT runs CHIRP's
# driver on the file (chirp_csv.py beside this script, or the program ZT5307_CHIRP_CSV names);
# the test is skipped (status 77) where CHIRP is not installed.
source "$(dirname "$0")/lib.sh"
zt_init "$@"
export XDG_STATE_HOME=$ZT_TMP/state
source "$(dirname "$0")/batch.sh"

CHIRP_CSV=${ZT5307_CHIRP_CSV:-$(cd "$(dirname "$0")" && pwd)/chirp_csv.py}
if [ ! -x "$CHIRP_CSV" ]; then
  echo "SKIP: no CHIRP driver at $CHIRP_CSV (set ZT5307_CHIRP_CSV)"
  exit 77
fi
SAMPLE=$(cd "$(dirname "$0")" && pwd)/data/radio_memory.rmx
cd "$ZT_WORK" || zt_fail "no work folder"
cp "$SAMPLE" FLEET.RMX

# Every mode once, R3E and J2B among them, a split and a receive-only channel.
cat >modes.csv <<'CSV'
Location,Name,Frequency,Duplex,Offset,Emission
3,SPLIT,4.146000,split,4.417000,J3E
4,AM RX,2.000000,off,0,H3E
5,CW,6.215500,,0,A1A
6,LSB,8.291100,,0,LSB
7,FSK,12.579000,,0,FSK
8,J2B,16.420000,,0,J2B
9,R3E,22.000000,,0,R3E
CSV
run 0 import -o FLEET.RMX FLEET.RMX modes.csv
run 0 export -o fleet.csv FLEET.RMX
grep -qF ',emission=R3E,R3E' fleet.csv || zt_fail "the export does not keep R3E in the Comment: $(cat fleet.csv)"

"$CHIRP_CSV" fleet.csv chirp.csv >chirp.txt 2>chirp.err
status=$?
if [ "$status" = 2 ] && grep -qF "CHIRP cannot be imported" chirp.err; then
  echo "SKIP: $(cat chirp.err)"
  exit 77
fi
[ "$status" = 0 ] || zt_fail "CHIRP did not read the export (status $status): $(cat chirp.err)"
grep -qP '^9\tR3E\t22000000\t\t0\tUSB$' chirp.txt || zt_fail "CHIRP does not see channel 9 as USB: $(cat chirp.txt)"
head -n 1 chirp.csv | grep -qF Emission && zt_fail "CHIRP kept the Emission column; the test proves nothing"

run 0 import -o BACK.RMX FLEET.RMX chirp.csv
cmp -s BACK.RMX FLEET.RMX || zt_fail "the clone file did not come back byte for byte"
# Over the default image's channels too, with every channel the CSV does not name emptied.
run 0 import --replace -o AGAIN.RMX FLEET.RMX chirp.csv
cmp -s AGAIN.RMX FLEET.RMX || zt_fail "--replace did not give the clone file back byte for byte"
zt_pass
