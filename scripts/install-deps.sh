#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test, only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libqt6opengl6-dev libgl-dev qt6-qpa-plugins qt6-wayland
  libicu-dev libfontconfig-dev libx11-dev
  googletest libgtest-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  fonts-dejavu-core fonts-liberation2 fonts-noto-cjk
  fonts-ipafont-gothic fonts-nanum fonts-wqy-zenhei fonts-unfonts-core
  fonts-vlgothic fonts-baekmuk fonts-arphic-uming
  xvfb xauth x11-utils xdotool imagemagick locales
  desktop-file-utils appstream dpkg-dev file lintian man-db
  qt6-gtk-platformtheme xsettingsd
  weston dbus-bin dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
