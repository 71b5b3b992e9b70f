#!/usr/bin/env bash
# Split PDF count mode (K = 20) on a 2,000-page, ~50 MB file against the equivalent
# "qpdf in.pdf --pages in.pdf A-B -- part.pdf" runs, summed; RUNS alternating runs, medians.
# Fails when we need more than 1.3 x qpdf's summed wall time.
# usage: bench/split_count_bench.sh RELEASE_BUILD_DIR WORK_DIR [RUNS]
set -euo pipefail

build=${1:?release build folder}
work=${2:?work folder}
runs=${3:-5}
here=$(dirname "$0")
source "$here/split_bench_common.sh"
driver="$build/bench/pdfdriver"
parts=20
pages=2000

mkdir -p "$work/split"
source="$work/split/big.pdf"
[ -f "$source" ] || "$build/bench/benchgen" pages $pages 24000 "$source"
value=$("$driver" split "$source" $parts)

# The same files through qpdf: V - 1 pages each, the last one the rest.
qpdf_parts() {
    local first=1 number=1
    while [ $first -le $pages ]; do
        local last=$((first + value - 2))
        [ $last -le $pages ] || last=$pages
        qpdf "$source" --pages "$source" "$first-$last" -- "$work/split/qpdf_${number}.pdf"
        first=$((last + 1))
        number=$((number + 1))
    done
}

rm -f "$work/split"/*.s "$work/split"/*.mb
for ((run = 0; run < runs; run++)); do
    measure "$work/split/ours.s" "$work/split/ours.mb" "$driver" split "$source" $parts
    export -f qpdf_parts
    export source pages value work
    measure "$work/split/qpdf.s" "$work/split/qpdf.mb" bash -c qpdf_parts
done
files=$(ls "$work/split"/big_*_split.pdf | wc -l)
ours_s=$(median <"$work/split/ours.s")
qpdf_s=$(median <"$work/split/qpdf.s")
ratio=$(awk -v a="$ours_s" -v b="$qpdf_s" 'BEGIN { printf "%.2f", a / b }')
echo "source: $(stat -c %s "$source") bytes, $pages pages; K = $parts gives V = $value, $files files"
echo "| | median wall s | peak MB (median) |"
echo "|---|---:|---:|"
echo "| pdfdriver split | $ours_s | $(median <"$work/split/ours.mb") |"
echo "| qpdf --pages, summed | $qpdf_s | $(median <"$work/split/qpdf.mb") (largest single run) |"
echo "ratio: $ratio"
awk -v r="$ratio" 'BEGIN { exit !(r <= 1.3) }'
