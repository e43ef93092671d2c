#!/usr/bin/env bash
# The editor needs ncursesw; the other programs do not: their NEEDED entries name no curses
# or terminfo library.
#   terminal_library_test.sh EDITOR PROGRAM...
set -euo pipefail
editor=${1:?usage: terminal_library_test.sh EDITOR PROGRAM...}
shift

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
curses='^lib(ncurses|tinfo|curses)'

# Without this the check below would pass on a build that links curses statically everywhere.
if ! needed "$editor" | grep -Eq "$curses"; then
  echo "$editor does not name ncursesw among its libraries; the check cannot tell" >&2
  exit 1
fi
status=0
for program in "$@"; do
  if found=$(needed "$program" | grep -E "$curses"); then
    echo "$program links the terminal library: $found" >&2
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "ok"
exit $status
