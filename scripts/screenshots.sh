#!/usr/bin/env bash
# Takes the screenshots under docs/screenshots/: the main window on the channel
# grid, the Configuration dialog, Help, a comparison with the radio and an
# upload in progress, each at scale 1 and 2 on a 1280x800 and a 1920x1080
# screen. Runs the program built in BUILD (default build/) on a virtual X
# screen with a window manager, against the simulated radio.
#
#   scripts/screenshots.sh [BUILD] [DISPLAY_NUMBER]
#   SCREENS=1280x800 SCALES=2 scripts/screenshots.sh   # one of them
#
# Needs Xvfb, openbox, xdotool and ImageMagick's import
# (apt-get install xvfb openbox xdotool imagemagick).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
display=":${2:-16}"
out="$top/docs/screenshots"
program="$build/src/app/PL46Win"
radiosim="$build/tools/radiosim/radiosim"
for tool in Xvfb openbox xdotool import; do
    command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing" >&2; exit 1; }
done
for file in "$program" "$radiosim"; do
    [[ -x $file ]] || { echo "screenshots: build $file first" >&2; exit 1; }
done
mkdir -p "$out"

work=$(mktemp -d)
pids=()
stop_all() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    pids=()
}
trap 'stop_all; rm -rf "$work"' EXIT

export DISPLAY=$display
export QT_QPA_PLATFORM=xcb

# Waits until a window whose title matches $1 is shown (at most $2 tenths of
# a second, 100 unless told), and prints its id.
window_named() {
    local id=""
    for _ in $(seq "${2:-100}"); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)
        [[ -n $id ]] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "screenshots: no window \"$1\" appeared" >&2
    return 1
}

shoot() { # name
    sleep 0.8
    import -window root "$out/$1.png"
    echo "  $1.png"
}

key() { xdotool key --clearmodifiers "$@"; sleep 0.3; }

for screen in ${SCREENS:-1280x800 1920x1080}; do
    for scale in ${SCALES:-1 2}; do
        tag="${screen}-x${scale}"
        echo "$tag"
        Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp &
        pids+=($!)
        sleep 1
        openbox &
        pids+=($!)
        sleep 1

        # A fresh folder: the program's settings and default file live there.
        run="$work/$tag"
        mkdir -p "$run"
        "$radiosim" --clone-mode --baud 19200 --link "$run/radio" >/dev/null &
        pids+=($!)
        for _ in $(seq 50); do [[ -e $run/radio ]] && break; sleep 0.1; done
        printf '[Initialize]\nDEVICE=%s\nBAUDRATE=9600\n' "$run/radio" >"$run/PL46Win.ini"

        # Backups of what is read go to the run's folder, not the home folder.
        (cd "$run" && XDG_DATA_HOME="$run/data" QT_SCALE_FACTOR=$scale exec "$program") &
        app=$!
        pids+=($app)
        main=$(window_named "PL46Win for")
        xdotool windowactivate --sync "$main"
        sleep 1

        # The channel grid: a click in the tree's empty lower part gives it the
        # keyboard; then Programmable Channel, opened, and its USA node.
        eval "$(xdotool getwindowgeometry --shell "$main")"
        xdotool mousemove --window "$main" 20 $((HEIGHT * 3 / 4)) click 1
        sleep 0.3
        key Home
        key Down
        key Right
        key Down
        shoot "main-grid-$tag"

        key alt+f
        key c
        window_named "Configuration" >/dev/null
        shoot "configuration-$tag"
        key Escape

        key alt+h
        key h
        window_named "PL46Win Help" >/dev/null
        shoot "help-$tag"
        key Escape

        # Radio > Compare With Radio: the differences in their table, a window
        # of the same title that follows the reading one.
        key alt+r
        key c
        reading=$(window_named "^Compare With Radio$")
        sleep 1
        shoot "compare-reading-$tag"
        for _ in $(seq 600); do
            result=$(xdotool search --onlyvisible --name "^Compare With Radio$" 2>/dev/null | grep -vx "$reading" | tail -1 || true)
            [[ -n $result ]] && break
            sleep 0.1
        done
        [[ -n $result ]] || { echo "screenshots: no comparison table appeared" >&2; exit 1; }
        shoot "compare-with-radio-$tag"
        key Escape

        # An upload, caught half way, and its result.
        key alt+r
        key u
        window_named "^Upload$" >/dev/null
        sleep 2
        shoot "upload-$tag"
        window_named "^PL46Win$" 600 >/dev/null
        shoot "upload-done-$tag"
        key Return

        stop_all
        sleep 0.5
    done
done
echo "screenshots in $out"
