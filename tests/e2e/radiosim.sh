# Simulated radios for the end-to-end tests, sourced after lib.sh and zt_init: each runs in the
# background with its transfer log, and all are stopped when the test ends.
SIM=$(cd "$ZT_BUILD" && pwd)/tools/radiosim/zt5307-radiosim
[ -x "$SIM" ] || zt_fail "the radio simulator is not built: $SIM"
SIM_PIDS=()

sim_cleanup() {
  local pid
  for pid in "${SIM_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${SIM_PIDS[@]}"; do wait "$pid" 2>/dev/null; done
  zt_cleanup
}
trap sim_cleanup EXIT

# sim NAME [OPTION]...: starts a simulated radio; its device path lands in $ZT_TMP/NAME.dev and
# its transfer log in $ZT_TMP/NAME.log.
sim() {
  local name=$1 waited=0
  shift
  # A simulator started again under the same name must not be taken for the one before: the
  # shell empties the old file only once the new process runs.
  rm -f "$ZT_TMP/$name.dev"
  "$SIM" --verbose "$@" >"$ZT_TMP/$name.dev" 2>"$ZT_TMP/$name.log" &
  SIM_PIDS+=($!)
  until [ -s "$ZT_TMP/$name.dev" ]; do
    sleep 0.02
    waited=$((waited + 1))
    [ $waited -lt 250 ] || zt_fail "simulator $name did not start: $(cat "$ZT_TMP/$name.log")"
  done
}

# device NAME: the device the simulator NAME serves.
device() { head -n 1 "$ZT_TMP/$1.dev"; }

# wait_log NAME TEXT: until the simulator NAME has logged the text.
wait_log() {
  local start=$SECONDS
  until grep -qF -- "$2" "$ZT_TMP/$1.log"; do
    [ $((SECONDS - start)) -lt "$ZT_TIMEOUT" ] || zt_fail "simulator $1 did not report '$2': $(cat "$ZT_TMP/$1.log")"
    sleep 0.03
  done
}
