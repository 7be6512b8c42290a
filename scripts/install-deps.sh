#!/usr/bin/env bash
# Installs the Debian packages a make target needs, only those not there yet, with apt-get
# (through sudo when not run as root).
# Usage: install-deps.sh [GROUP | PACKAGE]...  Each argument is one of the groups below or
# a package name (the tools in devtools/ ask for their own); with no group, "run".
#   run      build the game and play it (make run, make build, make install)
#   test     run, plus the test suite, the sanitizer build and the benchmarks
#   fuzz     clang and its fuzzing runtime, for make fuzz and make fuzz-coverage
#   package  make package: the Debian tools, then the source package's Build-Depends
set -euo pipefail
cd "$(dirname "$0")/.."

# The package lists are those of debian/control, so that each is written once: building needs
# the Build-Depends without a build profile, playing the binary package's Depends, and the
# tests the Build-Depends marked <!nocheck> as well.

# The packages named in FIELD of debian/control, one a line, without versions or profiles.
control_field() {
  awk -v field="$1:" '
    /^#/ { next }
    $1 == field { reading = 1; sub(/^[^:]*:/, ""); print; next }
    reading && /^[ \t]/ { print; next }
    { reading = 0 }' debian/control | tr ',' '\n' | sed 's/^[[:space:]]*//' | grep -v '^$' || true
}
mapfile -t build_packages < <(control_field Build-Depends | grep -v '<!nocheck>' | cut -d' ' -f1 | grep -vx 'debhelper-compat')
mapfile -t check_packages < <(control_field Build-Depends | grep '<!nocheck>' | cut -d' ' -f1)
mapfile -t play_packages < <(control_field Depends | cut -d' ' -f1 | grep -v '^\${')

# A package build presumes the compiler and make (build-essential); the benchmarks need a
# private X server, and the translation and mutation scripts Python.
run=(g++ make "${build_packages[@]}" "${play_packages[@]}")
test=("${run[@]}" "${check_packages[@]}" xvfb python3)
fuzz=(make cmake clang libclang-rt-14-dev llvm)
# hardening-check is in devscripts; the Build-Depends come from debian/control below.
package=(dpkg-dev debhelper devscripts lintian)

packages=()
groups=0
for argument in "$@"; do
  case $argument in
    run) packages+=("${run[@]}"); groups=1 ;;
    test) packages+=("${test[@]}"); groups=1 ;;
    fuzz) packages+=("${fuzz[@]}"); groups=1 ;;
    package) packages+=("${package[@]}"); groups=1; build_depends=1 ;;
    *) packages+=("$argument") ;;
  esac
done
[ "$groups" -eq 1 ] || packages+=("${run[@]}")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
build_depends_missing=0
if [ "${build_depends:-0}" -eq 1 ] && ! dpkg-checkbuilddeps >/dev/null 2>&1; then build_depends_missing=1; fi
[ ${#missing[@]} -eq 0 ] && [ "$build_depends_missing" -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Installing packages needs root or sudo; missing: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
# Another install may hold the package lock (two builds at once): wait for it.
apt=(apt-get -o DPkg::Lock::Timeout=900)
"${sudo[@]}" "${apt[@]}" update
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
fi
if [ "${build_depends:-0}" -eq 1 ] && ! dpkg-checkbuilddeps >/dev/null 2>&1; then
  echo "Installing the Build-Depends of debian/control"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${apt[@]}" build-dep -y --no-install-recommends ./
fi
