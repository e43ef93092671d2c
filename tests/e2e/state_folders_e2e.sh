# The program's state folders are used as ssh uses its own: a symbolic link planted at
# backups is refused by name and its target gets nothing, and a state folder others may write
# to is refused with the chmod that mends it. The file to be replaced stays as it was.
source "$(dirname "$0")/lib.sh"
zt_init "$@"

STATE=$ZT_TMP/home/.local/state/zt5307
ELSEWHERE=$ZT_TMP/elsewhere
mkdir -p "$STATE" "$ELSEWHERE"
chmod 700 "$STATE"
ln -s "$ELSEWHERE" "$STATE/backups"
echo "a ship's file" >"$ZT_WORK/SHIP.RMX"

# Save over SHIP.RMX needs a backup of it: refused, and SHIP.RMX is kept.
zt_start -s 80x25
zt_wait_text "ZT-5307(FOR TV-H385VS)"
zt_press Escape F S
zt_press s h i p Enter
zt_wait_text_at 25 1 "ERROR: rm ~/.local/state/zt5307/backups: a link"
zt_expect_colours 25 1 0 15
[ -z "$(ls -A "$ELSEWHERE")" ] || zt_fail "the link's target got $(ls -A "$ELSEWHERE")"
[ "$(cat "$ZT_WORK/SHIP.RMX")" = "a ship's file" ] || zt_fail "SHIP.RMX was replaced without its backup"
zt_press Down
zt_wait_text_at 25 1 "NONAME.RMX "

# With the link gone but the state folder writable by its group: refused with the fix.
rm "$STATE/backups"
chmod 770 "$STATE"
zt_press Escape F S
zt_press s h i p Enter
zt_wait_text_at 25 1 "ERROR: chmod 700 ~/.local/state/zt5307: open to others"
[ ! -e "$STATE/backups" ] || zt_fail "backups was made in a folder open to others"
[ "$(cat "$ZT_WORK/SHIP.RMX")" = "a ship's file" ] || zt_fail "SHIP.RMX was replaced without its backup"

# Mended as told, the same Save keeps the old file and writes the new one.
chmod 700 "$STATE"
zt_press Down Escape F S
zt_press s h i p Enter
zt_wait_text_at 1 75 "Saved"
[ "$(cat "$STATE"/backups/SHIP-*.RMX)" = "a ship's file" ] || zt_fail "the old SHIP.RMX was not kept"
[ "$(stat -c %a "$STATE/backups")" = 700 ] || zt_fail "backups may be entered by others"
zt_press Escape F Q
zt_expect_exit 0
zt_pass
