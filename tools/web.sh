#!/usr/bin/env bash
# Builds the game for the browser: web.sh NATIVE_BUILD WEB_BUILD
# Installs emscripten (as root), builds the libraries once into a cache
# folder outside the clone (tools/web_deps.sh), then the page into
# WEB_BUILD/web: index.html and its scripts, index.js, index.wasm, index.data
# (the native build's asset pack), the manifest, icons and service worker,
# files.json, and .gz and .br copies of each.
set -euo pipefail
cd "$(dirname "$0")/.."
native=$(realpath "${1:?usage: web.sh NATIVE_BUILD WEB_BUILD}")
web=$(realpath -m "${2:?usage: web.sh NATIVE_BUILD WEB_BUILD}")

tools/setup.sh emscripten node-acorn dpkg-dev brotli meson
mkdir -p "$web"
# emscripten's JavaScript tools need Debian's node modules (node-acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
deps=$(JOBS=${JOBS:-8} tools/web_deps.sh)
export EM_CACHE=$deps/em-cache
prefix=$deps/prefix
# Libraries of another recipe: what CMake found before points at them.
if [ "$(cat "$web/.deps" 2>/dev/null)" != "$deps" ]; then
  rm -rf "$web/CMakeCache.txt" "$web/CMakeFiles"
  echo "$deps" > "$web/.deps"
fi
emcmake cmake --preset web -B "$web" ${CMAKE_FLAGS:-} \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DLAGOONETTA_NATIVE_BUILD="$native" >/dev/null
cmake --build "$web" -j "${JOBS:-8}"
# Precompressed copies beside each file, for servers that send them.
page=$web/web
for f in "$page"/*.html "$page"/*.js "$page"/*.wasm "$page"/*.data "$page"/*.json "$page"/*.webmanifest; do
  # Both tools give the copy the file's own time: redo it when the file is newer.
  if [ ! -f "$f.gz" ] || [ "$f" -nt "$f.gz" ]; then gzip -9 -k -f -n "$f"; fi
  if [ ! -f "$f.br" ] || [ "$f" -nt "$f.br" ]; then brotli -k -f -q 11 "$f"; fi
done
echo "web: the page is in $web/web (serve that folder over HTTP)"
