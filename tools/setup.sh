#!/usr/bin/env bash
# Installs whatever is missing to build the game on Debian 12. With --tests, also what the checks need.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  ca-certificates clang-19 cmake ninja-build mold ccache pkg-config python3
  libsdl2-dev libsdl2-mixer-dev libgles-dev libgl1-mesa-dri libegl1 libgl1 libgles2
  librsvg2-dev libcairo2-dev libpango1.0-dev fonts-noto-core fonts-noto-cjk
  libbox2d-dev libglm-dev nlohmann-json3-dev libpugixml-dev libfmt-dev libcli11-dev
  libsqlite3-dev libpq-dev libcpp-httplib-dev libsodium-dev libboost-dev libssl-dev
  libzstd-dev libgtest-dev libgmock-dev libbenchmark-dev
  abcmidi fluidsynth fluid-soundfont-gm sox vorbis-tools
)
command -v npm > /dev/null || packages+=(npm)
if [[ ${1:-} == --tests ]]; then
  # The fonts and x11-utils are for the box in which the game refuses to start.
  packages+=(git clang-format-19 libclang-rt-19-dev llvm-19 openssl postgresql xvfb xdotool xauth imagemagick xfonts-base
    x11-utils)
fi

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

if ! command -v dpkg-query > /dev/null; then
  echo "This is not Debian. Make sure that you have the counterparts of: ${packages[*]}" >&2
else
  missing=()
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2> /dev/null) == installed* ]] || missing+=("$package")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
fi

if ! cmp -s package-lock.json node_modules/.installed-lock.json; then
  echo "Installing the font and the icons."
  npm ci --ignore-scripts --no-audit --no-fund
  cp package-lock.json node_modules/.installed-lock.json
fi
