#!/usr/bin/env bash
# The batch yardstick: each batch mode over 100,000 generated polar files
# against the read floor, a small program that only opens, reads and closes
# each file (nothing can do a batch mode's job faster). Each round runs the
# floor before and after every mode (floor, mode, floor, mode, ... floor), so
# a slow spell of the machine weighs on both sides of a ratio; a mode's ratio
# in a round is its time over the mean of the floors on either side of it,
# and the figure printed is the median of the rounds' ratios, with their
# range. Results go to /dev/null; tables use ".".
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="${GLIMRA_BUILD:-$here/build}"
runs="${GLIMRA_BENCH_BATCH_RUNS:-11}"
count=100000

[ -f "$build/CMakeCache.txt" ] && cmake --build "$build" --target glimra read_floor >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/polars"
cd "$work/polars"
# Polars that differ in every number, so that every file is fitted and
# formatted anew, and all of them valid, so that every file is printed.
awk -v count="$count" 'BEGIN {
  for (i = 0; i < count; i++) {
    f = sprintf("%05d.pol", i)
    printf "Polar %05d\r\n%d\r\n%d\r\n%d\r\n%.2f\r\n%.2f\r\n%.2f\r\n%d\r\n%.1f\r\n", i, 90 + i % 10,
      140 + i % 7, 190 + i % 11, 0.6 + (i % 5) / 100, 1.1 + (i % 7) / 100, 2.2 + (i % 9) / 50,
      300 + i % 400, 9 + (i % 60) / 10 > f
    close(f)
  }
}'
# Room for 100,000 names on one command line (the argument space is a
# quarter of the stack's limit).
ulimit -s 65536
files=(*.pol)
export LC_ALL=C.UTF-8

program="$build/ui/glimra"
floor="$build/bench/read_floor"
names=("--export-line" "--summary --csv" "--summary" "--speed-to-fly --csv")
# Seconds that one run of a command takes, its output thrown away.
seconds() {
  local start="$EPOCHREALTIME"
  "$@" "${files[@]}" >/dev/null
  awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN { printf "%.4f\n", e - s }'
}
"$floor" "${files[@]}"  # warms the file cache
for ((run = 0; run < runs; run++)); do
  line="$(seconds "$floor")"
  for name in "${names[@]}"; do
    read -ra words <<<"$name"
    line+=" $(seconds "$program" "${words[@]}") $(seconds "$floor")"
  done
  echo "$line"
done >"$work/rounds"

median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
echo "Batch modes over $count polar files / read floor (target 2.0, goal 1.5; median of $runs rounds, load $(cut -d' ' -f1-3 /proc/loadavg)):"
printf '  read floor            %.2f s\n' "$(awk '{ for (i = 1; i <= NF; i += 2) print $i }' "$work/rounds" | median)"
for i in "${!names[@]}"; do
  column=$((2 * i + 2))
  ratios="$(awk -v c="$column" '{ print $c / (($(c - 1) + $(c + 1)) / 2) }' "$work/rounds")"
  time="$(awk -v c="$column" '{ print $c }' "$work/rounds" | median)"
  printf '  %-20s  %.2f   (%.2f to %.2f; %.2f s, %.1f us a file)\n' "${names[$i]}" \
    "$(median <<<"$ratios")" "$(sort -g <<<"$ratios" | head -1)" "$(sort -g <<<"$ratios" | tail -1)" \
    "$time" "$(awk -v t="$time" -v n="$count" 'BEGIN { print t / n * 1e6 }')"
done
