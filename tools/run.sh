#!/usr/bin/env bash
# Installs what is missing, builds the optimised program (without the tests)
# and starts it. TAVIMORE_JOBS caps the build's parallel jobs (default: every
# core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTAVIMORE_TESTS=OFF
cmake --build build/release -j "${TAVIMORE_JOBS:-$(nproc)}" --target tavimore
exec build/release/apps/tavimore/tavimore "$@"
