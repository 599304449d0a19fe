#!/usr/bin/env bash
# Installs what is missing, builds, starts a private PostgreSQL cluster and runs every test
# through CTest: database tests run on SQLite and again on that cluster. The cluster lives
# in a temporary folder, listens only on a unix socket there, and is stopped on every exit.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh

pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[[ -x "$pgbin/initdb" ]] || { echo "PostgreSQL server binaries not found" >&2; exit 1; }

pgdir=$(mktemp -d /tmp/velto-pg.XXXXXX)
port=5433
as_pg=()
if [[ $(id -u) -eq 0 ]]; then
  # initdb refuses to run as root: the cluster belongs to Debian's postgres user.
  chown postgres: "$pgdir"
  as_pg=(runuser -u postgres --)
fi

stop_cluster() {
  "${as_pg[@]}" "$pgbin/pg_ctl" -D "$pgdir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$pgdir"
}
trap stop_cluster EXIT INT TERM

# Autovacuum stays off: its workers run as the superuser, and a test's DROP DATABASE ... WITH
# (FORCE), run as the program's role, may not end them, so a database a test meant to drop
# would outlive it and the next test would make its company under another name.
"${as_pg[@]}" "$pgbin/initdb" -D "$pgdir/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 >/dev/null
"${as_pg[@]}" "$pgbin/pg_ctl" -D "$pgdir/data" -l "$pgdir/server.log" -w \
  -o "-k $pgdir -c listen_addresses='' -p $port -c fsync=off -c max_connections=200 -c timezone=UTC -c autovacuum=off" start >/dev/null

# The tests reach the cluster as the program does: a role that owns the databases it makes
# but is no superuser, so nothing they restore runs with the server's own rights.
"${as_pg[@]}" "$pgbin/psql" -h "$pgdir" -p "$port" -U postgres -d postgres -qX \
  -c "CREATE ROLE veltoerp LOGIN CREATEDB NOSUPERUSER" >/dev/null
export VELTO_TEST_PG="host=$pgdir port=$port user=veltoerp dbname=postgres"
# The tests run in India while the server keeps UTC, so a value that picks up a zone on its way
# to or from the server shows, whatever zone this machine is in.
cd build
TZ=Asia/Kolkata ctest --output-on-failure --parallel "$(nproc)" "$@"
