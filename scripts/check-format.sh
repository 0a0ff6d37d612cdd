#!/usr/bin/env bash
# Every C++ file of the tree is as clang-format (.clang-format) writes it.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror
echo "check-format: every C++ file is formatted"
