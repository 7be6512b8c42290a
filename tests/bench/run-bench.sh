#!/usr/bin/env bash
# Runs every benchmark and prints their rows as one table. Usage: run-bench.sh <build folder>
set -euo pipefail
build=$1
bench=$build/tests/bench
list=$build/wordlists/general.hwl  # a sample list, made by the build

printf '%-52s %10s %10s %-4s %6s  %-20s %s\n' Figure Value Floor Unit Ratio Target Result
"$bench/tarvolin_startup_bench" "$build/tarvolin" "$bench/tarvolin_floor_window" "$list"
"$bench/tarvolin_first_go_bench" "$list"
"$bench/tarvolin_draw_bench"
"$bench/tarvolin_highscore_bench"
"$bench/tarvolin_help_bench" "$(dirname "$0")/../../resources/help/Tarvolin.HLP"
# The word-list maker is built unless the tools are turned off.
if [ -x "$build/tarvolin-wordlist" ]; then "$bench/tarvolin_wordlist_bench" "$build/tarvolin-wordlist"; fi
