# The README's practice recipe as written: the simulator on a clone file that does not exist
# yet, in a terminal of its own, and the editor reading it: a legal memory, no error.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

SIM=$ZT_BUILD/tools/radiosim/zt5307-radiosim
[ -x "$SIM" ] || zt_fail "the radio simulator is not built: $SIM"
cd "$ZT_TMP" || zt_fail "no temporary folder"
"$SIM" --paced radio.RMX >"$ZT_TMP/sim.out" 2>"$ZT_TMP/sim.err" &
sim_pid=$!
trap 'kill $sim_pid 2>/dev/null; wait $sim_pid 2>/dev/null; zt_cleanup' EXIT
for _ in $(seq 250); do [ -s "$ZT_TMP/sim.out" ] && break; sleep 0.02; done
dev=$(head -n 1 "$ZT_TMP/sim.out")
[ -c "$dev" ] || zt_fail "the simulator printed no device: $(cat "$ZT_TMP/sim.err")"
grep -qF "radio.RMX does not exist yet: the memory starts as the default image" "$ZT_TMP/sim.err" ||
  zt_fail "the simulator does not say it starts on the default image: $(cat "$ZT_TMP/sim.err")"

zt_start -s 80x25 -e "ZT5307_COM1=$dev"
zt_wait_text "[Common]"
# Esc C T: Clone > PC <- TR.
zt_press Escape c t
zt_wait_text "Receiving" 10
zt_wait_text_at 25 1 "NONAME.RMX " 60
zt_expect_text 25 1 "NONAME.RMX "
zt_press Escape s u
zt_wait_text "[User ch]"
zt_capture | grep -qF "2182.0" || zt_fail "channel 0 does not show 2182.0 kHz"
zt_capture | grep -qF "?" && zt_fail "the memory read shows ? marks"
[ "$(wc -l <"$ZT_TMP/sim.err")" = 1 ] || zt_fail "the simulator wrote more than its start line: $(cat "$ZT_TMP/sim.err")"

zt_press C-c
zt_wait_exit
zt_expect_exit 0
zt_pass
