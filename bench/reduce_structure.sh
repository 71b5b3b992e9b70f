#!/usr/bin/env bash
# What Reduce keeps besides pictures, on real documents: for each PDF in FOLDER, the parts
# pdf_parts.py lists (structure elements, bookmarks, links, fields, layers, attachments,
# labels, metadata, encryption, version, PDF/A claim) before and after `--images email`, and
# after Ghostscript /ebook for comparison; `qpdf --check` of our output. With OLD_DRIVER (a
# build of the program before the picture presets) it also compares our lossless output with
# the old one, byte for byte apart from the file identifier (/ID), which is new every run.
# usage: bench/reduce_structure.sh RELEASE_BUILD_DIR WORK_DIR [FOLDER] [OLD_DRIVER]
set -euo pipefail

build=${1:?release build folder}
work=${2:?work folder}
folder=${3:-/work/shared/real-pdfs}
old=${4:-}
here=$(dirname "$0")
driver="$build/bench/pdfdriver"
mkdir -p "$work"
without_id() { sed -E 's#/ID ?\[ ?<[0-9a-f]+> ?<[0-9a-f]+> ?\]##g' "$1" | md5sum | cut -c1-32; }

kept=0 changed=0 gs_changed=0 same=0 checked=0
for pdf in "$folder"/*.pdf; do
    name=$(basename "$pdf" .pdf)
    before=$(/usr/bin/python3 "$here/pdf_parts.py" "$pdf" 2>/dev/null) || continue
    "$driver" reduce "$pdf" "$work/$name-email.pdf" --images email 2>/dev/null || {
        echo "$name: our reduce failed"; continue; }
    after=$(/usr/bin/python3 "$here/pdf_parts.py" "$work/$name-email.pdf")
    if qpdf --check "$work/$name-email.pdf" >/dev/null 2>&1; then checked=$((checked + 1));
    else echo "$name: qpdf --check reports problems in our output"; fi
    if [ "$before" = "$after" ]; then kept=$((kept + 1));
    else changed=$((changed + 1)); printf '%s\n  source %s\n  ours   %s\n' "$name" "$before" "$after"; fi
    if gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -dPDFSETTINGS=/ebook \
        -sOutputFile="$work/$name-gs.pdf" "$pdf" >/dev/null 2>&1; then
        [ "$(/usr/bin/python3 "$here/pdf_parts.py" "$work/$name-gs.pdf" 2>/dev/null)" = "$before" ] ||
            gs_changed=$((gs_changed + 1))
    fi
    if [ -n "$old" ]; then
        "$driver" reduce "$pdf" "$work/$name-new.pdf" 2>/dev/null
        "$old" reduce "$pdf" "$work/$name-old.pdf" 2>/dev/null
        if [ "$(without_id "$work/$name-new.pdf")" = "$(without_id "$work/$name-old.pdf")" ]; then
            same=$((same + 1))
        else
            echo "$name: lossless output differs from the old program's"
        fi
    fi
done
echo "ours: $kept documents kept every part, $changed changed one; $checked passed qpdf --check"
echo "gs /ebook: $gs_changed documents changed one"
[ -z "$old" ] || echo "lossless: $same documents byte for byte as before (apart from /ID)"
