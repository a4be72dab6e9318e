#!/usr/bin/env bash
# Builds the standard-C++ libraries, their tests and the fuzz harnesses with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer, runs the tests, then
# runs each fuzz harness for PELLIX_FUZZ_SECONDS (20 by default), eight at a
# time. CI (.ci/run) runs it after scripts/test.sh.
# Usage: scripts/sanitize.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/sanitize}
seconds=${PELLIX_FUZZ_SECONDS:-20}
jobs=$(nproc)

"$root/scripts/install-deps.sh"
# -O1 keeps the fuzzers quick; asserts stay on.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCMAKE_CXX_COMPILER=clang++-14 -DPELLIX_WERROR=ON -DPELLIX_SANITIZE=ON -DPELLIX_FUZZ=ON \
  -DPELLIX_BUILD_BENCH=OFF -DPELLIX_FUZZ_SECONDS="$seconds" >/dev/null

# The folders without Qt and their test programs.
labels=(text core documents shared_model workstation_model client_model)
targets=()
for label in "${labels[@]}"; do targets+=("pellix_${label}_tests"); done
while read -r name; do targets+=("pellix_fuzz_$name"); done < <(
  sed -n 's/^pellix_fuzz_harness(\([a-z_]*\).*/\1/p' "$root/tests/fuzz/CMakeLists.txt")
cmake --build "$build" --parallel "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pattern=$(IFS='|'; echo "^(${labels[*]}|fuzz_replay)$")
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 300 -L "$pattern"
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout $((seconds * 3 + 60)) -L '^fuzz_run$'
