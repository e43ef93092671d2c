#!/usr/bin/env bash
# The include check catches planted includes the graph does not allow, and passes the same
# tree without them.
set -euo pipefail
check=$(dirname "$0")/check_includes.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/core" "$tree/src/radio" "$tree/src/batch" "$tree/src/widgets" "$tree/src/menus" \
         "$tree/src/screens" "$tree/src/files" "$tree/tools/radiosim"
printf '#pragma once\n' > "$tree/src/core/base.h"
printf '#pragma once\n#include "core/base.h"\n' > "$tree/src/radio/field.h"
printf '#pragma once\n#include "radio/field.h"\n' > "$tree/src/batch/command.h"
printf '#pragma once\n#include "core/base.h"\n' > "$tree/src/screens/form.h"
printf '#pragma once\n#include "radio/field.h"\n' > "$tree/src/widgets/box.h"
printf '#include "widgets/box.h"\n#include <vector>\n' > "$tree/src/menus/menu.cpp"
printf '#include "core/base.h"\n#include "options.h"\n' > "$tree/tools/radiosim/main.cpp"
bash "$check" "$tree" || { echo "a clean tree was refused" >&2; exit 1; }

# Each planted include, the file it goes into and the report it must give.
cases=(
  "src/radio/field.cpp|screens/form.h|src/radio/field.cpp:2: src/radio includes screens/form.h, but may not use screens"
  "src/widgets/box.cpp|screens/form.h|src/widgets/box.cpp:2: src/widgets includes screens/form.h, but may not use screens"
  "src/widgets/box.cpp|menus/menu.h|src/widgets/box.cpp:2: src/widgets includes menus/menu.h, but may not use menus"
  "src/files/selector.cpp|screens/form.h|src/files/selector.cpp:2: src/files includes screens/form.h, but may not use screens"
  "src/menus/menu.cpp|batch/command.h|src/menus/menu.cpp:2: src/menus includes batch/command.h, but may not use batch"
  "tools/radiosim/main.cpp|radio/field.h|tools/radiosim/main.cpp:2: tools/radiosim includes radio/field.h, but may not use radio"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file header report <<<"$entry"
  saved=$(mktemp)
  [[ -f $tree/$file ]] && cp "$tree/$file" "$saved"
  printf '#include "core/base.h"\n#include "%s"\n' "$header" > "$tree/$file"
  if output=$(bash "$check" "$tree" 2>&1); then
    echo "the include of $header from $file was not caught" >&2
    exit 1
  fi
  grep -qF "$report" <<<"$output" || { echo "unexpected report for $file: $output" >&2; exit 1; }
  if [[ -s $saved ]]; then cp "$saved" "$tree/$file"; else rm "$tree/$file"; fi
  rm -f "$saved"
done
bash "$check" "$tree" || { echo "the tree with the planted includes removed was refused" >&2; exit 1; }

mkdir -p "$tree/src/gadgets"
printf '#pragma once\n' > "$tree/src/gadgets/g.h"
if bash "$check" "$tree" 2>/dev/null; then
  echo "a folder outside every layer was not reported" >&2
  exit 1
fi
echo "ok"
