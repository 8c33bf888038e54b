#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing.
#   scripts/install-deps.sh                    the build and the test suite
#   scripts/install-deps.sh --wine             and Wine, for the Windows hook's test (tests/winhook/wine/run.sh)
#   scripts/install-deps.sh [more packages...] and those a script of its own needs (packaging, checks)
set -euo pipefail

wine=()
if [ "${1:-}" = "--wine" ]; then
  wine=(wine wine64)
  shift
fi

packages=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-svg-dev libjpeg62-turbo-dev libpng-dev
  libx11-dev libxi-dev libxtst-dev libxext-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils openbox
  fonts-wine fonts-dejavu-core
  g++-mingw-w64-x86-64
  "${wine[@]}"
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
