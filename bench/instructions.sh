#!/bin/sh
# Instructions of one pass of a benchmark, counted by callgrind: the figure
# that does not depend on the machine's load, printed beside the ratio.
#   bench/instructions.sh <bench binary> <benchmark filter> <pass function> [seconds]
#   bench/instructions.sh --ratio <limit> <bench binary> <work filter> <work pass> \
#       <floor filter> <floor pass> [seconds]
# The pass function is the one the benchmark calls once per timed pass
# (VerdictsPass, FloorPass in verdicts_bench); the count is its own and its
# callees'. Callgrind collects inside the pass only and writes one profile as
# each call returns, so the passes are counted by their profiles, whatever it
# records of the caller (an inlined benchmark loop records none). With
# --ratio the work's count is divided by the floor's and the script fails
# (exit 1) when the ratio is over the limit.
set -e

# count <bench> <filter> <pass> <seconds>: prints "<instructions a pass> <passes>".
count() {
    dir=$(mktemp -d /tmp/instructions-XXXXXX)
    # The pattern names the function itself, not the lambdas inside it.
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} valgrind --tool=callgrind --collect-atstart=no \
        --toggle-collect="*$3(*" --dump-after="*$3(*" --callgrind-out-file="$dir/out" \
        "$1" --benchmark_filter="$2" --benchmark_min_time="$4" --benchmark_repetitions=1 \
        > /dev/null 2>&1 || true
    total=0
    passes=0
    for part in "$dir"/out.*; do
        [ -f "$part" ] || continue
        n=$(sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$part" | head -n 1)
        if [ -n "$n" ] && [ "$n" -gt 0 ]; then
            total=$((total + n))
            passes=$((passes + 1))
        fi
    done
    rm -rf "$dir"
    if [ "$passes" -eq 0 ]; then
        echo "$2: no call of $3 counted" >&2
        exit 1
    fi
    echo "$((total / passes)) $passes"
}

if [ "$1" = "--ratio" ]; then
    limit=$2
    bench=$3
    seconds=${8:-0.2}
    work=$(count "$bench" "$4" "$5" "$seconds")
    floor=$(count "$bench" "$6" "$7" "$seconds")
    echo "$4: ${work% *} instructions a pass (${work#* } passes counted)"
    echo "$6: ${floor% *} instructions a pass (${floor#* } passes counted)"
    awk -v w="${work% *}" -v f="${floor% *}" -v l="$limit" 'BEGIN {
        r = w / f; printf "ratio %.3f, budget %.2f%s\n", r, l, r > l ? " - OVER" : ""; exit r > l }'
    exit $?
fi

seconds=${4:-0.2} # of the benchmark's own timing, under callgrind; a few passes
result=$(count "$1" "$2" "$3" "$seconds")
echo "$2: ${result% *} instructions a pass (${result#* } passes counted)"
