#!/usr/bin/env bash
# Measures Wisplet against references measured in the same run and prints one
# table (also written to build/bench/bench.csv):
#  - emptying GTK's list of 10,000 entries: the program's own clearing code
#    against removing the file and against GLib's own way (median of 25 runs,
#    each on a fresh copy);
#  - emptying every list of a home where 20 sandboxed applications keep their
#    own beside the user's (1,000 entries each): the program's whole clearing
#    against removing those files (median of 15 runs, on fresh copies);
#  - start-up to the icon docked in an XEmbed tray, and resident memory once
#    settled: the real program against a bare Qt 6 tray program (medians);
#  - wake-ups while idle over two minutes, armed with a period of 1 and
#    disarmed, counted as returns from poll calls that slept (strace), and
#    as each thread's voluntary context switches;
#  - the size of the Linux program, for the record, and of wisplet.exe,
#    against its goal of 400 KB.
# It builds what it needs in build/bench (a release build) and runs the
# programs on a private X display with its own session bus and tray host,
# which it stops again. Nothing here asserts on time: it reports.
# Usage: scripts/bench.sh [idle window in seconds, default 120]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
idle_seconds=${1:-120}
clear_runs=25
sandboxed_runs=15
start_runs=21  # start-up varies by a few ms from run to run
settle_seconds=2

scripts/debian-packages.sh test
scripts/debian-packages.sh bench

build="$root/build/bench"
echo "Building the release program and the benchmarks in $build ..."
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWISPLET_BUILD_TESTS=OFF \
    -DWISPLET_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 >/dev/null
program="$build/wisplet"
bare="$build/bench/bench_bare_tray"

# The Windows program, when its cross compiler is here.
exe="$root/build/win32/wisplet.exe"
if command -v i686-w64-mingw32-g++-posix >/dev/null; then
    echo "Building wisplet.exe in build/win32 ..."
    { cmake --preset win32 && cmake --build build/win32 -j2 --target wisplet; } >/dev/null ||
        echo "wisplet.exe could not be built; its size is left out." >&2
fi

# shellcheck source=../tests/qt/private_desktop.sh
source "$root/tests/qt/private_desktop.sh"
desktop_make_home "$build"

declare -A result
read_results() {
    local key value
    while IFS='=' read -r key value; do
        [ -n "$key" ] && result[$key]=$value
    done
}

echo "Emptying a 10,000-entry list, $clear_runs runs of each way ..."
read_results < <("$build/bench/bench_clear_list" "$work/lists" "$clear_runs")
echo "Emptying 20 sandboxed lists and the user's own, $sandboxed_runs runs of each way ..."
read_results < <("$build/bench/bench_clear_sandboxed" "$work/sandboxed" "$sandboxed_runs")

desktop_start_display
desktop_start_bus
desktop_start_trayer
desktop_wait_for "xwininfo -root -tree | grep -q '\"panel\"'" 10 ||
    { echo "The tray host did not start." >&2; exit 1; }
sleep 0.5

echo "Start-up to the docked icon, $start_runs runs of each program ..."
read_results < <("$build/bench/bench_tray_start" "$start_runs" "$settle_seconds" \
    wisplet="$program" bare="$bare" 2>"$work/start.log") ||
    { cat "$work/start.log" >&2; exit 1; }

# Voluntary context switches of each thread: a thread that sleeps and is woken
# up again counts one. Prints "tid name count" lines.
thread_switches() {
    local task
    for task in /proc/"$1"/task/*; do
        printf '%s %s %s\n' "${task##*/}" "$(tr ' ' '_' <"$task/comm")" \
            "$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$task/status")"
    done 2>/dev/null
}

# Per thread name, the switches between two snapshots, per minute; the main
# thread is called "main". Prints "name rate" lines, then "total rate".
switches_per_minute() {
    local before=$1 after=$2 main=$3
    awk -v seconds="$idle_seconds" -v main="$main" '
        NR == FNR { start[$1] = $3; next }
        { name = ($2 == main) ? "main" : $2; delta[name] += $3 - start[$1]; total += $3 - start[$1] }
        END {
            for (name in delta) printf "%s %.1f\n", name, delta[name] * 60 / seconds
            printf "total %.1f\n", total * 60 / seconds
        }' "$before" "$after"
}

idle_home() {  # label, settings text
    mkdir -p "$work/idle-$1/config" "$work/idle-$1/data"
    mkdir -m 700 "$work/idle-$1/runtime"
    if [ -n "$2" ]; then
        printf '%s\n' "[Wisplet]" "$2" >"$work/idle-$1/config/Brantwick.conf"
    fi
}

