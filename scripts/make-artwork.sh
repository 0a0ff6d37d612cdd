#!/usr/bin/env bash
# Redraws the icons and pictures under resources/ from tools/artwork.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$top" -B "$top/build" -G Ninja -DPL46_BUILD_GUI=ON >/dev/null
cmake --build "$top/build" --target pl46artwork
QT_QPA_PLATFORM=offscreen "$top/build/src/app/artwork/pl46artwork" "$top/resources"
