#!/usr/bin/env bash
# Sets everything up and starts the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
# The window needs a display; PL46Win.ini and the log go to the current directory.
exec "$top/build/src/app/PL46Win" "$@"
