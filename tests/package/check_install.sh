#!/usr/bin/env bash
# Checks what the game installs and packages, and that the result plays.
#   check_install.sh install|package BUILD VERSION
# install: cmake --install --strip into an empty folder; exactly the
#          program, the pack, the Java host's jar, the desktop entry, the
#          icon, the manual page and the docs; the program, stripped and
#          with no run path or build-folder path in it, runs from another
#          folder, finds every asset, steers the monkey into every activity
#          and, with a JDK, starts the Java host from the installed jar.
# package: the .deb from CPack carries name, version and the SDL libraries
#          as dependencies, a Java runtime only as a suggestion, and passes
#          lintian (when installed); unpacked with dpkg-deb -x it runs the
#          same way.
set -euo pipefail
mode=$1 build=$(cd "$2" && pwd) version=$3
source=$(cd "$(dirname "$0")/../.." && pwd)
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

# The monkey, steered by the built-in tour, reaches all four activities.
monkey_visits_all() {
  local bin=$1 scene
  (cd "$work/elsewhere" && "$bin" --headless --monkey 240 --seed 1 --data-dir "$work/monkey-data" \
    --trace "$work/monkey.jsonl" 2>"$work/monkey.err") || fail "$bin --monkey exited with $? ($(tail -3 "$work/monkey.err"))"
  ! grep -q "no routes" "$work/monkey.err" || fail "the monkey found no routes: $(cat "$work/monkey.err")"
  for scene in BathView Pool_View Princess_Phase3 DanceParty; do
    grep -q "\"ev\":\"screen\",\"name\":\"$scene\"" "$work/monkey.jsonl" || fail "the monkey never reached $scene"
  done
}

# With a Java runtime, --java-host starts the host from the installed jar
# and the host calls are found.
java_host_found() {
  local bin=$1
  if ! command -v java >/dev/null && [ -z "${JAVA_HOME:-}" ]; then
    echo "no Java runtime: --java-host not tried"
    return
  fi
  # The VM's own SIGSEGV use needs the sanitizer options the bridge tests
  # set; those cover the VM under the sanitizers.
  if [ -n "${PACKAGE_TEST_SANITIZED:-}" ]; then
    echo "sanitizer build: --java-host left to the bridge tests"
    return
  fi
  (cd "$work/elsewhere" && "$bin" --headless --java-host --seconds 8 --data-dir "$work/java-data" \
    --trace "$work/java.jsonl" >"$work/java.out" 2>"$work/java.err") || fail "$bin --java-host exited with $?"
  ! grep -q "did not start" "$work/java.err" || fail "the Java host did not start: $(cat "$work/java.err")"
  grep -q '"ev":"host"' "$work/java.jsonl" || fail "no host calls in the trace"
  ! grep '"ev":"host"' "$work/java.jsonl" | grep -q '"found":false' ||
    fail "host calls not found: $(grep '"ev":"host"' "$work/java.jsonl" | grep '"found":false' | head -2)"
}

# The program is stripped, opens the Java VM itself (no run path, no libjvm
# linked) and carries no path of the folders it was built in.
clean_binary() {
  local bin=$1
  ! readelf -S "$bin" | grep -q -e '\.symtab' -e '\.debug_info' || fail "$bin is not stripped"
  ! readelf -d "$bin" | grep -q -e RUNPATH -e RPATH || fail "$bin has a run path: $(readelf -d "$bin" | grep PATH)"
  ! readelf -d "$bin" | grep -q 'libjvm' || fail "$bin links libjvm"
  # A sanitizer build keeps every source file's path for its reports.
  if [ -z "${PACKAGE_TEST_SANITIZED:-}" ]; then
    ! grep -q -a -F -e "$build" -e "$source" "$bin" || fail "$bin holds a path of the build or source folder"
  fi
}

# The tree under ROOT (a prefix) holds the game and nothing else.
layout() {
  local root=$1
  local others
  others=$(cd "$root" && find . -type f | grep -v '^./share/lagoonetta/' | sort | tr '\n' ' ')
  local icons="" s
  for s in 128 256 48 512; do icons+="./share/icons/hicolor/${s}x$s/apps/lagoonetta.png "; done
  [ "$others" = "./games/lagoonetta ./share/applications/lagoonetta.desktop ./share/doc/lagoonetta/changelog.gz ./share/doc/lagoonetta/copyright ${icons}./share/man/man6/lagoonetta.6.gz " ] ||
    fail "unexpected files outside the pack: $others"
  [ -f "$root/share/lagoonetta/Icon.png" ] || fail "the pack is not in share/lagoonetta"
  [ -f "$root/share/lagoonetta/java/lagoonetta-host.jar" ] || fail "no Java host jar in share/lagoonetta/java"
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
    cmake --install "$build" --prefix "$work/prefix" --strip >/dev/null
    layout "$work/prefix"
    clean_binary "$work/prefix/games/lagoonetta"
    plays "$work/prefix/games/lagoonetta"
    monkey_visits_all "$work/prefix/games/lagoonetta"
    java_host_found "$work/prefix/games/lagoonetta"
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
    [[ "$depends" != *jre* && "$depends" != *java* ]] || fail "the package depends on Java: $depends"
    [[ "$(dpkg-deb -f "$deb" Suggests)" == *default-jre-headless* ]] || fail "no Java runtime suggested"
    if command -v lintian >/dev/null; then
      # Errors and warnings fail; info and pedantic notes are shown only.
      lintian --fail-on error,warning "$deb" ||
        fail "lintian: see above"
    else
      echo "no lintian: the package's policy check skipped"
    fi
    dpkg-deb -x "$deb" "$work/root"
    layout "$work/root/usr"
    clean_binary "$work/root/usr/games/lagoonetta"
    plays "$work/root/usr/games/lagoonetta"
    ;;
  *) echo "usage: check_install.sh install|package BUILD VERSION" >&2; exit 2 ;;
esac
echo "ok: $mode"
