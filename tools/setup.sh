#!/usr/bin/env bash
# Installs every Debian package the game needs to build, test, benchmark and take
# screenshots. Safe to run again; works as root or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format
  libsdl2-dev libepoxy-dev libbullet-dev
  libfreetype-dev libharfbuzz-dev libfontconfig-dev fonts-dejavu-core fonts-noto-cjk
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libimgui-dev libglm-dev
  libfmt-dev libspdlog-dev libcli11-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev valgrind
  xvfb xauth libgl1-mesa-dri
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
