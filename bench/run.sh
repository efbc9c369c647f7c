#!/usr/bin/env bash
# Start-up benchmark: time from process start until the window is mapped on
# the X server, for the program (with a remembered polar, in folders of 1,
# 1,000 and 10,000 polar files) and for a bare Qt window of the same size,
# alternating the two. Then the selection and plot benchmarks.
# Run after the set-up: ./scripts/glimra.sh test (or run) builds everything.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="${GLIMRA_BUILD:-$here/build}"
runs="${GLIMRA_BENCH_RUNS:-31}"

if [ -z "${GLIMRA_BENCH_INSIDE_X:-}" ]; then
  cmake --build "$build" --target glimra map_watcher bare_window selection_bench >/dev/null
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  for count in 1 1000 10000; do
    folder="$work/polars-$count"
    mkdir -p "$folder"
    for ((i = 0; i < count; i++)); do
      printf 'Polar %05d\r\n100\r\n150\r\n200\r\n0.64\r\n1.26\r\n2.55\r\n525\r\n10.5\r\n' "$i" \
        >"$folder/Polar $(printf %05d "$i").pol"
    done
    printf ' 0 \r\n' >"$folder/frsmark1.dat"
  done
  XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}" GLIMRA_BENCH_INSIDE_X=1 GLIMRA_BENCH_WORK="$work" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$0"
  echo
  echo "One selection's work and one plot:"
  "$build/bench/selection_bench" --benchmark_min_time=0.5
  exit 0
fi

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# Warm the file cache and the font cache once.
"$build/bench/map_watcher" "$build/bench/bare_window" >/dev/null
(cd "$GLIMRA_BENCH_WORK/polars-1" && "$build/bench/map_watcher" "$build/ui/glimra" >/dev/null)

echo "Start-up until the window is mapped, median of $runs runs each:"
counts=(1 1000 10000)
for count in "${counts[@]}"; do
  : >"$GLIMRA_BENCH_WORK/bare-$count"
  : >"$GLIMRA_BENCH_WORK/program-$count"
done
# Every round runs each folder once, each right after a bare window, so a
# slow spell of the machine weighs on all figures alike.
for ((run = 0; run < runs; run++)); do
  for count in "${counts[@]}"; do
    "$build/bench/map_watcher" "$build/bench/bare_window" >>"$GLIMRA_BENCH_WORK/bare-$count"
    (cd "$GLIMRA_BENCH_WORK/polars-$count" && "$build/bench/map_watcher" "$build/ui/glimra") \
      >>"$GLIMRA_BENCH_WORK/program-$count"
  done
done
for count in "${counts[@]}"; do
  bare_ms="$(median <"$GLIMRA_BENCH_WORK/bare-$count")"
  program_ms="$(median <"$GLIMRA_BENCH_WORK/program-$count")"
  awk -v n="$count" -v b="$bare_ms" -v p="$program_ms" \
    'BEGIN { printf "  %5d polar files: ratio %.2f (program %.1f ms, bare Qt window %.1f ms)\n", n, p / b, p, b }'
done
