#!/usr/bin/env bash
# Fails when code under src/ hands on an error number as a bare number instead of by its
# name in core/error_numbers.h: returned, given to a failure or the error status, assigned to
# or compared with a status or error variable, or chosen by a condition in such a place.
# The numbers are read from the error message table, so only those count; comments and
# texts in quotes are ignored, and the tables in src/data are the numbers' home.
#   no_bare_errors.sh ROOT     (ROOT holds src/)
set -euo pipefail
root=${1:?usage: no_bare_errors.sh ROOT}
table=$root/src/data/error_messages.cpp
[[ -f $table ]] || { echo "no error message table at $table" >&2; exit 2; }

# The numbers of at least two digits (1, "Clone terminated", is too common a number to tell).
numbers=$(grep -oE '^\s*\{[0-9]+, "' "$table" | grep -oE '[0-9]+' | awk 'length($0) > 1' | paste -sd'|')
[[ -n $numbers ]] || { echo "no error numbers found in $table" >&2; exit 2; }
n="-?($numbers)\\b"
status='[A-Za-z_]*(status|error|err|result|failure)[A-Za-z_]*'

patterns=(
  "\\breturn\\s+\\(?$n\\)?\\s*;"                                  # return 53;
  "\\breturn\\b[^;]*\\?\\s*$n\\s*:"                                # return x ? 76 : ...
  "\\breturn\\b[^;]*:\\s*$n\\s*;"                                  # return x ? ... : 76;
  "\\b[Ff]ail[A-Za-z]*\\(\\s*$n"                                   # Fail(52), fail(68)
  "\\b(Set[A-Za-z]*Error[A-Za-z]*|Finish)\\([^;]*,\\s*$n"          # SetErrorStatus(errors, 61)
  "\\b$status\\s*=\\s*$n\\s*;"                                     # status = 70;
  "\\b$status\\s*[!=]=\\s*$n"                                      # error == 58
  "$n\\s*[!=]=\\s*$status\\b"                                      # 58 == error
  "\\b$status\\s*=[^;]*\\?\\s*$n\\s*:"                            # status = x ? 57 : ...
  "\\b$status\\s*=[^;]*:\\s*$n\\s*;"                              # status = x ? ... : 68;
)
joined=$(printf '%s|' "${patterns[@]}")
joined=${joined%|}

found=0
while IFS= read -r -d '' file; do
  # Code only: quoted texts emptied, line comments cut.
  while IFS=: read -r line code; do
    echo "$file:$line: a bare error number: $(sed -E 's/^\s+//' <<<"$code")"
    found=1
  done < <(sed -E 's/"([^"\\]|\\.)*"/""/g; s@//.*$@@' "$file" | grep -nE "$joined" || true)
done < <(find "$root/src" -path "$root/src/data" -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
exit "$found"
