#!/usr/bin/env bash
# Builds the program and makes its Debian package, whose path is printed last.
set -euo pipefail
cd "$(dirname "$0")/.."
"$PWD/scripts/install-deps.sh" dpkg-dev file
build="${KES_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
out="$(cd "$build" && pwd)/package"
rm -f "$out"/*.deb
cpack --config "$build/CPackConfig.cmake" -B "$out" >&2
ls "$out"/*.deb
