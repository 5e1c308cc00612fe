#!/usr/bin/env bash
# Fuzzes each libFuzzer target at length, with UndefinedBehaviorSanitizer
# (build/fuzz: without AddressSanitizer the targets run twice as fast; the
# test command runs each under both for a few seconds): 10 million
# executions each (FUZZ_RUNS sets another count), starting from its seed
# corpus in fuzz/corpus/<target>. Prints, per target, the executions, the
# coverage (edges) and the crashes; exits non-zero on any crash. A crashing
# input is kept in build/fuzz/fuzz/long/<target>/ as crash-* (or leak-*,
# timeout-*): fix the fault, then add the input to the seed corpus.
# Each target runs as one job per core (FUZZ_WORKERS sets another number),
# sharing one corpus; the executions are their sum.
# Usage: scripts/fuzz.sh [target...]   (default: every target)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${FUZZ_RUNS:-10000000}
workers=${FUZZ_WORKERS:-$(nproc)}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(conversions minutes_field settings_file)

cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j2 --target "${targets[@]/%/_fuzzer}"

# The settings target writes a file per input: a folder in memory spares the disk.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=0
for target in "${targets[@]}"; do
    long="build/fuzz/fuzz/long/$target"
    rm -rf "$long" && mkdir -p "$long/corpus"
    status=0
    # Each job writes its own log, fuzz-<n>.log, in the folder it starts in.
    (cd "$long" && "$root/build/fuzz/fuzz/${target}_fuzzer" -jobs="$workers" -workers="$workers" \
        -runs=$(((runs + workers - 1) / workers)) -print_final_stats=1 -artifact_prefix=./ \
        corpus "$root/fuzz/corpus/$target" >log 2>&1) || status=$?
    executions=$(cat "$long"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
        awk '{ sum += $1 } END { print sum + 0 }')
    coverage=$(cat "$long"/fuzz-*.log | grep -o 'cov: [0-9]*' | cut -d' ' -f2 | sort -n | tail -n 1)
    crashes=$(find "$long" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
        -o -name 'oom-*' \) | wc -l)
    echo "$target: executions ${executions:-0}, coverage ${coverage:-0} edges, crashes $crashes"
    if [ "$status" -ne 0 ] || [ "$crashes" -ne 0 ]; then
        echo "  $target failed (status $status); see $long/fuzz-*.log" >&2
        failed=1
    fi
done
exit "$failed"
