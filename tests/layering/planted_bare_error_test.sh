#!/usr/bin/env bash
# The bare-error check catches error numbers planted as numbers, passes numbers that are no
# errors (keys, sizes, counts, comments, texts), and passes the tree once the plants are gone.
set -euo pipefail
check=$(dirname "$0")/no_bare_errors.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/data" "$tree/src/platform" "$tree/src/files"
cat > "$tree/src/data/error_messages.cpp" <<'TABLE'
constexpr Row kRows[]{
    {1, "Clone terminated"},
    {24, "Device timeout"},
    {53, "File not found"},
    {58, "File already length"},
    {61, "Disk full"},
    {68, "Device unavailable"},
    {76, "Path not found"},
};
TABLE
# Numbers that are no errors, or errors by name.
cat > "$tree/src/platform/clean.cpp" <<'CLEAN'
int Key(int code) {
  switch (code) {
    case 24:  // a key code, not an error
      return 0x53;
  }
  if (code == 27) return 1;  // Esc
  int count = 64;
  const char* text = "return 53;";
  if (count == 53) return err::kFileNotFound;  // return 53; in a comment
  return count > 58 ? err::kPathNotFound : 640;
}
CLEAN
bash "$check" "$tree" || { echo "a clean tree was refused" >&2; exit 1; }

# Each planted line and the file it goes into.
cases=(
  "src/platform/open.cpp|  return 53;"
  "src/platform/open.cpp|  return (61);"
  "src/platform/open.cpp|  return e == ENOENT ? 76 : FromErrno(e);"
  "src/platform/open.cpp|  return e == ENOENT ? FromErrno(e) : 76;"
  "src/platform/line.cpp|    error_ = 58;"
  "src/platform/line.cpp|  const int status = isatty(fd) ? MakeRaw(fd, Format{.speed = s}) : 68;"
  "src/platform/line.cpp|  if (last_error != 24) Retry();"
  "src/platform/line.cpp|  if (61 == status) Retry();"
  "src/platform/line.cpp|  return file.Fail(68);"
  "src/files/drives.cpp|  SetErrorStatus(program.errors, 68);"
  "src/files/drives.cpp|  return Finish(program, 76);"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file line <<<"$entry"
  printf 'int F() {\n%s\n}\n' "$line" > "$tree/$file"
  if output=$(bash "$check" "$tree" 2>&1); then
    echo "the planted \"$line\" in $file was not caught" >&2
    exit 1
  fi
  grep -qF "$tree/$file:2: a bare error number:" <<<"$output" || { echo "unexpected report for \"$line\": $output" >&2; exit 1; }
  rm "$tree/$file"
done
bash "$check" "$tree" || { echo "the tree with the planted numbers removed was refused" >&2; exit 1; }
echo "ok"
