#!/usr/bin/env bash
# Gives the program in the folder named (build/bin by default) a path.config for a user of the
# run command: the embedded database (DBT), the user's own data folder (LOC) for the company
# files, backups and scratch files, and the program's report layouts (REP). The data folder
# lies outside the build, so cleaning the build never deletes a company; it is the desktop's
# folder for application data ($XDG_DATA_HOME, else ~/.local/share, then Brelvok/VeltoERP),
# or $VELTO_DATA when set.
#
# A path.config that names its own LOC is left alone: the program's rule, the program's own
# folder when path.config names none, stays for installations that rely on it. One written
# by an older run command, without LOC, gets the line, and the companies made under it in the
# program's folder move to the data folder, unless that folder already holds companies.
set -euo pipefail

bin=${1:-build/bin}
bin=$(cd "$bin" && pwd)
data=${VELTO_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/Brelvok/VeltoERP}
config=$bin/path.config

# path.config lines end in CR LF, as the program has always written them.
line() { printf '%s\r\n' "$1"; }
# A key with a value: an empty LOC names no folder, and the program's own is used.
has_key() { [[ -f "$config" ]] && grep -qiE "^$1.[[:space:]]*[^[:space:]]" "$config"; }

if [[ ! -f "$config" ]]; then
  mkdir -p "$data"
  { line "DBT=LOCALDB"; line "LOC=$data"; line "REP=$bin/Reports"; } > "$config"
  exit 0
fi
has_key LOC && exit 0

# An older path.config: the data folder was the program's own.
mkdir -p "$data"
if [[ -n $(tail -c 1 "$config") ]]; then printf '\r\n' >> "$config"; fi
line "LOC=$data" >> "$config"
if ! has_key REP; then line "REP=$bin/Reports" >> "$config"; fi
if [[ -d "$bin/Data" ]]; then
  if [[ -e "$data/Data" ]]; then
    echo "Note: $data already holds companies; those made in $bin/Data stay there, unused." >&2
  else
    # What the program keeps in its data folder; the program's own files stay.
    shopt -s nullglob
    for item in "$bin"/{Data,BackupQelSQL,Backup,_Add,HC,Export,PDF,PrintLabels} "$bin"/GDoc_*; do
      if [[ -e "$item" ]]; then mv "$item" "$data/"; fi
    done
    echo "The companies of $bin/Data are now in $data/Data." >&2
  fi
fi
