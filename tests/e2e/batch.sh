# zt5307-batch for the end-to-end tests, sourced after lib.sh and zt_init: runs land in
# out.txt and err.txt of the current folder.
BATCH=$(cd "$ZT_BUILD" && pwd)/tools/batch/zt5307-batch
[ -x "$BATCH" ] || zt_fail "zt5307-batch is not built: $BATCH"

# run STATUS COMMAND...: runs zt5307-batch, its output in out.txt and err.txt.
run() {
  local want=$1 got
  shift
  "$BATCH" "$@" >out.txt 2>err.txt
  got=$?
  [ "$got" = "$want" ] || zt_fail "zt5307-batch $*: status $got, expected $want; stderr: $(cat err.txt)"
}
expect_out() { [ "$(cat out.txt)" = "$1" ] || zt_fail "standard output: expected '$1', found '$(cat out.txt)'"; }
expect_err() { [ "$(cat err.txt)" = "$1" ] || zt_fail "standard error: expected '$1', found '$(cat err.txt)'"; }
