#!/usr/bin/env bash
# Makes the stored outputs of the command line (tests/data/batch_outputs/
# expected, both locales) again from the program as it is now built, and
# shows what changed. Run it after a change of the output that is meant, and
# read the diff before committing it.
#
#   scripts/remake-batch-outputs.sh [BUILD_FOLDER]    (default: build)
#
# The test BatchOutputs holds the cases; run with GLIMRA_REMAKE_EXPECTED=1 it
# writes what the program printed instead of comparing it, so this script
# needs no list of its own. The exit statuses stay checked.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
expected=tests/data/batch_outputs/expected

if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "$0: $build is no configured build folder (see README, \"Working on the code\")" >&2
  exit 2
fi
# The program and the test as the sources are now.
cmake --build "$build" --target command_line_test
# An exit status other than the case's still fails the run, after the files
# are written and the changes shown.
status=0
GLIMRA_REMAKE_EXPECTED=1 "$build/tests/cli/command_line_test" \
  --gtest_filter='BatchOutputs.*AsStored' --gtest_brief=1 || status=$?

cd "$here"
changes="$(git status --porcelain --untracked-files=all -- "$expected")"
if [ -z "$changes" ]; then
  echo "The stored outputs are unchanged."
else
  echo "Changed stored outputs (review with: git diff -- $expected):"
  git diff --stat -- "$expected"
  # Files of a new case are not known to git yet.
  git ls-files --others --exclude-standard -- "$expected" | sed 's/^/  new: /'
fi
exit "$status"
