#!/usr/bin/env bash
# Builds the Debian package (build/package/pl46_VERSION_ARCH.deb) as a Debian
# maintainer would: in a build folder of its own (build-package/, no tests),
# installed under /usr, with the compiler and linker flags dpkg-buildflags
# gives for full hardening (fortify, stack protector, relro, bindnow).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tree=$top/build-package
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# CMake has no place for the preprocessor's flags: they travel with the compiler's.
cmake -S "$top" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
    -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS" \
    -DPL46_BUILD_TESTS=OFF -DPL46_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$tree"
cd "$tree"
cpack -G DEB -B "$top/build/package" >/dev/null
ls "$top"/build/package/*.deb
