#!/usr/bin/env bash
# Starts or stops the throw-away PostgreSQL cluster of a test run:
#   bash tools/pg_test_cluster.sh start|stop <conninfo file>
# start runs initdb in a new temporary folder as an unprivileged user
# ("nobody" when run as root, as CI is), starts the server on a Unix socket
# in that folder only (no TCP) and writes the libpq connection string as
# the file's first line (the folder on its second); on a machine without
# the PostgreSQL server binaries the first line is "unavailable: <why>"
# instead, and the PostgreSQL tests skip and say so. stop ends the server
# and removes the folder and the file.
set -euo pipefail
command=${1:?start or stop}
file=${2:?conninfo file}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
user=$(id -un)
run=()
if [ "$(id -u)" = 0 ]; then
  user=nobody
  run=(runuser -u "$user" --)
fi

case "$command" in
start)
  mkdir -p "$(dirname "$file")"
  if [ -z "$bin" ] || [ ! -x "$bin/initdb" ] || [ ! -x "$bin/pg_ctl" ]; then
    echo "unavailable: no PostgreSQL server binaries on this machine (the postgresql package)" > "$file"
    exit 0
  fi
  folder=$(mktemp -d /tmp/tavimore-pg.XXXXXX)
  chown "$user" "$folder"
  chmod 700 "$folder"
  "${run[@]}" "$bin/initdb" -D "$folder/data" -A trust -U tavimore -E UTF8 --no-sync > /dev/null 2>&1
  port=$((20000 + RANDOM % 20000))
  "${run[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
    -o "-k $folder -p $port -c listen_addresses='' -c max_connections=200" start > /dev/null
  printf 'host=%s port=%s user=tavimore\nfolder=%s\n' "$folder" "$port" "$folder" > "$file"
  ;;
stop)
  folder=$(sed -n 's/^folder=//p' "$file" 2>/dev/null || true)
  if [ -n "$folder" ] && [ -n "$bin" ] && [ -d "$folder/data" ]; then
    "${run[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop > /dev/null 2>&1 || true
  fi
  if [ -n "$folder" ]; then rm -rf "$folder"; fi
  rm -f "$file"
  ;;
*)
  echo "usage: $0 start|stop <conninfo file>" >&2
  exit 2
  ;;
esac
