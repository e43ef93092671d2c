#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own. The layers, lowest
# first, are the lines of LAYERS in docs/architecture.md's order; a folder may include its
# own headers and those of the folders before it.
#   check_includes.sh SOURCE_ROOT
set -euo pipefail
root=${1:?usage: check_includes.sh SOURCE_ROOT}
layers=(data core platform clone radio batch menus screens files app)

rank() {
  local i
  for i in "${!layers[@]}"; do
    [[ ${layers[$i]} == "$1" ]] && { echo "$i"; return; }
  done
  echo -1
}

status=0
checked=0
while IFS= read -r -d '' file; do
  folder=${file#"$root"/}
  folder=${folder%%/*}
  own=$(rank "$folder")
  if [[ $own -lt 0 ]]; then
    echo "$file: folder '$folder' is in no layer" >&2
    status=1
    continue
  fi
  checked=$((checked + 1))
  while IFS=: read -r line target; do
    used=${target%%/*}
    theirs=$(rank "$used")
    [[ $theirs -lt 0 ]] && continue  # a header of the same folder's tool or of a library
    if [[ $theirs -gt $own ]]; then
      echo "${file#"$root"/}:$line: $folder includes $target from the layer above it ($used)" >&2
      status=1
    fi
  done < <(grep -n -o '^#include "[a-z_]*/[^"]*"' "$file" | sed -E 's/^([0-9]+):#include "(.*)"/\1:\2/')
done < <(find "$root" -mindepth 2 \( -name '*.h' -o -name '*.cpp' \) -print0)

if [[ $checked -eq 0 ]]; then
  echo "no sources found below $root" >&2
  exit 1
fi
exit $status
