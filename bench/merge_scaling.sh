#!/usr/bin/env bash
# Whether merging grows in step with the number of files: 100 and then 1,000 small files (three
# pages each), ours beside qpdf's `--empty --pages`. Prints the medians, peak memory (GNU time)
# and how much each grew from 100 to 1,000 files (10 is in step).
# Usage: bench/merge_scaling.sh [RELEASE_BUILD_FOLDER]   (RUNS=n runs per command, default 3)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${RUNS:-3}
driver=$build/bench/pdfdriver
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

echo "Generating inputs in $work"
mkdir parts
for i in $(seq 1 1000); do "$build/bench/benchgen" pages 3 4000 "parts/f$i.pdf"; done
hundred=$(seq 1 100 | sed 's|.*|parts/f&.pdf|' | tr '\n' ' ')
thousand=$(seq 1 1000 | sed 's|.*|parts/f&.pdf|' | tr '\n' ' ')

peak_mb() { /usr/bin/time -f %M bash -c "$1" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.0f", $1 / 1024 }'; }

hyperfine --style none --runs "$runs" --prepare "rm -f m*.pdf" --export-json times.json \
    -n "ours 100" "$driver merge m1.pdf $hundred" -n "ours 1000" "$driver merge m2.pdf $thousand" \
    -n "qpdf 100" "qpdf --empty --pages $hundred -- m3.pdf" \
    -n "qpdf 1000" "qpdf --empty --pages $thousand -- m4.pdf" >/dev/null
peaks=("$(peak_mb "$driver merge m1.pdf $hundred")" "$(peak_mb "$driver merge m2.pdf $thousand")"
    "$(peak_mb "qpdf --empty --pages $hundred -- m3.pdf")"
    "$(peak_mb "qpdf --empty --pages $thousand -- m4.pdf")")
/usr/bin/python3 - times.json "${peaks[@]}" <<'PY'
import json, sys
t = {r["command"]: r["median"] for r in json.load(open(sys.argv[1]))["results"]}
p = dict(zip(["ours 100", "ours 1000", "qpdf 100", "qpdf 1000"], map(int, sys.argv[2:6])))
print("| merge | 100 files | 1,000 files | time grew | memory grew |")
print("|---|---|---|---|---|")
for who in ("ours", "qpdf"):
    a, b = f"{who} 100", f"{who} 1000"
    print(f"| {who} | {t[a]:.2f} s, {p[a]} MB | {t[b]:.2f} s, {p[b]} MB | "
          f"{t[b] / t[a]:.1f} x | {p[b] / p[a]:.1f} x |")
PY
