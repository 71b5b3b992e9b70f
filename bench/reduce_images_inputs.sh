#!/usr/bin/env bash
# The inputs of reduce_images.sh, written into DEST: pages of real documents rendered and
# degraded as scanners and cameras make them, put back into PDFs with img2pdf.
#   colour.pdf   6 pages scanned in colour at 300 dpi, JPEG quality 90
#   grey.pdf     4 pages scanned in grey at 200 dpi with sensor noise, lossless (Flate)
#   bilevel.pdf  4 pages scanned at 300 dpi in black and white (one bit a pixel, Flate)
#   photos.pdf   a 12-page report, one 400 ppi photo (6 x 4 inches, JPEG quality 92) a page
# usage: bench/reduce_images_inputs.sh DOCUMENT.pdf DEST
# Needs poppler-utils, imagemagick and img2pdf.
set -euo pipefail

document=${1:?a PDF whose pages to scan}
dest=${2:?destination folder}
mkdir -p "$dest"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
size=$(pdfinfo "$document" | awk '/^Page size/{printf "%sptx%spt", $3, $5}')

pdftoppm -r 300 -l 6 -png "$document" "$tmp/colour"
for png in "$tmp"/colour*.png; do
    convert "$png" -background white -rotate 0.3 -attenuate 0.3 +noise Gaussian \
        -fill '#f4ecd8' -colorize 8 -quality 90 -density 300 -units PixelsPerInch "${png%.png}.jpg"
done
img2pdf --pagesize "$size" -o "$dest/colour.pdf" $(ls "$tmp"/colour*.jpg | sort -V)

pdftoppm -r 200 -l 4 -gray -png "$document" "$tmp/grey"
for png in "$tmp"/grey*.png; do
    convert "$png" -background white -rotate 0.4 -attenuate 0.4 +noise Gaussian \
        -colorspace Gray -depth 8 -density 200 -units PixelsPerInch "$png"
done
img2pdf --pagesize "$size" -o "$dest/grey.pdf" $(ls "$tmp"/grey*.png | sort -V)

pdftoppm -r 300 -l 4 -gray -png "$document" "$tmp/bilevel"
for png in "$tmp"/bilevel*.png; do
    convert "$png" -background white -rotate 0.2 -attenuate 0.2 +noise Gaussian \
        -threshold 55% -type Bilevel -density 300 -units PixelsPerInch "$png"
done
img2pdf --pagesize "$size" -o "$dest/bilevel.pdf" $(ls "$tmp"/bilevel*.png | sort -V)

for ((page = 1; page <= 12; page++)); do
    convert -size 600x400 -seed "$page" plasma:fractal -blur 0x2 -resize 2400x1600 \
        -attenuate 0.5 +noise Gaussian -quality 92 -density 400 -units PixelsPerInch \
        "$tmp/photo$page.jpg"
done
img2pdf --pagesize A4 --imgsize 6inx4in -o "$dest/photos.pdf" \
    $(ls "$tmp"/photo*.jpg | sort -V)
ls -l "$dest"
