#!/usr/bin/env bash
# `make install` and `make uninstall`: installs the build under a prefix and takes away again
# exactly what that put there. CMake lists the installed files in BUILD/install_manifest.txt;
# this script adds BUILD/install_folders.txt, the folders the install made, which the uninstall
# removes once they are empty. A file or folder that was there before is never removed, and
# neither is anything added since, such as the player's own folder under ~/.local/share.
# Usage: install.sh install|uninstall BUILD PREFIX   (DESTDIR, if set, stages it as for cmake)
set -euo pipefail
action=$1 build=$2 prefix=$3
case $prefix in
  /*) ;;
  *) echo "PREFIX must be an absolute path, such as \$HOME/.local" >&2; exit 2 ;;
esac
destdir=${DESTDIR:-}
prefix=${prefix%/}
# The installed tree: the staging folder and the prefix. CMake's list names each file under the
# prefix alone; the list of folders names them in the tree.
root=$destdir$prefix
manifest="$build/install_manifest.txt"
folders="$build/install_folders.txt"
# The folder list starts with the tree it is of, so a list of another install is never used.
header="tree $root"

# The folders made by the last install into this tree, one a line.
made_folders() {
  [ -f "$folders" ] && [ "$(head -1 "$folders")" = "$header" ] && tail -n +2 "$folders"
  return 0
}

install() {
  # Which folders the install makes is known only by making them: a trial install into a
  # scratch folder shows every folder it needs, and those not yet under the prefix are new.
  # A folder an earlier install made and still holds stays the install's to remove.
  local trial
  trial=$(mktemp -d "${TMPDIR:-/tmp}/tarvolin-install.XXXXXX")
  DESTDIR="$trial$destdir" cmake --install "$build" --prefix "$prefix" >/dev/null ||
    { rm -rf "$trial"; exit 1; }
  local earlier
  earlier=$(made_folders)
  {
    echo "$header"
    (cd "$trial" && find . -mindepth 1 -type d | sed 's/^\.//') | LC_ALL=C sort | while IFS= read -r folder; do
      if [ ! -d "$folder" ] || printf '%s\n' "$earlier" | grep -Fqx -- "$folder"; then echo "$folder"; fi
    done
  } >"$folders.new"
  rm -rf "$trial"
  mv "$folders.new" "$folders"
  DESTDIR="$destdir" cmake --install "$build" --prefix "$prefix"
}

uninstall() {
  # The lists are of the last install; one into another tree is refused whole.
  if [ ! -f "$manifest" ] || [ "$(head -1 "$folders" 2>/dev/null)" != "$header" ] ||
     awk -v prefix="$prefix/" 'index($0, prefix) != 1 { other = 1 } END { exit !other }' "$manifest"; then
    echo "Nothing removed: the last make install from $build was not into $root" >&2
    exit 1
  fi
  # CMake ends the list without a line end.
  while IFS= read -r file || [ -n "$file" ]; do
    # A link is removed, never followed; a folder where a file was installed is not the install's.
    file=$destdir$file
    if [ -L "$file" ] || { [ -e "$file" ] && [ ! -d "$file" ]; }; then
      echo "-- Removing: $file"
      rm -f -- "$file"
    fi
  done <"$manifest"
  # Deepest first, so a folder is empty once what the install put in it is gone.
  made_folders | LC_ALL=C sort -r | while IFS= read -r folder; do
    if [ -d "$folder" ] && rmdir -- "$folder" 2>/dev/null; then echo "-- Removing folder: $folder"; fi
  done
  rm -f "$manifest" "$folders"
}

case $action in
  install | uninstall) "$action" ;;
  *) echo "usage: install.sh install|uninstall BUILD PREFIX" >&2; exit 2 ;;
esac
