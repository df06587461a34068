#!/usr/bin/env bash
# Runs one test on an X server of its own, so that no other test's window can
# cover or confuse it and X tests can run side by side:
#
#   on-xvfb.sh <program> [arguments...]
#
# Xvfb picks a free display itself (-displayfd). The test also gets a private
# D-Bus session bus: without one, a program on the display would start a bus
# bound to that display (dbus-launch --autolaunch) that outlives it. When the
# test ends, pass or fail, everything it started is ended with the server:
# its process group, and any process that still carries this run's mark in
# its environment (a daemon that left the group).
#
# A server that does not start is a failure, reported with its log; the test
# is never skipped here. Run a test binary by itself to skip it without X.
set -uo pipefail

if (($# == 0)); then
  echo "usage: $0 <program> [arguments...]" >&2
  exit 2
fi
if ! command -v Xvfb >/dev/null; then
  echo "FAIL: Xvfb is not installed (tools/install-deps installs it)"
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/hs-xvfb.XXXXXX")
mark="HS_XVFB_RUN=$work"
xvfb_pid=""
test_pid=""

# Every process whose environment carries this run's mark, but this script
# (the search's own helpers have ended before anything is killed). One grep
# over all of them: a grep for each takes seconds on a busy machine.
marked_processes() {
  grep -l -z -x -F -e "$mark" /proc/[0-9]*/environ 2>/dev/null \
    | sed -n 's#^/proc/\([0-9]*\)/environ$#\1#p' | grep -v -x -e "$$"
}

cleanup() {
  if [[ -n $test_pid ]]; then
    kill -TERM -- "-$test_pid" 2>/dev/null
  fi
  local pids
  pids=$(marked_processes)
  [[ -n $pids ]] && kill -KILL $pids 2>/dev/null
  if [[ -n $xvfb_pid ]]; then
    kill -TERM "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# The screen: 1280 x 1024 unless HS_XVFB_SCREEN names another (1920x1080x24).
Xvfb -displayfd 3 -screen 0 "${HS_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!

# Xvfb writes the display number once it accepts clients. A loaded machine
# running the sanitizer build may take a while.
display=""
number=""
for _ in $(seq 300); do
  # A whole line only: the number is complete once its newline is there.
  if IFS= read -r number <"$work/display" && [[ $number =~ ^[0-9]+$ ]]; then
    display=":$number"
    break
  fi
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ -z $display ]]; then
  state="exited"
  kill -0 "$xvfb_pid" 2>/dev/null && state="not ready after 30 s"
  echo "FAIL: Xvfb did not start for $(basename "$1"): display ${number:+:$number}${number:-not chosen}," \
    "server $state (pid $xvfb_pid)"
  echo "--- Xvfb log"
  cat "$work/xvfb.log"
  exit 1
fi

export DISPLAY=$display HS_TEST_DISPLAY=$display
export "$mark"
unset DBUS_SESSION_BUS_ADDRESS

run=("$@")
if command -v dbus-run-session >/dev/null; then
  run=(dbus-run-session -- "$@")
fi

# In a process group of its own, so that the group can be ended as one.
set -m
"${run[@]}" &
test_pid=$!
set +m
wait "$test_pid"
status=$?
exit $status
