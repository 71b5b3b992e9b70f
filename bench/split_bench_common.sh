# Helpers shared by the split and reduce benchmark scripts (sourced, not run).

# Median of the numbers on standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs a command; appends its wall time in seconds to file $1 and its peak memory in MB to $2.
measure() {
    local times=$1 memory=$2
    shift 2
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$memory.last" "$@" >/dev/null
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.3f\n", ns / 1e9 }' >>"$times"
    awk -v kb="$(cat "$memory.last")" 'BEGIN { printf "%.1f\n", kb / 1024 }' >>"$memory"
}
