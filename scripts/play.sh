#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game
# (for example --headless --frames 120 --screenshot out.png).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec ./build/apps/game "$@"
