#!/usr/bin/env bash
# Writes the varied PDFs the reduction benchmark measures into DIR:
#   uncompressed.pdf  text pages whose content streams carry no filter
#   compressed.pdf    text and image pages, every stream already Flate-compressed
#   fonts.pdf         pages of text in fourteen fonts, embedded as font programs by cairo
#   images.pdf        a large grey image on every page
#   forms.pdf         pages of filled-in text fields with uncompressed appearance streams
# usage: bench/split_make_inputs.sh BUILD_DIR DIR
set -euo pipefail

build=${1:?build folder}
out=${2:?output folder}
mkdir -p "$out"
benchgen="$build/bench/benchgen"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# qpdf rebuilds the cross-reference table of the hand-written files (exit status 3: warnings).
repair() {
    qpdf --object-streams=disable --compress-streams=n --decode-level=generalized "$1" "$2" \
        2>/dev/null ||
        [ $? -eq 3 ]
}

# Appends object number $1 with body $2 to the raw file $3.
object() { printf '%s 0 obj\n%s\nendobj\n' "$1" "$2" >>"$3"; }
# Appends stream object $1 with content $2 (and dictionary entries $4) to the raw file $3.
stream() {
    printf '%s 0 obj\n<< /Length %d %s >>\nstream\n%s\nendstream\nendobj\n' "$1" "${#2}" "${4:-}" "$2" >>"$3"
}

write_fonts_source() {
    local raw=$1 pages=40
    local fonts=(Times-Roman Times-Bold Times-Italic Times-BoldItalic Helvetica Helvetica-Bold
        Helvetica-Oblique Helvetica-BoldOblique Courier Courier-Bold Courier-Oblique
        Courier-BoldOblique Symbol ZapfDingbats)
    printf '%%PDF-1.7\n' >"$raw"
    local resources="" n=10 kids=""
    for i in "${!fonts[@]}"; do
        object $((n + i)) "<< /Type /Font /Subtype /Type1 /BaseFont /${fonts[i]} >>" "$raw"
        resources+="/F$i $((n + i)) 0 R "
    done
    n=100
    for ((p = 0; p < pages; p++)); do
        local content="BT 11 TL 40 760 Td"
        for ((line = 0; line < 60; line++)); do
            content+=" /F$(((line + p) % ${#fonts[@]})) 10 Tf (Line $line of page $((p + 1)): the quick brown fox jumps over the lazy dog 0123456789) '"
        done
        content+=" ET"
        stream $((n + 2 * p + 1)) "$content" "$raw"
        object $((n + 2 * p)) "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << $resources>> >> /Contents $((n + 2 * p + 1)) 0 R >>" "$raw"
        kids+="$((n + 2 * p)) 0 R "
    done
    object 2 "<< /Type /Pages /Count $pages /Kids [$kids] >>" "$raw"
    object 1 "<< /Type /Catalog /Pages 2 0 R >>" "$raw"
    printf 'trailer\n<< /Root 1 0 R /Size %d >>\n%%%%EOF\n' $((n + 2 * pages + 2)) >>"$raw"
}

write_forms_source() {
    local raw=$1 pages=30 per_page=20
    printf '%%PDF-1.7\n' >"$raw"
    object 3 "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>" "$raw"
    local kids="" fields="" n=100
    for ((p = 0; p < pages; p++)); do
        local page=$n annots="" content="BT /Helv 9 Tf"
        n=$((n + 2))
        for ((f = 0; f < per_page; f++)); do
            local y=$((740 - f * 34)) value="Answer $f on page $((p + 1)) of the benchmark form"
            content+=" 1 0 0 1 40 $((y + 6)) Tm (Field $f) Tj"
            stream $((n + 1)) "/Tx BMC q BT /Helv 10 Tf 0 g 2 6 Td ($value) Tj ET Q EMC" "$raw" \
                "/Type /XObject /Subtype /Form /BBox [0 0 440 22] /Resources << /Font << /Helv 3 0 R >> >>"
            object $n "<< /Type /Annot /Subtype /Widget /FT /Tx /T (p${p}f$f) /V ($value) /DA (/Helv 10 Tf 0 g) /Rect [120 $y 560 $((y + 22))] /F 4 /P $page 0 R /AP << /N $((n + 1)) 0 R >> >>" "$raw"
            annots+="$n 0 R "
            fields+="$n 0 R "
            n=$((n + 2))
        done
        content+=" ET"
        stream $((page + 1)) "$content" "$raw"
        object $page "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /Helv 3 0 R >> >> /Contents $((page + 1)) 0 R /Annots [$annots] >>" "$raw"
        kids+="$page 0 R "
    done
    object 2 "<< /Type /Pages /Count $pages /Kids [$kids] >>" "$raw"
    object 4 "<< /Fields [$fields] /DA (/Helv 10 Tf 0 g) /DR << /Font << /Helv 3 0 R >> >> >>" "$raw"
    object 1 "<< /Type /Catalog /Pages 2 0 R /AcroForm 4 0 R >>" "$raw"
    printf 'trailer\n<< /Root 1 0 R /Size %d >>\n%%%%EOF\n' $((n + 2 * pages + 2)) >>"$raw"
}

"$benchgen" pages 300 0 "$work/text.pdf"
qpdf --stream-data=uncompress --object-streams=disable "$work/text.pdf" "$out/uncompressed.pdf"
"$benchgen" pages 300 2000 "$out/compressed.pdf"
write_fonts_source "$work/fonts-raw.pdf"
repair "$work/fonts-raw.pdf" "$work/fonts-standard.pdf"
pdftocairo -pdf "$work/fonts-standard.pdf" "$out/fonts.pdf" 2>/dev/null
"$benchgen" pages 100 240000 "$out/images.pdf"
write_forms_source "$work/forms-raw.pdf"
repair "$work/forms-raw.pdf" "$out/forms.pdf"
ls -l "$out"
