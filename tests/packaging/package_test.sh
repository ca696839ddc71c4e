#!/usr/bin/env bash
# Builds the .deb, unpacks it into a scratch root, checks its contents and starts the unpacked
# program in a virtual display: its window must appear, and F1 must open the help, not the
# "Failed to launch help." message.
set -euo pipefail
build=$1
source "$(dirname "${BASH_SOURCE[0]}")/../lib/xsession.sh"
xs_require cpack dpkg-deb Xvfb xdpyinfo xdotool

work=$(mktemp -d)
trap 'rm -rf "$work"; xs_cleanup' EXIT
cd "$build"
cpack --config CPackConfig.cmake -D CPACK_OUTPUT_FILE_PREFIX="$work/out" >/dev/null
deb=$(ls "$work"/out/tarko_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends | tee "$work/depends"
grep -q libqt6widgets6 "$work/depends"
grep -q fonts-dejavu-core "$work/depends"
grep -q libqt6sql6-sqlite "$work/depends"
grep -q fonts-noto-cjk "$work/depends"
grep -q qt6-translations-l10n "$work/depends"
# Tables on the local network are found through avahi-daemon, which a machine may go without.
dpkg-deb -f "$deb" Recommends | grep -q avahi-daemon

# Debian's package checker, when installed: no error and no warning.
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$deb" || { echo "lintian: errors or warnings above"; exit 1; }
    echo "lintian: clean"
else
    echo "lintian is missing: not run"
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
link=$root/usr/games/tarko
[ -L "$link" ] || { echo "no link in usr/games"; exit 1; }
program=$(readlink -f "$link")
[ -x "$program" ] || { echo "link does not lead to the program"; exit 1; }
[ -s "$(dirname "$program")/tarko.chm" ] || { echo "no help file beside the program"; exit 1; }
# Every language the window speaks has its own help file beside the English one.
for code in de fr es it pt_BR nl pl ru ja zh_CN; do
    [ -s "$(dirname "$program")/tarko_$code.chm" ] || { echo "no $code help file beside the program"; exit 1; }
done
for f in usr/share/applications/com.vellicor.Tarko.desktop \
         usr/share/metainfo/com.vellicor.Tarko.metainfo.xml \
         usr/share/icons/hicolor/48x48/apps/com.vellicor.Tarko.png \
         usr/share/icons/hicolor/256x256/apps/com.vellicor.Tarko.png \
         usr/share/man/man6/tarko.6.gz \
         usr/share/doc/tarko/copyright \
         usr/share/doc/tarko/changelog.gz; do
    [ -e "$root/$f" ] || { echo "missing $f"; exit 1; }
done

# Run it from another folder, through the link, with settings of its own.
xs_start_server 1280x1024x24
cd /
xs_launch "$(xs_settings "")" "$link" || { echo "no window"; exit 1; }
echo "window $main: $(xdotool getwindowgeometry "$main" | tr '\n' ' ')"
# F1 opens the help viewer, which shows its page's title, or the message box captioned "tarko".
name=""
if xs_await_window 20 F1 '^tarko$|Help|^How to play'; then
    name=$(xdotool getwindowname "$xs_window" 2>/dev/null || true)
fi
xs_stop
case $name in
tarko) echo "the help file was not found"; exit 1 ;;
"") echo "no help window"; exit 1 ;;
esac
echo "help window: $name"
