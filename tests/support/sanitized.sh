#!/bin/sh
# Runs one test of the sanitized build (its sanitizer options come from the
# test's environment): every Qt warning is fatal, unless HS_QT_WARNINGS is
# "nonfatal", as for the second look at a test that stopped on a warning of
# the platform plugin (tools/quality-gates).
#
#   sanitized.sh <program> [arguments...]
if [ "${HS_QT_WARNINGS:-fatal}" != nonfatal ]; then
  export QT_FATAL_WARNINGS=1
fi
exec "$@"
