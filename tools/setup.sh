#!/usr/bin/env bash
# Installs the Debian packages the build needs (as root), or prints the
# command to run when it cannot.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpixman-1-dev libpng-dev libgif-dev
  libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin pngquant
  default-jdk-headless fonts-dejavu-core
  espeak-ng lame sox abcmidi fluidsynth timgm6mb-soundfont
  xvfb xauth x11-utils fluxbox lintian
  dpkg-dev
)
# Extra packages a target needs (make fuzz asks for clang).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
else
  echo "setup: these Debian packages are missing; install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
