#!/usr/bin/env bash
# The builds CI adds to the normal one, each in its own folder:
#   build-asan/     the whole suite with clang, AddressSanitizer and
#                   UndefinedBehaviorSanitizer, warnings as errors; its tests run
#                   and any sanitizer report fails them;
#   build-fuzz/     every fuzz target for a short fixed time (scripts/fuzz.sh);
#   build-release/  a Release build as a distributor makes it (warnings allowed),
#                   and its tests.
# Stops at the first step that fails, with its status. DAD370_FUZZ_SECONDS
# changes how long each fuzz target runs.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
step() { echo "== $* ($(date +%T))"; }

step "sanitizer build and tests"
cmake -S "$top" -B "$top/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DDAD370_SANITIZE=ON -DDAD370_WERROR=ON >/dev/null
cmake --build "$top/build-asan" -j "$jobs"
# Reports with file and line; leaks count as findings.
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1"
(cd "$top/build-asan" && ctest --output-on-failure -j "$jobs")

step "fuzz targets, ${DAD370_FUZZ_SECONDS:-30} s each"
"$top/scripts/fuzz.sh" "${DAD370_FUZZ_SECONDS:-30}"

step "Release build and tests"
cmake -S "$top" -B "$top/build-release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build-release" -j "$jobs"
(cd "$top/build-release" && ctest --output-on-failure -j "$jobs")
