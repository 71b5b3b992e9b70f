#!/usr/bin/env bash
# Reduce's picture presets against Ghostscript (pdfwrite, /ebook and /printer) on scans and a
# photo report: bytes written, the look of the pages (SSIM of each page rendered at 150 dpi
# against the source's, mean over pages; bench/ssim.cpp, built as `ssim`) and the median wall time of
# RUNS alternating runs. Inputs from reduce_images_inputs.sh (made when missing).
# Prints a markdown table and the goals missed; exits 1 when one is missed:
#   email: bytes <= gs /ebook's, SSIM >= theirs - 0.01, time <= theirs;
#   print on the 400 ppi photos: bytes <= 0.7 x the source's, SSIM >= 0.98.
# usage: bench/reduce_images.sh RELEASE_BUILD_DIR WORK_DIR [RUNS] [DOCUMENT.pdf]
set -euo pipefail

build=${1:?release build folder}
work=${2:?work folder}
runs=${3:-3}
document=${4:-/work/shared/real-pdfs/tracemonkey-annots.pdf}
here=$(dirname "$0")
source "$here/split_bench_common.sh"
driver="$build/bench/pdfdriver"

[ -f "$work/inputs/photos.pdf" ] || "$here/reduce_images_inputs.sh" "$document" "$work/inputs" >/dev/null
results="$work/results"
mkdir -p "$results"

# ssim SOURCE OUTPUT: the mean over pages of the SSIM of the two renderings at 150 dpi.
ssim() {
    local pages=$results/pages
    rm -rf "$pages" && mkdir -p "$pages"
    pdftoppm -r 150 "$1" "$pages/a"
    pdftoppm -r 150 "$2" "$pages/b"
    for a in "$pages"/a-*.ppm; do
        "$build/bench/ssim" "$a" "$pages/b-${a##*/a-}"
    done | awk 'NF { sum += $1; n++ } END { printf "%.3f", sum / n }'
}

declare -A commands=(
    [email]="$driver reduce SOURCE OUTPUT --images email"
    [print]="$driver reduce SOURCE OUTPUT --images print"
    [gs-ebook]="gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -dPDFSETTINGS=/ebook -sOutputFile=OUTPUT SOURCE"
    [gs-printer]="gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -dPDFSETTINGS=/printer -sOutputFile=OUTPUT SOURCE"
)
order=(email gs-ebook print gs-printer)
status=0
echo "| file | source bytes | way | bytes | x source | SSIM | s | MB peak |"
echo "|---|---:|---|---:|---:|---:|---:|---:|"
for source in "$work"/inputs/*.pdf; do
    name=$(basename "$source" .pdf)
    source_bytes=$(stat -c %s "$source")
    rm -f "$results/$name".*
    for ((run = 0; run < runs; run++)); do
        for way in "${order[@]}"; do
            command=${commands[$way]//SOURCE/$source}
            command=${command//OUTPUT/$results/$name-$way.pdf}
            measure "$results/$name.$way.s" "$results/$name.$way.mb" $command
        done
    done
    declare -A bytes=() look=() seconds=()
    for way in "${order[@]}"; do
        bytes[$way]=$(stat -c %s "$results/$name-$way.pdf")
        look[$way]=$(ssim "$source" "$results/$name-$way.pdf")
        seconds[$way]=$(median <"$results/$name.$way.s")
        echo "| $name | $source_bytes | $way | ${bytes[$way]} |" \
            "$(awk -v a="${bytes[$way]}" -v b="$source_bytes" 'BEGIN { printf "%.2f", a / b }') |" \
            "${look[$way]} | ${seconds[$way]} | $(median <"$results/$name.$way.mb") |"
    done
    miss() { echo "MISSED $name: $*" >&2; status=1; }
    [ "${bytes[email]}" -le "${bytes[gs-ebook]}" ] || miss "email larger than gs /ebook"
    awk -v a="${look[email]}" -v b="${look[gs-ebook]}" 'BEGIN { exit !(a >= b - 0.01) }' ||
        miss "email SSIM below gs /ebook's - 0.01"
    awk -v a="${seconds[email]}" -v b="${seconds[gs-ebook]}" 'BEGIN { exit !(a <= b) }' ||
        miss "email slower than gs /ebook"
    if [ "$name" = photos ]; then
        awk -v a="${bytes[print]}" -v b="$source_bytes" 'BEGIN { exit !(a <= 0.7 * b) }' ||
            miss "print above 0.7 x the source"
        awk -v a="${look[print]}" 'BEGIN { exit !(a >= 0.98) }' || miss "print SSIM below 0.98"
    fi
done
exit $status
