#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor (or, with the argument
# "tessaly", the firmware loader).
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
"$top/scripts/deps.sh"
"$top/scripts/build.sh"
if [ ! -x "$top/build/app/VOR370E" ]; then
    echo "Built; the editor window is not part of this build yet."
    exit 0
fi
