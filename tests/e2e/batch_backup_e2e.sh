# zt5307-batch never replaces a clone file for good either: import -o and read -o over a file
# that holds something else keep that file in the backups folder first; a backup that cannot
# be made stops the write, names the folder and leaves the file as it was.
source "$(dirname "$0")/lib.sh"
zt_init "$@"
export XDG_STATE_HOME=$ZT_TMP/state
BACKUPS=$XDG_STATE_HOME/zt5307/backups

source "$(dirname "$0")/batch.sh"
source "$(dirname "$0")/radiosim.sh"
MEMORY=$(cd "$(dirname "$0")" && pwd)/data/radio_memory.rmx
cd "$ZT_WORK" || zt_fail "no work folder"

# kept NAME CONTENT: exactly one backup NAME-YYYYMMDD-HHMMSS.RMX, holding CONTENT's file.
kept() {
  local files=("$BACKUPS"/$1-[0-9]*.RMX)
  [ ${#files[@]} -eq 1 ] && [ -f "${files[0]}" ] || zt_fail "backups of $1: $(ls "$BACKUPS")"
  cmp -s "${files[0]}" "$2" || zt_fail "the backup of $1 is not the file as it was"
}

# import -o over another ship's file.
cp "$MEMORY" FLEET.RMX
run 0 export -o fleet.csv FLEET.RMX
echo "another ship" >Other.rmx
cp Other.rmx other.orig
run 0 import -o OTHER.RMX FLEET.RMX fleet.csv
kept Other other.orig
cmp -s Other.rmx other.orig && zt_fail "import -o did not write Other.rmx"

# read -o over a file kept ashore; the read's own backup stands beside it.
echo "kept ashore" >ASHORE.RMX
cp ASHORE.RMX ashore.orig
sim radio "$MEMORY"
run 0 read --port "$(device radio)" -o ASHORE.RMX
kept ASHORE ashore.orig
cmp -s ASHORE.RMX "$MEMORY" || zt_fail "read -o did not write the radio's memory"

# The same content again: nothing more is kept.
run 0 read --port "$(device radio)" -o ASHORE.RMX
kept ASHORE ashore.orig

# A link planted at backups: import -o refuses, names it, and changes nothing.
mv "$BACKUPS" "$ZT_TMP/moved"
mkdir "$ZT_TMP/elsewhere"
ln -s "$ZT_TMP/elsewhere" "$BACKUPS"
echo "third ship" >THIRD.RMX
run 3 import -o THIRD.RMX FLEET.RMX fleet.csv
grep -qF "rm $BACKUPS: a link, not a folder" err.txt || zt_fail "the refusal does not name the link: $(cat err.txt)"
[ "$(cat THIRD.RMX)" = "third ship" ] || zt_fail "THIRD.RMX was replaced without its backup"
[ -z "$(ls -A "$ZT_TMP/elsewhere")" ] || zt_fail "the link's target got $(ls -A "$ZT_TMP/elsewhere")"
zt_pass
