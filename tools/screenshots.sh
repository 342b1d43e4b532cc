#!/usr/bin/env bash
# Starts the program under Xvfb on a fresh database and writes a PNG of the
# main window, of each page and of each dialog reachable from its menus, for
# a person to look at. Settings and database live in a throwaway home.
# Given "en" or "de", the program switches to that language while it runs,
# after every page and dialog was made once in Polish.
# Given a size ("800x600"), the screen and the main window take it, as on a small screen.
# With VORLIX_SHOTS_DAMAGED=1 in the environment, the database is damaged inside on two pages
# instead, and the pictures are of what the start, the list, opening a protocol and the repair say.
# usage: tools/screenshots.sh [folder] [pl|en|de] [WxH]   (default: build/screenshots, pl, 1280x800)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build/screenshots}")
language=${2:-pl}
size=${3:-1280x800}
dir="$root/build/release"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$dir" --target vorlix_screenshots >&2

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
rm -f "$out"/*.png
mkdir -p "$out"
env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
  xvfb-run -a -s "-screen 0 ${size}x24" "$dir/tools/screenshots/vorlix_screenshots" "$out" "$language" "$size"
