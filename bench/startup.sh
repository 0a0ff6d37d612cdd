#!/usr/bin/env bash
# Start-up time of PL46Win: from the start of the process to its main window
# being mapped on an X display, over several runs. Runs itself under Xvfb when
# no display is set. Usage: bench/startup.sh [build dir] [runs]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
runs=${2:-10}
program="$build/src/app/PL46Win"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build" "$runs"
fi
command -v xdotool >/dev/null || { echo "startup.sh needs xdotool" >&2; exit 2; }
[ -x "$program" ] || { echo "no $program; build with -DPL46_BUILD_GUI=ON" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

measure() {
    local start end pid
    start=$(date +%s%N)
    "$program" 2>/dev/null &
    pid=$!
    # xdotool's own --sync waits half a second between looks; look more often.
    until xdotool search --onlyvisible --name "PL46Win for KH250S/350S" >/dev/null 2>&1; do
        sleep 0.005
    done
    end=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $(((end - start) / 1000000))
}

# The first start writes the settings and default files; it is not counted.
measure >/dev/null
times=()
for ((i = 0; i < runs; i++)); do
    times+=("$(measure)")
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "PL46Win start-up to shown window over $runs runs (ms):" \
    "min ${sorted[0]}, median ${sorted[$((runs / 2))]}, max ${sorted[$((runs - 1))]}"
