#!/usr/bin/env bash
# Starts or stops the throw-away PostgreSQL cluster of a test run:
#   bash tools/pg_test_cluster.sh start|stop <folder>
# start runs initdb in <folder> as an unprivileged user ("nobody" when run
# as root, as CI is), starts the server on a Unix socket in that folder only
# (no TCP) and writes the libpq connection string to <folder>/conninfo; on a
# machine without the PostgreSQL server binaries it writes
# "unavailable: <why>" there instead, and the PostgreSQL tests skip and say
# so. stop ends the server and removes the folder.
set -euo pipefail
command=${1:?start or stop}
folder=${2:?folder}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
user=$(id -un)
run=()
if [ "$(id -u)" = 0 ]; then
  user=nobody
  run=(runuser -u "$user" --)
fi

case "$command" in
start)
  rm -rf "$folder"
  mkdir -p "$folder"
  if [ -z "$bin" ] || [ ! -x "$bin/initdb" ] || [ ! -x "$bin/pg_ctl" ]; then
    echo "unavailable: no PostgreSQL server binaries on this machine (the postgresql package)" > "$folder/conninfo"
    exit 0
  fi
  chown "$user" "$folder"
  chmod 700 "$folder"
  "${run[@]}" "$bin/initdb" -D "$folder/data" -A trust -U tavimore -E UTF8 --no-sync > "$folder/initdb.log" 2>&1
  port=$((20000 + RANDOM % 20000))
  "${run[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
    -o "-k $folder -p $port -c listen_addresses='' -c max_connections=200" start > /dev/null
  echo "host=$folder port=$port user=tavimore" > "$folder/conninfo"
  ;;
stop)
  if [ -n "$bin" ] && [ -d "$folder/data" ]; then
    "${run[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop > /dev/null 2>&1 || true
  fi
  rm -rf "$folder"
  ;;
*)
  echo "usage: $0 start|stop <folder>" >&2
  exit 2
  ;;
esac
