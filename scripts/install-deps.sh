#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running, testing and packaging
# PL46 needs (the package checks, the Windows cross build, clang for the
# ThreadSanitizer build and a spreadsheet's CSV converter for the exchange
# tests among them).
# Idempotent: apt is only touched when a package is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    xvfb xdotool time
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev libglx-dev
    poppler-utils gnumeric
    libcli11-dev help2man
    fonts-dejavu-core
    dpkg-dev lintian desktop-file-utils appstream shared-mime-info
    g++-mingw-w64-x86-64 wine64
    clang libclang-rt-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
