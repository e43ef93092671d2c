#!/usr/bin/env bash
# The include check catches a planted upward include and passes the same tree without it.
set -euo pipefail
check=$(dirname "$0")/check_includes.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/radio" "$tree/screens" "$tree/core"
printf '#pragma once\n' > "$tree/core/base.h"
printf '#pragma once\n#include "core/base.h"\n' > "$tree/screens/form.h"
printf '#include "core/base.h"\n#include <vector>\n' > "$tree/radio/field.cpp"
bash "$check" "$tree" || { echo "a clean tree was refused" >&2; exit 1; }

printf '#include "core/base.h"\n#include "screens/form.h"\n' > "$tree/radio/field.cpp"
if output=$(bash "$check" "$tree" 2>&1); then
  echo "the upward include of screens/ from radio/ was not caught" >&2
  exit 1
fi
grep -q 'radio/field.cpp:2: radio includes screens/form.h' <<<"$output" || { echo "unexpected report: $output" >&2; exit 1; }

mkdir -p "$tree/widgets"
printf '#pragma once\n' > "$tree/widgets/w.h"
if bash "$check" "$tree" 2>/dev/null; then
  echo "a folder outside every layer was not reported" >&2
  exit 1
fi
echo "ok"
