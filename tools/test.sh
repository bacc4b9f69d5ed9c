#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test, then (only when every
# test passed) a short fuzzing run. TAVIMORE_JOBS caps the parallel jobs of
# the build and of the tests (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=${TAVIMORE_JOBS:-$(nproc)}
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTAVIMORE_SANITIZE=ON -DTAVIMORE_WERROR=ON
cmake --build build/test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The leak checker's tracer crashed on the dynamic TLS blocks it tracks
# through __tls_get_addr (the GL driver's), depending only on the stack's
# layout: one test passed or failed with the length of its command line.
export LSAN_OPTIONS=intercept_tls_get_addr=0
ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 300
TAVIMORE_JOBS=$jobs bash tools/fuzz.sh 8
