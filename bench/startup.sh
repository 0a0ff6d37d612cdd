#!/usr/bin/env bash
# Start-up time of PL46Win against a bare Qt main window: from the start of the
# process to its window being mapped on an X display. The programs run
# interleaved in one run, so the machine's load falls on all alike; the ratio
# of the medians is the figure (target <= 1.3). A second yardstick, the bare
# window with one menu, a toolbar button and a status text, shows what any
# window with a menu bar costs before it can show. Builds the bare window
# program itself and starts its own Xvfb when no display is set.
# Usage: bench/startup.sh [build dir] [runs]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
runs=${2:-15}
program="$build/src/app/PL46Win"
bare="$build/bench/bare_window"

missing=()
command -v xdotool >/dev/null || missing+=(xdotool)
[ -n "${DISPLAY:-}" ] || command -v Xvfb >/dev/null || missing+=(xvfb)
if ((${#missing[@]})); then
    echo "startup.sh needs: apt-get install ${missing[*]}" >&2
    exit 2
fi
[ -x "$program" ] || { echo "no $program; build with -DPL46_BUILD_GUI=ON" >&2; exit 2; }
cmake --build "$build" --target bare_window >/dev/null

work=$(mktemp -d)
xserver=""
trap '[ -z "$xserver" ] || kill "$xserver"; rm -rf "$work"' EXIT
cd "$work"
if [ -z "${DISPLAY:-}" ]; then
    # A display number far above those that xvfb-run and -displayfd hand out,
    # which other users' servers take and drop while this runs. Without
    # -noreset the server resets whenever its last client leaves, and drops
    # whoever connects meanwhile.
    for ((try = 0; try < 20; try++)); do
        display=$((1000 + RANDOM % 20000))
        [ -e "/tmp/.X$display-lock" ] && continue
        Xvfb ":$display" -noreset -screen 0 1280x800x24 -nolisten tcp 2>/dev/null &
        xserver=$!
        until [ -e "/tmp/.X11-unix/X$display" ] || ! kill -0 "$xserver" 2>/dev/null; do
            sleep 0.05
        done
        kill -0 "$xserver" 2>/dev/null && break
        xserver=""
    done
    [ -n "$xserver" ] || { echo "startup.sh could not start Xvfb" >&2; exit 2; }
    export DISPLAY=":$display"
fi

# measure TITLE PROGRAM [ARGUMENTS]: milliseconds until a window named TITLE shows.
measure() {
    local start end pid title=$1
    shift
    start=$(date +%s%N)
    "$@" 2>>"$work/stderr.log" &
    pid=$!
    # xdotool's own --sync waits half a second between looks; look more often.
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
        end=$(date +%s%N)
        if ((end - start > 20000000000)); then
            kill "$pid" 2>/dev/null || true
            { echo "$1 showed no window '$title' within 20 s"; tail -3 "$work/stderr.log"; } >&2
            exit 1
        fi
        sleep 0.002
    done
    end=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $(((end - start) / 1000000))
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

app_title="PL46Win for KH250S/350S"
bare_title="Bare start-up window"
furnished_title="Furnished start-up window"
# The first starts write the settings and default files and fill the caches;
# they are not counted.
measure "$app_title" "$program" >/dev/null
measure "$bare_title" "$bare" >/dev/null
measure "$furnished_title" "$bare" --furnished >/dev/null
app=()
base=()
furnished=()
for ((i = 0; i < runs; i++)); do
    # Rotate which goes first, so that none always follows another.
    for ((k = 0; k < 3; k++)); do
        case $(((i + k) % 3)) in
        0) app+=("$(measure "$app_title" "$program")") ;;
        1) base+=("$(measure "$bare_title" "$bare")") ;;
        2) furnished+=("$(measure "$furnished_title" "$bare" --furnished)") ;;
        esac
    done
done
app_median=$(median "${app[@]}")
base_median=$(median "${base[@]}")
furnished_median=$(median "${furnished[@]}")
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "bare QMainWindow      (ms): ${base[*]}"
echo "furnished QMainWindow (ms): ${furnished[*]}"
echo "PL46Win               (ms): ${app[*]}"
awk -v a="$app_median" -v b="$base_median" -v f="$furnished_median" -v n="$runs" 'BEGIN {
    printf "start-up to shown window over %d runs: PL46Win median %d ms, bare median %d ms, ratio %.2f (target <= 1.3)\n", n, a, b, a / b
    printf "furnished bare window median %d ms: ratio to bare %.2f, PL46Win to furnished %.2f\n", f, f / b, a / f
}'
