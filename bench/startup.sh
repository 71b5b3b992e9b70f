#!/usr/bin/env bash
# How long a process takes before any work: the command line and the page reader the table
# finder starts, beside the qpdf command line. Prints hyperfine's medians (no shell between)
# and each one's peak memory. Usage: bench/startup.sh [RELEASE_BUILD_FOLDER] (RUNS=n, default 200)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${RUNS:-200}
cli="$build/cli/glorvane --version"
reader="$build/libexec/glorvane/glorvane-page-reader 0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The reader ends at once when its parent's socket (standard input) is closed: hyperfine gives
# every command an empty standard input.
hyperfine -N --style none --warmup 20 --runs "$runs" --export-json "$work/start.json" \
    -n "command line" "$cli" -n "page reader" "$reader" -n "qpdf" "qpdf --version" >/dev/null
echo "| program | median start | peak memory |"
echo "|---|---|---|"
for name in "command line" "page reader" "qpdf"; do
    case $name in "command line") command=$cli ;; "page reader") command=$reader ;; *) command="qpdf --version" ;; esac
    peak=$(/usr/bin/time -f %M $command </dev/null 2>&1 >/dev/null | tail -1)
    /usr/bin/python3 - "$work/start.json" "$name" "$peak" <<'PY'
import json, sys
path, name, peak = sys.argv[1], sys.argv[2], int(sys.argv[3])
median = {r["command"]: r["median"] for r in json.load(open(path))["results"]}[name]
print(f"| {name} | {median * 1000:.1f} ms | {peak / 1024:.1f} MB |")
PY
done
