#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, when any is missing: as
# root, or through a working sudo; otherwise it stops and
# names the packages and the command an administrator runs.
set -euo pipefail
packages=(
  g++ cmake make pkg-config
  # A linker several times faster than the default one on the large test programs.
  lld
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  rapidjson-dev
  # Only for bench/jsonlib, the comparison that chose the streams' JSON library.
  nlohmann-json3-dev
  # The window and its OpenGL ES 2.0 context; Mesa's drivers also give the
  # headless tests a GL context (SDL's offscreen driver through EGL).
  libsdl2-dev libgles-dev libegl-dev
  libegl-mesa0 libgl1-mesa-dri
  # Textures from PNG files; sound through SDL2_mixer.
  libpng-dev libsdl2-mixer-dev
  # The build makes the bitmap fonts from the DejaVu faces with FreeType, and
  # the sounds with a Python script.
  libfreetype-dev fonts-dejavu-core fonts-dejavu-extra python3
  # The HTML viewer's layout of the game's own pages (credits, manual, tutorial).
  liblitehtml-dev
  # The art is SVG, rendered into the atlases at build time by rsvg-convert.
  librsvg2-bin
  # The install tree's test checks the desktop entry with desktop-file-validate.
  desktop-file-utils
  # Online play: the secure WebSocket of the client library and the game
  # server (Boost.Beast, OpenSSL), the server's storage (SQLite embedded,
  # PostgreSQL's client library), its password hashes (Argon2), and the
  # PostgreSQL server for the throw-away cluster of the tests
  # (tools/pg_test_cluster.sh).
  libboost-dev libssl-dev libsqlite3-dev libpq-dev libargon2-dev postgresql
  # The libFuzzer targets (fuzz/): clang with its fuzzer and sanitizer runtimes.
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  as_root=()
  if [ "$(id -u)" != 0 ]; then
    # Without root, a sudo that works (at once, or after its password at a
    # terminal) will do; anything else is a clear stop with the one command
    # to run as root.
    if command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
      as_root=(sudo)
    else
      echo "setup: these Debian packages are missing: ${missing[*]}" >&2
      echo "setup: installing them needs root; an administrator runs:" >&2
      echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
  fi
  echo "setup: installing ${missing[*]}"
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