# Each idle program gets a session bus and a runtime folder of its own: on a
# shared bus the later starts would hand over to the first and end, as a
# second start should, and beside a shared runtime folder's lock they would
# find the first running and end.
own_bus() {
    local output
    output=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)
    own_bus_address=$(sed -n 1p <<<"$output")
    desktop_pids+=("$(sed -n 2p <<<"$output")")
}

start_idle() {  # label, program, settings text
    idle_home "$1" "$3"
    own_bus
    DBUS_SESSION_BUS_ADDRESS="$own_bus_address" \
        XDG_CONFIG_HOME="$work/idle-$1/config" XDG_DATA_HOME="$work/idle-$1/data" \
        XDG_RUNTIME_DIR="$work/idle-$1/runtime" "$2" >"$work/idle-$1.log" 2>&1 &
    desktop_pids+=($!)
    idle_pid[$1]=$!
}

# The same programs once more under strace, which logs each poll call with its
# duration. A thread that sleeps until its event loop is woken returns from a
# poll that lasted; those returns are the wake-ups. Context switches count a
# wait for the disk inside a system call as well (the clearing's first look-up
# of the data folder may have to read it), which wakes nothing idle.
start_traced() {  # label, program, settings text
    local tracer
    idle_home "$1-traced" "$3"
    own_bus
    DBUS_SESSION_BUS_ADDRESS="$own_bus_address" \
        XDG_CONFIG_HOME="$work/idle-$1-traced/config" XDG_DATA_HOME="$work/idle-$1-traced/data" \
        XDG_RUNTIME_DIR="$work/idle-$1-traced/runtime" strace -f -qq -ttt -T -e trace=poll,ppoll -o "$work/$1.polls" \
        "$2" >"$work/idle-$1-traced.log" 2>&1 &
    tracer=$!
    desktop_pids+=("$tracer")
    desktop_wait_for "pgrep -P $tracer >/dev/null" 10 ||
        { echo "$2 did not start under strace" >&2; exit 1; }
    traced_pid[$1]=$(pgrep -P "$tracer" -n)
    desktop_pids+=("${traced_pid[$1]}")
}

# Returns from poll calls that slept (1 ms or longer) between two times, per
# minute and per thread ("name rate" lines, then "total rate").
polls_per_minute() {  # strace log, from, to, "tid name" lines, main thread's name
    awk -v from="$2" -v to="$3" -v seconds="$idle_seconds" -v main="$5" '
        NR == FNR { name[$1] = $2; next }
        /poll\(|poll resumed>/ && match($0, /<[0-9.]+>$/) {
            took = substr($0, RSTART + 1, RLENGTH - 2)
            ended = ($0 ~ /resumed>/) ? $2 : $2 + took
            if (took >= 0.001 && ended >= from && ended < to) {
                thread = ($1 in name) ? name[$1] : "other"
                if (thread == main) thread = "main"
                count[thread]++
                total++
            }
        }
        END {
            for (thread in count) printf "%s %.1f\n", thread, count[thread] * 60 / seconds
            printf "total %.1f\n", total * 60 / seconds
        }' "$4" "$1"
}

# "name rate" lines as "name rate, name rate".
breakdown() { awk '$1 != "total" && $2 > 0 { printf "%s%s %s", sep, $1, $2; sep = ", " }' "$1"; }

echo "Wake-ups while idle, over $idle_seconds s ..."
declare -A idle_pid traced_pid
armed_settings=$'txtDocs=1\noptDMinutes=True\noptDDouble=False'
disarmed_settings=$'txtDocs=1\noptDMinutes=False\noptDDouble=True'
start_idle armed "$program" "$armed_settings"
start_idle disarmed "$program" "$disarmed_settings"
start_idle bare "$bare" ""
start_traced armed "$program" "$armed_settings"
start_traced disarmed "$program" "$disarmed_settings"
start_traced bare "$bare" ""
sleep 5  # start-up done and settled
for label in armed disarmed bare; do
    kill -0 "${idle_pid[$label]}" || { echo "$label ended early" >&2; exit 1; }
    kill -0 "${traced_pid[$label]}" || { echo "$label under strace ended early" >&2; exit 1; }
    thread_switches "${idle_pid[$label]}" >"$work/$label.before"
    thread_switches "${traced_pid[$label]}" >"$work/$label.threads"
done
window_from=$(date +%s.%N)
sleep "$idle_seconds"
window_to=$(date +%s.%N)
declare -A idle_breakdown poll_breakdown
for label in armed disarmed bare; do
    thread_switches "${idle_pid[$label]}" >"$work/$label.after"
    main_name=$(tr ' ' '_' <"/proc/${idle_pid[$label]}/comm")
    switches_per_minute "$work/$label.before" "$work/$label.after" "$main_name" \
        >"$work/$label.rates"
    result[switches_${label}]=$(awk '$1 == "total" { print $2 }' "$work/$label.rates")
    idle_breakdown[$label]=$(breakdown "$work/$label.rates")
    polls_per_minute "$work/$label.polls" "$window_from" "$window_to" "$work/$label.threads" \
        "$main_name" >"$work/$label.poll-rates"
    result[wake_${label}]=$(awk '$1 == "total" { print $2 }' "$work/$label.poll-rates")
    poll_breakdown[$label]=$(breakdown "$work/$label.poll-rates")
done

# Where the resident memory of the idle program and of the bare one differ
# most, by mapping: "difference wisplet bare mapping", in KiB.
resident_by_mapping() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = ($6 == "") ? "[anonymous]" : $6 }
         /^Rss:/ { rss[name] += $2 }
         END { for (name in rss) print name, rss[name] }' "/proc/$1/smaps" | sort
}
resident_by_mapping "${idle_pid[disarmed]}" >"$work/wisplet.smaps"
resident_by_mapping "${idle_pid[bare]}" >"$work/bare.smaps"
memory_gap=$(join -a1 -a2 -e0 -o 0,1.2,2.2 "$work/wisplet.smaps" "$work/bare.smaps" |
    awk '{ d = $2 - $3; if (d >= 64 || d <= -64) printf "%8d %8d %8d  %s\n", d, $2, $3, $1 }' |
    sort -rn | head -12)

