#!/usr/bin/env bash
# Configures and builds everything into build/. Warnings do not stop this build;
# extra CMake arguments (./test.sh passes -DDAD370_WERROR=ON) come last.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDAD370_WERROR=OFF "$@" >/dev/null
cmake --build "$top/build" -j "$(nproc)"
