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
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation xvfb xauth locales
  clang libclang-rt-14-dev dpkg-dev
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

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

if [ "$mode" = run ]; then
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

ctest --test-dir "$build" --output-on-failure
