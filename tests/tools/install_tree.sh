#!/usr/bin/env bash
# `cmake --install` of a built tree into a fresh prefix, as a packager or a
# person installing the game does: the programs, the application folder, the
# desktop entry and its icons are in place, and the installed program starts
# (on SDL's offscreen driver, no sound) from its installed assets alone.
set -euo pipefail
build=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavimore-install-XXXXXX")
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "install tree: $*" >&2; exit 1; }

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || { cat "$scratch/install.log"; fail "cmake --install failed"; }

for program in tavimore tavimore-server; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
share=$prefix/share/tavimore
for file in 1x/UI.atlas 1x/UI.png 2x/Game.atlas 2x/Game.png pages/1x/Pages.atlas locale/en_US/menu.txt \
            html/credits.html html/pages.css; do
  [ -s "$share/$file" ] || fail "share/tavimore/$file is not installed"
done
for folder in sound music skeletons html/manual html/tutorial; do
  [ -n "$(ls -A "$share/$folder" 2>/dev/null)" ] || fail "share/tavimore/$folder is missing or empty"
done
# The build's own files stay behind.
for stray in CMakeFiles Makefile cmake_install.cmake contact; do
  [ ! -e "$share/$stray" ] || fail "share/tavimore/$stray is installed"
done

desktop=$prefix/share/applications/tavimore.desktop
[ -f "$desktop" ] || fail "share/applications/tavimore.desktop is not installed"
grep -qx 'Categories=Game;StrategyGame;' "$desktop" || fail "the desktop entry's categories are not Game;StrategyGame;"
grep -qx 'Exec=tavimore' "$desktop" || fail "the desktop entry does not start tavimore"
grep -qx 'Icon=tavimore' "$desktop" || fail "the desktop entry names no tavimore icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
fi
for size in 48 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/tavimore.png
  [ -f "$icon" ] || fail "the ${size} px icon is not installed"
  # PNG signature, then the IHDR's width and height (big-endian) at bytes 16..23.
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
  dims=$(od -An -j16 -N8 -tu1 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$dims" = "$size $size" ] || fail "$icon is $dims, not $size x $size"
done

# The installed program from an unrelated folder, with a fresh storage and
# configuration folder and no asset folder named: it must find its own.
# Under the sanitizers leaks go unchecked here: the system's GL driver is
# unloaded at exit and leaves allocations the leak checker cannot name (the
# test suites check the game's own code for leaks).
mkdir -p "$scratch/home" "$scratch/data" "$scratch/config" "$scratch/cwd"
out=$scratch/out.log
(cd "$scratch/cwd" && exec env -u TAVIMORE_ASSET_FOLDER HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" \
   XDG_CONFIG_HOME="$scratch/config" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
   ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
   "$prefix/bin/tavimore" >"$out" 2>&1) &
pid=$!
# Start-up ends with the count of what it loaded; a sanitizer build is slow.
for _ in $(seq 1 240); do
  grep -q '^assets: [0-9]* textures' "$out" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
if ! grep -q '^assets: [0-9]* textures' "$out"; then
  cat "$out"
  fail "the installed program did not finish loading its assets"
fi
# SDL turns an interrupt into the window's close: the program ends normally.
kill -INT "$pid"
status=0
wait "$pid" || status=$?
pid=
cat "$out"
[ "$status" = 0 ] || fail "the installed program ended with $status"
grep -q "assets from $share\$" "$out" || fail "the installed program did not read its assets from $share"
! grep -q 'does not exist' "$out" || fail "the installed program misses assets"
! grep -q 'cannot be copied\|no folder' "$out" || fail "the installed program could not copy its pages"
[ -f "$scratch/data/tavimore/html/credits.html" ] || fail "the installed program did not copy its pages"
! ls "$scratch/data/tavimore"/crash_*.log >/dev/null 2>&1 || fail "the installed program wrote a crash log"

# Without a GPU context (here Mesa finds no driver) the program opens no black
# window: it says why in the terminal and in a crash log, and ends.
mkdir -p "$scratch/data2"
status=0
(cd "$scratch/cwd" && exec env HOME="$scratch/home" XDG_DATA_HOME="$scratch/data2" XDG_CONFIG_HOME="$scratch/config" \
   SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LIBGL_DRIVERS_PATH=/nonexistent-gl-drivers \
   ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" timeout 60 "$prefix/bin/tavimore" >"$out" 2>&1) || status=$?
cat "$out"
[ "$status" = 1 ] || fail "without a GPU context the program ended with $status, not 1"
grep -q '^tavimore: Error: cannot make the GPU context (OpenGL ES 2.0) of the window: ' "$out" ||
  fail "without a GPU context the program did not say so"
logs=("$scratch/data2/tavimore"/crash_*.log)
[ -f "${logs[0]}" ] || fail "without a GPU context the program wrote no crash log"
grep -q 'cannot make the GPU context' "${logs[0]}" || fail "the crash log does not name the GPU context"
echo "install tree: installed and started from $share"
