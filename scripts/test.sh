#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: the full build, then the core
# tests and the window's hung-transfer test again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the transfer tests under ThreadSanitizer, then
# the Debian package and its checks, then the Windows cross build (core tests
# and pl46's serial line run under wine). The sanitizer builds make only the
# programs their tests run. Ends with the time each stage took.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/stage-times.sh"
stage setup "$top/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen
stage format "$top/scripts/check-format.sh"

stage build "$top/scripts/build.sh"
stage tests ctest --test-dir "$top/build" --output-on-failure -j2 --timeout 300

# The sanitizers' reports need line numbers only, which -g1 gives at a
# fraction of the cost of full debug information.
cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DPL46_SANITIZE=ON -DPL46_BUILD_GUI=ON -DPL46_BUILD_BENCHMARKS=OFF >/dev/null
stage asan-build cmake --build "$top/build-asan" --target test_programs
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    stage asan-tests ctest --test-dir "$top/build-asan" --output-on-failure -j2 -L 'core|app' --timeout 300

# The transfers' threads under ThreadSanitizer (clang): only the comm tests and
# the command line's transfers are built there.
cmake -S "$top" -B "$top/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_CXX_COMPILER=clang++ -DPL46_SANITIZE_THREAD=ON -DPL46_BUILD_GUI=OFF \
    -DPL46_BUILD_BENCHMARKS=OFF >/dev/null
stage tsan-build cmake --build "$top/build-tsan" --target comm_test cli_transfer_test
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    stage tsan-tests ctest --test-dir "$top/build-tsan" --output-on-failure -j2 --timeout 600 \
    -R '^(comm_test|cli_transfer_test)$'

stage package "$top/scripts/package.sh"
stage package-checks "$top/scripts/check-package.sh"
stage windows "$top/scripts/check-windows.sh"
