#!/usr/bin/env bash
# Start-up of the installed game against an empty Qt main window, under Xvfb: time from launch to the
# first painted table (best and median of RUNS launches, taken in turns), and resident memory two
# seconds after start.
# Goals: at most 2.5 x the empty window's time, under 60 MB.
#   bench/startup.sh PREFIX EMPTY_WINDOW_PROGRAM [RUNS]   (RUNS: 10 unless given)
set -euo pipefail
prefix=${1:?usage: bench/startup.sh PREFIX EMPTY_WINDOW_PROGRAM}
empty=${2:?usage: bench/startup.sh PREFIX EMPTY_WINDOW_PROGRAM}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
"$prefix/bin/tablino-setup" "$prefix/share/tablino"
runs=${3:-10}
best() { sort -n | head -1; }
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
# Milliseconds from launch (the shell's clock just before the program starts) to the first paint.
measure() {
    xvfb-run -a -s "-screen 0 1600x1000x24" bash -c "start=\$(date +%s%3N); $1 2>&1 | grep -o 'at [0-9]*' | grep -o '[0-9]*' | while read -r at; do echo \$((at - start)); done"
}
games=() bases=()
for ((i = 0; i < runs; i++)); do
    games+=("$(measure "TABLINO_SCREENSHOT=$home/shot.png '$prefix/bin/tablino'")")
    bases+=("$(measure "'$empty'")")
done
game=$(printf '%s\n' "${games[@]}" | best) base=$(printf '%s\n' "${bases[@]}" | best)
game_median=$(printf '%s\n' "${games[@]}" | median) base_median=$(printf '%s\n' "${bases[@]}" | median)
rss=$(xvfb-run -a -s "-screen 0 1600x1000x24" bash -c "'$prefix/bin/tablino' & pid=\$!; sleep 2; grep VmRSS /proc/\$pid/status | grep -o '[0-9]*'; kill \$pid")
echo "first paint, best of $runs: game ${game} ms, empty window ${base} ms, ratio $(echo "scale=2; $game / $base" | bc) (at most 2.5)"
echo "first paint, median: game ${game_median} ms, empty window ${base_median} ms, ratio $(echo "scale=2; $game_median / $base_median" | bc)"
echo "resident memory 2 s after start: $((rss / 1024)) MB (under 60)"
