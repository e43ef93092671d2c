# zt5307-batch and the signals that end a program: a hang-up or SIGTERM during a write waits
# until the radio holds the whole memory, then ends the program by that signal; during a read
# it stops the read at once, and neither the output file nor a backup is written.
source "$(dirname "$0")/lib.sh"
zt_init "$@"
export XDG_STATE_HOME=$ZT_TMP/state

source "$(dirname "$0")/batch.sh"
source "$(dirname "$0")/radiosim.sh"
MEMORY=$(cd "$(dirname "$0")" && pwd)/data/radio_memory.rmx
DEFAULT_IMAGE=$(cd "$ZT_BUILD" && pwd)/tools/radiosim/385VS#01.INI
cd "$ZT_WORK" || zt_fail "no work folder"

# bytes_read PID: what the process has read so far, its files and lines together; taken_beyond
# PID COUNT: whether that is more than COUNT.
bytes_read() { awk '/^rchar:/ { print $2 }' "/proc/$1/io"; }
taken_beyond() { [ "$(bytes_read "$1")" -gt "$2" ]; }

# --- A write at the line's speed, signalled half-way: the write goes on to its end.
# signal | exit status
while IFS='|' read -r signal status; do
  cp "$MEMORY" radio.rmx
  cp "$DEFAULT_IMAGE" FLEET.RMX
  cmp -s radio.rmx FLEET.RMX && zt_fail "the radio already holds what is written"
  sim "paced$signal" --paced radio.rmx
  "$BATCH" write --port "$(device "paced$signal")" FLEET.RMX >out.txt 2>err.txt &
  writer=$!
  wait_log "paced$signal" "write request"
  sleep 2  # some 20 of the 126 blocks
  kill -s "$signal" $writer
  wait $writer
  got=$?
  [ "$got" = "$status" ] || zt_fail "a write signalled with $signal ended with $got, expected $status: $(cat err.txt)"
  grep -qF "write stored: 126 blocks" "$ZT_TMP/paced$signal.log" ||
    zt_fail "$signal cut the write: $(cat "$ZT_TMP/paced$signal.log")"
  wait_log "paced$signal" "memory saved"
  cmp -s radio.rmx FLEET.RMX || zt_fail "after $signal the radio does not hold the whole memory written"
done <<'CASES'
HUP|129
TERM|143
USR1|138
CASES

# --- A read at the line's speed, signalled: it stops at once; nothing is written.
# signal | exit status
while IFS='|' read -r signal status; do
  sim "slow$signal" --paced "$MEMORY"
  printf 'old contents' >OUT.RMX
  "$BATCH" read --port "$(device "slow$signal")" -o OUT.RMX >out.txt 2>err.txt &
  reader=$!
  wait_log "slow$signal" "read request"
  # The first frames have reached the reader (it reads nothing but the line now): the read is under way.
  zt_wait_for "the first frames of the read" taken_beyond $reader $(($(bytes_read $reader) + 200))
  kill -s "$signal" $reader
  # A whole read takes some 20 s; a stopped one ends within moments.
  for _ in $(seq 100); do kill -0 $reader 2>/dev/null || break; sleep 0.03; done
  kill -0 $reader 2>/dev/null && zt_fail "the read went on after $signal"
  wait $reader
  got=$?
  [ "$got" = "$status" ] || zt_fail "a read signalled with $signal ended with $got, expected $status: $(cat err.txt)"
  [ "$(cat OUT.RMX)" = "old contents" ] || zt_fail "$signal: OUT.RMX was changed by a stopped read"
  [ ! -e "$XDG_STATE_HOME/zt5307/backups" ] || zt_fail "$signal: a stopped read left a backup"
  [ -z "$(find . -name '.*' ! -name .)" ] || zt_fail "$signal: temporary files left: $(ls -A)"
done <<'CASES'
HUP|129
TERM|143
CASES
zt_pass
