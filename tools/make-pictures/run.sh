#!/usr/bin/env bash
# Builds the picture generator and redraws every picture under resources/.
# Any arguments are passed on after the target folder: a second folder there
# receives PNG copies of the formula pictures with the edit-field places tinted.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S tools/make-pictures -B build-tools/make-pictures -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-tools/make-pictures -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build-tools/make-pictures/make-pictures resources "$@"
