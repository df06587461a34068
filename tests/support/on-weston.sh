#!/usr/bin/env bash
# Runs one test in a Wayland session of its own: a headless Weston with a
# private runtime folder and socket, as on-xvfb.sh does for X:
#
#   on-weston.sh <program> [arguments...]
#
# The test finds the compositor through WAYLAND_DISPLAY (and HS_TEST_WAYLAND);
# DISPLAY is unset, so nothing can fall back to an X server. It also gets a
# private D-Bus session bus. When the test ends, pass or fail, everything it
# started is ended with the compositor: its process group, and any process
# that still carries this run's mark in its environment (Weston's own helper
# clients among them).
#
# A compositor that does not start is a failure, reported with its log.
set -uo pipefail

if (($# == 0)); then
  echo "usage: $0 <program> [arguments...]" >&2
  exit 2
fi
if ! command -v weston >/dev/null; then
  echo "FAIL: weston is not installed (tools/install-deps test installs it)"
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/hs-weston.XXXXXX")
chmod 700 "$work"
mark="HS_WESTON_RUN=$work"
socket=hs-wayland
weston_pid=""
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
  if [[ -n $weston_pid ]]; then
    kill -TERM "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
  fi
  local pids
  pids=$(marked_processes)
  [[ -n $pids ]] && kill -KILL $pids 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

export XDG_RUNTIME_DIR=$work HS_WESTON_RUN=$work
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET DBUS_SESSION_BUS_ADDRESS

# The headless backend draws nothing and needs no GPU; --no-config keeps any
# weston.ini of the user's out.
weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
  --width=1280 --height=1024 --log="$work/weston.log" >"$work/weston.out" 2>&1 &
weston_pid=$!

# The socket is there once Weston has its outputs; clients that connect
# before its event loop runs wait for it.
for _ in $(seq 300); do
  [[ -S $work/$socket ]] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.05
done
if [[ ! -S $work/$socket ]]; then
  state="exited"
  kill -0 "$weston_pid" 2>/dev/null && state="no socket after 15 s"
  echo "FAIL: Weston did not start for $(basename "$1"): $state (pid $weston_pid)"
  echo "--- Weston log"
  cat "$work/weston.log" "$work/weston.out" 2>/dev/null
  exit 1
fi

export WAYLAND_DISPLAY=$socket HS_TEST_WAYLAND=$socket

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
if ((status != 0)) && [[ -s $work/weston.log ]]; then
  echo "--- Weston log (the test failed)"
  cat "$work/weston.log"
fi
exit $status
