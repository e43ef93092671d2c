#!/usr/bin/env bash
# The bash completion of zt5307-batch, loaded into plain bash (no bash-completion package):
# what it offers for a table of command lines.
#   completion_test.sh COMPLETION-SCRIPT
set -uo pipefail
script=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A folder of files of every kind, and a /dev with one serial device of each sort.
mkdir -p "$work/files/ship 2" "$work/dev/serial/by-id"
touch "$work/files/a.RMX" "$work/files/b.rmx" "$work/files/385VS#01.INI" "$work/files/list.csv" \
      "$work/files/notes.txt" "$work/files/c.RMX.bak"
dev=$work/dev
touch "$dev/ttyUSB0" "$dev/ttyACM0" "$dev/ttyS0" "$dev/serial/by-id/usb-FTDI_FT232R-if00-port0" "$dev/tty0"
cd "$work/files" || exit 1

# shellcheck source=/dev/null
source "$script"
_zt5307_batch_dev=$dev
if ! complete -p zt5307-batch | grep -q -- '-F _zt5307_batch'; then
  echo "FAIL: sourcing the script does not register a completion for zt5307-batch"
  exit 1
fi

# offered LINE: what completing the last word of LINE offers, sorted, one blank apart.
offered() {
  read -r -a COMP_WORDS <<<"$1"
  [[ $1 == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _zt5307_batch zt5307-batch "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -s -d ' ' -
}

clone_files='385VS#01.INI a.RMX b.rmx ship 2'
csv_files='list.csv ship 2'
ports="$dev/serial/by-id/usb-FTDI_FT232R-if00-port0 $dev/ttyACM0 $dev/ttyS0 $dev/ttyUSB0 1 2"
cases=(
  "zt5307-batch |--help --version check diff dump export import plan ports read set write"
  "zt5307-batch d|diff dump"
  "zt5307-batch check -|--expert --gene --help --json --marine"
  "zt5307-batch dump --|--gene --help --json"
  "zt5307-batch diff -|--bytes --gene --help --json"
  "zt5307-batch export -|--gene --help --output -o"
  "zt5307-batch import --|--expert --gene --help --output --replace"
  "zt5307-batch read -|--help --output --port --quiet -o -q"
  "zt5307-batch write -|--gene --help --port --quiet --verify -q"
  "zt5307-batch ports -|--help"
  "zt5307-batch check |$clone_files"
  "zt5307-batch check --gene a.RMX |$clone_files"
  "zt5307-batch dump a|a.RMX"
  "zt5307-batch dump a.RMX |$clone_files"
  "zt5307-batch set -|--dry-run --expert --help -n"
  "zt5307-batch set \"Scan type=OFF\" |$clone_files"
  "zt5307-batch plan |distress-safety itu-duplex"
  "zt5307-batch plan itu-duplex 1|12 16 18"
  "zt5307-batch plan itu-duplex 4 --|--at --from --help --to"
  "zt5307-batch plan itu-duplex 4 --from |"
  "zt5307-batch diff a.RMX |$clone_files"
  "zt5307-batch diff a.RMX b.rmx |"
  "zt5307-batch export -o |$csv_files"
  "zt5307-batch export -o out.csv |$clone_files"
  "zt5307-batch import -o |$clone_files"
  "zt5307-batch import --expert -o out.RMX |$clone_files"
  "zt5307-batch import --output out.RMX |$clone_files"
  "zt5307-batch import -o out.RMX a.RMX |$csv_files"
  "zt5307-batch import a.RMX list.csv |"
  "zt5307-batch read -o |$clone_files"
  "zt5307-batch read --port |$ports"
  "zt5307-batch read --port $dev/ttyU|$dev/ttyUSB0"
  "zt5307-batch write --port 2 |$clone_files"
  "zt5307-batch write --quiet a.RMX |"
  "zt5307-batch ports |"
)

failures=0
for entry in "${cases[@]}"; do
  line=${entry%%|*}
  want=${entry#*|}
  got=$(offered "$line")
  if [[ $got != "$want" ]]; then
    echo "FAIL: '$line'"
    echo "  offered:  $got"
    echo "  expected: $want"
    failures=$((failures + 1))
  fi
done
[[ $failures -eq 0 ]] && echo "all completions as expected"
exit $((failures > 0))
