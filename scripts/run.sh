#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on its default database.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
dir=$(bash "$root/scripts/build.sh" -DVORLIX_TESTS=OFF | tail -n 1)
# Without arguments: the default database file, made from the schema script on first use.
if [ $# -eq 0 ]; then
  db="$HOME/Documents/Vorlix/vorlix.mdb"
  if [ ! -e "$db" ]; then
    mkdir -p "$(dirname "$db")"
    sqlite3 "$db" < "$root/resources/schema/newdatabase-sqlite.sql"
  fi
  set -- "$db"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x900x24" "$dir/vorlix" "$@"
fi
exec "$dir/vorlix" "$@"
