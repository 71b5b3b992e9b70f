#!/usr/bin/env bash
# Table extraction speed and memory, Release build, side by side with qpdf and pdftotext.
#   bench/tables_benchmark.sh [BUILD_FOLDER]   (default: build-tables-release)
# Needs python3 (generates the documents), hyperfine, GNU time, qpdf, pdftotext.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-tables-release}"
driver="$build/bench/pdfdriver"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The benchmark document (make_document PAGES OUT).
. "$root/bench/tables_bench_document.sh"

median() { python3 -c "import json,sys; print('%.3f' % json.load(open(sys.argv[1]))['results'][0]['median'])" "$1"; }

make_document 200 "$work/200.pdf"
make_document 1000 "$work/1000.pdf"
tables=$("$driver" tables "$work/200.pdf" all | python3 -c "import json,sys; print(len(json.load(sys.stdin)))")
echo "tables found in the 200-page document: $tables (expected 400)"

for name in tables qpdf pdftotext; do
    case $name in
    tables) command="$driver tables $work/200.pdf all" ;;
    qpdf) command="qpdf --check $work/200.pdf" ;;
    pdftotext) command="pdftotext -layout $work/200.pdf $work/out.txt" ;;
    esac
    hyperfine --runs 7 --warmup 1 --export-json "$work/$name.json" "$command > /dev/null" > /dev/null
    seconds=$(median "$work/$name.json")
    echo "$name, 200 pages: median ${seconds} s, $(python3 -c "print('%.0f' % (200 / $seconds))") pages/s"
done

for name in tables pdftotext; do
    case $name in
    tables) command=("$driver" tables "$work/1000.pdf" all) ;;
    pdftotext) command=(pdftotext -layout "$work/1000.pdf" "$work/out.txt") ;;
    esac
    peaks=()
    for run in 1 2 3; do
        peaks+=("$(/usr/bin/time -f %M "${command[@]}" 2>&1 >/dev/null | tail -1)")
    done
    sorted=($(printf '%s\n' "${peaks[@]}" | sort -n))
    echo "$name, 1000 pages: peak memory median $((sorted[1] / 1024)) MB"
done
