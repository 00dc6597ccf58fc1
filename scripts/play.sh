#!/usr/bin/env bash
# Sets up, builds the game (the executable and its content, nothing else) and starts it.
# Extra arguments go to the game (for example --headless --frames 120 --screenshot out.png).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh game
exec ./build/apps/game "$@"