# Sizes, for the record: the program as built and as installed (stripped).
result[size_linux]=$(stat -c %s "$program")
strip -o "$work/wisplet.stripped" "$program"
result[size_linux_stripped]=$(stat -c %s "$work/wisplet.stripped")
if [ -f "$exe" ]; then
    result[size_exe]=$(stat -c %s "$exe")
else
    result[size_exe]="not built"
fi

# The table: each figure beside its reference, the ratio and the goal.
csv="$build/bench.csv"
echo "measure,wisplet,unit,reference,reference_value,ratio,goal,met" >"$csv"
rows=()
row() {  # measure, value, unit, reference, reference value, ratio, goal, met
    local field line="" shown=()
    for field in "$@"; do
        shown+=("${field:--}")
    done
    rows+=("$(printf '%s\t' "${shown[@]}")")
    for field in "$@"; do
        line+="${line:+,}\"${field//\"/\"\"}\""
    done
    echo "$line" >>"$csv"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
at_most() { awk -v r="$1" -v g="$2" 'BEGIN { print (r != "-" && r <= g) ? "yes" : "NO" }'; }

megabytes=$(awk -v b="${result[list_bytes]}" 'BEGIN { printf "%.1f", b / 1e6 }')
clear_ratio=$(ratio "${result[clear_wisplet_ms]}" "${result[clear_remove_ms]}")
row "Empty GTK's list (${result[list_entries]} entries, $megabytes MB)" \
    "${result[clear_wisplet_ms]}" ms "removing the file" "${result[clear_remove_ms]}" \
    "$clear_ratio" "<= 1.5" "$(at_most "$clear_ratio" 1.5)"
speedup=$(ratio "${result[clear_glib_ms]}" "${result[clear_wisplet_ms]}")
row "Empty GTK's list (${result[list_entries]} entries, $megabytes MB)" \
    "${result[clear_wisplet_ms]}" ms "GLib: load, remove all, write" "${result[clear_glib_ms]}" \
    "$(ratio "${result[clear_wisplet_ms]}" "${result[clear_glib_ms]}") (${speedup}x faster)" \
    ">= 15x faster" "$(awk -v s="$speedup" 'BEGIN { print (s != "-" && s >= 15) ? "yes" : "NO" }')"
sandboxed_ratio=$(ratio "${result[sandboxed_wisplet_ms]}" "${result[sandboxed_remove_ms]}")
row "Empty ${result[sandboxed_lists]} sandboxed lists and the user's own" \
    "${result[sandboxed_wisplet_ms]}" ms "removing the $((result[sandboxed_lists] + 1)) files" \
    "${result[sandboxed_remove_ms]}" "$sandboxed_ratio" "<= 1.5" "$(at_most "$sandboxed_ratio" 1.5)"
start_ratio=$(ratio "${result[wisplet_dock_ms]}" "${result[bare_dock_ms]}")
row "Start-up to the icon docked in trayer" "${result[wisplet_dock_ms]}" ms \
    "bare Qt 6 tray program" "${result[bare_dock_ms]}" "$start_ratio" "<= 1.2" \
    "$(at_most "$start_ratio" 1.2)"
rss_ratio=$(ratio "${result[wisplet_rss_kib]}" "${result[bare_rss_kib]}")
row "Resident memory ${settle_seconds} s after docking" "${result[wisplet_rss_kib]}" KiB \
    "bare Qt 6 tray program" "${result[bare_rss_kib]}" "$rss_ratio" "<= 1.1" \
    "$(at_most "$rss_ratio" 1.1)"
row "  of which anonymous (heap)" "${result[wisplet_rss_anon_kib]}" KiB \
    "bare Qt 6 tray program" "${result[bare_rss_anon_kib]}" \
    "$(ratio "${result[wisplet_rss_anon_kib]}" "${result[bare_rss_anon_kib]}")" "" ""
row "  of which mapped files (code)" "${result[wisplet_rss_file_kib]}" KiB \
    "bare Qt 6 tray program" "${result[bare_rss_file_kib]}" \
    "$(ratio "${result[wisplet_rss_file_kib]}" "${result[bare_rss_file_kib]}")" "" ""
# The bare program's wake-ups are Qt's own housekeeping, which every Qt tray
# program pays; what the program adds beyond them is what the goals speak of.
own() { awk -v w="$1" -v b="$2" 'BEGIN { print w - b }'; }
own_armed=$(own "${result[wake_armed]}" "${result[wake_bare]}")
own_disarmed=$(own "${result[wake_disarmed]}" "${result[wake_bare]}")
row "Wake-ups per minute idle, armed (1 min)" "${result[wake_armed]}" "/min" \
    "bare Qt 6 tray program" "${result[wake_bare]}" "own: $own_armed" "1 (the timer)" \
    "$(awk -v w="$own_armed" 'BEGIN { print (w <= 1) ? "yes" : "NO" }')"
row "  as voluntary context switches" "${result[switches_armed]}" "/min" \
    "bare Qt 6 tray program" "${result[switches_bare]}" \
    "own: $(own "${result[switches_armed]}" "${result[switches_bare]}")" "" ""
row "Wake-ups per minute idle, disarmed" "${result[wake_disarmed]}" "/min" \
    "bare Qt 6 tray program" "${result[wake_bare]}" "own: $own_disarmed" "0" \
    "$(awk -v w="$own_disarmed" 'BEGIN { print (w <= 0) ? "yes" : "NO" }')"
row "  as voluntary context switches" "${result[switches_disarmed]}" "/min" \
    "bare Qt 6 tray program" "${result[switches_bare]}" \
    "own: $(own "${result[switches_disarmed]}" "${result[switches_bare]}")" "" ""
row "Size of the Linux program (release)" "${result[size_linux]}" bytes \
    "stripped, as installed" "${result[size_linux_stripped]}" "-" "for the record" ""
# wisplet.exe carries its runtime; the goal is 400 KB, as Windows counts them.
row "Size of wisplet.exe" "${result[size_exe]}" bytes "" "" "-" "<= 409600 (400 KB)" \
    "$(awk -v s="${result[size_exe]}" 'BEGIN { print (s + 0 > 0 && s <= 409600) ? "yes" : "NO" }')"

echo
{
    printf 'Measure\tWisplet\tUnit\tReference\tReference value\tRatio\tGoal\tMet\n'
    printf '%s\n' "${rows[@]}"
} | column -t -s $'\t'
echo
echo "Start-up runs and memory:"
sed 's/^/  /' "$work/start.log"
echo "Wake-ups per minute by thread over $idle_seconds s (returns from poll calls that slept):"
for label in armed disarmed bare; do
    echo "  $label: ${poll_breakdown[$label]:-none}"
done
echo "Voluntary context switches per minute by thread (also waits for the disk):"
for label in armed disarmed bare; do
    echo "  $label: ${idle_breakdown[$label]:-none}"
done
echo "Resident memory, idle program against the bare one, by mapping (KiB):"
echo "    more  wisplet     bare  mapping"
echo "$memory_gap"
echo
echo "Table written to $csv"
