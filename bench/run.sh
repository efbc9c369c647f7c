#!/usr/bin/env bash
# First the batch yardstick (bench/batch_yardstick.sh): the batch modes over
# 100,000 polar files against the read floor. Then the start-up benchmark,
# measured from outside the program on a virtual X server with a private
# session bus, as on a desktop:
# - the program with its remembered polar restored, against the layout floor
#   (the same window with the same texts, built by the same code, doing
#   nothing else): time to the first complete frame and to the map, and the
#   instructions to the first frame under callgrind;
# - the program in folders of 10,000 and 100,000 polar files against the
#   folder of one.
# Each round runs every case once, so a slow spell of the machine weighs on
# all figures alike; the figures are medians. Then the selection and plot
# benchmarks, and that of --log-polar's own work. Run after the set-up
# (./scripts/glimra.sh run builds everything).
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="${GLIMRA_BUILD:-$here/build}"
runs="${GLIMRA_BENCH_RUNS:-31}"
counts=(1 10000 100000)

if [ -z "${GLIMRA_BENCH_INSIDE_X:-}" ]; then
  "$here/bench/batch_yardstick.sh"
  echo
  "$here/bench/log_polar_yardstick.sh"
  echo
  cmake --build "$build" --target glimra layout_floor glimra_first_frame layout_floor_first_frame \
    map_watcher selection_bench log_glides_bench >/dev/null
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  for count in "${counts[@]}"; do
    folder="$work/polars-$count"
    mkdir -p "$folder"
    for ((i = 0; i < count; i++)); do
      printf -v name 'Polar %05d' "$i"
      printf '%s\r\n100\r\n150\r\n200\r\n0.64\r\n1.26\r\n2.55\r\n525\r\n10.5\r\n' "$name" \
        >"$folder/$name.pol"
    done
    printf ' 0 \r\n' >"$folder/frsmark1.dat"
  done
  mkdir -m 700 "$work/runtime"
  # Tables with "." in every case, as the floor shows them.
  LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" GLIMRA_BENCH_INSIDE_X=1 GLIMRA_BENCH_WORK="$work" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$0"
  echo
  echo "One selection's work and one plot:"
  "$build/bench/selection_bench" --benchmark_min_time=0.5
  echo
  echo "--log-polar's own work on one-hour logs, without start-up:"
  "$build/bench/log_glides_bench" --benchmark_min_time=0.5
  exit 0
fi

work="$GLIMRA_BENCH_WORK"
# A private session bus for both programs alike: the toolkit's accessibility
# bridge looks for one before the window maps.
bus="$(dbus-daemon --session --fork --print-address=1 --print-pid=1)"
export DBUS_SESSION_BUS_ADDRESS="$(sed -n 1p <<<"$bus")"
trap 'kill "$(sed -n 2p <<<"$bus")"' EXIT

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
# Runs a program in a folder and appends "first-frame map" in milliseconds to a file.
watch() { (cd "$work/polars-$2" && "$build/bench/map_watcher" "$1") >>"$work/$3"; }
column() { awk -v c="$1" '{ print $c }' <"$work/$2" | median; }

# Warm the file cache and the font cache once.
for count in "${counts[@]}"; do watch "$build/ui/glimra" "$count" warm-up; done
watch "$build/bench/layout_floor" 1 warm-up

cases=(floor program-1 program-10000 program-100000)
for name in "${cases[@]}"; do : >"$work/$name"; done
for ((run = 0; run < runs; run++)); do
  watch "$build/bench/layout_floor" 1 floor
  for count in "${counts[@]}"; do watch "$build/ui/glimra" "$count" "program-$count"; done
done

# Instructions to the first frame: copies of both programs that end right
# after it; callgrind counts every thread.
instructions() {
  (cd "$work/polars-$2" && GLIMRA_EXIT_AFTER_FIRST_FRAME=1 valgrind --tool=callgrind \
    --callgrind-out-file=/dev/null "$1" 2>&1 | awk '/Collected/ { print $NF }')
}
floor_ir="$(instructions "$build/bench/layout_floor_first_frame" 1)"
program_ir="$(instructions "$build/bench/glimra_first_frame" 1)"
program_10000_ir="$(instructions "$build/bench/glimra_first_frame" 10000)"
program_100000_ir="$(instructions "$build/bench/glimra_first_frame" 100000)"

awk -v runs="$runs" \
  -v ff="$(column 1 floor)" -v fm="$(column 2 floor)" \
  -v pf="$(column 1 program-1)" -v pm="$(column 2 program-1)" \
  -v tf="$(column 1 program-10000)" -v hf="$(column 1 program-100000)" \
  -v fi="$floor_ir" -v pi="$program_ir" -v ti="$program_10000_ir" -v hi="$program_100000_ir" '
BEGIN {
  printf "Program / layout floor (target 1.00 for the frame, 1.02 for instructions):\n"
  printf "  first frame   %.3f   (program %.1f ms, floor %.1f ms, median of %d)\n", pf / ff, pf, ff, runs
  printf "  map           %.3f   (program %.1f ms, floor %.1f ms)\n", pm / fm, pm, fm
  printf "  instructions  %.3f   (program %.1f M, floor %.1f M, to the first frame)\n", pi / fi, pi / 1e6, fi / 1e6
  printf "Folder size, first frame against one polar file (targets 1.05 and 1.30, goals 1.02 and 1.10):\n"
  printf "   10,000 files %.3f   (%.1f ms; %.1f M instructions, %.0f a file)\n", tf / pf, tf, ti / 1e6, (ti - pi) / 9999
  printf "  100,000 files %.3f   (%.1f ms; %.1f M instructions, %.0f a file)\n", hf / pf, hf, hi / 1e6, (hi - pi) / 99999
}'
