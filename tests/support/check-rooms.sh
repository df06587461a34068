#!/usr/bin/env bash
# Fails when the toolkit's rooms lose their order (docs/architecture.md):
#
#   - every source of toolkit/ lies in one of the rooms (precompiled.h aside);
#   - a file includes toolkit files of its own room and of the rooms below it
#     only, never of a room above, and nothing of stands/ or app/;
#   - no two toolkit files include each other, and no longer circle closes
#     (a header and its source count as one);
#   - no toolkit file names a window or a control of the program's forms
#     (stands/*/*.ui, app/*.ui), a window class (TForm...) or a stand's timer
#     (Timer_...): what a window is and holds, the window says.
#
#   check-rooms.sh <source tree>
set -euo pipefail
cd "$1"

# The rooms, lowest first.
rooms=(drawing teaching platform features widgets)
declare -A rank
for i in "${!rooms[@]}"; do
  rank[${rooms[$i]}]=$i
done

fail=0
complain() {
  echo "$1"
  fail=1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t files < <(find toolkit -type f \( -name '*.h' -o -name '*.cpp' \) ! -path toolkit/precompiled.h | sort)
for file in "${files[@]}"; do
  room=${file#toolkit/}
  room=${room%%/*}
  if [[ -z ${rank[$room]+x} || $file != toolkit/$room/* ]]; then
    complain "$file: not in a room of the toolkit (${rooms[*]})"
    continue
  fi
  module=${file%.*}
  while IFS= read -r included; do
    case $included in
      toolkit/*/*)
        target=${included#toolkit/}
        target=${target%%/*}
        if [[ -z ${rank[$target]+x} ]]; then
          complain "$file: includes $included, not in a room"
        elif ((rank[$target] > rank[$room])); then
          complain "$file: includes $included, from the room $target above its own room $room"
        fi
        [[ ${included%.*} != "$module" ]] && echo "$module ${included%.*}" >>"$work/edges"
        ;;
      toolkit/*)
        complain "$file: includes $included, not in a room"
        ;;
      stands/* | app/*)
        complain "$file: includes $included, from a layer above the toolkit"
        ;;
    esac
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done

# Circles between the toolkit's files: tsort names every loop it meets.
if [[ -s $work/edges ]] && ! sort -u "$work/edges" | tsort >/dev/null 2>"$work/loops"; then
  complain "the toolkit's files include each other in a circle:"
  sed 's/^/  /' "$work/loops"
fi

# The names of the program's windows and controls, as whole words.
grep -oh '<widget class="[^"]*" name="[^"]*"' stands/*/*.ui app/*.ui | sed 's/.*name="\([^"]*\)"/\1/' | sort -u \
  >"$work/names"
pattern="\\b(TForm[A-Za-z0-9_]*|Timer_[A-Za-z0-9_]+|$(paste -sd'|' "$work/names"))\\b"
if grep -nHE "$pattern" "${files[@]}" >"$work/named"; then
  complain "toolkit files that name a window or a control of the program's forms:"
  sed 's/^/  /' "$work/named"
fi

if ((fail)); then
  exit 1
fi
echo "The toolkit's ${#files[@]} files keep to their ${#rooms[@]} rooms."
