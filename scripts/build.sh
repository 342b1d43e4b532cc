#!/usr/bin/env bash
# Configures and builds into build/<type> (Release by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
type=${VORLIX_BUILD_TYPE:-Release}
dir="$root/build/${type,,}"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
# Lets ccache reuse objects built with the precompiled headers.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)" >&2
echo "$dir"
