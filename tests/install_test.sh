#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands there, with the desktop
# entry and AppStream validators; then builds the Debian package, looks inside it and has
# lintian check it: any error or warning fails, info and pedantic notes are only listed.
set -euo pipefail
# shellcheck source=require.sh
source "$(dirname "${BASH_SOURCE[0]}")/require.sh"
require desktop-file-validate appstreamcli lintian dpkg-deb dpkg-shlibdeps file man
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.captiontest.CaptionTest
for f in bin/captiontest share/applications/$id.desktop share/icons/hicolor/32x32/apps/$id.png \
         share/metainfo/$id.metainfo.xml share/man/man1/captiontest.1.gz \
         share/doc/captiontest/copyright share/doc/captiontest/changelog.gz; do
  [ -f "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
[ -x "$prefix/bin/captiontest" ] || { echo "captiontest is not executable"; exit 1; }
file "$prefix/share/icons/hicolor/32x32/apps/$id.png" | grep -q 'PNG image data, 32 x 32' \
  || { echo "the icon is not a 32 x 32 PNG"; exit 1; }
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null

(cd "$build" && cpack -G DEB -B "$prefix/pkg" >/dev/null)
deb=$(ls "$prefix"/pkg/captiontest_*.deb)
info=$(dpkg-deb --info "$deb")
# Shared libraries as dpkg-shlibdeps finds them in the executable, then what no linker sees.
# ICU's package is named for its version, the one the executable was linked with (libicu72 on
# Debian 12, libicu76 on Debian 13).
icu=$(objdump -p "$prefix/bin/captiontest" | sed -n 's/^ *NEEDED *libicuuc\.so\.\([0-9]*\)$/\1/p')
[ -n "$icu" ] || { echo "captiontest is not linked with ICU's libicuuc"; exit 1; }
for dep in 'libc6 (>=' 'libqt6widgets6 (>=' "libicu$icu (>=" 'libfontconfig1 (>=' qt6-qpa-plugins qt6-wayland; do
  grep -q "^ Depends:.*$dep" <<<"$info" || { echo "the package does not depend on $dep"; exit 1; }
done
# The fonts are recommended, never required: the program runs and reports truly without them;
# so are Qt's own translations, without which only Qt's own words stay English.
for rec in fonts-dejavu-core fonts-liberation2 fonts-noto-cjk qt6-gtk-platformtheme qt6-translations-l10n; do
  grep -q "^ Recommends:.*$rec" <<<"$info" || { echo "the package does not recommend $rec"; exit 1; }
done
! grep -q "^ Depends:.*fonts-" <<<"$info" || { echo "the package depends on a font: $(grep '^ Depends:' <<<"$info")"; exit 1; }
contents=$(dpkg-deb --contents "$deb")
grep -q "./usr/bin/captiontest$" <<<"$contents" || { echo "the package lacks /usr/bin/captiontest"; exit 1; }

# lintian refuses to run as root only in spirit; its note about it goes to standard error.
echo "lintian:"
lintian --fail-on error,warning --display-info --pedantic "$deb" 2> >(grep -v 'running with root privileges' >&2) \
  || { echo "lintian reports errors or warnings on the package"; exit 1; }
echo "install and package checks passed"
