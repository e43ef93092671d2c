# Helpers for end-to-end tests: the real program runs in a detached tmux session of a given
# size, keys are sent to it and its screen is read back as text and as colours.
#
#   source "$(dirname "$0")/lib.sh"
#   zt_init "$@"                          # program path, build directory (as CTest passes them)
#   zt_start [-s COLSxROWS] [-e NAME=VALUE]... [-C DIR] [-t TERM] [--] [ARGUMENT]...
#   zt_wait_text "NONAME.RMX"             # wait until a text is on screen
#   zt_expect_text 25 1 "NONAME.RMX"      # the text at row 25, column 1 (both from 1)
#   zt_expect_colours 25 1 0 15           # DOS foreground 0 on background 15 there
#   zt_press Escape                       # send a key and wait until the program is idle again
#   zt_wait_for "the saved file" test -s "$ZT_WORK/SHIP1.RMX"   # until a command succeeds
#   zt_send C-c; zt_wait_exit; zt_expect_exit 0; zt_expect_terminal_restored
#   zt_pass                               # the last line of a test
#
# Keys are tmux key names (Enter, Escape, Tab, BTab, BSpace, Up, Down, Left, Right, Home,
# End, PPage, NPage, IC, DC, F1..F12, C-Left, C-Right, C-a ...); zt_type sends text as is.
# The program starts with a clean environment (PATH, HOME, LANG=C.UTF-8, TERM) plus the -e
# variables, in its own working directory ($ZT_WORK unless -C names another).
# Every failure, a wait that times out included, prints the screen and ends the test; the
# session and files go on exit (set ZT_KEEP=1 to keep the files for a look).

ZT_TIMEOUT=${ZT_TIMEOUT:-10}
# The line the shell prints after the program: once the terminal shows it, everything the
# program wrote has arrived there.
ZT_ENDED="[the program has ended]"

zt_init() {
  ZT_PROGRAM=${1:?program path missing}
  ZT_BUILD=${2:-$(dirname "$ZT_PROGRAM")}
  case $ZT_PROGRAM in /*) ;; *) ZT_PROGRAM=$PWD/$ZT_PROGRAM ;; esac
  command -v tmux >/dev/null || { echo "FAIL: tmux is not installed" >&2; exit 1; }
  # Character counts and the screen text are UTF-8 throughout.
  export LC_ALL=C.UTF-8
  ZT_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zt5307-e2e.XXXXXX")
  ZT_WORK=$ZT_TMP/work
  mkdir -p "$ZT_WORK" "$ZT_TMP/home"
  ZT_SOCKET=$ZT_TMP/tmux.sock
  ZT_SESSION=zt
  ZT_STARTS=0
  local term=tmux-256color
  infocmp "$term" >/dev/null 2>&1 || term=screen
  ZT_DEFAULT_TERM=$term
  cat >"$ZT_TMP/tmux.conf" <<EOF
set -g default-terminal $term
set -g status off
set -g escape-time 0
set -g history-limit 100
EOF
  trap zt_cleanup EXIT
}

zt_cleanup() {
  tmux -S "$ZT_SOCKET" kill-server >/dev/null 2>&1
  if [ -n "${ZT_KEEP:-}" ]; then echo "files kept in $ZT_TMP" >&2; else rm -rf "$ZT_TMP"; fi
}

zt_tmux() { tmux -u -S "$ZT_SOCKET" -f "$ZT_TMP/tmux.conf" "$@"; }

# zt_start [-s COLSxROWS] [-e NAME=VALUE]... [-C DIR] [-t TERM] [--] [ARGUMENT]...
# Starts the program; a second start ends the session of the first.
zt_start() {
  local size=80x25 dir=$ZT_WORK term=$ZT_DEFAULT_TERM
  local -a envs=()
  while [ $# -gt 0 ]; do
    case $1 in
      -s) size=$2; shift 2 ;;
      -e) envs+=("$2"); shift 2 ;;
      -C) dir=$2; shift 2 ;;
      -t) term=$2; shift 2 ;;
      --) shift; break ;;
      *) break ;;
    esac
  done
  zt_tmux kill-server >/dev/null 2>&1
  ZT_STARTS=$((ZT_STARTS + 1))
  ZT_RUN=$ZT_TMP/run$ZT_STARTS
  mkdir -p "$ZT_RUN"
  {
    echo "cd $(printf '%q' "$dir") || exit 1"
    echo "stty -g >$(printf '%q' "$ZT_RUN/stty.before")"
    printf '( echo $BASHPID >%q; exec env -i PATH=%q HOME=%q LANG=C.UTF-8 TERM=%q' \
      "$ZT_RUN/pid" "$PATH" "$ZT_TMP/home" "$term"
    local item
    for item in "${envs[@]}"; do printf ' %q' "$item"; done
    printf ' %q' "$ZT_PROGRAM" "$@"
    echo ' )'
    echo "echo \$? >$(printf '%q' "$ZT_RUN/exit.tmp")"
    echo "stty -g >$(printf '%q' "$ZT_RUN/stty.after")"
    echo "echo $(printf '%q' "$ZT_ENDED")"
    echo "mv $(printf '%q' "$ZT_RUN/exit.tmp") $(printf '%q' "$ZT_RUN/exit")"
    echo "exec sleep 100000"
  } >"$ZT_RUN/run.sh"
  zt_tmux new-session -d -s "$ZT_SESSION" -x "${size%x*}" -y "${size#*x}" "bash $(printf '%q' "$ZT_RUN/run.sh")" ||
    zt_fail "tmux could not start a session"
  local waited=0
  until [ -s "$ZT_RUN/pid" ] || [ -e "$ZT_RUN/exit" ]; do
    sleep 0.02
    waited=$((waited + 1))
    [ $waited -lt 500 ] || zt_fail "the program did not start"
  done
}

zt_pid() { cat "$ZT_RUN/pid"; }
zt_running() { [ ! -e "$ZT_RUN/exit" ]; }

# The screen as plain text, one line per row (trailing blanks removed), or with escapes.
zt_capture() { zt_tmux capture-pane -p -t "$ZT_SESSION"; }
zt_capture_escapes() { zt_tmux capture-pane -p -e -t "$ZT_SESSION"; }

zt_dump() {
  echo "---- screen ----" >&2
  zt_capture | nl -ba -w2 -s'|' >&2
  echo "----------------" >&2
}

zt_fail() {
  echo "FAIL: $*" >&2
  [ -n "${ZT_RUN:-}" ] && [ -S "$ZT_SOCKET" ] && zt_dump
  exit 1
}

zt_pass() {
  echo "PASS: ${0##*/}"
  exit 0
}

