#!/usr/bin/env bash
# Builds the Debian package and checks its files, its declared dependencies,
# what lintian and the desktop's validators say of it, that the program in it
# starts, and (on CI, as root) that it installs, starts from its desktop entry
# and uninstalls without leaving a file behind.
set -euo pipefail
build="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
deb="$(ls "$work"/*.deb)"
echo "built $(basename "$deb")"

fail() { echo "FAIL: $*" >&2; exit 1; }

app=org.glimra.Glimra
contents="$(dpkg-deb -c "$deb")"
for file in ./usr/bin/glimra ./usr/share/applications/$app.desktop \
            ./usr/share/metainfo/$app.metainfo.xml ./usr/share/mime/packages/$app.xml \
            ./usr/share/icons/hicolor/scalable/apps/$app.svg \
            ./usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$app.png \
            ./usr/share/man/man1/glimra.1.gz ./usr/share/man/man1/glimra-home.1.gz \
            ./usr/share/doc/glimra/{copyright,changelog.gz,changelog.Debian.gz} \
            ./usr/share/glimra/examples/polarhelp.txt "./usr/share/glimra/examples/Racer 15m.pol" \
            "./usr/share/glimra/examples/Club 15m measured.csv"; do
  grep -qF " $file" <<<"$contents" || fail "the package lacks $file"
done
grep -qF " ./usr/bin/glimra-home -> glimra" <<<"$contents" ||
  fail "glimra-home is not a link to glimra: $(grep glimra-home <<<"$contents")"
completions=./usr/share/bash-completion/completions
grep -qF " $completions/glimra" <<<"$contents" || fail "the package lacks $completions/glimra"
grep -qF " $completions/glimra-home -> glimra" <<<"$contents" ||
  fail "bash-completion finds nothing for glimra-home: $(grep completions <<<"$contents")"

depends="$(dpkg-deb -f "$deb" Depends)"
declared="$(tr ',' '\n' <<<"$depends" | awk '{print $1}')"
for package in libqt6widgets6 libqt6gui6 libqt6svg6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins \
    fonts-liberation; do
  grep -qxF "$package" <<<"$declared" || fail "no dependency on $package in: $depends"
done

# Every tag is printed; an error or a warning fails. Overrides, each with its
# reason, are only those the package itself ships.
lintian --profile debian --fail-on error,warning --display-info --info "$deb" ||
  fail "lintian reports errors or warnings (above)"

dpkg-deb -x "$deb" "$work/root"
if ldd "$work/root/usr/bin/glimra" | grep -q "not found"; then
  fail "unresolved libraries: $(ldd "$work/root/usr/bin/glimra" | grep 'not found')"
fi
desktop-file-validate "$work/root/usr/share/applications/$app.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app.metainfo.xml"

# The file type is read by the desktop's MIME database: "*.pol" gets the type
# that the desktop entry opens.
mkdir -p "$work/mime/packages"
cp "$work/root/usr/share/mime/packages/$app.xml" "$work/mime/packages/"
update-mime-database "$work/mime"
grep -q ':application/x-glimra-polar:\*\.pol$' "$work/mime/globs2" ||
  fail "the MIME database does not map *.pol to application/x-glimra-polar"
grep -qx 'MimeType=\(.*;\)\?application/x-glimra-polar;.*' "$work/root/usr/share/applications/$app.desktop" ||
  fail "the desktop entry does not open application/x-glimra-polar"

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

# The pictures of the command line need no display.
(cd "$work/polars" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$work/root/usr/bin/glimra" --chart chart.svg "Racer 15m.pol") ||
  fail "--chart without a display failed"
grep -qF "Racer 15m" "$work/polars/chart.svg" || fail "the chart's SVG lacks its legend"
# The desktop ties the window to its entry by the window's class: under
# either name the program's window has the class the entry names.
entry_class="$(sed -n 's/^StartupWMClass=//p' "$work/root/usr/share/applications/$app.desktop")"
[ -n "$entry_class" ] || fail "the desktop entry has no StartupWMClass"
window_class() {
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$1" "$2" & program=$!
    for _ in $(seq 100); do
      id="$(xwininfo -root -children | awk "/\"Calculation of Polarcoefficients\"/ {print \$1; exit}")"
      if [ -n "$id" ]; then xprop -id "$id" WM_CLASS; break; fi
      sleep 0.1
    done
    kill "$program"' window_class "$1" "$work/polars" 2>/dev/null |
    sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p'
}
for name in glimra glimra-home; do
  class="$(window_class "$work/root/usr/bin/$name")"
  [ "$class" = "$entry_class" ] ||
    fail "the window of $name has the class '$class', the desktop entry names '$entry_class'"
