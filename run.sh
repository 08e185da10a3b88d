#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor (or, with the argument
# "tessaly", the firmware loader).
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
"$top/scripts/deps.sh"
"$top/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Built; no display to show a window on (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
    exit 1
fi
if [ "${1:-}" = "tessaly" ]; then
    program="$top/build/loader/Tessaly"
else
    program="$top/build/app/VOR370E"
fi
if [ ! -x "$program" ]; then
    echo "Built; $(basename "$program") is not part of this build yet." >&2
    exit 1
fi
exec "$program"
