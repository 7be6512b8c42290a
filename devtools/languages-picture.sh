#!/usr/bin/env bash
# Makes docs/languages.png, the README's picture of the main window in each of the game's
# languages: one screenshot.sh picture per language, in its locale with its own animal list,
# set side by side in rows of five, English last.
# Usage: languages-picture.sh [PICTURE]
set -euo pipefail
cd "$(dirname "$0")/.."
picture=$(realpath -m "${1:-docs/languages.png}")
scripts/install-deps.sh imagemagick
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pictures=()
# The locale of each language: its code with the country whose players it is written for.
while read -r code _; do
    case $code in
    *_*) locale=$code ;;
    nb) locale=nb_NO ;;
    da) locale=da_DK ;;
    sv) locale=sv_SE ;;
    ca) locale=ca_ES ;;
    id) locale=id_ID ;;
    *) locale=${code}_$(echo "$code" | tr a-z A-Z) ;;
    esac
    LANG=$locale.UTF-8 LC_ALL= LANGUAGE= devtools/screenshot.sh "$work/$code.png" "animals.$code" >/dev/null
    pictures+=("$work/$code.png")
done < <(grep '^[a-z]' translations/languages.txt)
LANG=C.UTF-8 LC_ALL= LANGUAGE= devtools/screenshot.sh "$work/en.png" animals >/dev/null
pictures+=("$work/en.png")

montage "${pictures[@]}" -tile 5x -geometry +0+0 -background white "$picture"
echo "wrote $picture"
