#!/usr/bin/env bash
# Marking rows set in many different cell formats: a batch workbook of ROWS rows whose names use
# STYLES formats in turn, every listed file absent, so the run is the reading, one red mark per
# row and the save. Prints the median wall time of ROUNDS runs per style count.
# Usage: bench/workbook_marks_bench.sh [ROUNDS]   (DRIVER=path picks another pdfdriver)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/bench/timing.sh"
driver=${DRIVER:-$top/build/bench/pdfdriver}
rounds=${1:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for styles in 2000 4000; do
  "$top/bench/protect_batch_workbook.sh" "$styles" absent "$work/book.xlsx" "$styles"
  times=()
  for ((r = 0; r < rounds; r++)); do
    cp "$work/book.xlsx" "$work/run.xlsx"
    times+=("$(milliseconds "$driver" batch "$work/run.xlsx" "$work/out")")
  done
  echo "$styles styles, $styles rows: $(printf '%s\n' "${times[@]}" | median) ms"
done
