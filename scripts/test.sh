#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: the full build, then the core
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# Debian package and its checks, then the Windows cross build (core tests and
# pl46's serial line run under wine).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen

"$top/scripts/build.sh"
ctest --test-dir "$top/build" --output-on-failure -j2 --timeout 300

cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DPL46_SANITIZE=ON -DPL46_BUILD_GUI=OFF -DPL46_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$top/build-asan"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$top/build-asan" --output-on-failure -j2 -L core --timeout 300

"$top/scripts/package.sh"
"$top/scripts/check-package.sh"
"$top/scripts/check-windows.sh"
