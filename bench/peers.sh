#!/usr/bin/env bash
# Our driver beside the two programs a user could script the same jobs with: the qpdf command
# line and pypdf (Debian's python3-pypdf, bench/pypdf_reference.py). The three run alternately
# (hyperfine) on the same generated files; prints medians, our ratio to the faster peer, and
# each one's peak memory (GNU time) with our ratio to qpdf's.
# Usage: bench/peers.sh [RELEASE_BUILD_FOLDER]   (RUNS=n sets the runs per command, default 3)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${RUNS:-3}
driver=$build/bench/pdfdriver
pypdf="/usr/bin/python3 $here/pypdf_reference.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

echo "Generating inputs in $work"
mkdir parts
for i in $(seq 1 100); do "$build/bench/benchgen" pages 10 8000 "parts/f$i.pdf"; done
inputs=$(ls parts/f*.pdf | sort -V | tr '\n' ' ')
"$build/bench/benchgen" pages 2000 24000 big.pdf
"$build/bench/benchgen" pages 1 0 stamp-source.pdf
"$driver" watermark stamp-source.pdf stamp.pdf SAMPLE 1 1 '#ff0000'
echo secret > password
# Count mode prints how long a part is: parts of one page less than that (users rely on it).
split_length=$(($("$driver" split big.pdf 20 | tail -1) - 1))

peak_mb() { /usr/bin/time -f %M bash -c "$1" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.0f", $1 / 1024 }'; }

compare() { # name, prepare, ours, qpdf's, pypdf's
    local name=$1 prepare=$2 ours=$3 qpdf=$4 python=$5
    hyperfine --style none --runs "$runs" --prepare "$prepare" --export-json "$name.json" \
        -n ours "$ours" -n qpdf "$qpdf" -n pypdf "$python" >/dev/null
    local peaks=()
    for command in "$ours" "$qpdf" "$python"; do
        eval "$prepare"
        peaks+=("$(peak_mb "$command")")
    done
    /usr/bin/python3 - "$name" "$name.json" "${peaks[@]}" <<'PY'
import json, sys
name, path = sys.argv[1], sys.argv[2]
ours_mb, qpdf_mb, pypdf_mb = (int(v) for v in sys.argv[3:6])
t = {r["command"]: r["median"] for r in json.load(open(path))["results"]}
faster = min(t["qpdf"], t["pypdf"])
print(f"| {name} | {t['ours']:.2f} s, {ours_mb} MB | {t['qpdf']:.2f} s, {qpdf_mb} MB | "
      f"{t['pypdf']:.2f} s, {pypdf_mb} MB | {t['ours'] / faster:.2f} | {ours_mb / qpdf_mb:.2f} |")
PY
}

echo "Medians of $runs alternating runs"
echo "| job | ours | qpdf | pypdf | time / faster peer | memory / qpdf |"
echo "|---|---|---|---|---|---|"
compare "merge 100 x 10 pages" "rm -f m*.pdf" \
    "$driver merge m1.pdf $inputs" "qpdf --empty --pages $inputs -- m2.pdf" \
    "$pypdf merge m3.pdf $inputs"
compare "delete 1,800 of 2,000 pages" "rm -f d*.pdf" \
    "$driver delete big.pdf d1.pdf 100 1899" "qpdf big.pdf --pages big.pdf 1-99,1900-z -- d2.pdf" \
    "$pypdf delete big.pdf d3.pdf 100 1899"
compare "split 2,000 pages, K = 20" "rm -f big_split*.pdf q*.pdf" \
    "$driver split big.pdf 20" \
    "for f in \$(seq 1 $split_length 2000); do qpdf big.pdf --pages big.pdf \$f-\$((f + $split_length - 1 > 2000 ? 2000 : f + $split_length - 1)) -- q\$f.pdf; done" \
    "$pypdf split big.pdf $split_length"
compare "encrypt 2,000 pages" "rm -f e*.pdf" \
    "$driver encrypt big.pdf e1.pdf < password" "qpdf --encrypt secret owner 256 -- big.pdf e2.pdf" \
    "$pypdf encrypt big.pdf e3.pdf < password"
compare "watermark 2,000 pages" "rm -f w*.pdf" \
    "$driver watermark big.pdf w1.pdf SAMPLE 1 2000 '#ff0000'" \
    "qpdf big.pdf --overlay stamp.pdf --repeat=1 -- w2.pdf" \
    "$pypdf watermark big.pdf w3.pdf stamp.pdf"
