#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it in the per-user data
# folder, which is filled from data/ the first time only: after that the files there are
# the user's own and are never replaced.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KELMORIN_BUILD_DIR:-$root/build}

"$root/scripts/setup-debian.sh"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target kelmorin -j "$(nproc)"

exec "$root/app/launcher.sh" "$build/app/kelmorin" "$root/data" "$@"
