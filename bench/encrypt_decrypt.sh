#!/usr/bin/env bash
# Encrypting and decrypting a generated 2,000-page (~50 MB) PDF: the driver against the qpdf
# command line, run alternately on the same file; prints median wall times, their ratio and the
# driver's peak memory. Usage: bench/encrypt_decrypt.sh [rounds]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-7}
build="$top/build-release"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGLORVANE_SANITIZE=OFF > /dev/null
cmake --build "$build" --target pdfdriver benchgen -j "$(nproc)" > /dev/null
driver="$build/bench/pdfdriver"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/benchgen" pages 2000 24000 "$work/in.pdf"
size=$(stat -c %s "$work/in.pdf")
password=bench-password

# shellcheck source=bench/timing.sh
. "$top/bench/timing.sh"

ours_encrypt=() qpdf_encrypt=() ours_decrypt=() qpdf_decrypt=()
# Each command starts with nothing left to write: a save that syncs its file (ours) would
# otherwise also wait for the unwritten output of the command before it.
for _ in $(seq "$rounds"); do
  sync
  ours_encrypt+=("$(milliseconds sh -c "echo $password | '$driver' encrypt '$work/in.pdf' '$work/ours.pdf'")")
  sync
  qpdf_encrypt+=("$(milliseconds qpdf --encrypt "$password" owner 256 -- "$work/in.pdf" "$work/theirs.pdf")")
  sync
  ours_decrypt+=("$(milliseconds sh -c "echo $password | '$driver' decrypt '$work/theirs.pdf' '$work/ours-plain.pdf'")")
  sync
  qpdf_decrypt+=("$(milliseconds qpdf --password="$password" --decrypt "$work/theirs.pdf" "$work/theirs-plain.pdf")")
done

peak_kb() { /usr/bin/time -f %M sh -c "$1" 2>&1 > /dev/null | tail -1; }
encrypt_peak=$(peak_kb "echo $password | '$driver' encrypt '$work/in.pdf' '$work/ours.pdf'")
decrypt_peak=$(peak_kb "echo $password | '$driver' decrypt '$work/theirs.pdf' '$work/ours-plain.pdf'")

report() { # name, ours..., --, theirs...
  local name=$1 ours theirs
  ours=$(printf '%s\n' "${@:2:$rounds}" | median)
  theirs=$(printf '%s\n' "${@:$((rounds + 2)):$rounds}" | median)
  printf '%-8s ours %6s ms   qpdf %6s ms   ratio %s\n' "$name" "$ours" "$theirs" \
    "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')"
}
echo "input: 2000 pages, $((size / 1048576)) MB; $rounds rounds, medians"
report encrypt "${ours_encrypt[@]}" "${qpdf_encrypt[@]}"
report decrypt "${ours_decrypt[@]}" "${qpdf_decrypt[@]}"
echo "peak memory: encrypt $((encrypt_peak / 1024)) MB, decrypt $((decrypt_peak / 1024)) MB" \
  "($(awk -v p="$encrypt_peak" -v s="$size" 'BEGIN { printf "%.2f", p * 1024 / s }') x and" \
  "$(awk -v p="$decrypt_peak" -v s="$size" 'BEGIN { printf "%.2f", p * 1024 / s }') x the input)"
