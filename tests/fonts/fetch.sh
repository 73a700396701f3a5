#!/usr/bin/env bash
# The fonts and font rules of Debian's packages for the tests' font setups, never installed:
# each package is downloaded (apt-get download, no root needed) and unpacked into PACKAGES/NAME/
# once, then reused from run to run. RULES becomes the rules directory of a machine with exactly
# fontconfig-config and the given packages installed, as its /etc/fonts/conf.d would be:
#   00-fonts.conf   fontconfig-config's fonts.conf without its font and cache directories
#                   (the setup names its own) and without its include of conf.d (this is it);
#   and a link for each link the packages ship in etc/fonts/conf.d, and for those
#   fontconfig-config's installation makes with debconf's default answers (slight hinting, no
#   bitmap fonts); never 51-local.conf, nothing of the machine's, and 50-user.conf only when asked.
# The fonts are those under each package's usr/share/fonts. (The one font link an installation
# adds, fonts-japanese-gothic.ttf, the alternative of IPA Gothic and VL Gothic, is another name
# for one of their files and is left out.)
#
#   fetch.sh [--user] PACKAGES RULES PACKAGE...
#
# With --user, 50-user.conf is linked too: the setup then reads the user's directory
# ($XDG_CONFIG_HOME/fontconfig), as a real machine does; its tests set XDG_CONFIG_HOME.
# A package that cannot be downloaded fails with its name.
set -euo pipefail
user=0
if [ "${1:-}" = --user ]; then user=1; shift; fi
packages=$1 rules=$2
shift 2
mkdir -p "$packages"
packages=$(realpath "$packages")

fail() { echo "test fonts: $*" >&2; exit 1; }
command -v apt-get >/dev/null && command -v dpkg-deb >/dev/null ||
  fail "apt-get and dpkg-deb are needed: the test fonts come from Debian's packages"

apt_options=(-qq)
# As root, apt hands the download to its unprivileged user, who may not write here; the download
# is the same without that hand-over, and quiet.
[ "$(id -u)" = 0 ] && apt_options+=(-o APT::Sandbox::User=root)

# The package lists, brought up to date once if a package is unknown to apt (a machine whose
# lists were never fetched); only where that needs no password.
lists_updated=0
update_lists() {
  [ $lists_updated = 0 ] || return 1
  lists_updated=1
  local sudo_cmd=()
  if [ "$(id -u)" != 0 ]; then
    sudo -n true 2>/dev/null || return 1
    sudo_cmd=(sudo -n)
  fi
  echo "test fonts: $1 is unknown to apt; updating the package lists" >&2
  "${sudo_cmd[@]}" apt-get update -qq >/dev/null 2>&1
}

# Unpacks PACKAGE into $packages/PACKAGE unless it is there already.
work=
trap 'rm -rf "$work" "$rules.new"' EXIT
fetch() {
  local package=$1 dest=$packages/$1 log
  [ -f "$dest/.unpacked" ] && return 0
  work=$(mktemp -d "$packages/.$package.XXXXXX")
  log=$work/apt.log
  until (cd "$work" && apt-get download "${apt_options[@]}" "$package") >"$log" 2>&1; do
    if grep -q -e "Unable to locate package" -e "has no candidate" "$log" && update_lists "$package"; then
      continue
    fi
    sed 's/^/  /' "$log" >&2
    fail "cannot download $package (apt-get download $package)"
  done
  dpkg-deb -x "$work"/*.deb "$work/root" || fail "cannot unpack $package"
  dpkg-deb -f "$work"/*.deb Version >"$work/root/.unpacked"
  # Another build may have unpacked it meanwhile; either copy will do.
  [ -f "$dest/.unpacked" ] || rm -rf "$dest"
  mv -T "$work/root" "$dest" 2>/dev/null || [ -f "$dest/.unpacked" ] || fail "cannot move $package into $dest"
  rm -rf "$work"
  work=
  echo "test fonts: $package $(cat "$dest/.unpacked")" >&2
}

# Enables a rule as the package unpacked at ROOT does once installed with its link
# etc/fonts/conf.d/NAME -> TARGET.
enable() {  # enable ROOT NAME TARGET
  local root=$1 name=$2 target=$3 file
  case $name in
    50-user.conf) [ $user = 1 ] || return 0 ;;
    51-local.conf) return 0 ;;
  esac
  case $target in
    /*) file=$root$target ;;
    *) file=$root/etc/fonts/conf.d/$target ;;
  esac
  file=$(realpath -m "$file")
  [ -f "$file" ] || fail "$name in $root links to $target, which the package lacks"
  ln -sfn "$file" "$rules.new/$name"
}

for package in fontconfig-config "$@"; do fetch "$package"; done

rm -rf "$rules.new"
mkdir -p "$rules.new"
base=$packages/fontconfig-config
grep -q '<include[^>]*>conf\.d</include>' "$base/etc/fonts/fonts.conf" ||
  fail "fontconfig-config's fonts.conf does not include conf.d"
sed -e '/<dir[ >]/d' -e '/<cachedir[ >]/d' -e '/<include[^>]*>conf\.d<\/include>/d' \
  "$base/etc/fonts/fonts.conf" >"$rules.new/00-fonts.conf"
! grep -q -e '<dir' -e '<cachedir' "$rules.new/00-fonts.conf" ||
  fail "fontconfig-config's fonts.conf names a directory over more than one line"
for name in 10-hinting-slight.conf 70-no-bitmaps.conf; do
  enable "$base" "$name" "/usr/share/fontconfig/conf.avail/$name"
done
for package in fontconfig-config "$@"; do
  for link in "$packages/$package"/etc/fonts/conf.d/*; do
    [ -L "$link" ] || continue
    enable "$packages/$package" "$(basename "$link")" "$(readlink "$link")"
  done
done
rm -rf "$rules"
mv "$rules.new" "$rules"
