#!/usr/bin/env bash
# The web build in headless Chromium: web_test.sh NATIVE_BUILD WEB_BUILD [SHOTS_DIR]
# Installs Chromium, Node and npm where missing (as root), puppeteer-core
# from npm into web/test/node_modules (never a browser of its own), then
# runs web/test/web_test.js against the native program. Pictures of the page
# go to SHOTS_DIR (default WEB_BUILD/screenshots).
set -euo pipefail
cd "$(dirname "$0")/.."
native=$(realpath "${1:?usage: web_test.sh NATIVE_BUILD WEB_BUILD [SHOTS_DIR]}")
web=$(realpath "${2:?usage: web_test.sh NATIVE_BUILD WEB_BUILD [SHOTS_DIR]}")
shots=$(realpath -m "${3:-$web/screenshots}")

extra=(chromium)
# Node and npm may come from elsewhere than Debian; take Debian's only where none is.
command -v node >/dev/null || extra+=(nodejs)
command -v npm >/dev/null || extra+=(npm)
tools/setup.sh "${extra[@]}"

if [ ! -f web/test/node_modules/puppeteer-core/package.json ]; then
  # The browser is the system's: no download of one.
  (cd web/test && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
mkdir -p "$shots"
CHROMIUM=${CHROMIUM:-$(command -v chromium)} \
  node web/test/web_test.js --page "$web/web" --native "$native/lagoonetta" --repo . --shots "$shots"
