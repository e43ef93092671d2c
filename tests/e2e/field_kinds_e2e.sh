# Every other kind of field edited on the real terminal: a flag choice stepped with Space, a
# number typed and one refused above its limit, a field reserved to experts, the information
# text keeping its case, and with /EXPERT a mode's indication that the channel screen then shows.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

row_has() { zt_row "$1" | grep -qF -- "$2" || zt_fail "row $1 does not show '$2'"; }

zt_start -s 80x25
zt_wait_text "[Common]"

# Narrow filter: right column, second row. Space steps to the next option and stores it.
zt_press Right Down
zt_expect_text 8 55 "OFF"
zt_press Space
zt_expect_text 8 55 "ON "
zt_press Space
zt_expect_text 8 55 "OFF"

# ALM timer[sec]: left column, tenth row; 25 fits, 120 is above 99 and leaves 25.
zt_press Left Down Down Down Down Down Down Down Down
zt_expect_text 16 4 "ALM timer"
zt_press 2 5 Enter
zt_expect_text 16 30 "25"
zt_press 1 2 0 Enter
zt_expect_text 16 30 "25"

# Cross ch oper. is reserved to experts: the error in black on bright white until a key.
zt_press Right Down Down Down
zt_press Space
zt_wait_text_at 25 1 "ERROR: Edit is restricted"
zt_expect_colours 25 1 0 15
zt_expect_text 19 55 "DISABLE"
zt_press Up
zt_wait_text_at 25 1 "NONAME.RMX "

# The information text keeps the letter case typed (keys one by one: the program drops keys
# typed ahead of its prompt).
zt_press Escape S N
zt_wait_text "[Info.]"
zt_press S e a Space S t a r Space 1 Enter
zt_expect_text 6 4 "Sea Star 1               "

# An expert renames mode J3E's indication; channel 0, in that mode, shows the new name.
zt_start -s 80x25 -- /EXPERT
zt_wait_text "[Common]"
zt_press Escape S M
zt_wait_text "[Mode]"
row_has 8 "USB"
zt_press x y z Enter
row_has 8 "XYZ"
# A receive enable switched off takes the mode's transmit enable with it (H3E, third row).
zt_expect_text 10 18 "ENABLE  │ ENABLE "
zt_press Down Down Right Space
zt_expect_text 10 18 "DISABLE │ DISABLE"
zt_press Escape S U
zt_wait_text "[User ch]"
row_has 8 "XYZ"

zt_press C-c
zt_wait_exit
zt_expect_exit 0
zt_pass
