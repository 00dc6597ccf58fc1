#!/usr/bin/env bash
# Sets up, builds and runs every test. Exits non-zero on any failure.
# The build folder (build-test) is kept between runs and built incrementally; a fresh
# clone has none, so it builds from scratch. Remove it to force a clean build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export BUILD_DIR=${BUILD_DIR:-build-test}
# Line tables are enough for a failing test's backtrace and compile in about half the time.
export DEBUG_INFO=${DEBUG_INFO:-lines}
bash scripts/build.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" --timeout 300
