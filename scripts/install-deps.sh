#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, only those not there yet.
# Packages named as arguments are installed too (the screenshot script asks for its own).
set -euo pipefail

packages=(
  g++ make cmake pkg-config python3
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm
  fonts-dejavu-core fonts-liberation
  # Installing and packaging: validators for the desktop entry and metainfo, the
  # package's library dependencies and its check, and the tools the install test uses.
  desktop-file-utils appstream dpkg-dev lintian file man-db
  # The benchmarks: a private X server, and Xlib with XTest to watch and drive the windows.
  xvfb libx11-dev libxtst-dev
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
# Another install may hold the package lock (two builds at once): wait for it.
apt=(apt-get -o DPkg::Lock::Timeout=900)
"${sudo[@]}" "${apt[@]}" update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
