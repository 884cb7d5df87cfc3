#!/usr/bin/env bash
# Installs the Debian packages Swatchcraft needs to build, test and be looked at.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  g++ clang libclang-rt-14-dev clang-format cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-image-formats-plugins libgl-dev
  libsimpleini-dev libgtest-dev libbenchmark-dev zlib1g-dev
  fonts-dejavu-core fonts-liberation2
  xvfb xauth x11-utils xdotool xclip imagemagick twm xfonts-base pngquant
  qt6-svg-dev desktop-file-utils appstream shared-mime-info xdg-utils libglib2.0-bin
  libfile-mimeinfo-perl libxml2-utils bsdextrautils mandoc dpkg-dev lintian
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  at-spi2-core python3-pyatspi dbus
  chromium chromium-driver python3-selenium
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
