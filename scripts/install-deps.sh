#!/usr/bin/env bash
# Installs the Debian packages the program builds, runs and tests with, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql qt6-charts-dev libgl-dev
  libxlsxwriter-dev libzip-dev libqrencode-dev libfreexl-dev libsodium-dev libcurl4-openssl-dev
  postgresql postgresql-contrib tzdata
  fonts-dejavu-core fonts-noto-core xvfb xauth poppler-utils libreoffice-calc-nogui
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
