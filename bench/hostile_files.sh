#!/usr/bin/env bash
# Hostile but well-formed files through every operation (bench/robustness.sh: signals, debris,
# peak memory), then jobs killed part way (SIGKILL, which no handler sees): what they leave.
# Usage: bench/hostile_files.sh [SECONDS] [MEGABYTES]   (a Release build in build/)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$top/build}
driver=${DRIVER:-$build/bench/pdfdriver}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/hostile"
generate() { "$build/bench/benchgen" hostile "$1" "$2" "$work/hostile/$1-$2.pdf"; }
generate pages 100000
generate forms 100000
generate structure 15000
generate structure 100000
generate links 1000000
DRIVER=$driver "$top/bench/robustness.sh" "$work/hostile" "${1:-120}" "${2:-4096}"

# Killed at several moments of a long write: hidden files left behind.
"$build/bench/benchgen" pages 400 200000 "$work/big.pdf"
echo
printf '%-8s %6s %7s\n' operation kills debris
for operation in reduce split; do
  debris=0
  for delay in 0.5 1 1.5 2; do
    rm -rf "$work/kill" && mkdir "$work/kill" && cp "$work/big.pdf" "$work/kill/in.pdf"
    case $operation in
      reduce) (cd "$work/kill" && exec "$driver" reduce in.pdf out.pdf) > /dev/null 2>&1 & ;;
      split) (cd "$work/kill" && exec "$driver" split in.pdf 4) > /dev/null 2>&1 & ;;
    esac
    sleep "$delay"
    kill -KILL $! 2> /dev/null || true
    wait $! 2> /dev/null || true
    find "$work/kill" -name '.*' | grep -q . && debris=$((debris + 1))
  done
  printf '%-8s %6d %7d\n' "$operation" 4 "$debris"
done
