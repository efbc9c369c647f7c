#!/bin/sh
# The new files of --export-plr, --import and --fit --output, and a chart put
# over an old one, on a FAT file
# system, as on a stick for a glide computer: FAT has no hard links and its
# FUSE driver cannot rename without replacing, so the files are created in
# place. Each must hold what the same run writes in an ordinary folder, an
# existing file must stay as it was, and no temporary file may be left, nor
# a file being written in place when the run is interrupted (where strace
# can send the signal). Skips (77) where no FAT image can be made or mounted.
set -u
program="$1"
examples="$2"

skip() {
  echo "skipped: $1"
  exit 77
}
fail() {
  echo "FAILED: $1"
  exit 1
}

command -v mkfs.vfat >/dev/null 2>&1 || skip "mkfs.vfat (dosfstools) is not installed"
command -v fusefat >/dev/null 2>&1 || skip "fusefat is not installed"
[ -c /dev/fuse ] && [ -r /dev/fuse ] && [ -w /dev/fuse ] || skip "no usable /dev/fuse"

work="$(mktemp -d)"
stick="$work/stick"
plain="$work/plain"
unmount() {
  if mountpoint -q "$stick" 2>/dev/null; then
    fusermount -u "$stick" 2>/dev/null || umount "$stick" 2>/dev/null
  fi
}
trap 'unmount; rm -rf "$work"' EXIT
mkdir "$stick" "$plain"
truncate -s 4M "$work/image" || fail "no image file"
mkfs.vfat "$work/image" >/dev/null 2>&1 || fail "mkfs.vfat could not make a FAT file system"
fusefat -o rw+ "$work/image" "$stick" >/dev/null 2>&1 || skip "fusefat cannot mount here"
mountpoint -q "$stick" || skip "fusefat did not mount"
# What the test relies on: the stick has no hard links.
: >"$stick/probe"
if ln "$stick/probe" "$stick/probe-link" 2>/dev/null; then
  skip "this FAT mount makes hard links"
fi
rm -f "$stick/probe"

# Runs the program in the folder $1 with the rest as arguments; leaves its
# exit status in $status and its standard output and error in files there.
run() {
  folder="$1"
  shift
  (cd "$folder" && "$program" "$@" >"$work/out" 2>"$work/err")
  status=$?
}

for folder in "$plain" "$stick"; do
  cp "$examples/Racer 15m.pol" "$examples/Club 15m measured.csv" "$folder/"

  run "$folder" --export-plr "Racer 15m.pol"
  [ "$status" -eq 0 ] || fail "--export-plr in $folder: status $status, $(cat "$work/err")"
  [ "$(cat "$work/out")" = "Racer 15m.plr" ] || fail "--export-plr printed '$(cat "$work/out")'"

  cp "$folder/Racer 15m.plr" "$folder/Imported.plr"
  run "$folder" --import Imported.plr
  [ "$status" -eq 0 ] || fail "--import in $folder: status $status, $(cat "$work/err")"
  [ "$(cat "$work/out")" = "Imported.pol" ] || fail "--import printed '$(cat "$work/out")'"

  run "$folder" --fit --name "Club 15m" --weight 330 --area 10.5 --output Club.pol \
    "Club 15m measured.csv"
  [ "$status" -eq 0 ] || fail "--fit --output in $folder: status $status, $(cat "$work/err")"

  # A second run finds each file there and leaves it as it is.
  printf 'mine\r\n' >"$folder/Mine.pol"
  cp "$folder/Imported.plr" "$folder/Mine.plr"
  run "$folder" --import Mine.plr
  [ "$status" -eq 1 ] || fail "--import over Mine.pol in $folder: status $status"
  grep -q "Mine.pol exists already" "$work/err" || fail "--import over Mine.pol said: $(cat "$work/err")"
  [ "$(cat "$folder/Mine.pol")" = "$(printf 'mine\r\n')" ] || fail "Mine.pol was changed in $folder"
  run "$folder" --export-plr "Racer 15m.pol"
  [ "$status" -eq 1 ] || fail "a second --export-plr in $folder: status $status"
done

for file in "Racer 15m.plr" Imported.pol Club.pol; do
  cmp -s "$plain/$file" "$stick/$file" || fail "$file on the stick differs from the one in a folder"
