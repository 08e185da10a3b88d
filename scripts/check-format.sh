#!/usr/bin/env bash
# Fails when any C++ source of the project differs from .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
# Without git (a source tarball), every build folder is left out: build/,
# build-asan/, build-fuzz/ and build-release/ hold generated sources.
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null ||
        find . \( -path './build*' -o -path ./.git \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
[ -z "$files" ] && exit 0
clang-format --dry-run -Werror $files