# zt_row N: the text of row N (from 1), padded with blanks to the screen width.
zt_row() {
  local width line
  width=$(zt_tmux display -p -t "$ZT_SESSION" '#{pane_width}')
  line=$(zt_capture | sed -n "${1}p")
  printf '%s%*s' "$line" $((width - $(zt_length "$line"))) ''
}

zt_length() { local s=$1; echo "${#s}"; }

# zt_text_at ROW COLUMN LENGTH: the characters there.
zt_text_at() {
  local line
  line=$(zt_row "$1")
  zt_substring "$line" "$2" "$3"
}

zt_substring() { local s=$1; printf '%s' "${s:$(($2 - 1)):$3}"; }

zt_expect_text() {
  local row=$1 column=$2 text=$3 actual
  actual=$(zt_text_at "$row" "$column" "$(zt_length "$text")")
  [ "$actual" = "$text" ] || zt_fail "row $row column $column: expected '$text', found '$actual'"
}

# zt_wait_text TEXT [SECONDS]: until the text is somewhere on screen.
zt_wait_text() {
  local text=$1 limit=${2:-$ZT_TIMEOUT} start=$SECONDS
  until zt_capture | grep -qF -- "$text"; do
    [ $((SECONDS - start)) -lt "$limit" ] || zt_fail "'$text' did not appear within ${limit}s"
    sleep 0.03
  done
}

# zt_wait_text_at ROW COLUMN TEXT [SECONDS]
zt_wait_text_at() {
  local row=$1 column=$2 text=$3 limit=${4:-$ZT_TIMEOUT} start=$SECONDS
  until [ "$(zt_text_at "$row" "$column" "$(zt_length "$text")")" = "$text" ]; do
    [ $((SECONDS - start)) -lt "$limit" ] || zt_fail "'$text' did not appear at row $row column $column within ${limit}s"
    sleep 0.03
  done
}

# zt_wait_gone TEXT [SECONDS]: until the text is nowhere on screen.
zt_wait_gone() {
  local text=$1 limit=${2:-$ZT_TIMEOUT} start=$SECONDS
  while zt_capture | grep -qF -- "$text"; do
    [ $((SECONDS - start)) -lt "$limit" ] || zt_fail "'$text' was still on screen after ${limit}s"
    sleep 0.03
  done
}

