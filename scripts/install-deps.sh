#!/usr/bin/env bash
# Installs the Debian packages a make target needs, only those not there yet, with apt-get
# (through sudo when not run as root). Where it cannot, it names them and the command that
# installs them, and fails.
# Usage: install-deps.sh [GROUP | PACKAGE]...  Each argument is one of the groups below or
# a package name (the tools in devtools/ ask for their own); with no group, "run".
#   run      build the game and play it (make run, make build, make install)
#   test     run, plus the test suite, the sanitizer build and the benchmarks
#   fuzz     clang and its fuzzing runtime, for make fuzz and make fuzz-coverage
#   package  make package: the Debian tools, then the source package's Build-Depends
set -euo pipefail
cd "$(dirname "$0")/.."

# The package lists are those of debian/control, so that each is written once: building needs
# the Build-Depends without a build profile, playing the binary package's Depends and
# Recommends, and the tests the Build-Depends marked <!nocheck> as well.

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
mapfile -t play_packages < <({ control_field Depends; control_field Recommends; } | cut -d' ' -f1 | grep -v '^\${')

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
# The source package's Build-Depends that are missing, by name (the first of alternatives):
# dpkg-checkbuilddeps lists them with versions and build profiles, which apt-get install refuses.
if [ "${build_depends:-0}" -eq 1 ] && ! unmet=$(dpkg-checkbuilddeps 2>&1 >/dev/null); then
  mapfile -t build_missing < <(printf '%s\n' "${unmet#*Unmet build dependencies: }" |
    sed -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/<[^>]*>//g' -e 's/ *| *[^ ]*//g' | tr ' ' '\n' | grep -v '^$')
  missing+=("${build_missing[@]}")
fi
[ ${#missing[@]} -eq 0 ] && exit 0

# Where the packages cannot be installed here, the player is told which they are and the one
# command that installs them, to run as root or to hand to whoever administers the machine.
cannot_install() {
  {
    echo "install-deps.sh: $1, so the missing packages cannot be installed: ${missing[*]}"
    echo "Install them as root, then run make again:"
    echo "  apt-get install ${missing[*]}"
  } >&2
  exit 1
}

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || cannot_install "this is not root and there is no sudo"
  # Asks for the password where it is needed, and refuses a user it does not let run apt-get.
  sudo -l apt-get >/dev/null || cannot_install "sudo refused"
  sudo=(sudo)
fi
# Another install may hold the package lock (two builds at once): wait for it.
apt=(apt-get -o DPkg::Lock::Timeout=900)
"${sudo[@]}" "${apt[@]}" update || cannot_install "apt-get update failed"
echo "Installing: ${missing[*]}"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${apt[@]}" install -y --no-install-recommends "${missing[@]}" ||
  cannot_install "apt-get install failed"
