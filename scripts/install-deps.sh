#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Pellix need,
# quietly and only those that are missing. Needs root (or sudo) when something
# is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config python3 clang-format
  qt6-base-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  libx11-dev libxcb1-dev libxtst-dev xvfb xauth x11-xkb-utils
  xdg-utils # xdg-open: documents, the browser and the mail program
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq >/dev/null
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