# zt_send KEY...: tmux key names, sent at once. zt_type TEXT: the text's characters as keys.
zt_send() { zt_tmux send-keys -t "$ZT_SESSION" "$@"; }
zt_type() { zt_tmux send-keys -t "$ZT_SESSION" -l -- "$1"; }

# zt_paste TEXT: the text pasted as the terminal pastes it (bracketed when the program asked).
zt_paste() {
  zt_tmux set-buffer -- "$1"
  zt_tmux paste-buffer -p -t "$ZT_SESSION"
}

# zt_settle: waits until the program sleeps (waiting for a key) and the screen has stopped
# changing, or has ended. Keys sent together reach the program together, in order (zt_type,
# zt_send with several keys); zt_press settles after each key, for a look at the screen
# between them. After 200 tries the test fails.
zt_settle() {
  local pid previous current stable=0 tries=0 state=
  pid=$(zt_pid)
  previous=$(zt_capture_escapes)
  while [ $stable -lt 2 ]; do
    [ $tries -lt 200 ] ||
      zt_fail "the program did not settle after $tries tries: waited for it to sleep (its state: ${state:-unknown}) with the screen unchanged"
    sleep 0.03
    tries=$((tries + 1))
    zt_running || return 0
    state=$(awk '{ sub(/^.*\) /, ""); print substr($0, 1, 1) }' "/proc/$pid/stat" 2>/dev/null)
    current=$(zt_capture_escapes)
    if [ "$current" = "$previous" ] && [ "$state" = S ]; then stable=$((stable + 1)); else stable=0; fi
    previous=$current
  done
}

zt_press() {
  local key
  zt_settle
  for key in "$@"; do
    zt_send "$key"
    zt_settle
  done
}

# zt_resize COLUMNS ROWS: the terminal changes its size.
zt_resize() { zt_tmux resize-window -t "$ZT_SESSION" -x "$1" -y "$2"; }

# zt_signal NAME: sends a signal (TERM, HUP, INT, ...) to the program.
zt_signal() { kill -s "$1" "$(zt_pid)"; }

# zt_cell ROW COLUMN: the look of a cell as "fg=N bg=N bold=B blink=B reverse=B", N an ANSI
# colour number 0-255 or "d" for the terminal's default.
zt_cell() {
  zt_capture_escapes | LC_ALL=C awk -v row="$1" -v col="$2" '
    BEGIN { for (i = 128; i < 192; i++) cont[sprintf("%c", i)] = 1; reset() }
    function reset() { fg = "d"; bg = "d"; bold = 0; blink = 0; rev = 0 }
    function sgr(text,   n, p, i, v) {
      if (text == "") { reset(); return }
      n = split(text, p, ";")
      for (i = 1; i <= n; i++) {
        v = p[i] + 0
        if (v == 0) reset()
        else if (v == 1) bold = 1
        else if (v == 5) blink = 1
        else if (v == 7) rev = 1
        else if (v == 22) bold = 0
        else if (v == 25) blink = 0
        else if (v == 27) rev = 0
        else if (v >= 30 && v <= 37) fg = v - 30
        else if (v >= 90 && v <= 97) fg = v - 82
        else if (v == 39) fg = "d"
        else if (v >= 40 && v <= 47) bg = v - 40
        else if (v >= 100 && v <= 107) bg = v - 92
        else if (v == 49) bg = "d"
        else if ((v == 38 || v == 48) && p[i + 1] == 5) { if (v == 38) fg = p[i + 2] + 0; else bg = p[i + 2] + 0; i += 2 }
        else if ((v == 38 || v == 48) && p[i + 1] == 2) { if (v == 38) fg = "rgb"; else bg = "rgb"; i += 4 }
      }
    }
    {
      line = $0; c = 0; i = 1; len = length(line)
      while (i <= len) {
        ch = substr(line, i, 1)
        if (ch == "\033" && substr(line, i + 1, 1) == "[") {
          j = i + 2
          while (j <= len && substr(line, j, 1) ~ /[0-9;:]/) j++
          if (substr(line, j, 1) == "m") sgr(substr(line, i + 2, j - i - 2))
          i = j + 1
          continue
        }
        if (!(ch in cont)) {
          c++
          if (NR == row && c == col) { printf "fg=%s bg=%s bold=%d blink=%d reverse=%d\n", fg, bg, bold, blink, rev; found = 1; exit }
        }
        i++
      }
      if (NR == row) { printf "fg=%s bg=%s bold=%d blink=%d reverse=%d\n", fg, bg, bold, blink, rev; found = 1; exit }
    }
    END { if (!found) printf "fg=%s bg=%s bold=%d blink=%d reverse=%d\n", fg, bg, bold, blink, rev }'
}

