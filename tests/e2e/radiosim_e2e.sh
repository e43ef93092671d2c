# The radio simulator as a user meets it: its help, its refusals, and a read request answered
# on the pseudo-terminal it prints.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

SIM=$ZT_BUILD/tools/radiosim/zt5307-radiosim
[ -x "$SIM" ] || zt_fail "the radio simulator is not built: $SIM"

"$SIM" --help >"$ZT_TMP/help" || zt_fail "--help failed"
grep -q '^usage: zt5307-radiosim ' "$ZT_TMP/help" || zt_fail "--help shows no usage line"
grep -q -- '--bad-checksum N' "$ZT_TMP/help" || zt_fail "--help does not list the faults"

expect_status() {
  local want=$1 got
  shift
  "$SIM" "$@" >/dev/null 2>"$ZT_TMP/err"
  got=$?
  [ "$got" = "$want" ] || zt_fail "zt5307-radiosim $*: status $got, expected $want ($(cat "$ZT_TMP/err"))"
}
expect_status 2 --no-such-option
expect_status 2 --bad-checksum 127
expect_status 2 --silent=yes
expect_status 2 one.rmx two.rmx
printf 'not a clone file\r\n' >"$ZT_TMP/bad.rmx"
expect_status 1 "$ZT_TMP/bad.rmx"
expect_status 1 --device "$ZT_TMP/no-such-device"

# A read request on the printed device is answered by the echo, 126 data frames and the end
# frame: 10 + 126 * 78 + 6 bytes.
"$SIM" -q >"$ZT_TMP/dev" 2>"$ZT_TMP/log" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; zt_cleanup' EXIT
for _ in $(seq 1500); do [ -s "$ZT_TMP/dev" ] && break; sleep 0.02; done
dev=$(head -n 1 "$ZT_TMP/dev")
[ -c "$dev" ] || zt_fail "no device printed: '$dev'"
exec 3<>"$dev"
stty -F "$dev" raw -echo
printf '\xFE\xFE\xEE\xEF\xE2\x21\x32\x00\x01\xFD' >&3
timeout 30 head -c 9844 <&3 >"$ZT_TMP/answer"
exec 3>&-
[ "$(wc -c <"$ZT_TMP/answer")" = 9844 ] || zt_fail "answer of $(wc -c <"$ZT_TMP/answer") bytes, expected 9844"
[ "$(head -c 10 "$ZT_TMP/answer" | od -An -tx1 | tr -d ' \n')" = fefeeeefe221320001fd ] || zt_fail "no echo of the request"
[ "$(tail -c 6 "$ZT_TMP/answer" | od -An -tx1 | tr -d ' \n')" = fefeefeee5fd ] || zt_fail "no end frame"
kill $pid
wait $pid 2>/dev/null

# A clone file that does not exist yet: the simulator says so and serves the default image;
# the transfers go to the --log file only.
# A file of its own for the device: the shell empties a reused one only once the simulator's
# process has started, so the first simulator's device could still be read from it.
"$SIM" --log "$ZT_TMP/transfers.log" "$ZT_TMP/new.RMX" >"$ZT_TMP/dev2" 2>"$ZT_TMP/err" &
pid=$!
for _ in $(seq 1500); do [ -s "$ZT_TMP/dev2" ] && break; sleep 0.02; done
dev=$(head -n 1 "$ZT_TMP/dev2")
[ -c "$dev" ] || zt_fail "no device printed: '$dev'"
grep -qF "new.RMX does not exist yet: the memory starts as the default image" "$ZT_TMP/err" ||
  zt_fail "no word of the default image: $(cat "$ZT_TMP/err")"
exec 3<>"$dev"
stty -F "$dev" raw -echo
printf '\xFE\xFE\xEE\xEF\xE2\x21\x32\x00\x01\xFD' >&3
timeout 30 head -c 9844 <&3 >"$ZT_TMP/answer"
exec 3>&-
first_block=$(sed -n 2p "$ZT_BUILD/tools/radiosim/385VS#01.INI" | tr -d '\r' | cut -c7-70)
grep -qF "$first_block" "$ZT_TMP/answer" || zt_fail "the first block is not the default image's"
for _ in $(seq 1500); do [ -s "$ZT_TMP/transfers.log" ] && break; sleep 0.02; done
[ -s "$ZT_TMP/transfers.log" ] || zt_fail "nothing in the --log file"
[ "$(wc -l <"$ZT_TMP/err")" = 1 ] || zt_fail "more than the default image line on standard error: $(cat "$ZT_TMP/err")"
zt_pass
