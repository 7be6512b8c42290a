#!/usr/bin/env bash
# Builds the Debian package from a copy of this tree made directly inside FOLDER (the
# copy's parent is where dpkg-buildpackage writes the .deb files), then checks it with
# lintian and its programs with hardening-check. Nothing is written outside FOLDER. The
# packages of an earlier version there are removed, so FOLDER holds this version's only.
# Usage: [JOBS=N] build-package.sh FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(mkdir -p "$1" && cd "$1" && pwd)
version=$(dpkg-parsechangelog -S Version)
tree="$folder/tarvolin-$version"

# The files of the checkout as they are now, changes not yet committed included.
rm -rf "$tree"
mkdir -p "$tree"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
        done | tar --null -T - -cf - | tar -xf - -C "$tree"
else
    tar --exclude=./build --exclude='./build-*' --exclude=./play -cf - . | tar -xf - -C "$tree"
fi

rm -f "$folder"/tarvolin_*_* "$folder"/tarvolin-dbgsym_*_*
(cd "$tree" && dpkg-buildpackage -us -uc -b -j"${JOBS:-$(nproc)}")
changes="$folder/tarvolin_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).changes"

echo "lintian --pedantic -I -E (an error or warning fails the build):"
lintian --pedantic -I -E --fail-on error,warning "$changes" | tee "$folder/lintian.txt"

deb="$folder/tarvolin_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).deb"
unpacked="$folder/unpacked"
rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
echo "hardening-check --nocfprotection:"
hardening-check --nocfprotection "$unpacked"/usr/games/tarvolin "$unpacked"/usr/games/tarvolin-wordlist \
    "$unpacked"/usr/libexec/tarvolin/tarvolin-launcher | tee "$folder/hardening-check.txt"
rm -rf "$unpacked"
sha256sum "$folder"/*_"$version"_*.deb
