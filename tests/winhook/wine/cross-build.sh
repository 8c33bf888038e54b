#!/usr/bin/env bash
# Builds, with MinGW-w64, the hook library (winhook/cross-check.sh) and the two Windows programs of
# its test under Wine: the recorder that sets the hook and the window that keys are typed into.
# Usage: tests/winhook/wine/cross-build.sh <output folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:?output folder}
"$here/../../../winhook/cross-check.sh" "$out" >/dev/null
for program in KeyRecorder TypingWindow; do
    x86_64-w64-mingw32-g++ -std=c++20 -Wall -Wextra -Wpedantic -Werror -O2 \
        -static-libgcc -static-libstdc++ -o "$out/$program.exe" "$here/$program.cpp"
done
