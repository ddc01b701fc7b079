#!/usr/bin/env bash
# Cross-builds the libraries the Windows program needs (SDL2 and its
# companions, FreeType, HarfBuzz, pixman, libpng, giflib, zlib, pugixml) with
# MinGW-w64, once, from Debian's source packages. Usage: windows_deps.sh
# Prints the install prefix on its last line. The libraries' folder is
# named by a hash of this recipe and the toolchain file, so a changed recipe
# builds afresh beside the old one; the sources are kept apart for all:
#   ${XDG_CACHE_HOME:-$HOME/.cache}/lagoonetta/windows-deps-HASH
#   ${XDG_CACHE_HOME:-$HOME/.cache}/lagoonetta/windows-sources
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/../packaging/windows/toolchain.cmake
hash=$(cat "$0" "$toolchain" "$here/debian_sources.sh" | sha256sum | cut -c1-12)
base=${XDG_CACHE_HOME:-$HOME/.cache}/lagoonetta
cache=$base/windows-sources
deps=$base/windows-deps-$hash
prefix=$deps/prefix
stamp=$prefix/.complete
if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

packages=(zlib libpng1.6 giflib freetype harfbuzz pixman pugixml libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf)
jobs=${JOBS:-4}
mkdir -p "$deps/build" "$prefix"
# shellcheck source=tools/debian_sources.sh
. "$here/debian_sources.sh"
fetch_sources "${packages[@]}" >&2
export LAGOONETTA_WINDOWS_PREFIX=$prefix
# pkg-config answers for the cross-built libraries only.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=

# logged LOG COMMAND...: runs the command into LOG, showing its end on failure.
logged() {
  local log=$1
  shift
  "$@" >>"$log" 2>&1 || { tail -40 "$log" >&2; exit 1; }
}

# Meson's cross file: the same compilers, and no libgcc or libstdc++ DLLs.
cross_file=$deps/build/cross.ini
cat > "$cross_file" <<INI
[binaries]
c = 'x86_64-w64-mingw32-gcc-posix'
cpp = 'x86_64-w64-mingw32-g++-posix'
ar = 'x86_64-w64-mingw32-ar'
strip = 'x86_64-w64-mingw32-strip'
windres = 'x86_64-w64-mingw32-windres'
pkgconfig = 'pkg-config'
[built-in options]
c_link_args = ['-static-libgcc']
cpp_link_args = ['-static-libgcc', '-static-libstdc++']
[properties]
pkg_config_libdir = '$prefix/lib/pkgconfig'
[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
INI

# cross cmake|meson NAME ARGS...: configure, build and install one library
# with its own build system.
cross() {
  local system=$1 name=$2 src out
  shift 2
  src=$(unpack "$name")
  out=$deps/build/$name
  echo "windows_deps: building $name" >&2
  rm -rf "$out"
  : >"$out.log"
  if [ "$system" = cmake ]; then
    logged "$out.log" cmake -S "$src" -B "$out" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@"
    logged "$out.log" cmake --build "$out" -j "$jobs"
    logged "$out.log" cmake --install "$out" --strip
  else
    logged "$out.log" meson setup "$out" "$src" --cross-file "$cross_file" --prefix "$prefix" --libdir lib \
      --buildtype release "$@"
    logged "$out.log" ninja -C "$out" -j "$jobs"
    logged "$out.log" meson install -C "$out" --strip
  fi
}

wait_all() {
  local pid
  for pid in "$@"; do wait "$pid" || exit 1; done
}
# A failed step stops the builds still running beside it.
trap 'jobs -p | xargs -r kill 2>/dev/null' EXIT

# SDL2 is the long one: the small libraries build beside it.
cross cmake libsdl2 -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF &
sdl_pid=$!
cross cmake pugixml -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF &
pugixml_pid=$!
# Debian's zlib source leaves out the DLL's version resource; a bare one
# serves.
zlib_src=$(unpack zlib)
mkdir -p "$zlib_src/win32"
printf '1 VERSIONINFO\nFILEVERSION 1,0,0,0\nBEGIN\nEND\n' > "$zlib_src/win32/zlib1.rc"
cross cmake zlib -DINSTALL_PKGCONFIG_DIR="$prefix/lib/pkgconfig"
cross cmake libpng1.6 -DPNG_SHARED=ON -DPNG_STATIC=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF
# giflib has a plain Makefile that builds for the host: its library's
# sources compiled here into a static library.
gif_src=$(unpack giflib)
gif_out=$deps/build/giflib
mkdir -p "$gif_out" "$prefix/lib" "$prefix/include"
echo "windows_deps: building giflib" >&2
for c in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
  logged "$gif_out.log" x86_64-w64-mingw32-gcc-posix -O2 -c "$gif_src/$c.c" -o "$gif_out/$c.o"
done
logged "$gif_out.log" x86_64-w64-mingw32-ar rcs "$prefix/lib/libgif.a" "$gif_out"/*.o
install -m 644 "$gif_src/gif_lib.h" "$prefix/include/"
cross cmake freetype -DBUILD_SHARED_LIBS=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON &
freetype_pid=$!
cross meson pixman --default-library shared -Dtests=disabled -Dgtk=disabled -Dlibpng=disabled &
pixman_pid=$!
wait_all "$freetype_pid"
cross meson harfbuzz --default-library shared -Dfreetype=enabled -Dglib=disabled -Dgobject=disabled \
  -Dcairo=disabled -Dicu=disabled -Dgraphite=disabled -Dchafa=disabled -Dtests=disabled -Ddocs=disabled \
  -Dintrospection=disabled -Dbenchmark=disabled &
harfbuzz_pid=$!
wait_all "$sdl_pid" "$pugixml_pid" "$pixman_pid"
cross cmake libsdl2-image -DBUILD_SHARED_LIBS=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_BACKEND_WIC=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF &
image_pid=$!
cross cmake libsdl2-mixer -DBUILD_SHARED_LIBS=ON -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OGG=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF &
mixer_pid=$!
wait_all "$harfbuzz_pid"
cross cmake libsdl2-ttf -DBUILD_SHARED_LIBS=ON -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
wait_all "$image_pid" "$mixer_pid"

touch "$stamp"
echo "windows_deps: libraries ready in $prefix" >&2
echo "$prefix"
