#!/usr/bin/env bash
# The Debian package made from this build: its name, its files, its dependencies, that the
# installed editor finds its default image by itself, and that lintian reports no error.
#   package_test.sh BUILD-DIR CPACK PROGRAM...
# Ends with 77 (skipped) when the Debian packaging tools are not installed.
set -uo pipefail
build=$1
cpack=$2
shift 2
programs=()
for program in "$@"; do [[ -n $program ]] && programs+=("$program"); done

for tool in dpkg-deb dpkg-shlibdeps file lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (tools/install-deps --test installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack could not make the package"
fi
shopt -s nullglob
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 ]] || fail "cpack made ${#debs[@]} packages: ${debs[*]##*/}"
deb=${debs[0]}

# Debian's file name: NAME_VERSION_ARCHITECTURE.deb
field() { dpkg-deb --field "$deb" "$1"; }
want_name="$(field Package)_$(field Version)_$(field Architecture).deb"
[[ ${deb##*/} == "$want_name" ]] || fail "package file ${deb##*/}, expected $want_name"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "architecture $(field Architecture)"

# The dependencies come from the binaries.
depends=$(field Depends)
for library in libc6 libncursesw6 libstdc++6; do
  [[ $depends == *"$library "* || $depends == *"$library," || $depends == *"$library" ]] ||
    fail "Depends does not name $library: $depends"
done

listing=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./||')
expected=(usr/share/zt5307/385VS#01.INI usr/share/doc/zt5307/copyright usr/share/doc/zt5307/changelog.Debian.gz)
# The channel plans go with zt5307-batch, which reads them.
if [[ " ${programs[*]} " == *" zt5307-batch "* ]]; then
  for plan in distress-safety itu-duplex-4 itu-duplex-6 itu-duplex-8 itu-duplex-12 itu-duplex-16 itu-duplex-18 \
              itu-duplex-22 itu-duplex-25; do
    expected+=("usr/share/zt5307/plans/$plan.csv")
  done
fi
for program in "${programs[@]}"; do
  expected+=("usr/bin/$program" "usr/share/man/man1/$program.1.gz")
  [[ $program == zt5307-batch ]] && expected+=(usr/share/bash-completion/completions/zt5307-batch)
done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$listing" || fail "the package lacks /$path"
done
while read -r path; do
  [[ -z $path || $path == */ ]] && continue
  printf '%s\n' "${expected[@]}" | grep -qxF "$path" || [[ $path == usr/share/lintian/overrides/zt5307 ]] ||
    fail "the package holds an unexpected file /$path"
done <<<"$listing"

# Installed anywhere, the editor takes its default image from ../share/zt5307 beside itself,
# whatever data folder was compiled in.
dpkg-deb -x "$deb" "$work/root"
screen=$(cd "$work" && TERM=vt100 timeout 10 env -u EXPERT "$work/root/usr/bin/zt5307" </dev/null 2>&1)
[[ $screen != *"FILE ERROR"* && $screen == *"[Common]"* ]] ||
  fail "the packaged editor did not open the default image: $(tr -s ' \r' ' ' <<<"$screen" | head -c 400)"

# zt5307-batch finds the channel plans in the same data folder.
if [[ " ${programs[*]} " == *" zt5307-batch "* ]]; then
  plan=$(cd "$work" && "$work/root/usr/bin/zt5307-batch" plan itu-duplex 4 --from 429 2>&1)
  [[ $plan == *"ITU 429,4.441000,split,4.149000"* ]] || fail "the packaged zt5307-batch did not find its plans: $plan"
fi

# lintian: everything it says is shown; any error fails.
lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
echo "lintian ${deb##*/}:"
sed 's/^/  /' "$work/lintian.log"
if grep -q '^E:' "$work/lintian.log"; then
  fail "lintian reports errors"
fi
echo "package ${deb##*/} as expected"
