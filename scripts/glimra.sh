#!/usr/bin/env bash
# Sets up a Debian 12 machine for the program, builds it, and then starts it
# (`run`) or runs every test (`test`). Installs only what is missing.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build"
mode="${1:-}"
case "$mode" in
  run|test) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

packages=(
  gcc g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation xvfb xauth locales
  clang clang-format libclang-rt-14-dev dpkg-dev libx11-dev libxdamage-dev desktop-file-utils
  dbus-daemon valgrind strace
  librsvg2-bin poppler-utils lintian appstream shared-mime-info
  adwaita-qt6 x11-utils bash-completion dosfstools fusefat
)
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests check that a comma locale in the C library changes nothing.
if ! locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; then
  as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null

if [ "$mode" = run ]; then
  # The program alone: the tests are built by `test`.
  cmake --build "$build" --target glimra
  # The program works in its working directory: a copy of the examples, so
  # that running it never changes the repository.
  mkdir -p "$build/polars"
  cp -u "$here"/examples/* "$build/polars/"
  cd "$build/polars"
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting the program on a virtual X display (xvfb-run)." >&2
    exec xvfb-run -a "$build/ui/glimra"
  fi
  exec "$build/ui/glimra"
fi

cmake --build "$build"

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the readers of outside input under libFuzzer, both built with clang.
sanitize_flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$here" -B "$here/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DGLIMRA_PACKAGE_TEST=OFF \
  -DCMAKE_CXX_FLAGS="-O1 $sanitize_flags" >/dev/null
cmake --build "$here/build-sanitize"
CC=clang CXX=clang++ cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGLIMRA_WITH_GUI=OFF -DGLIMRA_TESTS=OFF -DGLIMRA_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitize_flags" >/dev/null
cmake --build "$here/build-fuzz"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

fuzz_seconds="${GLIMRA_FUZZ_SECONDS:-60}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for target in number_reader polar_file speed_sink_list remembered_index plr_file points_file \
    glider_list polar_document igc_file; do
  echo "Fuzzing the $target reader for $fuzz_seconds s"
  mkdir -p "$work/$target"
  if ! "$here/build-fuzz/fuzz/${target}_fuzz" -max_total_time="$fuzz_seconds" -timeout=10 \
      -rss_limit_mb=2048 -artifact_prefix="$work/" "$work/$target" "$here/fuzz/corpus/$target" \
      >"$work/$target.log" 2>&1; then
    tail -n 60 "$work/$target.log"
    echo "The $target fuzz target failed; the input that broke it is in the log above." >&2
    exit 1
  fi
  tail -n 1 "$work/$target.log"
done

echo "The whole suite under the sanitizers:"
ctest --test-dir "$here/build-sanitize" --output-on-failure

echo "The whole suite:"
ctest --test-dir "$build" --output-on-failure
