#!/usr/bin/env bash
# Builds the game for the browser: web.sh NATIVE_BUILD WEB_BUILD
# Installs emscripten (as root), builds the libraries once into
# WEB_BUILD/deps, then the page into WEB_BUILD/web (index.html, index.js,
# index.wasm and index.data, the native build's asset pack).
set -euo pipefail
cd "$(dirname "$0")/.."
native=$(realpath "${1:?usage: web.sh NATIVE_BUILD WEB_BUILD}")
web=$(realpath -m "${2:?usage: web.sh NATIVE_BUILD WEB_BUILD}")

tools/setup.sh emscripten node-acorn dpkg-dev
mkdir -p "$web"
export EM_CACHE=$web/deps/em-cache
# emscripten's JavaScript tools need Debian's node modules (node-acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
JOBS=${JOBS:-8} tools/web_deps.sh "$web/deps"

prefix=$web/deps/prefix
emcmake cmake --preset web -B "$web" ${CMAKE_FLAGS:-} \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DLAGOONETTA_NATIVE_BUILD="$native" >/dev/null
cmake --build "$web" -j "${JOBS:-8}"
echo "web: the page is in $web/web (serve that folder over HTTP)"
