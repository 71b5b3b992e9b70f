#!/usr/bin/env bash
# Screenshots of the window on a virtual screen (Xvfb), as a user of that screen sees it:
#   bench/window_screens.sh BUILD OUTDIR [WIDTHxHEIGHT [LANG [TAB]]]
# e.g. bench/window_screens.sh build-release /tmp/screens 1024x768 de_DE.UTF-8 delete
# writes OUTDIR/window-1024x768-de_DE-delete.png. Needs xvfb, x11-apps (xwd), imagemagick.
set -euo pipefail
build=$(realpath "$1")
out=$2
size=${3:-1024x768}
language=${4:-C.UTF-8}
tab=${5:-encrypt}
mkdir -p "$out"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp &
server=$!
trap 'kill $program $server 2>/dev/null || true' EXIT
sleep 2
cd "$(dirname "$0")/../assets"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
  DISPLAY="$display" LANG="$language" "$build/window/Glorvane2025" --tab "$tab" &
program=$!
sleep 4
name="$out/window-${size}-${language%%.*}-${tab}"
xwd -root -display "$display" -silent > "$name.xwd"
convert "$name.xwd" "$name.png"
rm "$name.xwd"
echo "$name.png"
