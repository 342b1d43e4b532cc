#!/usr/bin/env bash
# Configures and builds into build/<type> (Release by default), or
# build/$VORLIX_BUILD_DIR when that is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
type=${VORLIX_BUILD_TYPE:-Release}
dir="$root/build/${VORLIX_BUILD_DIR:-${type,,}}"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
# Lets ccache reuse objects built with the precompiled headers.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
if ! cmake --build "$dir" -j"$(nproc)" >&2; then
  # A compiler killed for want of disk or memory can fail without a word (its
  # message goes to a temporary file of the cache): show the machine, then build
  # the rest once more without the cache so a real error prints in full.
  { echo "Build failed; disk and memory at that moment:"; df -h "$dir" "${CCACHE_DIR:-$HOME/.cache/ccache}" 2>/dev/null || true
    free -m || true; echo "Building the rest again without the compiler cache:"; } >&2
  CCACHE_DISABLE=1 cmake --build "$dir" -j"$(nproc)" >&2
fi
echo "$dir"
