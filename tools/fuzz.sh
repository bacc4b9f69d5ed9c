#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer in build/fuzz and runs each from the seed corpus
# for the given number of seconds (default 8), two at a time. New inputs go
# to build/fuzz/corpus/<target>, never into the committed corpus; a failing
# input is left in build/fuzz/runs/<target>/. A long run of one target:
#   bash tools/fuzz.sh 3600 fuzz_model
# TAVIMORE_JOBS caps the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-8}
shift || true
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: skipped, clang++ is not installed (tools/setup.sh installs it)"
  exit 0
fi
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(fuzz_stream_text fuzz_stream_data fuzz_hash_map fuzz_tree_map fuzz_multiset fuzz_request_log fuzz_model fuzz_wire_message)
fi
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 -DCMAKE_CXX_COMPILER=clang++ \
  -DTAVIMORE_FUZZ=ON >/dev/null
cmake --build build/fuzz -j "${TAVIMORE_JOBS:-$(nproc)}" --target "${targets[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run() {
  local target=$1 name=${1#fuzz_} seeds=()
  mkdir -p "build/fuzz/corpus/$name" "build/fuzz/runs/$name"
  seeds=("fuzz/corpus/$name")
  # Whole game models: the committed golden documents.
  if [ "$name" = model ]; then seeds+=(tests/tavimore/model/golden); fi
  if (cd "build/fuzz/runs/$name" && "../../fuzz/$target" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=2048 -print_final_stats=1 "../../corpus/$name" "${seeds[@]/#/../../../../}" \
        >log.txt 2>&1); then
    echo "fuzz: $target passed: $(grep -E '^#[0-9]+.*DONE' "build/fuzz/runs/$name/log.txt" | tail -1)"
  else
    echo "fuzz: $target FAILED; see build/fuzz/runs/$name/log.txt"
    tail -40 "build/fuzz/runs/$name/log.txt"
    return 1
  fi
}
status=0
pids=()
for target in "${targets[@]}"; do
  run "$target" &
  pids+=($!)
  if ((${#pids[@]} == 2)); then
    wait "${pids[0]}" || status=1
    wait "${pids[1]}" || status=1
    pids=()
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
