#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# --sanitize: the same under ASan and UBSan, built in build/sanitize.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" --tests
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
# The test binaries' PostgreSQL clusters live in a folder of this run (the
# server's user must reach it). Each cluster's guard stops it with its test
# binary; whatever is left when the run ends, however it ends, goes here.
pgroot=$(mktemp -d /tmp/vorlix-run-XXXXXX)
chmod 755 "$pgroot"
export VORLIX_PG_ROOT=$pgroot
sweep() {
  local servers=() file
  for file in "$pgroot"/*/data/postmaster.pid; do
    [[ -f $file ]] && servers+=("$(head -n 1 "$file")")
  done
  if ((${#servers[@]})); then
    kill -QUIT "${servers[@]}" 2>/dev/null || true
    for _ in {1..100}; do
      kill -0 "${servers[@]}" 2>/dev/null || break
      sleep 0.1
    done
  fi
  rm -rf "$pgroot"
}
trap sweep EXIT
ctest --output-on-failure -j"$(nproc)" "$@"
