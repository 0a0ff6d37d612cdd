#!/usr/bin/env bash
# Cross-builds the core, its tests and pl46 for 64-bit Windows into
# build-mingw/ (warnings as errors), runs the core tests under wine, and has
# pl46.exe's Win32 serial line upload from and download to the simulated radio
# through a wine COM port. Needs the simulated radio and pl46 of build/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-mingw
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DPL46_BUILD_GUI=OFF -DPL46_BUILD_BENCHMARKS=OFF \
    -DPL46_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build"

wine=$(sed -n 's/^PL46_WINE:FILEPATH=//p' "$build/CMakeCache.txt")
if [ ! -x "$wine" ]; then
    echo "check-windows: wine is not installed; the Windows programs were built but not run"
    exit 0
fi
export WINEPREFIX=$build/wine WINEDEBUG=-all
wineserver=$(dirname "$wine")/wineserver
work=$(mktemp -d)
sims=()
cleanup() {
    for pid in "${sims[@]}"; do kill "$pid" 2>/dev/null || true; done
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Two wine programs that start together on a new prefix race to set it up and
# to start its server, and one of them fails. Set the prefix up first, then
# keep one server running for every program that follows, with the prefix's
# services started here: a service started by a test would hold the test's
# output open, and ctest would wait for it until its time-out.
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w
"$wineserver" -p >/dev/null 2>&1
"$wine" wineboot >/dev/null 2>&1
ctest --test-dir "$build" --output-on-failure -j2 --timeout 300

fail() {
    echo "check-windows: $*" >&2
    exit 1
}

radiosim=$top/build/tools/radiosim/radiosim
pl46=$top/build/src/cli/pl46
# pl46.exe under wine, without the object dumps wine writes when it opens a
# serial port.
pl46exe() {
    { "$wine" "$build/src/cli/pl46.exe" "$@" 2>&1 1>&3 |
        sed -E '/^(0x[0-9a-f]+:|[[:space:]]+[0-9a-f]{4}: )/d' >&2; } 3>&1
}

# Starts a simulated radio for one session at the link $1 (more options follow);
# wine reaches the one at $work/com5 as COM5.
sim() {
    local link=$1
    shift
    "$radiosim" --once --link "$link" "$@" >"$link.device" &
    sims+=($!)
    for _ in $(seq 50); do
        [ -e "$link" ] && return 0
        sleep 0.1
    done
    fail "the simulated radio did not start"
}
ln -sfn "$work/com5" "$WINEPREFIX/dosdevices/com5"

# Upload: the file holds the radio's memory byte for byte.
pl46exe new --type KH350S -o "Z:$work/radio.L46" >/dev/null
sim "$work/com5" -i "$work/radio.L46" -o "$work/kept.L46"
pl46exe upload --port COM5 -o "Z:$work/uploaded.L46" | tail -n 1
wait "${sims[-1]}"
cmp "$work/radio.L46" "$work/uploaded.L46" || fail "the upload through COM5 differs from the radio"

# Download: the radio ends as it does after the same download through the
# POSIX line (both run at once; the protocol's pauses dominate).
sim "$work/com5" --product-type 1 -o "$work/windows.L46"
sim "$work/posix" --product-type 1 -o "$work/posix.L46"
"$pl46" download --port "$work/posix" "$work/radio.L46" >/dev/null &
posix=$!
pl46exe download --port COM5 "Z:$work/radio.L46" | tail -n 1
wait "$posix" || fail "the download through the POSIX line failed"
wait "${sims[@]}"
cmp "$work/posix.L46" "$work/windows.L46" ||
    fail "the download through COM5 left the radio unlike the POSIX line's"
# Standard output takes bytes as they are: a CSV redirected to a file has LF
# line ends, no CR CR LF, and pipes into an import that gives the same file.
"$wine" "$build/src/cli/pl46.exe" export "Z:$work/radio.L46" >"$work/out.csv"
grep -q $'\r' "$work/out.csv" && fail "pl46.exe export > FILE wrote CR into the CSV"
grep -q '^USA,20,16,DISTRESS,' "$work/out.csv" || fail "pl46.exe export > FILE wrote no channels"
"$wine" "$build/src/cli/pl46.exe" export "Z:$work/radio.L46" -o - |
    "$wine" "$build/src/cli/pl46.exe" import "Z:$work/radio.L46" - -o - >"$work/piped.L46"
cmp "$work/radio.L46" "$work/piped.L46" ||
    fail "pl46.exe export -o - | pl46.exe import FILE - -o - changed the data file"
echo "check-windows: the Windows build passes"
