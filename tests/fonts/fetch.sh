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
#   fetch.sh [--user] PACKAGES RULES PACKAGE=FILE,FILE... ...
#
# Each package names the font files the setup needs of it, which must lie under its
# usr/share/fonts: a release whose package no longer holds them fails at once, naming them. A
# package that holds no font at all is a transitional one (Debian 13's fonts-liberation2, whose
# fonts moved into fonts-liberation); it is taken as the first package it depends on that holds
# the files, unpacked under the name the setup asked for.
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

# Downloads PACKAGE into the directory DIR and unpacks it into DIR/root, with its version in
# DIR/root/.unpacked.
download() {  # download DIR PACKAGE
  local dir=$1 package=$2 log=$1/apt.log
  mkdir -p "$dir"
  until (cd "$dir" && apt-get download "${apt_options[@]}" "$package") >"$log" 2>&1; do
    if grep -q -e "Unable to locate package" -e "has no candidate" "$log" && update_lists "$package"; then
      continue
    fi
    sed 's/^/  /' "$log" >&2
    fail "cannot download $package (apt-get download $package)"
  done
  dpkg-deb -x "$dir"/*.deb "$dir/root" || fail "cannot unpack $package"
  dpkg-deb -f "$dir"/*.deb Version >"$dir/root/.unpacked"
}

# The files of the comma-separated list FILES that no font directory of ROOT holds.
lacking() {  # lacking ROOT FILES
  local root=$1 file
  local -a files
  IFS=, read -r -a files <<<"$2"
  for file in "${files[@]}"; do
    [ -n "$(find "$root/usr/share/fonts" -name "$file" -print -quit 2>/dev/null)" ] || echo "$file"
  done
}

# Unpacks PACKAGE into $packages/PACKAGE unless it is there already, and checks that it holds
# FILES.
work=
trap 'rm -rf "$work" "$rules.new"' EXIT
fetch() {  # fetch PACKAGE [FILES]
  local package=$1 files=${2:-} dest=$packages/$1 missing dep
  if [ ! -f "$dest/.unpacked" ]; then
    work=$(mktemp -d "$packages/.$package.XXXXXX")
    download "$work" "$package"
    missing=$(lacking "$work/root" "$files")
    if [ -n "$missing" ] && [ -z "$(find "$work/root/usr/share/fonts" -type f -print -quit 2>/dev/null)" ]; then
      # Transitional: the first of its dependencies that holds the files.
      for dep in $(dpkg-deb -f "$work"/*.deb Depends | tr ',|' '\n\n' | sed 's/[ (].*//; s/^ *//; /^$/d'); do
        download "$work/$dep" "$dep"
        [ -z "$(lacking "$work/$dep/root" "$files")" ] || continue
        echo "$(cat "$work/root/.unpacked"), transitional: $dep $(cat "$work/$dep/root/.unpacked")" >"$work/$dep/root/.unpacked"
        rm -rf "$work/root"
        mv "$work/$dep/root" "$work/root"
        missing=
        break
      done
    fi
    [ -z "$missing" ] || fail "$package $(cat "$work/root/.unpacked") does not hold" $missing "(under usr/share/fonts), which the test font setups need"
    # Another build may have unpacked it meanwhile; either copy will do.
    [ -f "$dest/.unpacked" ] || rm -rf "$dest"
    mv -T "$work/root" "$dest" 2>/dev/null || [ -f "$dest/.unpacked" ] || fail "cannot move $package into $dest"
    rm -rf "$work"
    work=
    echo "test fonts: $package $(cat "$dest/.unpacked")" >&2
  fi
  # Checked each time, so that packages unpacked on another release are not taken for these.
  missing=$(lacking "$dest" "$files")
  [ -z "$missing" ] || fail "$package $(cat "$dest/.unpacked") in $dest does not hold" $missing \
    "(under usr/share/fonts), which the test font setups need"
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

fetch fontconfig-config
names=()
for arg in "$@"; do
  [[ $arg == ?*=?* ]] || fail "$arg: give a package as PACKAGE=FILE,FILE..., the font files the setup needs of it"
  fetch "${arg%%=*}" "${arg#*=}"
  names+=("${arg%%=*}")
done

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
for package in fontconfig-config "${names[@]}"; do
  for link in "$packages/$package"/etc/fonts/conf.d/*; do
    [ -L "$link" ] || continue
    enable "$packages/$package" "$(basename "$link")" "$(readlink "$link")"
  done
done
rm -rf "$rules"
mv "$rules.new" "$rules"
