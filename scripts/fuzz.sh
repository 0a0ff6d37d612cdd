#!/usr/bin/env bash
# Runs one fuzz target with libFuzzer for a given time, adding what it finds
# to a scratch corpus beside the checked-in one.
#   scripts/fuzz.sh TARGET [SECONDS]      e.g. scripts/fuzz.sh datafile 300
# Targets: the folders under tests/fuzz/. Needs clang (installed if missing).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS]}
seconds=${2:-60}
[ -d "$top/tests/fuzz/$target" ] || { echo "no fuzz target '$target' under tests/fuzz" >&2; exit 2; }
command -v clang++ >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends clang libclang-rt-dev
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DPL46_FUZZ=ON -DPL46_SANITIZE=ON \
    -DPL46_BUILD_GUI=OFF -DPL46_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$top/build-fuzz" --target "fuzz_$target"
found="$top/build-fuzz/corpus-$target"
mkdir -p "$found"
"$top/build-fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
    "$found" "$top/tests/fuzz/$target"
