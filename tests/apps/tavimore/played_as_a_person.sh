#!/usr/bin/env bash
# The program played as a person would (tavimore_e2e), in fresh storage and
# configuration folders, on SDL's offscreen driver with Mesa's GL and the
# dummy sound driver:
#   played_as_a_person.sh <tavimore_e2e> WholeGameByMouseAndKeys|ARoundByTouch <screens folder>
# WholeGameByMouseAndKeys starts the program twice in one folder: a game set up
# and played for two rounds, then, in a second start, resumed and passed to its
# end. ARoundByTouch sets up a game and plays a round by fingers only. Each
# fails on a failed run, an error line or a crash log in the storage folder.
set -euo pipefail
program=$1
run=$2
screens=$3
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavimore-e2e-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "end to end: $*" >&2; exit 1; }

rm -rf "$screens"
mkdir -p "$screens" "$scratch/home" "$scratch/data" "$scratch/config" "$scratch/cwd"
# Under the sanitizers leaks go unchecked: the system's GL driver is unloaded at
# exit and leaves allocations the leak checker cannot name (the test suites
# check the game's own code for leaks).
start() {
  local part=$1
  local status=0
  (cd "$scratch/cwd" && exec env -u TAVIMORE_ASSET_FOLDER HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" \
     XDG_CONFIG_HOME="$scratch/config" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
     TAVIMORE_GAME_SEED="${TAVIMORE_GAME_SEED:-20261230}" \
     ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
     "$program" --run "$part" --screens "$screens/$part") >"$screens/$part.log" 2>&1 || status=$?
  grep '^e2e: ' "$screens/$part.log" || true
  if [ "$status" != 0 ]; then
    tail -n 60 "$screens/$part.log"
    fail "the run '$part' ended with $status (log: $screens/$part.log)"
  fi
  if ls "$scratch/data/tavimore"/crash_*.log >/dev/null 2>&1; then
    cat "$scratch/data/tavimore"/crash_*.log >&2
    fail "the run '$part' left a crash log"
  fi
}

case $run in
  WholeGameByMouseAndKeys)
    start first
    start resume
    ;;
  ARoundByTouch)
    start touch
    ;;
  *) fail "no run named $run" ;;
esac
echo "end to end: $run passed; pictures in $screens"
