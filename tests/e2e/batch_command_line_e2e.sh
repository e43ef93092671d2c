# zt5307-batch's command line: a word that names no command is named with the commands there
# are; output that cannot be written ends with 3 and says so, whatever the command.
source "$(dirname "$0")/lib.sh"
zt_init "$@"
source "$(dirname "$0")/batch.sh"
SAMPLE=$(cd "$(dirname "$0")" && pwd)/data/radio_memory.rmx
cd "$ZT_WORK" || zt_fail "no work folder"
cp "$SAMPLE" FLEET.RMX

for words in "bogus" "bogus FLEET.RMX" "--help bogus"; do
  # shellcheck disable=SC2086
  "$BATCH" $words >out.txt 2>err.txt
  status=$?
  [ "$status" = 2 ] || zt_fail "zt5307-batch $words: status $status, expected 2"
  head -n 1 err.txt | grep -qxF "zt5307-batch: unknown command 'bogus'; the commands are check, dump, diff, \
export, import, set, plan, read, write, ports" || zt_fail "zt5307-batch $words: $(cat err.txt)"
  [ ! -s out.txt ] || zt_fail "zt5307-batch $words wrote to standard output: $(cat out.txt)"
done

if [ -w /dev/full ]; then
  for words in "--help" "--version" "check --help" "check FLEET.RMX" "dump FLEET.RMX" "ports"; do
    # shellcheck disable=SC2086
    "$BATCH" $words >/dev/full 2>err.txt
    status=$?
    [ "$status" = 3 ] || zt_fail "zt5307-batch $words > /dev/full: status $status, expected 3"
    grep -qxF "zt5307-batch: cannot write standard output" err.txt ||
      zt_fail "zt5307-batch $words > /dev/full did not say so: $(cat err.txt)"
  done
fi
zt_pass
