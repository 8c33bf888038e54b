#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing,
# and those named as arguments (scripts that need more, such as scripts/fuzz.sh).
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev libjpeg62-turbo-dev
  libx11-dev libxi-dev libxtst-dev libxext-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils openbox
  fonts-wine fonts-dejavu-core
  g++-mingw-w64-x86-64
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
