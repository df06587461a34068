#!/usr/bin/env bash
# Fails when a text of the translated sources has no finished English
# translation: runs lupdate over the sources into a copy of
# translations/harmonic-stands_en.ts (a new text comes in marked unfinished)
# and lists every unfinished message.
#
#   check-translations.sh <source tree> <lupdate>
set -euo pipefail
root=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/translations/harmonic-stands_en.ts" "$work/en.ts"
cd "$root"
mapfile -t sources < <(find app signal toolkit stands -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) | sort)
if ! "$lupdate" -I . -locations none -no-obsolete "${sources[@]}" -ts "$work/en.ts" >"$work/log" 2>&1; then
  cat "$work/log"
  exit 1
fi
# Each unfinished or empty translation, with the source text before it.
if grep -q -e 'type="unfinished"' -e '<translation></translation>' "$work/en.ts"; then
  echo "Texts without a finished English translation (cmake --build build --target update_translations," \
    "then translate them in translations/harmonic-stands_en.ts):"
  grep -B4 -e 'type="unfinished"' -e '<translation></translation>' "$work/en.ts" | grep -e '<name>' -e '<source>'
  exit 1
fi
echo "Every text has its English translation."
