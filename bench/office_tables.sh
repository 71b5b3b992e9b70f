#!/usr/bin/env bash
# Tables of office-made documents, scored as the development set is: bench/office_tables.py
# writes the documents, LibreOffice prints them twice (Writer's print layout; Writer/Web, which
# sets a paragraph's space after every cell, so rows stand wide apart), the spreadsheets with
# Calc, and the development set's scorer compares what the finder gives with what they hold.
#   bench/office_tables.sh [BUILD_FOLDER] [DEVSET_FOLDER]
# Defaults: build (Release) and ../shared/tables-devset. Needs LibreOffice (Debian packages
# libreoffice-writer and libreoffice-calc).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
devset="$(cd "${2:-$root/../shared/tables-devset}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 "$root/bench/office_tables.py" "$work/print"
cp -r "$work/print" "$work/web"
(cd "$work/print" &&
    soffice --headless --infilter="HTML (StarWriter)" --convert-to pdf:writer_pdf_Export *.html &&
    soffice --headless --convert-to pdf *.csv) > /dev/null 2>&1
# Writer/Web starts with an empty page: every page is read.
(cd "$work/web" && rm -f ./*.csv && soffice --headless --convert-to pdf *.html) > /dev/null 2>&1
python3 -c "
import json, sys
cases = json.load(open(sys.argv[1]))
cases['cases'] = [dict(case, pages='all') for case in cases['cases'] if case['pdf'] != 'calc_ledger.pdf' and case['pdf'] != 'calc_quarters.pdf']
json.dump(cases, open(sys.argv[1], 'w'))" "$work/web/cases.json"

for layout in print web; do
    echo "== $layout layout"
    python3 "$devset/score.py" --cases "$work/$layout/cases.json" \
        --cmd "$build/bench/pdfdriver tables {pdf} {pages}" | tail -n +1
done
