#!/usr/bin/env bash
# Runs a test program on the X server that ./test provides (HS_TEST_DISPLAY);
# exit code 77 (skipped) when there is none.
[[ -n "${HS_TEST_DISPLAY:-}" ]] || exit 77
export DISPLAY="$HS_TEST_DISPLAY" QT_QPA_PLATFORM=xcb
exec "$@"
