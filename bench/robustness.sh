#!/usr/bin/env bash
# Runs every operation of the driver over each PDF of a folder and counts, per operation, how
# the runs ended: ok (status 0), refused (status 1, one line), crash (any other status or a
# signal), over time (still running after SECONDS, then killed), memory (out of memory under a
# MEGABYTES address-space limit); and apart from that, debris (a run that left a hidden file,
# such as a temporary, in its folder) and long refusals (status 1 with more than one line); with
# the highest peak memory (GNU time) of any run of the operation.
# Each run works on a copy of the PDF in a scratch folder, so the folder is only read.
# Usage: bench/robustness.sh FOLDER [SECONDS] [MEGABYTES]   (DRIVER=path picks another pdfdriver;
# OPERATIONS="merge split" runs only those, to go on with a long run where it stopped)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:?usage: bench/robustness.sh FOLDER [SECONDS] [MEGABYTES]}
seconds=${2:-60}
megabytes=${3:-4096}
driver=${DRIVER:-$top/build/bench/pdfdriver}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

read -r -a operations <<<"${OPERATIONS:-encrypt decrypt watermark merge delete replace split reduce tables tables-csv}"

# The driver's arguments for one operation on in.pdf in the scratch folder.
arguments() {
  case $1 in
    encrypt) echo "encrypt in.pdf out.pdf" ;;
    decrypt) echo "decrypt locked.pdf out.pdf" ;;
    watermark) echo "watermark in.pdf out.pdf Draft 1 1" ;;
    merge) echo "merge out.pdf in.pdf in.pdf" ;;
    delete) echo "delete in.pdf out.pdf 1 1" ;;
    replace) echo "replace in.pdf 1 1 copy.pdf 1" ;;
    split) echo "split in.pdf 2" ;;
    reduce) echo "reduce in.pdf out.pdf" ;;
    tables) echo "tables in.pdf all" ;;
    tables-csv) echo "tables-csv in.pdf out.csv 1" ;;
  esac
}

# Runs one operation on one PDF; prints its outcome and peak memory in KB.
run() {
  local operation=$1 pdf=$2 status peak
  rm -rf "$work/run" && mkdir "$work/run" && cp "$pdf" "$work/run/in.pdf" && cp "$pdf" "$work/run/copy.pdf"
  set +e
  # Decryption reads the encrypted copy that encryption makes (none when encryption refuses).
  [ "$operation" = decrypt ] && (cd "$work/run" && echo secret |
    timeout "$seconds" "$driver" encrypt in.pdf locked.pdf > /dev/null 2>&1)
  (cd "$work/run" && echo secret | /usr/bin/time -f "%M" -o "$work/time" \
    timeout --kill-after=5 "$seconds" \
    bash -c "ulimit -v $((megabytes * 1024)); exec \"$driver\" $(arguments "$operation")" \
    > /dev/null 2> "$work/stderr")
  status=$?
  set -e
  peak=$(tail -n 1 "$work/time" | grep -Eo '^[0-9]+$' || echo 0)
  find "$work/run" -name '.*' | grep -q . && echo "$operation: debris on $pdf" >&2 && echo "debris" >> "$work/notes"
  [ "$status" -eq 1 ] && [ "$(wc -l < "$work/stderr")" -gt 1 ] &&
    echo "$operation: long refusal on $pdf" >&2 && echo "long" >> "$work/notes"
  if [ "$status" -eq 0 ]; then echo "ok $peak"
  elif [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then echo "over-time $peak"
  elif grep -qiE "bad_alloc|out of memory|memory limit" "$work/stderr"; then echo "memory $peak"
  elif [ "$status" -eq 1 ]; then echo "refused $peak"
  else echo "crash $peak"; fi
}

declare -A count peak_of
files=("$folder"/*.pdf)
for operation in "${operations[@]}"; do
  for kind in ok refused crash over-time memory debris long; do count[$operation.$kind]=0; done
  peak_of[$operation]=0
  for pdf in "${files[@]}"; do
    : > "$work/notes"
    read -r outcome peak < <(run "$operation" "$pdf")
    for note in $(cat "$work/notes"); do count[$operation.$note]=$((count[$operation.$note] + 1)); done
    count[$operation.$outcome]=$((count[$operation.$outcome] + 1))
    [ "$peak" -gt "${peak_of[$operation]}" ] && peak_of[$operation]=$peak
    case $outcome in crash | over-time | memory) echo "$operation: $outcome on $pdf" >&2 ;; esac
  done
done

echo "${#files[@]} PDFs from $folder, limits ${seconds} s and ${megabytes} MB per run"
printf '%-11s %6s %8s %6s %10s %7s %7s %6s %10s\n' operation ok refused crash "over time" memory \
  debris long "peak MB"
for operation in "${operations[@]}"; do
  printf '%-11s %6d %8d %6d %10d %7d %7d %6d %10d\n' "$operation" "${count[$operation.ok]}" \
    "${count[$operation.refused]}" "${count[$operation.crash]}" "${count[$operation.over-time]}" \
    "${count[$operation.memory]}" "${count[$operation.debris]}" "${count[$operation.long]}" \
    $((peak_of[$operation] / 1024))
done
