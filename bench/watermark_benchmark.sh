#!/usr/bin/env bash
# Stamping every page of a generated 2,000-page (~50 MB) PDF through the driver, side by side
# with qpdf's own overlay of a one-page stamp PDF of the same page size; the two run alternately
# on the same input. Prints median wall times and their ratio, the driver's peak memory and how
# much each output grows over the input.
# Usage: bench/watermark_benchmark.sh [rounds] [RELEASE_BUILD_FOLDER]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-7}
build=${2:-$top/build-watermark-release}
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGLORVANE_SANITIZE=OFF > /dev/null
cmake --build "$build" --target pdfdriver benchgen -j 2 > /dev/null
driver="$build/bench/pdfdriver"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pages=2000
"$build/bench/benchgen" pages "$pages" 24000 "$work/in.pdf"
"$build/bench/benchgen" pages 1 0 "$work/one.pdf"
"$driver" watermark "$work/one.pdf" "$work/stamp.pdf" SAMPLE 1 1 '#ff0000'
size=$(stat -c %s "$work/in.pdf")

# shellcheck source=bench/timing.sh
. "$top/bench/timing.sh"

ours=() theirs=()
for _ in $(seq "$rounds"); do
  ours+=("$(milliseconds "$driver" watermark "$work/in.pdf" "$work/ours.pdf" SAMPLE 1 "$pages" '#ff0000')")
  theirs+=("$(milliseconds qpdf "$work/in.pdf" --overlay "$work/stamp.pdf" --repeat=1 -- "$work/theirs.pdf")")
done
peak_kb=$(/usr/bin/time -f %M "$driver" watermark "$work/in.pdf" "$work/ours.pdf" SAMPLE 1 "$pages" '#ff0000' 2>&1 | tail -1)
qpdf_peak_kb=$(/usr/bin/time -f %M qpdf "$work/in.pdf" --overlay "$work/stamp.pdf" --repeat=1 -- "$work/theirs.pdf" 2>&1 | tail -1)

ours_ms=$(printf '%s\n' "${ours[@]}" | median)
theirs_ms=$(printf '%s\n' "${theirs[@]}" | median)
growth=$(($(stat -c %s "$work/ours.pdf") - size))
qpdf_growth=$(($(stat -c %s "$work/theirs.pdf") - size))
allowed=$((4096 + 150 * pages))

echo "input: $pages pages, $size bytes ($((size / 1048576)) MB); $rounds rounds, medians"
printf 'stamp every page: ours %s ms   qpdf --overlay %s ms   ratio %s (goal at most 1.50)\n' \
  "$ours_ms" "$theirs_ms" "$(awk -v a="$ours_ms" -v b="$theirs_ms" 'BEGIN { printf "%.2f", a / b }')"
echo "output growth: ours $growth bytes ($(awk -v g="$growth" -v p="$pages" 'BEGIN { printf "%.1f", g / p }') per page)," \
  "qpdf $qpdf_growth bytes; allowed $allowed bytes"
echo "peak memory: ours $((peak_kb / 1024)) MB, qpdf $((qpdf_peak_kb / 1024)) MB"
