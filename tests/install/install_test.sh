#!/bin/sh
# Installs the build into an empty prefix and starts the installed program from there, offscreen, with a
# fresh settings folder; it quits after the main window's first paint. The installed data holds one
# file more than the source tree's, so its copy in the settings folder shows where the data came from.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/kalvenor bin/kv-symbolic share/applications/kalvenor.desktop \
  share/icons/hicolor/scalable/apps/kalvenor.svg share/kalvenor/data/Lists/English.ems; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ -x "$prefix/bin/kv-symbolic" ] || { echo "kv-symbolic is not executable"; exit 1; }
desktop-file-validate "$prefix/share/applications/kalvenor.desktop"
echo installed >"$prefix/share/kalvenor/data/Lists/installed-only.txt"
QT_QPA_PLATFORM=offscreen KALVENOR_HOME="$work/home" KALVENOR_QUIT_AFTER_PAINT=1 \
  timeout 120 "$prefix/bin/kalvenor"
[ -f "$work/home/Lists/installed-only.txt" ] || { echo "the data was not copied from the installed folder"; exit 1; }
[ -f "$work/home/Lists/English.ems" ] || { echo "the shipped data was not copied"; exit 1; }
echo "installed program started from $prefix"
