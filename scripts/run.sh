#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the embedded database
# (SQLite: no server needed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# The program reads its start-up settings from path.config beside it; a new installation
# works on the embedded database.
[[ -f build/bin/path.config ]] || printf 'DBT=LOCALDB\r\n' > build/bin/path.config
exec build/bin/veltoerp "$@"
