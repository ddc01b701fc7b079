#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows: windows.sh NATIVE_BUILD WINDOWS_BUILD
# Installs MinGW-w64 (as root), builds the libraries once into the cache
# (tools/windows_deps.sh), then the program and
# WINDOWS_BUILD/lagoonetta-VERSION-windows-x64.zip with the native build's pack.
set -euo pipefail
cd "$(dirname "$0")/.."
native=$(realpath "${1:?usage: windows.sh NATIVE_BUILD WINDOWS_BUILD}")
out=$(realpath -m "${2:?usage: windows.sh NATIVE_BUILD WINDOWS_BUILD}")

tools/setup.sh g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix meson dpkg-dev
prefix=$(JOBS=${JOBS:-4} tools/windows_deps.sh | tail -1)
export LAGOONETTA_WINDOWS_PREFIX=$prefix
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=

# A cache made against another recipe's libraries starts afresh.
fresh=
if [ -f "$out/CMakeCache.txt" ] && grep -v -F "$prefix" "$out/CMakeCache.txt" | grep -q 'windows-deps-'; then fresh=--fresh; fi
cmake $fresh -S . -B "$out" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/packaging/windows/toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAGOONETTA_WERROR=ON -DCMAKE_PREFIX_PATH="$prefix" \
  -DLAGOONETTA_NATIVE_BUILD="$native" ${CMAKE_FLAGS:-} >/dev/null
cmake --build "$out" -j "${JOBS:-4}"
(cd "$out" && cpack --config CPackConfig.cmake >/dev/null)
zip=$(ls "$out"/lagoonetta-*-windows-x64.zip)
echo "windows: $zip ($(du -k "$zip" | cut -f1) KiB)"
