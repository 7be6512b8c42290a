#!/usr/bin/env bash
# Builds the Debian package twice, in two folders of different names and lengths, one after
# the other, and compares the .deb files byte for byte.
# Usage: check-reproducible.sh FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(mkdir -p "$1" && cd "$1" && pwd)
first="$folder/first"
second="$folder/second-build-in-a-longer-folder"
rm -rf "$first" "$second"
scripts/build-package.sh "$first" >"$folder/first.log" 2>&1 || { cat "$folder/first.log"; exit 1; }
scripts/build-package.sh "$second" >"$folder/second.log" 2>&1 || { cat "$folder/second.log"; exit 1; }

status=0
for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    if cmp -s "$deb" "$second/$name"; then
        echo "same: $(sha256sum "$deb" | cut -d' ' -f1)  $name"
    else
        echo "DIFFERENT: $name"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "the two builds are bit-for-bit the same"
exit "$status"
