#!/usr/bin/env bash
# The path.config the run command gives the program: the embedded database, the companies in
# the user's data folder outside the build, the program's report layouts; a path.config that
# names its own data folder left alone; the companies of an older run moved out of the build.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home
unset XDG_DATA_HOME VELTO_DATA
data=$HOME/.local/share/Brelvok/VeltoERP

fail() { echo "FAIL: $*" >&2; exit 1; }
# The value of a key as the program reads it: the line's key in any case, the rest after the
# separator, blanks and the CR of the line end taken off; the later line wins.
value() { grep -i "^$2." "$1" | tail -n 1 | cut -c5- | tr -d '\r' | sed 's/^[[:space:]]*//;s/[[:space:]]*$//'; }
expect() { [[ "$(value "$1" "$2")" == "$3" ]] || fail "$4: $2 is '$(value "$1" "$2")', not '$3'"; }

# A new build: every key the program needs, in lines ending CR LF.
bin=$work/new/bin
mkdir -p "$bin"
"$script" "$bin"
expect "$bin/path.config" DBT LOCALDB "new build"
expect "$bin/path.config" LOC "$data" "new build"
expect "$bin/path.config" REP "$bin/Reports" "new build"
[[ -d "$data" ]] || fail "new build: $data was not made"
[[ $(grep -c $'\r$' "$bin/path.config") -eq 3 ]] || fail "new build: lines do not end in CR LF"
# Run again: nothing changes.
cp "$bin/path.config" "$work/first"
"$script" "$bin"
cmp -s "$bin/path.config" "$work/first" || fail "second run changed path.config"

# An installation's own path.config keeps its data folder, whatever else it says.
bin=$work/installed/bin
mkdir -p "$bin/Data"
printf 'loc=/srv/books\r\nDBT=SQL2019\r\n' > "$bin/path.config"
cp "$bin/path.config" "$work/installed.config"
"$script" "$bin"
cmp -s "$bin/path.config" "$work/installed.config" || fail "an installation's path.config was changed"
[[ -d "$bin/Data" ]] || fail "an installation's data folder was moved"

# An older run command's path.config (no LOC, or an empty one): its companies leave the build.
for old in 'DBT=LOCALDB\r\n' 'DBT=LOCALDB\r\nLOC=' ; do
  rm -rf "$HOME"
  bin=$work/older/bin
  rm -rf "$bin"
  mkdir -p "$bin/Data" "$bin/BackupQelSQL/Acme_2025" "$bin/Reports" "$bin/GDoc_Acme_2025"
  echo company > "$bin/Data/Acme_2025.db"
  echo backup > "$bin/BackupQelSQL/Acme_2025/Acme_2025_250401-100000.bak"
  echo layout > "$bin/Reports/Invoice.layout"
  printf "$old" > "$bin/path.config"
  "$script" "$bin" 2>/dev/null
  expect "$bin/path.config" DBT LOCALDB "older path.config"
  expect "$bin/path.config" LOC "$data" "older path.config"
  expect "$bin/path.config" REP "$bin/Reports" "older path.config"
  [[ -f "$data/Data/Acme_2025.db" && -f "$data/BackupQelSQL/Acme_2025/Acme_2025_250401-100000.bak" ]] ||
    fail "older path.config: the companies and backups did not move"
  [[ -d "$data/GDoc_Acme_2025" ]] || fail "older path.config: the documents did not move"
  [[ ! -e "$bin/Data" && ! -e "$bin/BackupQelSQL" ]] || fail "older path.config: the build still holds companies"
  [[ -f "$bin/Reports/Invoice.layout" ]] || fail "older path.config: the program's own files moved"
done

# Companies on both sides: the data folder's are never overwritten.
bin=$work/both/bin
mkdir -p "$bin/Data"
echo build > "$bin/Data/Acme_2025.db"
echo kept > "$data/Data/Acme_2025.db"
printf 'DBT=LOCALDB\r\n' > "$bin/path.config"
"$script" "$bin" 2>/dev/null
[[ $(cat "$data/Data/Acme_2025.db") == kept ]] || fail "the data folder's company was overwritten"
[[ -f "$bin/Data/Acme_2025.db" ]] || fail "the build's company was lost"
expect "$bin/path.config" LOC "$data" "companies on both sides"

# VELTO_DATA chooses another folder.
bin=$work/chosen/bin
mkdir -p "$bin"
VELTO_DATA=$work/elsewhere "$script" "$bin"
expect "$bin/path.config" LOC "$work/elsewhere" "VELTO_DATA"

echo "path.config: all cases passed"
