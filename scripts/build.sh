#!/usr/bin/env bash
# Configures and builds PL46 into build/ (Release with debug info, Ninja),
# under /usr and with the flags dpkg-buildflags gives for full hardening
# (fortify, stack protector, relro, bindnow), as a Debian maintainer would:
# the package is made from this tree, so the program is compiled once.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# CMake has no place for the preprocessor's flags: they travel with the compiler's.
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
    -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS" "$@" >/dev/null
cmake --build "$top/build"
