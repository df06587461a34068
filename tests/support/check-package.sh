#!/usr/bin/env bash
# Builds the Debian package from an already built tree into a temporary
# folder and checks it as a lab machine would meet it: the files it carries,
# its dependencies and version, lintian's verdict, and that the program
# unpacked from it starts and loads Qt's Russian translation and the
# Liberation fonts from the system.
#
#   check-package.sh <build folder> <source folder>
#
# Exit 77 (skipped) when the Debian tools are missing. Runs the program on
# HS_TEST_DISPLAY when that is set, otherwise on the offscreen platform.
set -uo pipefail

build=$1
source=$2
app_id=org.kortiwan.HarmonicStands

for tool in cpack dpkg-deb lintian strace; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (tools/install-deps)"
    exit 77
  fi
done

work=$(mktemp -d)
program_pid=""
cleanup() {
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The package of what the build made: cpack by itself would first run the
# build again (its "preinstall" step builds every target, the tests too), so
# the install step is done here and cpack only packs its result.
umask 022
if ! DESTDIR="$work/stage" cmake --install "$build" --prefix /usr --strip >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" \
  -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=$work/stage;/" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi
debs=("$work"/out/*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then
  echo "FAIL: expected one .deb, found: ${debs[*]}"
  exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

# The files a desktop needs to list, start and show the program.
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|')
expected=(
  /usr/bin/harmonic-stands
  /usr/share/applications/$app_id.desktop
  /usr/share/metainfo/$app_id.metainfo.xml
  /usr/share/icons/hicolor/scalable/apps/$app_id.svg
  /usr/share/doc/harmonic-stands/copyright
  /usr/share/doc/harmonic-stands/changelog.gz
)
for size in 16 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "$path is not in the package"
done

# Computed library dependencies plus the two looked up at run time.
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for dep in fonts-liberation fonts-unifont qt6-translations-l10n libqt6widgets6 libjpeg62-turbo; do
  grep -qE "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends does not name $dep"
done

# The release the metainfo announces is the version being packaged.
version=$(dpkg-deb --field "$deb" Version)
release=$(grep -o '<release version="[^"]*"' "$source/dist/$app_id.metainfo.xml" | head -n 1 | cut -d'"' -f2)
[[ $version == "$release" ]] || fail "package version $version, latest release in the metainfo $release"

if ! lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1; then
  fail "lintian reports errors"
fi
cat "$work/lintian.log"

# The unpacked program, with nothing of the build tree around it.
dpkg-deb -x "$deb" "$work/root"
binary=$work/root/usr/bin/harmonic-stands
if [[ -n ${HS_TEST_DISPLAY:-} ]]; then
  export DISPLAY=$HS_TEST_DISPLAY QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=offscreen
fi
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"
(cd "$work" && exec strace -f -qq -e trace=openat -e status=successful -o "$work/opened.log" "$binary" --lang ru) \
  >"$work/program.log" 2>&1 &
strace_pid=$!
translation="/usr/share/qt6/translations/qtbase_ru.qm"
font_pattern='/usr/share/fonts/truetype/liberation/LiberationSans-[A-Za-z]*\.ttf'
for _ in $(seq 150); do
  [[ -z $program_pid && -s $work/opened.log ]] && program_pid=$(head -n 1 "$work/opened.log" | cut -d' ' -f1)
  if grep -qF "\"$translation\"" "$work/opened.log" 2>/dev/null && grep -q "$font_pattern" "$work/opened.log"; then
    break
  fi
  kill -0 "$strace_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null; then
  kill "$program_pid"
  program_pid=""
else
  fail "the unpacked program did not keep running"
  cat "$work/program.log"
fi
wait "$strace_pid" 2>/dev/null
grep -qF "\"$translation\"" "$work/opened.log" || fail "the program did not load $translation"
grep -q "$font_pattern" "$work/opened.log" || fail "the program did not open a Liberation Sans font"

((failures == 0)) && echo "package checks passed"
((failures == 0))
