#!/usr/bin/env bash
# Page operations on documents shaped as office suites write them, beside qpdf, mutool (Debian's
# mupdf-tools) and pypdf (bench/pypdf_reference.py): all pages share one resource dictionary,
# of 150 photo-sized images (300 pages, 38 MB) or of four embedded fonts (a 530-page book).
# The four run alternately (hyperfine) on the same files; prints medians, our ratio to the
# fastest peer, each one's peak memory (GNU time) and the bytes written. Ours makes every
# output durable (fsync) before naming it, the peers do not: on a busy disk that wait shows in
# the time, not in the CPU time (user + system, means), which the last column compares.
# Usage: bench/office_documents.sh [RELEASE_BUILD_FOLDER]   (RUNS=n runs per command, default 3)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${RUNS:-3}
driver=$build/bench/pdfdriver
pypdf="/usr/bin/python3 $here/pypdf_reference.py"
fonts=/usr/share/fonts/truetype/dejavu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

echo "Generating inputs in $work"
"$build/bench/benchgen" shared 300 150 250000 photos.pdf
"$build/bench/benchgen" book 530 book.pdf "$fonts/DejaVuSerif.ttf" "$fonts/DejaVuSerif-Bold.ttf" \
    "$fonts/DejaVuSansMono.ttf" "$fonts/DejaVuSans.ttf"

peak_mb() { /usr/bin/time -f %M bash -c "$1" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.0f", $1 / 1024 }'; }

compare() { # name, prepare, the outputs' globs "ours qpdf mutool pypdf", then the four commands
    local name=$1 prepare=$2 globs
    read -r -a globs <<<"$3"
    shift 3
    local commands=("$@") peaks=() sizes=()
    hyperfine --style none --runs "$runs" --prepare "$prepare" --export-json "$work/result.json" \
        -n ours "$1" -n qpdf "$2" -n mutool "$3" -n pypdf "$4" >/dev/null
    for i in 0 1 2 3; do
        eval "$prepare"
        peaks+=("$(peak_mb "${commands[i]}")")
        # shellcheck disable=SC2086 # the glob names every output of the command
        sizes+=("$(cat ${globs[i]} | wc -c)")
    done
    /usr/bin/python3 - "$name" "$work/result.json" "${peaks[@]}" "${sizes[@]}" <<'PY'
import json, sys
name, path = sys.argv[1], sys.argv[2]
peaks, sizes = sys.argv[3:7], [int(v) for v in sys.argv[7:11]]
results = json.load(open(path))["results"]
t = {r["command"]: r["median"] for r in results}
cpu = {r["command"]: r["user"] + r["system"] for r in results}
names = ["ours", "qpdf", "mutool", "pypdf"]
cells = [f"{t[n]:.2f} s ({cpu[n]:.2f} CPU), {p} MB, {s / 1e6:.1f} MB out"
         for n, p, s in zip(names, peaks, sizes)]
fastest = min(t[n] for n in names[1:])
thriftiest = min(cpu[n] for n in names[1:])
print(f"| {name} | " + " | ".join(cells) +
      f" | {t['ours'] / fastest:.2f} | {cpu['ours'] / thriftiest:.2f} |")
PY
}

echo "Medians of $runs alternating runs; out = bytes written (a split: all its parts)"
echo "| job | ours | qpdf | mutool | pypdf | time / fastest peer | CPU / least peer CPU |"
echo "|---|---|---|---|---|---|---|"
for input in photos.pdf book.pdf; do
    pages=$(qpdf --show-npages "$input")
    stem=${input%.pdf}
    # Count mode prints how long a part is: parts of one page less than that (users rely on it).
    length=$(($("$driver" split "$input" 13 | tail -1) - 1))
    compare "split into 13 parts ($input, $(du -m "$input" | cut -f1) MB)" \
        "rm -f *split*.pdf q-*.pdf m-*.pdf" "${stem}_*_split.pdf q-*.pdf m-*.pdf ${stem}_split*.pdf" \
        "$driver split $input 13" \
        "qpdf --split-pages=$length $input q-%d.pdf" \
        "for f in \$(seq 1 $length $pages); do mutool merge -o m-\$f.pdf $input \$f-\$((f + $length - 1 > $pages ? $pages : f + $length - 1)); done" \
        "$pypdf split $input $length"
    compare "delete all but the first 30 of $pages pages ($input)" "rm -f d-*.pdf" \
        "d-ours.pdf d-qpdf.pdf d-mutool.pdf d-pypdf.pdf" \
        "$driver delete $input d-ours.pdf 31 $pages" \
        "qpdf $input --pages $input 1-30 -- d-qpdf.pdf" \
        "mutool merge -o d-mutool.pdf $input 1-30" \
        "$pypdf delete $input d-pypdf.pdf 31 $pages"
    # Pages from the document itself, as the peers' one-file commands take them.
    compare "replace pages 1-30 by 31-60 ($input)" "cp $input r-ours.pdf; rm -f r-[qmp]*.pdf" \
        "r-ours.pdf r-qpdf.pdf r-mutool.pdf r-pypdf.pdf" \
        "$driver replace r-ours.pdf 1 30 r-ours.pdf 31" \
        "qpdf $input --pages $input 31-60,31-z -- r-qpdf.pdf" \
        "mutool merge -o r-mutool.pdf $input 31-60,31-N" \
        "$pypdf replace $input r-pypdf.pdf 1 30 31"
done
