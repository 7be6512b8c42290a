#!/usr/bin/env bash
# Makes the source package of this checkout into FOLDER as dpkg-buildpackage -S makes it
# (dpkg-source -b, which reads debian/source/options), and compares the files it holds with
# the files git tracks: every tracked file but .gitignore is in, and nothing else, whatever
# the build folders and play/ left in the checkout hold.
# Usage: check-source-package.sh FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$(pwd)
folder=$(mkdir -p "$1" && cd "$1" && pwd)
version=$(dpkg-parsechangelog -S Version)
rm -f "$folder"/tarvolin_*
(cd "$folder" && dpkg-source -b "$checkout" >build.log 2>&1) || { cat "$folder/build.log"; exit 1; }
tarball="$folder/tarvolin_$version.tar.xz"

# The package's files without the folder they are packed in, and without folders.
tar --quoting-style=literal -tf "$tarball" | cut -d/ -f2- | grep -v -e '/$' -e '^$' | sort >"$folder/packed.txt"
git -c core.quotepath=off ls-files | grep -v -e '^\.gitignore$' -e '/\.gitignore$' | sort >"$folder/tracked.txt"
if diff -u --label tracked "$folder/tracked.txt" --label packed "$folder/packed.txt" >"$folder/difference.txt"; then
    echo "$(basename "$tarball"): the $(wc -l <"$folder/packed.txt") tracked files but .gitignore, and nothing else"
else
    echo "$(basename "$tarball") differs from the tracked files (- tracked only, + packed only):"
    grep '^[-+][^-+]' "$folder/difference.txt"
    exit 1
fi
