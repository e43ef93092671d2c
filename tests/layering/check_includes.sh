#!/usr/bin/env bash
# Fails when a source file includes a header of a layer its folder may not use. Each line of
# the graph below names a folder and the layers it may include besides its own headers; a
# folder missing from it is reported. The editor's layers (widgets and above) never include
# batch, the commands of zt5307-batch.
#   check_includes.sh ROOT     (ROOT holds src/ and, when there is one, tools/)
set -euo pipefail
root=${1:?usage: check_includes.sh ROOT}

graph='
src/data:
src/core:            data
src/platform:        core data
src/terminal:        platform core data
src/clone:           platform core data
src/radio:           clone platform core data
src/batch:           radio clone platform core data
src/widgets:         radio clone platform core data
src/menus:           widgets radio clone platform core data
src/screens:         menus widgets radio clone platform core data
src/files:           widgets platform core data
src/app:             files screens menus widgets radio clone platform core data
src:                 app files screens menus widgets radio clone terminal platform core data
tools/radiosim:      clone platform core data
tools/default_image: radio clone platform core data
tools/batch:         batch radio clone platform core data
'

declare -A allowed=()
while read -r folder uses; do
  [[ -z $folder ]] && continue
  allowed[${folder%:}]=" $uses "
done <<<"$graph"
# Every layer of src/ is a folder name an include may start with.
declare -A layer=()
for folder in "${!allowed[@]}"; do
  [[ $folder == src/* ]] && layer[${folder#src/}]=1
done

status=0
checked=0
while IFS= read -r -d '' file; do
  relative=${file#"$root"/}
  folder=$(dirname "$relative")
  [[ $folder == */*/* ]] && folder=${folder%/*}  # a subfolder belongs to its layer's folder
  if [[ -z ${allowed[$folder]+set} ]]; then
    echo "$relative: folder '$folder' is in no layer" >&2
    status=1
    continue
  fi
  own=${folder#src/}
  checked=$((checked + 1))
  while IFS=: read -r line target; do
    used=${target%%/*}
    [[ -z ${layer[$used]+set} ]] && continue  # a generated header or a test's support
    [[ $used == "$own" ]] && continue
    if [[ ${allowed[$folder]} != *" $used "* ]]; then
      echo "$relative:$line: $folder includes $target, but may not use $used" >&2
      status=1
    fi
  done < <(grep -n -o '^#include "[a-z_0-9]*/[^"]*"' "$file" | sed -E 's/^([0-9]+):#include "(.*)"/\1:\2/')
done < <(find "$root/src" $([[ -d $root/tools ]] && echo "$root/tools") \( -name '*.h' -o -name '*.cpp' \) -print0)

if [[ $checked -eq 0 ]]; then
  echo "no sources found below $root/src" >&2
  exit 1
fi
exit $status
