#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the embedded database
# (SQLite: no server needed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# The program reads its start-up settings from path.config beside it: the embedded database,
# with the companies in the user's data folder, outside the build.
scripts/path-config.sh build/bin
exec build/bin/veltoerp "$@"
