#!/usr/bin/env bash
# The Windows hook library under Wine: installs Wine when it is missing, cross-builds the library
# and the Windows programs of its test, makes one Wine prefix for the run and runs the test on a
# virtual display of its own. Extra arguments go to the test program (--gtest_filter=...).
# Usage: tests/winhook/wine/run.sh [build folder, default build] [test arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
"$root/scripts/install-deps.sh" --wine
programs="$build/winhook-wine"
"$here/cross-build.sh" "$programs"
cmake --build "$build" --target winhook_wine_tests

work=$(mktemp -d)
export WINEPREFIX="$work/prefix"
mkdir "$WINEPREFIX"
export WINEDEBUG=-all
# No prompts to install Mono or Gecko, which the test's programs do not need.
export WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
# One persistent Wine server serves the whole run; the prefix is made once, before the first test.
"$root/tests/e2e/run-e2e.sh" bash -c 'wineserver -p && wineboot -i && exec "$0" "$@"' \
    "$build/tests/winhook/wine/winhook_wine_tests" "$programs" "$@"
