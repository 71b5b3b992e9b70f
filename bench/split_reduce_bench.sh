#!/usr/bin/env bash
# Reduce PDF Size against qpdf's strongest lossless settings on the varied inputs of
# split_make_inputs.sh: size, median wall time and peak memory over RUNS alternating runs.
# Fails when our output is larger than qpdf's or slower than 1.3 x.
# usage: bench/split_reduce_bench.sh RELEASE_BUILD_DIR WORK_DIR [RUNS]
set -euo pipefail

build=${1:?release build folder}
work=${2:?work folder}
runs=${3:-5}
here=$(dirname "$0")
source "$here/split_bench_common.sh"
driver="$build/bench/pdfdriver"

[ -f "$work/inputs/forms.pdf" ] || "$here/split_make_inputs.sh" "$build" "$work/inputs" >/dev/null
results="$work/results"
mkdir -p "$results"
status=0
echo "| file | source bytes | ours bytes | qpdf bytes | ours s | qpdf s | time ratio | ours MB peak | qpdf MB peak |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|"
for source in "$work"/inputs/*.pdf; do
    name=$(basename "$source" .pdf)
    rm -f "$results/$name".*
    for ((run = 0; run < runs; run++)); do
        measure "$results/$name.ours.s" "$results/$name.ours.mb" \
            "$driver" reduce "$source" "$results/$name-ours.pdf"
        measure "$results/$name.qpdf.s" "$results/$name.qpdf.mb" \
            qpdf --compress-streams=y --recompress-flate --compression-level=9 \
            --object-streams=generate "$source" "$results/$name-qpdf.pdf"
    done
    ours=$(stat -c %s "$results/$name-ours.pdf")
    theirs=$(stat -c %s "$results/$name-qpdf.pdf")
    ours_s=$(median <"$results/$name.ours.s")
    qpdf_s=$(median <"$results/$name.qpdf.s")
    ratio=$(awk -v a="$ours_s" -v b="$qpdf_s" 'BEGIN { printf "%.2f", a / b }')
    echo "| $name | $(stat -c %s "$source") | $ours | $theirs | $ours_s | $qpdf_s | $ratio |" \
        "$(median <"$results/$name.ours.mb") | $(median <"$results/$name.qpdf.mb") |"
    if [ "$ours" -gt "$theirs" ]; then
        echo "LARGER than qpdf: $name" >&2
        status=1
    fi
    if awk -v r="$ratio" 'BEGIN { exit !(r > 1.3) }'; then
        echo "SLOWER than 1.3 x qpdf: $name" >&2
        status=1
    fi
done
exit $status
