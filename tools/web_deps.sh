#!/usr/bin/env bash
# Builds SDL2, its companions, FreeType and pugixml to static WebAssembly
# libraries, once, from Debian's source packages. Usage: web_deps.sh CACHE_DIR
# Everything lands in CACHE_DIR: the sources, a private apt state and the
# install prefix.
set -euo pipefail

cache=$(realpath -m "${1:?usage: web_deps.sh CACHE_DIR}")
prefix=$cache/prefix
stamp=$prefix/.complete
# Bump when the list or the flags below change.
recipe=1

# SDL2_image's installed config asks for libpng although the stb backend
# reads PNG itself and the library needs no libpng: drop that request.
fix_configs() {
  local f=$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake
  if [ -f "$f" ]; then
    sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/' "$f"
  fi
}

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
  fix_configs
  exit 0
fi

packages=(freetype pugixml libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf)
jobs=${JOBS:-8}
mkdir -p "$cache/build" "$prefix"
# shellcheck source=tools/debian_sources.sh
. "$(dirname "$0")/debian_sources.sh"
fetch_sources "${packages[@]}"

# em_build NAME CMAKE_ARGS...: configure, build and install one library.
em_build() {
  local name=$1 src out
  shift
  src=$(unpack "$name")
  out=$cache/build/$name
  echo "web_deps: building $name"
  emcmake cmake -S "$src" -B "$out" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$out.log" 2>&1 \
    || { tail -40 "$out.log" >&2; exit 1; }
  emmake cmake --build "$out" -j "$jobs" >>"$out.log" 2>&1 || { tail -40 "$out.log" >&2; exit 1; }
  cmake --install "$out" >>"$out.log" 2>&1 || { tail -40 "$out.log" >&2; exit 1; }
}

# The emscripten cache must be writable (its libraries are built on first use).
export EM_CACHE=${EM_CACHE:-$cache/em-cache}
if [ ! -d "$EM_CACHE" ]; then
  cp -r /usr/share/emscripten/cache "$EM_CACHE"
fi

# Waits for the background builds; stops at the first that failed.
wait_all() {
  local pid
  for pid in "$@"; do wait "$pid" || exit 1; done
}

# SDL2's configure is the long one: FreeType and pugixml build beside it,
# then SDL2's three companions side by side.
em_build freetype -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
freetype_pid=$!
em_build pugixml -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF &
pugixml_pid=$!
em_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
wait_all "$freetype_pid" "$pugixml_pid"
em_build libsdl2-image -DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF &
image_pid=$!
em_build libsdl2-mixer -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OGG=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF &
mixer_pid=$!
em_build libsdl2-ttf -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
wait_all "$image_pid" "$mixer_pid"

fix_configs
echo "$recipe" > "$stamp"
echo "web_deps: libraries ready in $prefix"
