#!/usr/bin/env bash
# Replays each fuzz target's corpus in a coverage build and prints llvm-cov's line
# coverage of game/ and files/: one table per target, then all targets together.
set -euo pipefail
build=$(cd "${1:?coverage build folder}" && pwd)
corpus=$(cd "${2:?corpus folder}" && pwd)
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
mapfile -t targets < <(grep -v '^#' "$source_dir/tests/fuzz/targets.txt")
profiles="$build/profiles"
rm -rf "$profiles" && mkdir -p "$profiles"

objects=()
for t in "${targets[@]}"; do
  binary="$build/tests/fuzz/fuzz_$t"
  LLVM_PROFILE_FILE="$profiles/$t.profraw" "$binary" -runs=0 "$corpus/$t" >/dev/null 2>&1
  llvm-profdata merge -sparse "$profiles/$t.profraw" -o "$profiles/$t.profdata"
  # Lines: the lines of game/ and files/ the target links, those missed, and the share run.
  llvm-cov report "$binary" -instr-profile="$profiles/$t.profdata" "$source_dir/game" "$source_dir/files" |
    awk -v t="$t" -v n="$(ls "$corpus/$t" | wc -l)" '/^TOTAL/ {printf "%-14s %5d inputs  lines %5d  missed %5d  covered %s\n", t, n, $8, $9, $10}'
  if [ ${#objects[@]} -eq 0 ]; then objects+=("$binary"); else objects+=(-object "$binary"); fi
done

llvm-profdata merge -sparse "$profiles"/*.profraw -o "$profiles/all.profdata"
echo "== all targets"
llvm-cov report "${objects[@]}" -instr-profile="$profiles/all.profdata" "$source_dir/game" "$source_dir/files"
