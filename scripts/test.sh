#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# --sanitize: the same under ASan and UBSan, built in build/sanitize.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
options=(-DVORLIX_TESTS=ON)
if [[ ${1:-} == --sanitize ]]; then
  shift
  # Optimised with debug lines: the reports name the source line.
  export VORLIX_BUILD_TYPE=RelWithDebInfo VORLIX_BUILD_DIR=sanitize
  options+=(-DVORLIX_SANITIZE=ON)
fi
dir=$(bash "$root/scripts/build.sh" "${options[@]}" | tail -n 1)
cd "$dir"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j"$(nproc)" "$@"
