#!/usr/bin/env bash
# Asks pl46's bash completion what it offers for a few command lines, as bash
# does on Tab, and compares with what a user should see.
# Usage: CompletionTest.sh COMPLETION_SCRIPT PL46
set -uo pipefail
completion=$(realpath "$1")
pl46=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
# A folder of every kind of file the commands take, in both cases.
touch boat.L46 old.l46 channels.csv CHANNELS.CSV report.pdf notes.txt
mkdir trips

# shellcheck source=/dev/null
source "$completion"

failures=0
# The words given, sorted, on one line.
sorted() {
    (($# == 0)) || printf '%s\n' "$@" | sort | paste -sd ' '
}

# expect "WORDS" "OFFERED": WORDS is the command line up to the Tab, split at
# spaces, the last word being the one completed ("" for a new word); OFFERED
# is what the completion offers, in any order.
expect() {
    local line=$1 wanted=$2
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_WORDS[0]=$pl46
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _pl46
    local got
    got=$(sorted "${COMPREPLY[@]}")
    # shellcheck disable=SC2086 # the words wanted, split at spaces
    wanted=$(sorted $wanted)
    if [[ $got != "$wanted" ]]; then
        echo "FAIL: '$line<Tab>' offers '$got', expected '$wanted'"
        failures=$((failures + 1))
    fi
}

# Commands, by prefix and all.
expect "pl46 d" "diff download"
expect "pl46 " "check new show set diff export import report upload download ports"
expect "pl46 --v" "--verbose --version"
expect "pl46 -q " "check new show set diff export import report upload download ports"
# Options of the command named, with the ones every command takes.
expect "pl46 upload --k" "--kli30"
expect "pl46 download --v" "--verify --verbose"
expect "pl46 upload -o boat.L46 --q" "--quiet"
# Values of a fixed set, after the long or the short option.
expect "pl46 new --type " "KH250S KH350S"
expect "pl46 new -t KH3" "KH350S"
expect "pl46 upload --baud " "4800 9600 19200 38400"
expect "pl46 download boat.L46 -b 1" "19200"
expect "pl46 report boat.L46 --pdf r.pdf --paper " "a4 letter"
# Files by what each place takes, with folders to go into.
expect "pl46 show " "boat.L46 old.l46 trips"
expect "pl46 new -o " "boat.L46 old.l46 trips"
expect "pl46 export boat.L46 -o " "channels.csv CHANNELS.CSV trips"
expect "pl46 import boat.L46 " "boat.L46 old.l46 channels.csv CHANNELS.CSV trips"
expect "pl46 report boat.L46 --pdf " "report.pdf trips"
expect "pl46 diff boat.L46 o" "old.l46"
# Nothing to offer where nothing is taken.
expect "pl46 ports " ""

if ((failures > 0)); then
    echo "$failures completion case(s) failed"
    exit 1
fi
echo "completion: all cases pass"
