#!/usr/bin/env bash
# Checks a built .deb (default: the newest under build/package/): lintian
# reports no error or warning and lists its notes (or, without lintian,
# dpkg-deb can read the package), the desktop entry and AppStream metainfo
# validate, the .L46 file type is known to the MIME database, the
# documents, manual pages and bash completion are where they belong, and the
# programs run from a scratch root the package is unpacked into.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
deb=${1:-$(ls -t "$top"/build/package/*.deb | head -n 1)}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() {
    echo "check-package: $*" >&2
    exit 1
}

echo "== $deb"
if command -v lintian >/dev/null; then
    # Notes (I:) are listed; an error or a warning fails the check.
    status=0
    report=$(lintian --info --fail-on error,warning "$deb" 2>&1) || status=$?
    grep -v "running with root privileges" <<<"$report" || true
    [ "$status" -eq 0 ] || fail "lintian reports errors or warnings"
else
    echo "lintian is not installed: reading the package with dpkg-deb only"
    dpkg-deb --info "$deb"
    dpkg-deb --contents "$deb"
fi

dpkg -x "$deb" "$root"
share=$root/usr/share
desktop=$(ls "$share"/applications/*.desktop)
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml

# The desktop entry's file type is the one the MIME database learns, and
# data files match it by a pattern without the case-sensitive flag, so both
# .L46 and .l46 do.
mime=$(sed -n 's/^MimeType=\([^;]*\);$/\1/p' "$desktop")
[ -n "$mime" ] || fail "$desktop names no MIME type"
XDG_DATA_DIRS=$share update-mime-database "$share/mime"
grep -q "^[0-9]*:$mime:\*\.l46$" "$share/mime/globs2" ||
    fail "the MIME database does not map *.L46 files to $mime"

# Every help page the window shows is where the installed program looks.
for page in "$top"/resources/help/*; do
    [ -f "$share/pl46/help/$(basename "$page")" ] || fail "help page $(basename "$page") missing"
done

# What the texts point to, and what man and bash look for.
for file in doc/pl46/show-format.md man/man1/pl46.1.gz man/man1/PL46Win.1.gz \
    man/man1/pl46-radiosim.1.gz bash-completion/completions/pl46; do
    [ -f "$share/$file" ] || fail "/usr/share/$file missing"
done
for section in EXAMPLES FILES ENVIRONMENT "EXIT STATUS"; do
    zcat "$share/man/man1/pl46.1.gz" | grep -q "^\.SH \"\?$section\"\?$" ||
        fail "pl46(1) has no $section section"
done
# A private module is not the linker's business: no maintainer script calls ldconfig.
control=$root/DEBIAN-control
dpkg-deb -e "$deb" "$control"
! grep -ls ldconfig "$control"/* || fail "a maintainer script calls ldconfig"

# The programs run from the unpacked tree with nothing but the system's libraries.
bin=$root/usr/bin
"$bin/pl46" --help | grep -q "^Usage: pl46" || fail "pl46 --help prints no usage"
"$bin/pl46" new --type KH350S -o "$root/new.L46"
[ "$(stat -c %s "$root/new.L46")" -eq 13312 ] || fail "pl46 new wrote a file of the wrong size"
"$bin/pl46" check "$root/new.L46"
"$bin/pl46-radiosim" --help | grep -q "^Usage: pl46-radiosim" || fail "pl46-radiosim --help"
# The window answers --version with no display at all.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/PL46Win" --version |
    grep -q "^PL46Win " || fail "PL46Win --version needs a display"
echo "check-package: $(basename "$deb") passes"
