#!/usr/bin/env bash
# Runs fuzz targets with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer on), adding what they find to a scratch corpus
# beside the checked-in one, and prints a table of target, executions,
# executions per second, new corpus entries and findings.
#   scripts/fuzz.sh TARGET [SECONDS] [--merge] [--trace-cmp]
#                                 e.g. scripts/fuzz.sh datafile 300
#   scripts/fuzz.sh all [SECONDS] [--merge] [--trace-cmp]   every target in turn
# Targets: the folders under tests/fuzz/. --merge then adds to the checked-in
# corpus the fewest scratch inputs that reach what it does not yet reach.
# --trace-cmp builds (in build-fuzz-cmp) with every comparison reported to the
# fuzzer, which helps past a magic value at half the runs per second.
# Findings are kept in the build folder, in findings-TARGET/. Exits 1 when a
# target found a fault.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: scripts/fuzz.sh TARGET|all [SECONDS] [--merge] [--trace-cmp]"
merge=0
build=$top/build-fuzz
trace_cmp=OFF
args=()
for arg in "$@"; do
    case $arg in
    --merge) merge=1 ;;
    --trace-cmp) trace_cmp=ON build=$top/build-fuzz-cmp ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) args+=("$arg") ;;
    esac
done
target=${args[0]:-}
seconds=${args[1]:-60}
[ -n "$target" ] && [ "${#args[@]}" -le 2 ] && [[ $seconds =~ ^[0-9]+$ ]] || { echo "$usage" >&2; exit 2; }
if [ "$target" = all ]; then
    targets=()
    for dir in "$top"/tests/fuzz/*/; do targets+=("$(basename "$dir")"); done
else
    [ -d "$top/tests/fuzz/$target" ] || { echo "no fuzz target '$target' under tests/fuzz" >&2; exit 2; }
    targets=("$target")
fi

# The largest input each target is given, where the default (the largest
# corpus input) is too small to reach what the target reads: a channel CSV of
# every channel is some 10 KB.
declare -A max_len=([channel_csv]=16384)

"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DPL46_FUZZ=ON -DPL46_FUZZ_TRACE_CMP="$trace_cmp" -DPL46_SANITIZE=ON \
    -DPL46_BUILD_GUI=OFF -DPL46_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

# The number after "stat::NAME:" in a libFuzzer log.
stat() { sed -n "s/^stat::$1: *//p" "$2" | tail -n 1; }

rows=()
found=0
for name in "${targets[@]}"; do
    program=$build/tests/fuzz/fuzz_$name
    corpus=$top/tests/fuzz/$name
    scratch=$build/corpus-$name
    findings=$build/findings-$name
    log=$build/fuzz-$name.log
    mkdir -p "$scratch" "$findings"
    before=$(find "$findings" -type f | wc -l)
    options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/")
    [ -z "${max_len[$name]:-}" ] || options+=(-max_len="${max_len[$name]}")
    echo "== $name: $seconds s" >&2
    "$program" "${options[@]}" "$scratch" "$corpus" 2>"$log" || true
    faults=$(($(find "$findings" -type f | wc -l) - before))
    ((faults == 0)) || { found=1; grep -m1 -E "^==[0-9]+==ERROR|^SUMMARY" "$log" >&2 || true; }
    rows+=("$(printf '%-12s %12s %8s %6s %9s' "$name" "$(stat number_of_executed_units "$log")" \
        "$(stat average_exec_per_sec "$log")" "$(stat new_units_added "$log")" "$faults")")
    if ((merge)); then
        # Only inputs that reach something new join the checked-in corpus.
        "$program" -merge=1 "${options[@]:1}" "$corpus" "$scratch" 2>>"$log" >/dev/null
    fi
done

printf '\n%-12s %12s %8s %6s %9s\n' target executions exec/s new findings
printf '%s\n' "${rows[@]}"
exit "$found"
