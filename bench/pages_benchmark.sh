#!/usr/bin/env bash
# Merge, delete and replace through the driver, side by side with the same page selection on
# the qpdf command line: median wall times (hyperfine) and peak memory (GNU time).
# Usage: bench/pages_benchmark.sh [RELEASE_BUILD_FOLDER]   (RUNS=n sets the runs per command)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build-pages-release}" && pwd)
runs=${RUNS:-7}
driver=$build/bench/pdfdriver
generate=$build/bench/benchgen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

echo "Generating inputs in $work"
mkdir parts
inputs=()
for i in $(seq 1 200); do
    "$generate" pages 10 24000 "parts/f$i.pdf"
    inputs+=("parts/f$i.pdf")
done
"$generate" pages 2000 24000 big.pdf
"$generate" pages 600 24000 replacement.pdf

size_of() { stat -c %s "$@" | awk '{ total += $1 } END { print total }'; }

# Peak resident memory of one run, in kB.
peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }

compare() { # name, input bytes, prepare command, ours, qpdf's
    local name=$1 input_bytes=$2 prepare=$3 ours=$4 theirs=$5
    hyperfine --style basic --warmup 1 --runs "$runs" --prepare "$prepare" \
        --export-json "$name.json" -n ours "$ours" -n qpdf "$theirs" >/dev/null
    eval "$prepare"
    local our_peak
    our_peak=$(peak_kb bash -c "$ours")
    eval "$prepare"
    local their_peak
    their_peak=$(peak_kb bash -c "$theirs")
    python3 - "$name" "$name.json" "$input_bytes" "$our_peak" "$their_peak" <<'PY'
import json, sys
name, path, input_bytes, our_peak, their_peak = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
results = {r["command"]: r for r in json.load(open(path))["results"]}
ours, theirs = results["ours"]["median"], results["qpdf"]["median"]
print(f"{name:8s} ours {ours:7.3f} s  qpdf {theirs:7.3f} s  ratio {ours / theirs:5.2f}  "
      f"peak ours {our_peak / 1024:6.1f} MB  qpdf {their_peak / 1024:6.1f} MB  "
      f"peak/inputs {our_peak * 1024 / input_bytes:4.2f}")
PY
}

echo "Median of $runs runs each"
compare merge "$(size_of "${inputs[@]}")" "rm -f merged.pdf qmerged.pdf" \
    "$driver merge merged.pdf ${inputs[*]}" \
    "qpdf --empty --pages ${inputs[*]} -- qmerged.pdf"
compare delete "$(size_of big.pdf)" "rm -f deleted.pdf qdeleted.pdf" \
    "$driver delete big.pdf deleted.pdf 100 1899" \
    "qpdf big.pdf --pages big.pdf 1-99,1900-z -- qdeleted.pdf"
compare replace "$(size_of big.pdf replacement.pdf)" "cp big.pdf base.pdf" \
    "$driver replace base.pdf 701 1200 replacement.pdf 1" \
    "qpdf base.pdf --pages base.pdf 1-700 replacement.pdf 1-500 base.pdf 1201-z -- qreplaced.pdf"
