#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test;
# then the sanitizer build of the whole suite, the fuzz targets and the Release
# build (scripts/check-builds.sh). Non-zero on any failure.
# DAD370_QUICK=1 ./test.sh stops after the normal build and its tests.
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
"$top/scripts/deps.sh"
"$top/scripts/build.sh" -DDAD370_WERROR=ON
(cd "$top/build" && ctest --output-on-failure -j "$(nproc)")
[ "${DAD370_QUICK:-0}" = 1 ] && exit 0
"$top/scripts/check-builds.sh"
