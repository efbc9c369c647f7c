#!/usr/bin/env bash
# Builds the Debian package and checks its files, its declared dependencies,
# that the program in it starts, and (on CI, as root) that it installs.
set -euo pipefail
build="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
deb="$(ls "$work"/*.deb)"
echo "built $(basename "$deb")"

fail() { echo "FAIL: $*" >&2; exit 1; }

contents="$(dpkg-deb -c "$deb")"
for file in ./usr/bin/glimra ./usr/bin/glimra-home ./usr/share/applications/glimra.desktop \
            ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128}/apps/glimra.png; do
  grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done

depends="$(dpkg-deb -f "$deb" Depends)"
declared="$(tr ',' '\n' <<<"$depends" | awk '{print $1}')"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins fonts-liberation; do
  grep -qxF "$package" <<<"$declared" || fail "no dependency on $package in: $depends"
done

dpkg-deb -x "$deb" "$work/root"
if ldd "$work/root/usr/bin/glimra" | grep -q "not found"; then
  fail "unresolved libraries: $(ldd "$work/root/usr/bin/glimra" | grep 'not found')"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$work/root/usr/share/applications/glimra.desktop"
fi

# Started with a remembered polar in `folder`, the program restores it
# (writing its files there) and stays up until stopped.
starts_in() {
  local folder="$1" start="$2" status=0
  shift 2
  mkdir -p "$folder"
  cp "$source_dir/examples/Racer 15m.pol" "$folder/"
  printf ' 0 \r\n' >"$folder/frsmark1.dat"
  (cd "$start" && QT_QPA_PLATFORM=offscreen timeout 3 "$@") || status=$?
  [ "$status" -eq 124 ] || fail "$* ended with status $status instead of running"
  [ -f "$folder/ferlo_line.txt" ] || fail "$* did not work in $folder"
}
starts_in "$work/polars" "$work/polars" "$work/root/usr/bin/glimra"

# Installing for real changes the machine: only on CI, as root, and never over an installed copy.
if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ] && ! dpkg -s glimra >/dev/null 2>&1; then
  dpkg -i "$deb" >/dev/null
  trap 'dpkg -r glimra >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
  [ -x /usr/bin/glimra ] || fail "the installed program is missing"
  # From the desktop entry it works in the home folder.
  HOME="$work/home" starts_in "$work/home" "$work" glimra-home
  dpkg -r glimra >/dev/null
  [ ! -e /usr/bin/glimra ] || fail "the program is still there after removing the package"
  echo "installed and removed the package"
fi
echo "package checked"
