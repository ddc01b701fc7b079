#!/usr/bin/env bash
# Checks what the game installs and packages, and that the result plays.
#   check_install.sh install|package BUILD VERSION
# install: cmake --install into an empty folder; exactly the program, the
#          pack, the desktop entry and the icon; the program runs from
#          another folder and finds every asset.
# package: the .deb from CPack carries name, version and the SDL libraries
#          as dependencies; unpacked with dpkg-deb -x it runs the same way.
set -euo pipefail
mode=$1 build=$(cd "$2" && pwd) version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Plays two seconds from an unrelated folder; every asset must be found.
plays() {
  local bin=$1
  mkdir -p "$work/elsewhere"
  (cd "$work/elsewhere" && "$bin" --headless --seconds 2 --data-dir "$work/data" --trace "$work/trace.jsonl" \
    2>"$work/stderr") || fail "$bin exited with $? ($(cat "$work/stderr"))"
  grep -q '"ev":"screen","name":"SplashScreen"' "$work/trace.jsonl" || fail "$bin showed no splash screen"
  if grep '"ev":"log"' "$work/trace.jsonl" | grep -q 'not found'; then
    fail "$bin missed files: $(grep '"ev":"log"' "$work/trace.jsonl" | grep 'not found' | head -3)"
  fi
  [ ! -s "$work/stderr" ] || fail "$bin printed at the default log level: $(head -3 "$work/stderr")"
  "$bin" --version | grep -q "^lagoonetta $version" || fail "$bin --version says '$("$bin" --version)'"
}

# The tree under ROOT (a prefix) holds the game and nothing else.
layout() {
  local root=$1
  local others
  others=$(cd "$root" && find . -type f | grep -v '^./share/lagoonetta/' | sort | tr '\n' ' ')
  local icons="" s
  for s in 128 256 48 512; do icons+="./share/icons/hicolor/${s}x$s/apps/lagoonetta.png "; done
  [ "$others" = "./bin/lagoonetta ./share/applications/lagoonetta.desktop $icons" ] ||
    fail "unexpected files outside the pack: $others"
  [ -f "$root/share/lagoonetta/Icon.png" ] || fail "the pack is not in share/lagoonetta"
  if find "$root/share/lagoonetta" -name 'CMakeFiles' -o -name '*.cmake' -o -name '*stamps*' | grep -q .; then
    fail "build files in the pack: $(find "$root/share/lagoonetta" -name 'CMakeFiles' -o -name '*.cmake' -o -name '*stamps*')"
  fi
  # A PNG's size sits at bytes 16..23 of its header.
  local size
  size=$(od -An -tu1 -j16 -N8 "$root/share/icons/hicolor/128x128/apps/lagoonetta.png" | tr -s ' ')
  [ "$size" = " 0 0 0 128 0 0 0 128" ] || fail "the icon is not 128x128 (header:$size)"
  size=$(od -An -tu1 -j16 -N8 "$root/share/icons/hicolor/512x512/apps/lagoonetta.png" | tr -s ' ')
  [ "$size" = " 0 0 2 0 0 0 2 0" ] || fail "the icon is not 512x512 (header:$size)"
  grep -q '^Exec=lagoonetta$' "$root/share/applications/lagoonetta.desktop" || fail "desktop entry does not start lagoonetta"
  grep -q '^Icon=lagoonetta$' "$root/share/applications/lagoonetta.desktop" || fail "desktop entry has no icon"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/share/applications/lagoonetta.desktop" || fail "the desktop entry does not validate"
  fi
}

case $mode in
  install)
    cmake --install "$build" --prefix "$work/prefix" >/dev/null
    layout "$work/prefix"
    plays "$work/prefix/bin/lagoonetta"
    ;;
  package)
    command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null ||
      { echo "no dpkg-deb or dpkg-shlibdeps (dpkg-dev): skipped"; exit 77; }
    cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
    deb=$(ls "$work"/deb/lagoonetta_*.deb)
    [ "$(dpkg-deb -f "$deb" Package)" = lagoonetta ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
    depends=$(dpkg-deb -f "$deb" Depends)
    for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0; do
      [[ ",$depends," == *", $lib "* || ",$depends," == *",$lib "* ]] || fail "no dependency on $lib: $depends"
    done
    dpkg-deb -x "$deb" "$work/root"
    layout "$work/root/usr"
    plays "$work/root/usr/bin/lagoonetta"
    ;;
  *) echo "usage: check_install.sh install|package BUILD VERSION" >&2; exit 2 ;;
esac
echo "ok: $mode"
