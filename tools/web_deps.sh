#!/usr/bin/env bash
# Builds SDL2, its companions, FreeType, HarfBuzz, pixman and pugixml to static
# WebAssembly libraries from Debian's source packages, once per recipe, into
# a cache folder outside the clone (so CI on the same machine builds them
# once): ${XDG_CACHE_HOME:-$HOME/.cache}/lagoonetta/web-deps-KEY, where KEY
# hashes the recipe below and the compiler's version; LAGOONETTA_WEB_DEPS names
# another folder.
# Usage: web_deps.sh          builds what is missing, prints the folder
#        web_deps.sh --dir    prints the folder only
# Built for size (MinSizeRel): every byte is downloaded by a player.
# Everything lands in that folder: the sources, a private apt state (the
# system's apt configuration is left alone), emscripten's own library cache
# and the install prefix (prefix/).
set -euo pipefail

# The key: the recipe (this script from the line "# The recipe" on, and the
# source fetcher it uses) and the compiler; where the folder lies is not
# part of it.
recipe_key() {
  { sed -n '/^# The recipe/,$p' "$0"; cat "$(dirname "$0")/debian_sources.sh"; emcc --version 2>/dev/null | head -1; } |
    sha256sum | cut -c1-16
}
# CI may run without HOME: the account's own home then.
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
cache=${LAGOONETTA_WEB_DEPS:-${XDG_CACHE_HOME:-${home:-/tmp}/.cache}/lagoonetta/web-deps-$(recipe_key)}
cache=$(realpath -m "$cache")
if [ "${1:-}" = "--dir" ]; then
  echo "$cache"
  exit 0
fi
prefix=$cache/prefix
stamp=$prefix/.complete
# Folders of other recipes unused for 30 days go (each use touches its stamp).
if [ -f "$stamp" ]; then touch "$stamp"; fi
for old in "$(dirname "$cache")"/web-deps-*; do
  if [ "$old" != "$cache" ] && [ -f "$old/prefix/.complete" ] && [ -z "$(find "$old/prefix/.complete" -mtime -30)" ]; then
    rm -rf "$old"
  fi
done

# The recipe: everything below makes the libraries.

# SDL2_image's installed config asks for libpng although the stb backend
# reads PNG itself and the library needs no libpng: drop that request.
fix_configs() {
  local f=$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake
  if [ -f "$f" ]; then
    sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/' "$f"
  fi
}

mkdir -p "$cache"
# Two builds at once (two clones, two CI jobs) take turns: the second finds
# the first one's libraries.
exec 9>"$cache/.lock"
flock 9
if [ -f "$stamp" ]; then
  echo "$cache"
  exit 0
fi
echo "web_deps: building the browser libraries into $cache (once for this recipe)" >&2

packages=(freetype harfbuzz pixman pugixml libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf)
jobs=${JOBS:-8}
mkdir -p "$cache/build" "$prefix"
# shellcheck source=tools/debian_sources.sh
. "$(dirname "$0")/debian_sources.sh"
fetch_sources "${packages[@]}" >&2  # standard output names the folder only

# em_build NAME CMAKE_ARGS...: configure, build and install one library.
em_build() {
  local name=$1 src out
  shift
  src=$(unpack "$name")
  out=$cache/build/$name
  echo "web_deps: building $name" >&2
  emcmake cmake -S "$src" -B "$out" -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$out.log" 2>&1 \
    || { tail -40 "$out.log" >&2; exit 1; }
  emmake cmake --build "$out" -j "$jobs" >>"$out.log" 2>&1 || { tail -40 "$out.log" >&2; exit 1; }
  cmake --install "$out" >>"$out.log" 2>&1 || { tail -40 "$out.log" >&2; exit 1; }
}

# em_meson NAME ARGS...: the same for a meson project (pixman), through a
# cross file for emscripten.
em_meson() {
  local name=$1 src out cross
  shift
  src=$(unpack "$name")
  out=$cache/build/$name
  cross=$cache/build/$name.cross
  # The page runs on one thread: meson's threads would build with -pthread
  # (shared memory), which the program does not link with; pixman keeps its
  # per-thread caches in __thread variables without it.
  sed -i "s/^dep_threads = dependency('threads')\$/dep_threads = dependency('', required : false)/" "$src/meson.build"
  printf '%s\n' "[binaries]" "c = 'emcc'" "cpp = 'em++'" "ar = 'emar'" "[host_machine]" \
    "system = 'emscripten'" "cpu_family = 'wasm32'" "cpu = 'wasm32'" "endian = 'little'" > "$cross"
  echo "web_deps: building $name" >&2
  meson setup "$out" "$src" --cross-file "$cross" --prefix "$prefix" --libdir lib --default-library static \
    --buildtype minsize "$@" >"$out.log" 2>&1 || { tail -40 "$out.log" >&2; exit 1; }
  meson compile -C "$out" -j "$jobs" >>"$out.log" 2>&1 || { tail -40 "$out.log" >&2; exit 1; }
  meson install -C "$out" >>"$out.log" 2>&1 || { tail -40 "$out.log" >&2; exit 1; }
}

# The emscripten cache must be writable (its libraries are built on first use).
export EM_CACHE=$cache/em-cache
if [ ! -d "$EM_CACHE" ]; then
  cp -r /usr/share/emscripten/cache "$EM_CACHE"
fi

# Waits for the background builds; stops at the first that failed.
wait_all() {
  local pid
  for pid in "$@"; do wait "$pid" || exit 1; done
}

# SDL2's configure is the long one: FreeType, then HarfBuzz on it (text is
# shaped as on the desktop, whose SDL2_ttf uses HarfBuzz), and pugixml build
# beside it; then SDL2's three companions side by side.
fonts() {
  em_build freetype -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  em_build harfbuzz -DBUILD_SHARED_LIBS=OFF -DHB_HAVE_FREETYPE=ON -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GRAPHITE2=OFF -DHB_BUILD_TESTS=OFF
}
fonts &
freetype_pid=$!
em_build pugixml -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF &
pugixml_pid=$!
# Pixman in plain C: WebAssembly has none of its hand-written SIMD paths.
em_meson pixman -Dtests=disabled -Dgtk=disabled -Dlibpng=disabled -Dopenmp=disabled -Dtimers=false \
  -Dgnu-inline-asm=disabled -Dloongson-mmi=disabled -Dmmx=disabled -Dsse2=disabled -Dssse3=disabled \
  -Dvmx=disabled -Darm-simd=disabled -Dneon=disabled -Da64-neon=disabled -Diwmmxt=disabled \
  -Dmips-dspr2=disabled &
pixman_pid=$!
em_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
wait_all "$freetype_pid" "$pugixml_pid" "$pixman_pid"
em_build libsdl2-image -DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF &
image_pid=$!
em_build libsdl2-mixer -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OGG=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF &
mixer_pid=$!
em_build libsdl2-ttf -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
wait_all "$image_pid" "$mixer_pid"

fix_configs
# What the sources and the builds took is not needed again.
rm -rf "$cache/build" "$cache/src"/*/
date -u +%FT%TZ > "$stamp"
echo "web_deps: libraries ready in $prefix" >&2
echo "$cache"
