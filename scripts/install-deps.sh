#!/usr/bin/env bash
# Installs the Debian packages that are missing, and only those.
#
#   install-deps.sh run    what building and running need (lupdate and lrelease for the
#                          message catalogues; Qt's own translations, which the program does
#                          without; Pango, which the report asks how other programs draw a
#                          text; libyaml and zlib, which read the software catalogue's DEP-11
#                          files), and fonts only where no installed face covers the sample
#                          (a Latin sans-serif face, Hangul, kana, ideographs)
#   install-deps.sh test   the same, and the test tools (pango-view, the Pango program the
#                          text runs are checked against); never a font package: the tests bring
#                          their own fonts (tests/fonts)
set -euo pipefail
what=${1:-run}

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libqt6opengl6-dev libgl-dev qt6-qpa-plugins qt6-wayland qt6-gtk-platformtheme
  qt6-l10n-tools qt6-translations-l10n
  libicu-dev libfontconfig-dev fontconfig libx11-dev x11-utils
  libpango1.0-dev libharfbuzz-dev libyaml-dev zlib1g-dev
)
case $what in
  run) ;;
  test)
    packages+=(
      googletest libgtest-dev libbenchmark-dev
      xvfb xauth dpkg-dev xdotool xclip wl-clipboard locales xsettingsd valgrind
      desktop-file-utils appstream file lintian man-db libxml2-utils
      weston dbus-bin dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 strace util-linux
      pango1.0-tools
    ) ;;
  *) echo "install-deps.sh: unknown set '$what' (run or test)" >&2; exit 2 ;;
esac

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
lists_updated=0
update_lists() {
  [ $lists_updated = 1 ] || "${sudo_cmd[@]}" apt-get update -qq
  lists_updated=1
}

# The release's own clang, the one its clang package depends on (clang-14 on Debian 12, clang-19
# on Debian 13), and the sanitizer and libFuzzer runtime of that version; fuzz/run.sh takes the
# newest clang++-N installed.
if [ "$what" = test ]; then
  clang_of() {
    apt-cache depends --no-recommends --no-suggests clang 2>/dev/null |
      awk '$1 == "Depends:" && $2 ~ /^clang-[0-9]+$/ && !found { print $2; found = 1 } END { exit !found }'
  }
  clang=$(clang_of) || { update_lists; clang=$(clang_of); } \
    || { echo "install-deps.sh: apt's clang package depends on no clang-N" >&2; exit 1; }
  runtime=libclang-rt-${clang#clang-}-dev
  apt-cache show "$runtime" >/dev/null 2>&1 \
    || { echo "install-deps.sh: apt has $clang but not its runtime, $runtime" >&2; exit 1; }
  packages+=("$clang" "$runtime")
fi

missing() {  # the packages of "$@" that are not installed
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

install() {
  [ $# -gt 0 ] || return 0
  update_lists
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$@"
}

mapfile -t todo < <(missing "${packages[@]}")
if [ ${#todo[@]} -gt 0 ]; then
  echo "Installing: ${todo[*]}"
  install "${todo[@]}"
fi

# Fonts, for running only, and only where the machine has none that covers a part of the sample:
# DejaVu and Liberation for Latin text, Noto CJK (the Debian desktop's own) for the rest.
if [ "$what" = run ]; then
  has() { [ -n "$(fc-list "$1" family 2>/dev/null)" ]; }
  lacking=() fonts=()
  has ':lang=en' || { lacking+=("Latin letters"); fonts+=(fonts-dejavu-core fonts-liberation2); }
  cjk=0
  has ':charset=d55c ae00' || { lacking+=("Hangul"); cjk=1; }
  has ':charset=3042 305a 307e 3093 304c' || { lacking+=("kana"); cjk=1; }
  has ':charset=6f22 5b57' || { lacking+=("ideographs"); cjk=1; }
  [ $cjk = 0 ] || fonts+=(fonts-noto-cjk)
  mapfile -t fonts < <(missing "${fonts[@]}")
  if [ ${#fonts[@]} -gt 0 ]; then
    list=$(printf '%s, ' "${lacking[@]}")
    echo "Fonts: no installed font has ${list%, }; installing ${fonts[*]}."
    install "${fonts[@]}"
  fi
fi