done
names="$(cd "$stick" && ls -A | LC_ALL=C sort | tr '\n' '|')"
expected="Club 15m measured.csv|Club.pol|Imported.plr|Imported.pol|Mine.plr|Mine.pol|Racer 15m.plr|Racer 15m.pol|"
[ "$names" = "$expected" ] || fail "the stick holds '$names', expected '$expected'"

# Interrupted while the file is written in place (SIGINT when it is synced):
# the file is removed and the run ends by the signal.
if command -v strace >/dev/null 2>&1 && strace -o /dev/null true >/dev/null 2>&1; then
  cp "$stick/Imported.plr" "$stick/Stopped.plr"
  (cd "$stick" && strace -o /dev/null -e trace=fsync -e inject=fsync:signal=INT:when=2 \
    "$program" --import Stopped.plr >/dev/null 2>&1)
  status=$?
  [ "$status" -eq 130 ] || fail "an interrupted --import on the stick: status $status, not 130"
  names="$(cd "$stick" && ls -A | LC_ALL=C sort | tr '\n' '|')"
  expected="Club 15m measured.csv|Club.pol|Imported.plr|Imported.pol|Mine.plr|Mine.pol|Racer 15m.plr|Racer 15m.pol|Stopped.plr|"
  [ "$names" = "$expected" ] || fail "after an interruption the stick holds '$names'"
else
  echo "strace cannot trace here: no interruption tried on the stick"
fi
# A picture replaced on the stick: FAT keeps no permission bits, so the old
# file's cannot be given to the new one, and the new one takes its place all
# the same, as in a folder.
for folder in "$plain" "$stick"; do
  for round in 1 2; do
    run "$folder" --chart Chart.svg "Racer 15m.pol"
    [ "$status" -eq 0 ] || fail "--chart round $round in $folder: status $status, $(cat "$work/err")"
  done
done
cmp -s "$plain/Chart.svg" "$stick/Chart.svg" || fail "the chart replaced on the stick differs"

# Where renaming over a file is refused (strace makes the first rename fail
# as such a file system does), the old file steps aside, the new one takes
# its name and the old one goes; when the new one cannot take the name
# either, the old one comes back and the run says so.
if command -v strace >/dev/null 2>&1 && strace -o /dev/null true >/dev/null 2>&1; then
  # LeakSanitizer cannot work under a tracer; the sanitizers' build leaves it out here.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  export ASAN_OPTIONS
  for folder in "$plain" "$stick"; do
    printf 'old chart\r\n' >"$folder/Old.svg"
    (cd "$folder" && strace -o /dev/null -e trace=rename -e inject=rename:error=ENOSYS:when=1 \
      "$program" --chart Old.svg "Racer 15m.pol" >/dev/null 2>"$work/err")
    status=$?
    [ "$status" -eq 0 ] || fail "a chart put over Old.svg aside in $folder: status $status, $(cat "$work/err")"
    cmp -s "$folder/Chart.svg" "$folder/Old.svg" || fail "Old.svg in $folder is not the new chart"

    printf 'old chart\r\n' >"$folder/Kept.svg"
    (cd "$folder" && strace -o /dev/null -e trace=rename -e inject=rename:error=ENOSYS:when=1..3+2 \
      "$program" --chart Kept.svg "Racer 15m.pol" >/dev/null 2>"$work/err")
    status=$?
    [ "$status" -eq 1 ] || fail "a chart that could not take Kept.svg's name in $folder: status $status"
    grep -q "Kept.svg" "$work/err" || fail "the failed chart in $folder said: $(cat "$work/err")"
    [ "$(cat "$folder/Kept.svg")" = "$(printf 'old chart\r\n')" ] || fail "Kept.svg in $folder was not kept"
  done
  names="$(cd "$stick" && ls -A | grep -c glimra)"
  [ "$names" -eq 0 ] || fail "the stick holds $names temporary files: $(ls -A "$stick")"
  names="$(cd "$plain" && ls -A | grep -c glimra)"
  [ "$names" -eq 0 ] || fail "the folder holds $names temporary files: $(ls -A "$plain")"
else
  echo "strace cannot trace here: no refused rename tried"
fi

echo "--export-plr, --import, --fit --output and --chart write their files on FAT"
