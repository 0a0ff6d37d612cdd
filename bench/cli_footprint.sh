#!/usr/bin/env bash
# Peak resident memory of the command-line tool (target for `pl46 show`:
# <= 8 MB), and whether each command loads any Qt library; only
# `report --pdf` should. Needs GNU time (package "time").
# Usage: bench/cli_footprint.sh [build dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
pl46="$build/src/cli/pl46"
[ -x /usr/bin/time ] || { echo "cli_footprint.sh needs: apt-get install time" >&2; exit 2; }
[ -x "$pl46" ] || { echo "no $pl46; build the pl46 target" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$pl46" new -o radio.L46 >/dev/null

printf '%-32s %10s %s\n' command "peak RSS" "Qt libraries loaded"
run() {
    local peak qt
    /usr/bin/time -f %M -o peak.txt "$pl46" "$@" >/dev/null 2>&1 || true
    peak=$(tail -1 peak.txt)
    qt=$(LD_DEBUG=libs "$pl46" "$@" 2>&1 >/dev/null | grep -o 'libQt6[A-Za-z]*' | sort -u |
        tr '\n' ' ' || true)
    awk -v c="pl46 $*" -v k="$peak" -v q="${qt:-none}" \
        'BEGIN { printf "%-32s %7.1f MB %s\n", c, k / 1024, q }'
}
run show radio.L46
run check radio.L46
run new -o other.L46
run report radio.L46
run report radio.L46 --pdf radio.pdf
