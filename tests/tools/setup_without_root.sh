#!/usr/bin/env bash
# tools/setup.sh as a new user meets it: not root, every package missing,
# and a sudo that is absent or does not work. It must stop with the packages
# and the one command an administrator runs, and never call apt-get.
set -euo pipefail
setup=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavimore-setup-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
bin=$scratch/bin
mkdir -p "$bin"
ln -s "$(command -v bash)" "$bin/bash"
ln -s "$(command -v grep)" "$bin/grep"
printf '#!%s\necho 1000\n' "$(command -v bash)" >"$bin/id"
printf '#!%s\nexit 1\n' "$(command -v bash)" >"$bin/dpkg-query"
printf '#!%s\necho "apt-get was run" >&2\nexit 3\n' "$(command -v bash)" >"$bin/apt-get"
chmod +x "$bin/id" "$bin/dpkg-query" "$bin/apt-get"
check() {
  local what=$1 status=0
  PATH=$bin "$bin/bash" "$setup" >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
  if [ "$status" != 1 ]; then echo "$what: setup ended with $status, not 1"; cat "$scratch/err"; exit 1; fi
  grep -q "^setup: these Debian packages are missing: g++ cmake " "$scratch/err" ||
    { echo "$what: the packages are not named"; cat "$scratch/err"; exit 1; }
  grep -q "^  apt-get update && apt-get install -y --no-install-recommends g++ cmake .*clang libclang-rt-14-dev$" \
    "$scratch/err" || { echo "$what: no command for the administrator"; cat "$scratch/err"; exit 1; }
  if grep -q "command not found\|apt-get was run" "$scratch/err"; then
    echo "$what: $(cat "$scratch/err")"; exit 1
  fi
}
check "without sudo"
printf '#!%s\nexit 1\n' "$(command -v bash)" >"$bin/sudo"
chmod +x "$bin/sudo"
check "with a sudo that does not work"
echo "setup stops with the packages and the command"
