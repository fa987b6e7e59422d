#!/usr/bin/env bash
# Installs every Debian package the project needs to build and test. Idempotent; run as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  liblua5.4-dev
  libfreetype-dev libfontconfig-dev fonts-dejavu-core
  libpng-dev
  libsdl2-dev libimgui-dev libx11-dev xvfb xdotool xclip
  clang libclang-rt-14-dev
  libicu-dev
  qtbase5-dev
  binutils python3
  libcli11-dev help2man dpkg-dev file xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing ${missing[*]}; run this script as root" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
