#!/usr/bin/env bash
# The workbook batch against the qpdf command line: 500 rows naming 500 small PDFs, run by
# the driver, and the same 500 files encrypted by one `qpdf --encrypt` per file; then the
# reading, marking and save of a 100,000-row workbook (rows naming files that are absent, so
# only the workbook is worked on). Rounds alternate; medians and the driver's peak memory.
# Usage: bench/protect_batch.sh [rounds]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-5}
build="$top/build-protect-release"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGLORVANE_SANITIZE=OFF > /dev/null
cmake --build "$build" --target pdfdriver benchgen -j "$(nproc)" > /dev/null
driver="$build/bench/pdfdriver"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

files=500
big_rows=100000
mkdir -p "$work/files" "$work/ours" "$work/theirs" "$work/big"
"$build/bench/benchgen" pages 2 4000 "$work/small.pdf" > /dev/null
for i in $(seq "$files"); do cp "$work/small.pdf" "$work/files/file-$i.pdf"; done
"$top/bench/protect_batch_workbook.sh" "$files" file- "$work/list.xlsx"
"$top/bench/protect_batch_workbook.sh" "$big_rows" absent- "$work/big.xlsx"

TIMEFORMAT='%R %U %S'
measure() { # runs "$@" and prints its wall time and its CPU time (user + system), in ms
  { time "$@" > /dev/null 2>&1; } 2>&1 | awk '{ printf "%d %d\n", $1 * 1000, ($2 + $3) * 1000 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

our_batch() {
  cp "$work/list.xlsx" "$work/files/list.xlsx"
  "$driver" batch "$work/files/list.xlsx" "$work/ours"
}
qpdf_per_file() {
  for i in $(seq "$files"); do
    qpdf --encrypt "pw-$i" "pw-$i" 256 -- "$work/files/file-$i.pdf" "$work/theirs/file-$i.pdf"
  done
}
big_batch() {
  cp "$work/big.xlsx" "$work/big/big.xlsx"
  "$driver" batch "$work/big/big.xlsx" "$work/ours"
}

ours=() theirs=() big=()
for _ in $(seq "$rounds"); do
  ours+=("$(measure our_batch)")
  theirs+=("$(measure qpdf_per_file)")
  big+=("$(measure big_batch)")
done
check=$(our_batch | tail -2 | tr '\n' ' ')
[ "$check" = "Files Encrypted: $files Files Not Found: 0 " ] || { echo "batch failed: $check"; exit 1; }
qpdf --password=pw-7 --check "$work/ours/file-7.pdf" > /dev/null

peak_kb() { /usr/bin/time -f %M "$@" 2>&1 > /dev/null | tail -1; }
cp "$work/list.xlsx" "$work/files/list.xlsx"
batch_peak=$(peak_kb "$driver" batch "$work/files/list.xlsx" "$work/ours")
cp "$work/big.xlsx" "$work/big/big.xlsx"
big_peak=$(peak_kb "$driver" batch "$work/big/big.xlsx" "$work/ours")

wall() { printf '%s\n' "$@" | awk '{ print $1 }' | median; }
cpu() { printf '%s\n' "$@" | awk '{ print $2 }' | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b / a }'; }
echo "$files PDFs of $(stat -c %s "$work/small.pdf") bytes; $rounds rounds, medians; load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf 'batch of %d rows   wall: ours %6s ms, qpdf per file %6s ms, %s x   cpu: ours %6s ms, qpdf per file %6s ms, %s x\n' \
  "$files" "$(wall "${ours[@]}")" "$(wall "${theirs[@]}")" "$(ratio "$(wall "${ours[@]}")" "$(wall "${theirs[@]}")")" \
  "$(cpu "${ours[@]}")" "$(cpu "${theirs[@]}")" "$(ratio "$(cpu "${ours[@]}")" "$(cpu "${theirs[@]}")")"
printf '%d-row workbook read, marked and saved   wall %s ms, cpu %s ms (%s-byte package)\n' \
  "$big_rows" "$(wall "${big[@]}")" "$(cpu "${big[@]}")" "$(stat -c %s "$work/big.xlsx")"
echo "peak memory: batch $((batch_peak / 1024)) MB, $big_rows-row workbook $((big_peak / 1024)) MB"
