#!/usr/bin/env bash
# The --log-polar yardstick: --log-polar over 200 flight logs of an hour at
# one fix a second against the read floor of the same files (a program that
# only opens, reads to the end and closes each). Rounds run floor, mode,
# floor, ...; a round's ratio is the mode's time over the mean of the floors
# on either side; the figure printed is the median of the rounds' ratios,
# with their range (goal 1.5, bar 2.0).
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="${GLIMRA_BUILD:-$here/build}"
runs="${GLIMRA_BENCH_LOG_RUNS:-11}"
count=200

[ -f "$build/CMakeCache.txt" ] &&
  cmake --build "$build" --target glimra log_read_floor make_flight_logs >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
"$build/bench/make_flight_logs" "$count"
files=(flight-*.igc)
export LC_ALL=C.UTF-8

program="$build/ui/glimra"
floor="$build/bench/log_read_floor"
seconds() {
  local start="$EPOCHREALTIME"
  "$@" "${files[@]}" >/dev/null 2>&1 || true
  awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN { printf "%.4f\n", e - s }'
}
"$floor" "${files[@]}"  # warms the file cache
for ((run = 0; run < runs; run++)); do
  echo "$(seconds "$floor") $(seconds "$program" --log-polar) $(seconds "$floor")"
done >"$work/rounds"

median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
ratios="$(awk '{ print $2 / (($1 + $3) / 2) }' "$work/rounds")"
echo "--log-polar over $count one-hour logs ($(du -sh . | cut -f1)) / read floor (goal 1.5, bar 2.0; median of $runs rounds, load $(cut -d' ' -f1-3 /proc/loadavg)):"
printf '  read floor   %.3f s\n' "$(awk '{ print $1; print $3 }' "$work/rounds" | median)"
printf '  --log-polar  %.3f s   ratio %.2f (%.2f to %.2f)\n' \
  "$(awk '{ print $2 }' "$work/rounds" | median)" "$(median <<<"$ratios")" \
  "$(sort -g <<<"$ratios" | head -1)" "$(sort -g <<<"$ratios" | tail -1)"
