# The start-up stops and their exit statuses, a missing user file, and an installed program
# finding its default image in its data folder.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

program_dir=$(cd "$(dirname "$ZT_PROGRAM")" && pwd -P)

zt_start -- /X
zt_expect_exit 2
zt_capture | grep -qxF " usage: zt5307 /EXPERT /GENE /#[01-99] [userfile[.RMX]]" || zt_fail "no usage line"
zt_expect_terminal_restored

# Help and version need no terminal: plain lines on standard output, status 0.
for switch in --help -h '/?'; do
  TERM=dumb "$ZT_PROGRAM" "$switch" </dev/null >"$ZT_TMP/help" 2>"$ZT_TMP/help.err" || zt_fail "$switch: status $?"
  head -n 1 "$ZT_TMP/help" | grep -qxF " usage: zt5307 /EXPERT /GENE /#[01-99] [userfile[.RMX]]" ||
    zt_fail "$switch: no usage line first"
  for word in /EXPERT /GENE /#NN userfile ZT5307_COM1 ZT5307_COM2 ZT5307_PRINTER COMSPEC SHELL NO_COLOR \
    XDG_STATE_HOME "man zt5307"; do
    grep -qF -- "$word" "$ZT_TMP/help" || zt_fail "$switch: the usage does not name $word"
  done
  [ ! -s "$ZT_TMP/help.err" ] || zt_fail "$switch: wrote to standard error: $(cat "$ZT_TMP/help.err")"
  ! grep -q $'\e' "$ZT_TMP/help" || zt_fail "$switch: escape sequences in the usage"
done
version=$(TERM=dumb "$ZT_PROGRAM" --version </dev/null) || zt_fail "--version: status $?"
echo "$version" | grep -qxE 'zt5307 [0-9]+\.[0-9]+\.[0-9]+' || zt_fail "--version printed '$version'"

zt_start -- /#77
zt_expect_exit 1
zt_capture | grep -qxF "FILE ERROR:$program_dir/385VS#77.INI" || zt_fail "no FILE ERROR line"
zt_expect_terminal_restored

# A terminal without cursor addressing cannot show the screens: refused as an unknown one is.
for term in dumb no-such-terminal; do
  zt_start -t "$term"
  zt_expect_exit 1
  zt_capture | grep -qF "cannot use the terminal type \"$term\" for a full screen" || zt_fail "TERM=$term: no refusal"
  zt_expect_terminal_restored
done

zt_start -- NOSUCH
zt_wait_text "ERROR: File not found"
zt_expect_text 25 1 "ERROR: File not found"
zt_expect_colours 25 1 0 15
zt_expect_colours 25 21 0 15
zt_expect_text 25 58 "ZT-5307(FOR TV-H385VS)"
zt_press x
zt_wait_text_at 25 1 "NONAME.RMX "
zt_expect_colours 25 1 7 0
zt_press C-c
zt_expect_exit 0
zt_expect_terminal_restored

# Installed under a deep prefix: the image is not beside the program but in its data folder.
prefix=$ZT_TMP/$(printf 'deep%.0s/' $(seq 1 12))prefix
cmake --install "$ZT_BUILD" --prefix "$prefix" >/dev/null || zt_fail "cmake --install failed"
[ ! -e "$prefix/bin/385VS#01.INI" ] || zt_fail "the image should not lie beside the installed program"
ZT_PROGRAM=$prefix/bin/zt5307
zt_start
zt_wait_text_at 25 1 "NONAME.RMX"
zt_press C-c
zt_expect_exit 0
zt_pass
