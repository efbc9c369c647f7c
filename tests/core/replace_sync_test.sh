#!/bin/sh
# Records the system calls of one file replacement and checks their order:
# the temporary file is synced before it is renamed over the target, and the
# folder is synced after the rename. Skips (77) where strace cannot trace.
set -u
probe="$1"
if ! command -v strace >/dev/null 2>&1; then
  echo "strace is not installed: skipped"
  exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder"
printf 'old\r\n' >"$work/folder/tabtext.dat"
if ! strace -f -o "$work/trace" -e trace=openat,open,fsync,fdatasync,rename,renameat,renameat2,close \
    "$probe" "$work/folder" 2>"$work/strace.err"; then
  if grep -qiE 'ptrace|operation not permitted' "$work/strace.err"; then
    echo "strace cannot trace here: skipped"
    cat "$work/strace.err"
    exit 77
  fi
  echo "the replacement failed under strace"
  cat "$work/strace.err"
  exit 1
fi
# One call a line, without the process id that -f may put in front.
sed -E 's/^[0-9]+ +//' "$work/trace" >"$work/calls"
awk -v folder="$work/folder" '
  # The temporary file: created exclusively in the folder.
  /^open(at)?\(/ && /O_CREAT/ && /O_EXCL/ && index($0, folder "/.tabtext.dat.") {
    temporary = $NF; temporaryOpened = NR; next
  }
  temporaryOpened && !renamed && $0 ~ "^f(data)?sync\\(" temporary "\\)" && / = 0$/ { fileSynced = NR }
  /^rename(at2?)?\(/ && index($0, folder "/tabtext.dat\"") && / = 0$/ { renamed = NR; next }
  renamed && /^open(at)?\(/ && /O_DIRECTORY/ && index($0, "\"" folder "\"") { folderFd = $NF; next }
  renamed && folderFd != "" && $0 ~ "^fsync\\(" folderFd "\\)" && / = 0$/ { folderSynced = NR }
  END {
    if (!temporaryOpened) { print "no exclusive temporary file was created"; exit 1 }
    if (!renamed) { print "the temporary file was not renamed over the target"; exit 1 }
    if (!fileSynced) { print "the file was not synced before the rename"; exit 1 }
    if (!folderSynced) { print "the folder was not synced after the rename"; exit 1 }
  }' "$work/calls" || { cat "$work/calls"; exit 1; }
if [ "$(cat "$work/folder/tabtext.dat")" != "$(printf '60 70 80\r\n')" ]; then
  echo "the target does not hold the new bytes"
  exit 1
fi
echo "sync, rename, folder sync: in order"
