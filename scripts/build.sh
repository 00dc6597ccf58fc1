#!/usr/bin/env bash
# Configures (once) and builds into build/ (Ninja, all cores).
#   scripts/build.sh [TARGET ...]      default: everything (game, tools, tests, benchmarks)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
    -DGAME_DEBUG_INFO=${DEBUG_INFO:-full}
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$BUILD_DIR" --parallel "$(nproc)" "${targets[@]}"
