#!/usr/bin/env bash
# Measures what the game costs at rest: it opens a section in a window (a virtual one,
# xvfb-run, without a display), taps through the first TAPS lines (xdotool) so a line
# with characters on stage is showing, waits for it to settle, then reads the process's
# CPU time over SECONDS from /proc and counts the frames it presented meanwhile.
#
#     scripts/idle-cpu.sh [build folder] [section] [taps] [seconds]
set -euo pipefail

BUILD=${1:-build}
SECTION=${2:-CP01_SE02}
TAPS=${3:-5}
SECONDS_MEASURED=${4:-10}
GAME="$(cd "$BUILD" && pwd)/apps/game"
[ -x "$GAME" ] || { echo "idle-cpu: no game at $GAME; build it first" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "idle-cpu: needs xdotool (scripts/setup.sh installs it)" >&2; exit 1; }

WORK=$(mktemp -d)
cleanup() { [ -n "${RUNNER_PID:-}" ] && kill "$RUNNER_PID" 2>/dev/null || true; rm -rf "$WORK"; }
trap cleanup EXIT

# The measurement runs inside the (virtual) display so xdotool can reach the window.
cat >"$WORK/inside.sh" <<INSIDE
set -euo pipefail
SDL_AUDIODRIVER=dummy "$GAME" --data-dir "$WORK/data" --scene StoryScene --chapter "$SECTION" \
  --present-log "$WORK/presents" >"$WORK/game.out" 2>&1 &
GAME_PID=\$!
sleep 6
WINDOW=\$(xdotool search --sync --pid "\$GAME_PID" | head -1)
for i in \$(seq 1 "$TAPS"); do
  xdotool mousemove --window "\$WINDOW" 640 600 click 1
  sleep 2.5
done
sleep 3
T1=\$(awk '{print \$14 + \$15}' /proc/\$GAME_PID/stat); P1=\$(wc -l <"$WORK/presents")
sleep "$SECONDS_MEASURED"
T2=\$(awk '{print \$14 + \$15}' /proc/\$GAME_PID/stat); P2=\$(wc -l <"$WORK/presents")
TICKS=\$(getconf CLK_TCK)
awk -v t=\$((T2 - T1)) -v hz="\$TICKS" -v s="$SECONDS_MEASURED" -v p=\$((P2 - P1)) \
  'BEGIN { printf "%s after %d taps: %.1f %% of a core, %d frames presented in %d s\n", "$SECTION", $TAPS, 100 * t / hz / s, p, s }'
xdotool windowactivate --sync "\$WINDOW" key Escape >/dev/null 2>&1 || true
kill -INT "\$GAME_PID"; wait "\$GAME_PID" || true
INSIDE
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1920x1080x24" bash "$WORK/inside.sh"
else
  bash "$WORK/inside.sh"
fi
