#!/usr/bin/env bash
# Fuzzes each libFuzzer target at length, with the sanitizers: 10 million
# executions each (FUZZ_RUNS sets another count), starting from its seed
# corpus in fuzz/corpus/<target>. Prints, per target, the executions, the
# coverage (edges) and the crashes; exits non-zero on any crash. A crashing
# input is kept in build/asan/fuzz/long/<target>/ as crash-* (or leak-*,
# timeout-*): fix the fault, then add the input to the seed corpus.
# Usage: scripts/fuzz.sh [target...]   (default: every target)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${FUZZ_RUNS:-10000000}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(conversions minutes_field settings_file)

cmake --preset asan >/dev/null
cmake --build build/asan -j2 --target "${targets[@]/%/_fuzzer}"

# The settings target writes a file per input: a folder in memory spares the disk.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=0
for target in "${targets[@]}"; do
    long="build/asan/fuzz/long/$target"
    rm -rf "$long" && mkdir -p "$long/corpus"
    status=0
    "build/asan/fuzz/${target}_fuzzer" -runs="$runs" -print_final_stats=1 \
        -artifact_prefix="$long/" "$long/corpus" "fuzz/corpus/$target" \
        >"$long/log" 2>&1 || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$long/log" | tail -n 1)
    coverage=$(grep -o 'cov: [0-9]*' "$long/log" | tail -n 1 | cut -d' ' -f2)
    crashes=$(find "$long" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
        -o -name 'oom-*' \) | wc -l)
    echo "$target: executions ${executions:-0}, coverage ${coverage:-0} edges, crashes $crashes"
    if [ "$status" -ne 0 ] || [ "$crashes" -ne 0 ]; then
        echo "  $target failed (status $status); see $long/log" >&2
        failed=1
    fi
done
exit "$failed"
