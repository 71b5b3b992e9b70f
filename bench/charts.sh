#!/usr/bin/env bash
# Charts are no tables: how many chart pages of each kind (bench/chart_pages.py) the table
# finder still reads a table from.
#   bench/charts.sh [BUILD_FOLDER] [VARIANTS]   Needs Debian's python3-matplotlib.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$root/bench/chart_pages.py" "$work" "${2:-20}"
for kind in grouped plain horizontal line pie stacked; do
    pages=0 tables=0
    for pdf in "$work/${kind}"_*.pdf; do
        pages=$((pages + 1))
        "$build/bench/pdfdriver" tables "$pdf" 1 > /dev/null 2>&1 && tables=$((tables + 1))
    done
    echo "$kind: a table read from $tables of $pages charts"
done
