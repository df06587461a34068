#!/usr/bin/env bash
# Checks that a test binary run as one CTest test per function has no
# function left out of that list:
#
#   check-split.sh <test binary> <function>...
set -uo pipefail
binary=$1
shift
listed=$(printf '%s\n' "$@" | sort)
actual=$("$binary" -functions | sed 's/()$//' | sort -u) || {
  echo "FAIL: $binary -functions"
  exit 1
}
missing=$(comm -23 <(echo "$actual") <(echo "$listed"))
if [[ -n $missing ]]; then
  echo "FAIL: test functions of $(basename "$binary") that no CTest test runs (add them to SPLIT):"
  echo "$missing"
  exit 1
fi
extra=$(comm -13 <(echo "$actual") <(echo "$listed"))
if [[ -n $extra ]]; then
  echo "FAIL: SPLIT names functions that $(basename "$binary") does not have:"
  echo "$extra"
  exit 1
fi
echo "every test function of $(basename "$binary") has its own CTest test"