done

# The completion that bash-completion loads offers the options of --help,
# the units, and the files each mode takes.
if [ -r /usr/share/bash-completion/bash_completion ]; then
  mkdir -p "$work/complete/sub"
  touch "$work/complete/"{"Racer 15m.pol",TWIN.POL,glider.plr,points.csv,chart.svg}
  completes() {
    (cd "$work/complete" && LC_ALL=C bash -c '
      source /usr/share/bash-completion/bash_completion
      source "$1"
      shift
      COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
      COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
      _glimra "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
      printf "%s\n" "${COMPREPLY[@]}" | sort | paste -sd " "' completes \
      "$work/root${completions#.}/glimra" "$@")
  }
  options="$(completes glimra --)"
  for option in $("$work/root/usr/bin/glimra" --help | grep -o -- '--[a-z-]*' | sort -u); do
    [[ " $options " == *" $option "* ]] || fail "the completion does not offer $option: $options"
  done
  expect_completion() {
    local expected="$1" got
    shift
    got="$(completes "$@")"
    [ "$got" = "$expected" ] || fail "completing '$*' gives '$got', not '$expected'"
  }
  expect_completion "knots kt kts metric" glimra --units ""
  expect_completion "knots kt kts" glimra-home --speed-to-fly --units k
  expect_completion "Racer 15m.pol TWIN.POL sub" glimra --export-line ""
  expect_completion "Racer 15m.pol TWIN.POL sub" glimra-home ""
  expect_completion "glider.plr sub" glimra --import ""
  expect_completion "Racer 15m.pol TWIN.POL chart.svg glider.plr points.csv sub" glimra --fit ""
  expect_completion "chart.svg sub" glimra --chart ""
  expect_completion "" glimra --mass ""
else
  echo "bash-completion is not installed: the completion is not tried"
fi

# Installing for real changes the machine: only on CI, as root, and never over an installed copy.
if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ] && ! dpkg -s glimra >/dev/null 2>&1; then
  dpkg -i "$deb" >/dev/null
  trap 'dpkg -r glimra >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
  [ -x /usr/bin/glimra ] || fail "the installed program is missing"
  installed="$(dpkg -L glimra)"
  appstreamcli validate --no-net "/usr/share/metainfo/$app.metainfo.xml"
  grep -q ':application/x-glimra-polar:\*\.pol$' /usr/share/mime/globs2 ||
    fail "installing did not register the polar file type"

  # The desktop entry's command, as a launcher runs it without a file: it
  # finds the program on the path and stays up.
  command="$(sed -n 's/^Exec=//p' "/usr/share/applications/$app.desktop" | sed 's/ *%[fFuU]//g')"
  [ -n "$command" ] || fail "the desktop entry has no command"
  mkdir -p "$work/home" "$work/launcher"
  from_menu() {
    local status=0
    (cd "$work/launcher" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
      QT_QPA_PLATFORM=offscreen timeout 3 $command) || status=$?
    [ "$status" -eq 124 ] || fail "the desktop entry's $command ended with status $status"
  }
  # The first start makes the documents folder "Glimra" with the examples;
  # a second one changes nothing in it, and neither writes where it was started.
  from_menu
  menu_folder="$work/home/Documents/Glimra"
  for example in "$source_dir"/examples/*; do
    cmp -s "$example" "$menu_folder/$(basename "$example")" ||
      fail "the first start from the menu did not copy $(basename "$example") to $menu_folder"
  done
  before="$(cd "$menu_folder" && ls -la --time-style=+%s . && md5sum ./*)"
  from_menu
  [ "$before" = "$(cd "$menu_folder" && ls -la --time-style=+%s . && md5sum ./*)" ] ||
    fail "a second start from the menu changed $menu_folder"
  [ -z "$(ls -A "$work/launcher")" ] || fail "starting from the menu wrote into the start folder"

  dpkg -r glimra >/dev/null
  while IFS= read -r path; do
    if [ -L "$path" ] || { [ -e "$path" ] && [ ! -d "$path" ]; }; then
      fail "$path is still there after removing"
    fi
  done <<<"$installed"
  if grep -q 'application/x-glimra-polar' /usr/share/mime/globs2; then
    fail "the polar file type is still registered after removing"
  fi
  echo "installed, started from the desktop entry and removed the package"
fi
echo "package checked"
