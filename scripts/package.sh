#!/usr/bin/env bash
# Builds the Debian package (build/package/pl46_VERSION_ARCH.deb) from the
# install tree of build/, which scripts/build.sh configures as a Debian
# maintainer would (under /usr, hardened).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
cd "$top/build"
cpack -G DEB -B "$top/build/package" >/dev/null
ls "$top"/build/package/*.deb