# The ANSI colour number of a DOS colour (DOS orders blue, green, red; ANSI red, green, blue).
zt_ansi_colour() {
  local map=(0 4 2 6 1 5 3 7)
  echo $((map[$1 & 7] + ($1 & 8)))
}

# zt_expect_colours ROW COLUMN FOREGROUND BACKGROUND [blink]: DOS colours 0-15 of a cell, as a
# 16-colour terminal shows them. The terminal's default colours stand for white on black
# (so in reverse for black on white), as the program uses them.
zt_expect_colours() {
  local row=$1 column=$2 fg bg want actual shown
  fg=$(zt_ansi_colour "$3")
  bg=$(zt_ansi_colour "$4")
  actual=$(zt_cell "$row" "$column")
  want="fg=$fg bg=$bg"
  shown=$(echo "$actual" | awk '{
      for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
      f = v["fg"] == "d" ? 7 : v["fg"]; b = v["bg"] == "d" ? 0 : v["bg"]
      if (v["reverse"] == 1) { t = f; f = b; b = t }
      printf "fg=%s bg=%s", f, b }')
  [ "$shown" = "$want" ] || zt_fail "row $row column $column: expected $want (DOS $3 on $4), found $actual"
  if [ "${5:-}" = blink ]; then
    case $actual in *blink=1*) ;; *) zt_fail "row $row column $column: expected blinking, found $actual" ;; esac
  fi
}

# zt_wait_exit [SECONDS]: until the program has ended and the terminal shows the line the
# shell prints after it; zt_exit_code then tells its status.
zt_wait_exit() {
  local limit=${1:-$ZT_TIMEOUT} start=$SECONDS
  until [ -e "$ZT_RUN/exit" ]; do
    [ $((SECONDS - start)) -lt "$limit" ] || zt_fail "the program did not end within ${limit}s"
    sleep 0.03
  done
  until zt_capture | grep -qF -- "$ZT_ENDED"; do
    [ $((SECONDS - start)) -lt "$limit" ] ||
      zt_fail "the program ended, but the terminal did not show '$ZT_ENDED' after it within ${limit}s"
    sleep 0.03
  done
}

# zt_wait_for WHAT COMMAND [ARGUMENT]...: until the command succeeds; the test fails, naming
# what it waited for, when it has not within $ZT_TIMEOUT seconds.
zt_wait_for() {
  local what=$1 start=$SECONDS
  shift
  until "$@"; do
    [ $((SECONDS - start)) -lt "$ZT_TIMEOUT" ] || zt_fail "waited ${ZT_TIMEOUT}s for $what"
    sleep 0.03
  done
}

zt_exit_code() { cat "$ZT_RUN/exit"; }

zt_expect_exit() {
  local actual
  zt_wait_exit
  actual=$(zt_exit_code)
  [ "$actual" = "$1" ] || zt_fail "exit status: expected $1, found $actual"
}

# The terminal modes (stty -g) after the program are those from before it.
zt_expect_terminal_restored() {
  zt_wait_exit
  cmp -s "$ZT_RUN/stty.before" "$ZT_RUN/stty.after" ||
    zt_fail "terminal modes changed: before $(cat "$ZT_RUN/stty.before"), after $(cat "$ZT_RUN/stty.after")"
}

# zt_expect_frame TOP LEFT BOTTOM RIGHT [TITLE] [ascii]: a frame of line characters (or of
# "+", "-" and "|" with ascii) with those corners; a title stands over the top edge at LEFT + 1.
zt_expect_frame() {
  local top=$1 left=$2 bottom=$3 right=$4 title=${5:-} style=${6:-line}
  local tl=┌ tr=┐ bl=└ br=┘ h=─ v=│ inside row line
  if [ "$style" = ascii ]; then tl=+ tr=+ bl=+ br=+ h=- v='|'; fi
  inside=$((right - left - 1))
  line=$(printf "%${inside}s" '' | sed "s/ /$h/g")
  zt_expect_text "$top" "$left" "$tl$title${line:${#title}}$tr"
  for ((row = top + 1; row < bottom; row++)); do
    zt_expect_text "$row" "$left" "$v"
    zt_expect_text "$row" "$right" "$v"
  done
  zt_expect_text "$bottom" "$left" "$bl$line$br"
}

# zt_cursor_visible: 1 while the terminal shows the text cursor, 0 while it is hidden.
zt_cursor_visible() { zt_tmux display -p -t "$ZT_SESSION" '#{cursor_flag}'; }
