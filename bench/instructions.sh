#!/bin/sh
# Instructions of one pass of a benchmark, counted by callgrind: the figure
# that does not depend on the machine's load, printed beside the ratio.
#   bench/instructions.sh <bench binary> <benchmark filter> <pass function> [seconds]
#   bench/instructions.sh --ratio <limit> <bench binary> <work filter> <work pass> \
#       <floor filter> <floor pass> [<floor filter> <floor pass> ...] [seconds]
# The pass function is the one the benchmark calls once per timed pass
# (VerdictsPass, FloorPass in verdicts_bench); the count is its own and its
# callees'. Callgrind collects inside the pass only; the passes are the calls
# it records of the pass function, whatever it prints of the caller (an
# inlined benchmark loop has no line of its own). With --ratio the work's
# count is divided by the floor's (the sum of its parts' counts) and the
# script fails (exit 1) when the ratio is over the limit.
set -e

# count <bench> <filter> <pass> <seconds>: prints "<instructions a pass> <passes>".
count() {
    out=$(mktemp /tmp/instructions-XXXXXX)
    # The pattern names the function itself, not the lambdas inside it.
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} valgrind --tool=callgrind --collect-atstart=no \
        --toggle-collect="*$3(*" --callgrind-out-file="$out" \
        "$1" --benchmark_filter="$2" --benchmark_min_time="$4" --benchmark_repetitions=1 \
        > /dev/null 2>&1 || true
    total=$(sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$out" | head -n 1)
    # The calls of the pass: each "calls=" line under a call of a function
    # the file names as the pass, whatever its caller's line shows.
    passes=$(awk -v pass="$3(" '
        /^c?fn=\(/ {
            id = substr($0, index($0, "(") + 1)
            name = substr(id, index(id, ")") + 2)
            id = substr(id, 1, index(id, ")") - 1)
            if (name != "" && index(name, pass) > 0 && index(name, "{lambda") == 0)
                ids[id] = 1
            if (substr($0, 1, 1) == "c")
                callee = id
            next
        }
        /^calls=/ {
            if (callee in ids) {
                split(substr($0, 7), n, " ")
                calls += n[1]
            }
            callee = ""
        }
        END { print calls + 0 }' "$out")
    rm -f "$out"
    if [ -z "$total" ] || [ "$passes" -eq 0 ]; then
        echo "$2: no call of $3 counted" >&2
        exit 1
    fi
    echo "$((total / passes)) $passes"
}

if [ "$1" = "--ratio" ]; then
    limit=$2
    bench=$3
    work_filter=$4
    work_pass=$5
    shift 5
    # The floor: one or more filter/pass pairs, summed; an odd last word is the seconds.
    seconds=0.2
    if [ $(($# % 2)) -eq 1 ]; then
        eval "seconds=\${$#}"
    fi
    work=$(count "$bench" "$work_filter" "$work_pass" "$seconds")
    echo "$work_filter: ${work% *} instructions a pass (${work#* } passes counted)"
    floor=0
    while [ $# -ge 2 ]; do
        part=$(count "$bench" "$1" "$2" "$seconds")
        echo "$1: ${part% *} instructions a pass (${part#* } passes counted)"
        floor=$((floor + ${part% *}))
        shift 2
    done
    awk -v w="${work% *}" -v f="$floor" -v l="$limit" 'BEGIN {
        r = w / f; over = r > l; printf "ratio %.3f, budget %.2f%s\n", r, l, (over ? " - OVER" : ""); exit over }'
    exit $?
fi

seconds=${4:-0.2} # of the benchmark's own timing, under callgrind; a few passes
result=$(count "$1" "$2" "$3" "$seconds")
echo "$2: ${result% *} instructions a pass (${result#* } passes counted)"
