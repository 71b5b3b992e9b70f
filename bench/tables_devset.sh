#!/usr/bin/env bash
# Table extraction quality on the development set of real pages: micro and macro cell-adjacency
# F1, pages at F1 0, per page and per source; then the glyph check of every page.
#   bench/tables_devset.sh [BUILD_FOLDER] [DEVSET_FOLDER] [score.py options, e.g. --show ID]
# Defaults: build (Release) and ../shared/tables-devset beside the checkout.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
devset="${2:-$root/../shared/tables-devset}"
shift $(( $# < 2 ? $# : 2 ))
cd "$root"
python3 "$devset/score.py" --cmd "$build/bench/pdfdriver tables {pdf} {pages}" "$@"

# Every glyph inside a found table lands in one of its cells, once, on every page of the set.
python3 -c "
import json, sys
for case in json.load(open(sys.argv[1]))['cases']:
    print(case['pdf'], case['pages'])" "$devset/cases.json" | while read -r pdf pages; do
    "$build/bench/tables_check" "$devset/$pdf" "$pages" || echo "  in $pdf"
done
echo "glyph check done"
