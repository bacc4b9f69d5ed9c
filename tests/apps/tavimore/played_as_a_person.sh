#!/usr/bin/env bash
# One start of the program played as a person would (tavimore_e2e), on SDL's
# offscreen driver with Mesa's GL and the dummy sound driver:
#   played_as_a_person.sh <tavimore_e2e> first|resume|touch <folder>
# <folder> holds the run's home, storage and configuration folders and its
# pictures (<folder>/screens-<run>) and log (<folder>/<run>.log). "first" and
# "touch" start in fresh folders; "resume" is a second start in the folders
# "first" left (its saved game). Fails on a failed run, an error line in the
# program's trace (the run checks them) or a crash log in the storage folder.
# The program's animations run TAVIMORE_TIME_SCALE times as fast as the wall
# clock (unless set: 4, and 8 for "resume", where the person only passes and
# answers popups): no game result depends on them, and under the sanitizers
# most of a run is spent waiting for them.
set -euo pipefail
program=$1
run=$2
folder=$3
fail() { echo "end to end: $*" >&2; exit 1; }

scale=4
case $run in
  first|touch) rm -rf "$folder" ;;
  resume) [ -d "$folder/data/tavimore" ] || fail "no storage folder of a first run in $folder"; scale=8 ;;
  *) fail "no run named $run" ;;
esac
mkdir -p "$folder/home" "$folder/data" "$folder/config" "$folder/cwd"
rm -rf "$folder/screens-$run"
log=$folder/$run.log
# Under the sanitizers leaks go unchecked: the system's GL driver is unloaded at
# exit and leaves allocations the leak checker cannot name (the test suites
# check the game's own code for leaks).
status=0
(cd "$folder/cwd" && exec env -u TAVIMORE_ASSET_FOLDER HOME="$folder/home" XDG_DATA_HOME="$folder/data" \
   XDG_CONFIG_HOME="$folder/config" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
   TAVIMORE_GAME_SEED="${TAVIMORE_GAME_SEED:-11}" \
   TAVIMORE_TIME_SCALE="${TAVIMORE_TIME_SCALE:-$scale}" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
   "$program" --run "$run" --screens "$folder/screens-$run") >"$log" 2>&1 || status=$?
grep '^e2e: ' "$log" || true
if [ "$status" != 0 ]; then
  tail -n 60 "$log"
  fail "the run '$run' ended with $status (log: $log)"
fi
if ls "$folder/data/tavimore"/crash_*.log >/dev/null 2>&1; then
  cat "$folder/data/tavimore"/crash_*.log >&2
  fail "the run '$run' left a crash log"
fi
echo "end to end: $run passed; pictures in $folder/screens-$run"
