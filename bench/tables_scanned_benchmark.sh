#!/usr/bin/env bash
# Tables from scanned pages: seconds per page, beside the pages per second of the same pages
# with their text layer. Release build.
#   bench/tables_scanned_benchmark.sh [BUILD_FOLDER] [PAGES]   (defaults: build-rel, 10)
# The scanned copy: the benchmark document rendered in grey at 200 dpi (pdftoppm), tilted 0.4
# degree with scanner noise (ImageMagick) and put back as pictures with no text layer (img2pdf).
# Needs python3, hyperfine, poppler-utils, imagemagick, img2pdf.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-rel}"
pages="${2:-10}"
driver="$build/bench/pdfdriver"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
. "$root/bench/tables_bench_document.sh"

median() { python3 -c "import json,sys; print('%.3f' % json.load(open(sys.argv[1]))['results'][0]['median'])" "$1"; }

make_document "$pages" "$work/digital.pdf"
pdftoppm -r 200 -gray -png "$work/digital.pdf" "$work/p"
for png in "$work"/p*.png; do
    convert "$png" -background white -rotate 0.4 -attenuate 0.4 +noise Gaussian \
        -colorspace Gray -depth 8 -density 200 -units PixelsPerInch "$png"
done
img2pdf --pagesize 612ptx792pt -o "$work/scanned.pdf" $(ls "$work"/p*.png | sort -V)

found=$("$driver" tables "$work/scanned.pdf" all | python3 -c "import json,sys; print(len(json.load(sys.stdin)))")
echo "tables found in the $pages scanned pages: $found (expected $((2 * pages)))"

hyperfine --runs 3 --export-json "$work/scanned.json" "$driver tables $work/scanned.pdf all > /dev/null" > /dev/null
seconds=$(median "$work/scanned.json")
echo "scanned, $pages pages: median ${seconds} s, $(python3 -c "print('%.2f' % ($seconds / $pages))") s/page"

hyperfine --runs 7 --warmup 1 --export-json "$work/digital.json" "$driver tables $work/digital.pdf all > /dev/null" > /dev/null
seconds=$(median "$work/digital.json")
echo "born-digital, $pages pages: median ${seconds} s, $(python3 -c "print('%.0f' % ($pages / $seconds))") pages/s"
