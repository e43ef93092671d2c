# Save never loses a file for good, on a real terminal: undo of a Load brings back the file
# name with the memory, so Save writes the first ship's file and not the second; a file that
# Save replaces is kept in the backups folder first, and one with the same content is not.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

BACKUPS=$ZT_TMP/home/.local/state/zt5307/backups
cp "$(dirname "$0")/data/radio_memory.rmx" "$ZT_WORK/OSPREY.RMX"
cp "$ZT_WORK/OSPREY.RMX" "$ZT_TMP/osprey.orig"

# S2.RMX: the default memory, saved once.
zt_start -s 80x25
zt_wait_text "ZT-5307(FOR TV-H385VS)"
zt_press Escape F S
zt_press s 2 Enter
zt_wait_text_at 25 1 "S2.RMX "
zt_press Escape F Q
zt_expect_exit 0
cp "$ZT_WORK/S2.RMX" "$ZT_TMP/s2.orig"

# An edit, a Load of OSPREY, Ctrl-Z: S2's memory and name are back, and Save with Enter
# writes S2.RMX.
zt_start -s 80x25 S2
zt_wait_text_at 25 1 "S2.RMX "
zt_press Space Escape F L
zt_press BSpace BSpace BSpace BSpace BSpace BSpace BSpace
zt_paste OSPREY.RMX
zt_press Enter
zt_wait_text_at 25 1 "OSPREY.RMX "
zt_press C-z
zt_wait_text_at 25 1 "S2.RMX "
zt_press Escape F S
zt_expect_text 3 12 "FILE: S2.RMX"
zt_press Enter
zt_wait_text_at 1 75 "Saved"
zt_expect_text 25 1 "S2.RMX "
cmp -s "$ZT_WORK/OSPREY.RMX" "$ZT_TMP/osprey.orig" || zt_fail "OSPREY.RMX was overwritten"
cmp -s "$ZT_WORK/S2.RMX" "$ZT_TMP/s2.orig" && zt_fail "S2.RMX does not hold the edit"
# S2's old content is kept, and nothing of OSPREY.
kept=$(ls "$BACKUPS")
case $kept in S2-[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]-[0-9][0-9][0-9][0-9][0-9][0-9].RMX) ;;
  *) zt_fail "backups hold '$kept', not one S2-YYYYMMDD-HHMMSS.RMX" ;; esac
cmp -s "$BACKUPS/$kept" "$ZT_TMP/s2.orig" || zt_fail "the backup is not S2.RMX as it was"
[ "$(stat -c %a "$BACKUPS/$kept")" = 600 ] || zt_fail "the backup may be read by others"

# Ctrl-Y takes the Load forward again, name and all; saving OSPREY's own memory over it
# changes nothing on disk and keeps no backup.
zt_press C-y
zt_wait_text_at 25 1 "OSPREY.RMX "
zt_press Escape F S
zt_expect_text 3 12 "FILE: OSPREY.RMX"
zt_press Enter
zt_wait_text_at 1 75 "Saved"
cmp -s "$ZT_WORK/OSPREY.RMX" "$ZT_TMP/osprey.orig" || zt_fail "OSPREY.RMX changed"
[ "$(ls "$BACKUPS")" = "$kept" ] || zt_fail "a save of the same content kept a backup: $(ls "$BACKUPS")"
zt_press Escape F Q
zt_expect_exit 0
zt_pass
