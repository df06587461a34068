# shellcheck shell=bash
# What the builds of the Windows files (tools/windows/build) and of the
# browser folder (tools/web/build) share: Debian's packages, Debian's source
# packages fetched through a private apt configuration into one download
# folder, and the kits (Qt, libjpeg-turbo) built once into a cache folder
# outside the clone, each under a key of everything that changes its
# contents.
#
# The script that sources this file sets first:
#   KITS_TAG   the tag of its messages ("windows", "web")
#   CACHE      its cache folder, where its kits go
#   NICE       the priority of its compiles
#   PACKAGES   (array) the Debian packages it needs
# Only functions and these folders are defined here: nothing runs.

log() { printf '[%s] %s\n' "$KITS_TAG" "$*" >&2; }
die() { printf '[%s] error: %s\n' "$KITS_TAG" "$*" >&2; exit 1; }
run_low() { nice -n "$NICE" "$@"; }

# --- packages --------------------------------------------------------------

install_packages() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]} == 0)) && return 0
  local sudo=""
  [[ $(id -u) -ne 0 ]] && sudo=sudo
  log "installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -o DPkg::Lock::Timeout=900 -y -q --no-install-recommends "${missing[@]}"
}

# --- Debian source packages --------------------------------------------------
# A deb-src entry for the host's suite in a private apt configuration, so the
# system's apt sources stay as they are. The source packages are downloaded
# once into SOURCES (beside the kit caches: both builds share it) and
# unpacked from there into the work folder of each kit; apt checks what it
# downloads against the archive's signed index, dpkg-source the tarballs
# against the .dsc.

SOURCES=${HS_SOURCE_CACHE:-$(dirname "$CACHE")/harmonic-stands-sources}
APT_DIR=$SOURCES/apt
apt_private() {
  apt-get -q \
    -o Dir::Etc::SourceList="$APT_DIR/sources.list" \
    -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$APT_DIR/lists" \
    -o Dir::Cache::pkgcache="" -o Dir::Cache::srcpkgcache="" \
    -o APT::Sandbox::User=root \
    "$@"
}

apt_source_ready=0
prepare_apt_source() {
  ((apt_source_ready)) && return 0
  local suite
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  mkdir -p "$APT_DIR/lists/partial"
  cat >"$APT_DIR/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security $suite-security main
EOF
  apt_private update >/dev/null
  apt_source_ready=1
}

# download_source <source package> <version>: sets DOWNLOADED to the folder
# holding the package's .dsc and tarballs, downloaded once. Two builds at
# once take turns (a lock in SOURCES).
download_source() {
  local pkg=$1 version=$2
  DOWNLOADED=$SOURCES/${pkg}_${version//:/%}
  mkdir -p "$SOURCES"
  (
    flock 9
    [[ -f $DOWNLOADED/.complete ]] && exit 0
    rm -rf "$DOWNLOADED"
    mkdir -p "$DOWNLOADED"
    prepare_apt_source
    (cd "$DOWNLOADED" && apt_private source --download-only "$pkg=$version" >"$DOWNLOADED/apt-source.log" 2>&1) ||
      { cat "$DOWNLOADED/apt-source.log" >&2; die "apt-get source $pkg=$version failed"; }
    : >"$DOWNLOADED/.complete"
  ) 9>"$SOURCES/.lock" || exit 1
}

# fetch_source <source package> <version> <folder>: unpacks the source
# package (with Debian's patches applied) into <folder>/<name>-<upstream>.
fetch_source() {
  local pkg=$1 version=$2 dir=$3 dsc
  download_source "$pkg" "$version"
  dsc=$(find "$DOWNLOADED" -maxdepth 1 -name "${pkg}_*.dsc" | head -n1)
  [[ -n $dsc ]] || die "no .dsc of $pkg in $DOWNLOADED"
  mkdir -p "$dir"
  (cd "$dir" && dpkg-source -x "$dsc" >"$dir/dpkg-source.log" 2>&1) ||
    { cat "$dir/dpkg-source.log" >&2; die "unpacking $pkg=$version failed"; }
}

# source_tree <source package> <version> <folder> <name pattern>: sets
# SOURCE_TREE to the unpacked source folder in <folder>, unpacked first if
# it is not there (or was left incomplete).
source_tree() {
  local pkg=$1 version=$2 dir=$3 pattern=$4
  SOURCE_TREE=$(find "$dir" -maxdepth 1 -type d -name "$pattern" 2>/dev/null | head -n1 || true)
  if [[ -z $SOURCE_TREE || ! -f $SOURCE_TREE/CMakeLists.txt ]]; then
    log "fetching $pkg $version (Debian source)"
    rm -rf "$dir"
    fetch_source "$pkg" "$version" "$dir"
    SOURCE_TREE=$(find "$dir" -maxdepth 1 -type d -name "$pattern" | head -n1)
    [[ -n $SOURCE_TREE ]] || die "no $pattern source folder in $dir"
  fi
}

# --- kit keys ------------------------------------------------------------------

# kit_key TEXT... -- FILE...: the first 12 hex digits of the SHA-256 of the
# texts (one a line) followed by the files' contents. A kit's folder name
# carries the key of its version, options, toolchain and patches: a change
# to any of them builds a new kit beside the old one.
kit_key() {
  local texts=()
  while (($#)) && [[ $1 != -- ]]; do
    texts+=("$1")
    shift
  done
  (($#)) && shift
  {
    if ((${#texts[@]})); then printf '%s\n' "${texts[@]}"; fi
    if (($#)); then cat "$@"; fi
  } | sha256sum | cut -c1-12
}
