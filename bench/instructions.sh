#!/bin/sh
# Instructions of one pass of a benchmark, counted by callgrind: the figure
# that does not depend on the machine's load, printed beside the ratio.
#   bench/instructions.sh <bench binary> <benchmark filter> <pass function> [seconds]
# The pass function is the one the benchmark calls once per timed pass
# (VerdictsPass, FloorPass in verdicts_bench); the count is its own and its
# callees', divided by its calls.
set -e
bench=$1
filter=$2
pass=$3
seconds=${4:-0.2} # of the benchmark's own timing, under callgrind; a few passes
out=$(mktemp /tmp/instructions-XXXXXX)
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} valgrind --tool=callgrind --toggle-collect="*$pass*" \
    --callgrind-out-file="$out" "$bench" --benchmark_filter="$filter" --benchmark_min_time="$seconds" \
    --benchmark_repetitions=1 > /dev/null 2>&1 || true
total=$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
calls=$(callgrind_annotate --tree=caller "$out" 2>/dev/null | grep -A1 "<" | grep -B1 "\*  .*$pass" \
    | sed -n 's/.*(\([0-9,]*\)x).*/\1/p' | tr -d , | awk '{ s += $1 } END { print s }')
rm -f "$out"
if [ -z "$calls" ] || [ "$calls" -eq 0 ]; then
    echo "$filter: no call of $pass counted" >&2
    exit 1
fi
echo "$filter: $((total / calls)) instructions a pass ($calls passes counted)"
