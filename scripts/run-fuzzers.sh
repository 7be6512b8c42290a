#!/usr/bin/env bash
# Runs every fuzz target in BUILD_DIR for SECONDS each, all at once (one core each),
# growing a corpus per target under BUILD_DIR/corpus. Prints the runs of each target and
# fails when any target found something; its input is kept under BUILD_DIR/findings.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
seconds=${2:-180}
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
mapfile -t targets < <(grep -v '^#' "$source_dir/tests/fuzz/targets.txt")

mkdir -p "$build/corpus" "$build/findings" "$build/logs"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  # The corpus grows in the first folder; seeds and kept regressions only feed it.
  "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/findings/$t-" \
    "$build/corpus/$t" "$source_dir/tests/fuzz/seeds/$t" "$source_dir/tests/fuzz/regressions/$t" \
    >"$build/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then status=clean; else status=FOUND; failed=1; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$t.log" | tail -1)
  printf '%-14s %-6s %12s runs  corpus %5s inputs\n' "$t" "$status" "${runs:-?}" "$(ls "$build/corpus/$t" | wc -l)"
done
[ "$failed" -eq 0 ] || { echo "Findings are in $build/findings; logs in $build/logs" >&2; exit 1; }
