# Fetches and unpacks Debian source packages into a cache folder, with a
# private apt state (the system's apt configuration is left alone). Sourced
# by the library builders: set `cache`, then call fetch_sources PKG... and
# unpack PKG (prints the unpacked folder).

# A private deb-src list built from the machine's own sources (the first
# archive and suite it names), so no host name is written here.
fetch_sources() {
  local list sources uri suite p
  mkdir -p "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial" "$cache/src"
  list=$cache/apt/sources.list
  sources=/etc/apt/sources.list.d/debian.sources
  if [ -f "$sources" ]; then
    uri=$(awk '/^URIs:/ {print $2; exit}' "$sources")
    suite=$(awk '/^Suites:/ {print $2; exit}' "$sources")
  else
    read -r uri suite < <(awk '$1 == "deb" && $2 !~ /^\[/ {print $2, $3; exit}' /etc/apt/sources.list)
  fi
  if [ -z "${uri:-}" ] || [ -z "${suite:-}" ]; then
    echo "debian_sources: cannot find the Debian archive in the apt sources" >&2
    exit 1
  fi
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $suite main" > "$list"
  local apt_opts=(-o "Dir::Etc::SourceList=$list" -o Dir::Etc::SourceParts=/dev/null
                  -o "Dir::State::Lists=$cache/apt/lists" -o "Dir::Cache=$cache/apt/cache")
  # As root apt would hand the download to its own user, who cannot write here.
  if [ "$(id -u)" -eq 0 ]; then apt_opts+=(-o APT::Sandbox::User=root); fi

  local missing=()
  for p in "$@"; do
    ls "$cache"/src/"${p}"_*.dsc >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "debian_sources: fetching ${missing[*]} sources from the Debian archive"
  apt-get "${apt_opts[@]}" -qq update
  for p in "${missing[@]}"; do
    # A Debian patch file can be missing from the archive; the upstream
    # tarball then still unpacks (see unpack).
    (cd "$cache/src" && apt-get "${apt_opts[@]}" -qq source --download-only "$p") ||
      ls "$cache"/src/"${p}"_*.orig.tar.* >/dev/null 2>&1 ||
      { echo "debian_sources: cannot fetch $p" >&2; exit 1; }
  done
}

# Unpacks a source package (dpkg-source applies Debian's patches; without
# its Debian part, the upstream tarball alone) and prints its folder.
unpack() {
  local dsc dir orig
  dir=$cache/src/$1
  if [ ! -d "$dir" ]; then
    dsc=$(ls "$cache"/src/"$1"_*.dsc 2>/dev/null | head -1)
    if [ -n "$dsc" ] && dpkg-source --no-check -x "$dsc" "$dir" >/dev/null 2>&1; then
      :
    else
      rm -rf "$dir"
      orig=$(ls "$cache"/src/"$1"_*.orig.tar.* | head -1)
      mkdir -p "$dir"
      tar -xf "$orig" -C "$dir" --strip-components=1
    fi
  fi
  echo "$dir"
}
