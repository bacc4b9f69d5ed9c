#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, when any is missing.
set -euo pipefail
packages=(
  g++ cmake make pkg-config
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
  libfreetype-dev fonts-dejavu-core python3
  # The HTML viewer's layout of the game's own pages (credits, manual, tutorial).
  liblitehtml-dev
  # The art is SVG, rendered into the atlases at build time by rsvg-convert.
  librsvg2-bin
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
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
