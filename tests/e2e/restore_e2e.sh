# Every way the program ends gives the terminal back as it was: the modes (stty), the normal
# screen, a visible cursor. Quit and Ctrl-C (on a screen, in a menu, in the port choice and
# in a line editor) end with status 0; SIGTERM, SIGHUP, SIGINT, SIGQUIT and crashes end by
# their signal.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

zt_expect_given_back() {
  zt_expect_terminal_restored
  [ "$(zt_tmux display -p -t "$ZT_SESSION" '#{alternate_on}')" = 0 ] || zt_fail "$1: still on the alternate screen"
  [ "$(zt_cursor_visible)" = 1 ] || zt_fail "$1: the cursor stays hidden"
  zt_capture | grep -qF "NONAME.RMX" && zt_fail "$1: the program's screen is still shown"
}

# zt_expect_exit_one_of STATUS,STATUS...: a crash ends by its signal, or, in a build with the
# sanitizers, through their report (status 1, or 134 when they abort).
zt_expect_exit_one_of() {
  local actual
  zt_wait_exit
  actual=$(zt_exit_code)
  case ",$1," in *",$actual,"*) ;; *) zt_fail "exit status: expected one of $1, found $actual" ;; esac
}

# name | keys before the end | how it ends | exit statuses
while IFS='|' read -r name keys ending status; do
  zt_start -s 80x25
  zt_wait_text "ZT-5307(FOR TV-H385VS)"
  # shellcheck disable=SC2086
  [ -z "$keys" ] || zt_press $keys
  case $ending in
    keys:*) zt_press ${ending#keys:} ;;
    signal:*) zt_settle; zt_signal "${ending#signal:}" ;;
  esac
  zt_expect_exit_one_of "$status"
  zt_expect_given_back "$name"
done <<'CASES'
File Quit||keys:Escape F Q|0
Ctrl-C on a screen||keys:C-c|0
Ctrl-C in the TOP MENU|Escape|keys:C-c|0
Ctrl-C in the port choice|Escape C R Down|keys:C-c|0
Ctrl-C in the name field|Escape F S|keys:C-c|0
SIGTERM|Escape S|signal:TERM|143
SIGHUP|Escape|signal:HUP|129
SIGINT in the port choice|Escape C R|signal:INT|130
SIGQUIT||signal:QUIT|131
SIGUSR1|Escape|signal:USR1|138
SIGUSR2||signal:USR2|140
SIGALRM|Escape F|signal:ALRM|142
a crash (SIGSEGV)|Escape F|signal:SEGV|139,134,1
an abort (SIGABRT)|Escape F S|signal:ABRT|134
CASES
zt_pass
