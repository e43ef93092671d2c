# zt5307-batch with the simulated radio: a read and a write, the radio's faults, a port that
# cannot be opened, Ctrl-C during a read (it stops) and during a write (refused until the write
# has ended), the progress bar on a terminal and nowhere else, and the list of ports.
source "$(dirname "$0")/lib.sh"
zt_init "$@"
# Backups of reads go to a state folder of the test's own, not the user's.
export XDG_STATE_HOME=$ZT_TMP/state

source "$(dirname "$0")/batch.sh"
source "$(dirname "$0")/radiosim.sh"
MEMORY=$(cd "$(dirname "$0")" && pwd)/data/radio_memory.rmx
cd "$ZT_WORK" || zt_fail "no work folder"

# bytes_read PID: what the process has read so far, its files and lines together; taken_beyond
# PID COUNT: whether that is more than COUNT.
bytes_read() { awk '/^rchar:/ { print $2 }' "/proc/$1/io"; }
taken_beyond() { [ "$(bytes_read "$1")" -gt "$2" ]; }
unchanged() { [ "$(cat OUT.RMX)" = "old contents" ] || zt_fail "OUT.RMX was changed by a failed read"; }

# --- A read into OUT; then the same memory written to a second radio on port 2.
cp "$MEMORY" first.rmx
sim first first.rmx
sim second second.rmx
run 0 read --port "$(device first)" -o READ.RMX
cmp -s READ.RMX "$MEMORY" || zt_fail "the file read is not the radio's memory"
backups=("$XDG_STATE_HOME"/zt5307/backups/radio-*.RMX)
[ ${#backups[@]} -eq 1 ] && cmp -s "${backups[0]}" "$MEMORY" || zt_fail "the read was not kept as a backup"
[ ! -s out.txt ] && [ ! -s err.txt ] || zt_fail "a read without a terminal printed: $(cat out.txt err.txt)"
ZT5307_COM2=$(device second) run 0 write --port 2 READ.RMX
wait_log second "memory saved"
cmp -s second.rmx "$MEMORY" || zt_fail "the second radio does not hold the file written"

# --- write --verify reads the radio back: status 0 when it holds the file, else 1 with what
# differs, as diff prints it; the read back is kept as every read is.
cp "$MEMORY" verified.rmx
sim verified verified.rmx
run 0 write --verify --port "$(device verified)" READ.RMX
[ ! -s out.txt ] && [ ! -s err.txt ] || zt_fail "a verified write printed: $(cat out.txt err.txt)"
wait_log verified "read answered"
backups=("$XDG_STATE_HOME"/zt5307/backups/radio-*.RMX)
[ ${#backups[@]} -eq 2 ] || zt_fail "the read of the verification was not kept: ${backups[*]}"
cp "$MEMORY" altered.rmx
sim altered --alter-stored E032 altered.rmx
run 1 write --verify --port "$(device altered)" READ.RMX
expect_out "$(printf 'User ch\t1\tRx FREQ. [kHz]\t 4125.0 \t 4125.1 ')"
expect_err "zt5307-batch: the radio on $(device altered) does not hold what was written from READ.RMX"
# A byte no field shows is named by its address.
sim unshown --alter-stored EF90 altered.rmx
run 1 write --verify --port "$(device unshown)" READ.RMX
expect_out "$(printf 'bytes\tEF90\t00\t01')"

# An illegal image is not sent: the radio never hears a request.
python3 - <<'PY'
lines = open('READ.RMX', newline='').read().split('\r\n')
offset = 0xEF5C - 0xE000
row, column = 1 + offset // 32, 6 + 2 * (offset % 32)
lines[row] = lines[row][:column] + '555342' + lines[row][column + 6:]
open('BAD.RMX', 'w', newline='').write('\r\n'.join(lines))
PY
requests=$(grep -c 'request' "$ZT_TMP/second.log")
run 1 write --port "$(device second)" BAD.RMX
expect_err "zt5307-batch: BAD.RMX: illegal data in [MODE]; nothing was sent"
[ "$(grep -c 'request' "$ZT_TMP/second.log")" = "$requests" ] || zt_fail "an illegal image reached the radio"

# --- Faults: the read fails, OUT stays as it was, the message names the device.
n=0
for fault in "--bad-checksum 60" "--no-end-frame" "--silent" "--silent-after 100" "--noise 50"; do
  n=$((n + 1))
  # shellcheck disable=SC2086
  sim faulty$n $fault first.rmx
  printf 'old contents' >OUT.RMX
  if [ "$fault" = "--noise 50" ]; then
    run 0 read --port "$(device faulty$n)" -o OUT.RMX  # noise before a frame goes with it
    cmp -s OUT.RMX "$MEMORY" || zt_fail "a read with noise on the line did not give the memory"
  elif [ "$fault" = "--silent" ]; then
    # Not one frame: the likely causes, in one line.
    run 1 read --port "$(device faulty$n)" -o OUT.RMX
    expect_err "zt5307-batch: read from $(device faulty$n) failed: no answer (CLONE error): the radio may not be in \
clone mode, the cable may be loose or unplugged, or $(device faulty$n) is not the radio's port"
    unchanged
  else
    run 1 read --port "$(device faulty$n)" -o OUT.RMX
    expect_err "zt5307-batch: read from $(device faulty$n) failed: CLONE error"
    unchanged
  fi
  kill "${SIM_PIDS[-1]}"
done
sim echo --bad-echo 30 first.rmx
run 1 write --port "$(device echo)" READ.RMX
expect_err "zt5307-batch: write to $(device echo) failed: CLONE error"

printf 'old contents' >OUT.RMX
run 3 read --port "$ZT_TMP/no-such-device" -o OUT.RMX
expect_err "zt5307-batch: cannot open $ZT_TMP/no-such-device: No such file or directory (Device unavailable)"
unchanged

# --- Ctrl-C without a terminal: a read stops (status 1, OUT untouched); at the line's speed.
sim paced --paced first.rmx
printf 'old contents' >OUT.RMX
"$BATCH" read --port "$(device paced)" -o OUT.RMX >out.txt 2>err.txt &
reader=$!
wait_log paced "read request"
# The first frames have reached the reader (it reads nothing but the line now): the read is under way.
zt_wait_for "the first frames of the read" taken_beyond $reader $(($(bytes_read $reader) + 200))
kill -INT $reader
wait $reader
status=$?
[ "$status" = 1 ] || zt_fail "a read stopped by Ctrl-C ended with $status: $(cat err.txt)"
expect_err "zt5307-batch: read from $(device paced) stopped: Clone terminated"
unchanged

# --- On a terminal: the progress bar, Ctrl-C refused during a write, the write's status.
ZT_PROGRAM=$BATCH
cp "$MEMORY" FLEET.RMX
zt_start -s 100x10 -e "ZT5307_COM1=$(device paced)" write FLEET.RMX
zt_wait_text "writing  ["
zt_send C-c
zt_wait_text "zt5307-batch: Ctrl-C is refused until the write to the radio has ended"
zt_wait_text "126/126  100%  0 s left" 40
zt_expect_exit 0
wait_log paced "write stored: 126 blocks"
zt_capture | grep -q "left *$" || zt_fail "the bar is not drawn in place"

zt_start -s 100x10 -e "ZT5307_COM1=$(device first)" read --quiet -o QUIET.RMX
zt_expect_exit 0
zt_capture | grep -q "reading" && zt_fail "--quiet drew a progress bar"
cmp -s "$ZT_WORK/QUIET.RMX" first.rmx || zt_fail "the quiet read is not the radio's memory"

# --- ports: the device of port 1 is listed, and whether this user may open it.
ZT5307_COM1=$(device first) run 0 ports
grep -qP "^$(device first)\t-\t-\tport 1\tmay open$" out.txt || zt_fail "ports does not show port 1: $(cat out.txt)"
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  # Someone who may not use the device is told how to get the right: the device's own group to
  # join, or, for a device only its owner may open, a udev rule or a USB adapter.
  user=$(getent passwd 65534 | cut -d: -f1)
  as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups "$BATCH" "$@" >out.txt 2>err.txt; }
  printf 'old contents' >OUT.RMX
  chmod 666 OUT.RMX
  for group in dialout uucp; do
    getent group "$group" >/dev/null || continue
    chgrp "$group" "$(device first)" && chmod 660 "$(device first)"
    ZT5307_COM1=$(device first) as_nobody ports
    grep -qF "port 1	may not open: join the group $group (sudo usermod -aG $group $user), then log in again" \
      out.txt || zt_fail "ports does not name the group $group: $(cat out.txt)"
    ZT5307_COM1=$(device first) as_nobody read -o OUT.RMX
    [ $? = 3 ] || zt_fail "a read from a device without permission did not end with 3: $(cat err.txt)"
    expect_err "zt5307-batch: $(device first): permission denied: join the group $group (sudo usermod -aG $group \
$user), then log in again"
    unchanged
  done
  chgrp root "$(device first)" && chmod 600 "$(device first)"
  ZT5307_COM1=$(device first) as_nobody ports
  grep -qF "port 1	may not open: only its owner root may open it (crw-------): a udev rule can give it to the \
group dialout (GROUP=\"dialout\", MODE=\"0660\"), or use a USB serial adapter" out.txt ||
    zt_fail "ports does not say that only the owner may open the device: $(cat out.txt)"
  grep -q usermod out.txt && zt_fail "ports advises joining a group that gives no access: $(cat out.txt)"
  cp "$MEMORY" SEND.RMX
  chmod 644 SEND.RMX
  ZT5307_COM1=$(device first) as_nobody write SEND.RMX
  [ $? = 3 ] || zt_fail "a write to a device without permission did not end with 3: $(cat err.txt)"
  expect_err "zt5307-batch: $(device first): permission denied: only its owner root may open it (crw-------): a \
udev rule can give it to the group dialout (GROUP=\"dialout\", MODE=\"0660\"), or use a USB serial adapter"
fi
zt_pass
