#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs the tests,
# among them each benchmark program once on a tiny input (ctest label bench-smoke);
# then runs them again built with AddressSanitizer and UndefinedBehaviorSanitizer (leaks
# checked, benchmarks left out), and runs each fuzz target for a bounded time (FUZZ_SECONDS:
# 60 by default, 30 when CI is set). KELMORIN_QUICK=1 stops after the first run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KELMORIN_BUILD_DIR:-$root/build}
jobs=$(nproc)

"$root/scripts/setup-debian.sh"

echo "== Build and test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMORIN_WERROR=ON
cmake --build "$build" -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs"

[[ "${KELMORIN_QUICK:-0}" == 1 ]] && exit 0

echo "== Build and test with sanitizers"
cmake -S "$root" -B "$build-sanitizers" -DCMAKE_BUILD_TYPE=Debug -DKELMORIN_WERROR=ON \
    -DKELMORIN_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake --build "$build-sanitizers" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 QT_QPA_PLATFORM=offscreen \
    ctest --test-dir "$build-sanitizers" --output-on-failure -j "$jobs"

echo "== Fuzz"
# Half a minute a target in CI keeps the step to a few minutes over all the targets.
fuzz_seconds=60
if [[ -n "${CI:-}" ]]; then fuzz_seconds=30; fi
FUZZ_SECONDS=${FUZZ_SECONDS:-$fuzz_seconds} KELMORIN_FUZZ_BUILD_DIR="$build-fuzz" "$root/fuzz/run.sh"
