#!/usr/bin/env bash
# Plays CP01_SE01 and CP01_SE02 in a window on autoplay, logging every presented frame
# (game --present-log), and reports the worst intervals between presents: the hitches a
# player would see. Without a display it starts a virtual one (xvfb-run, Debian's xvfb).
#
#     scripts/present-intervals.sh [build folder] [seconds per section]
#
# Each log line is: frame, seconds since the start, milliseconds the frame took to compute
# and present. While frames change the game presents at the display's rate; a still
# picture presents nothing, so a long interval at a still line is the loop at rest. A
# hitch is a presented frame whose own work took longer than a display frame (16.7 ms):
# the report lists the worst of those and the worst intervals between presents.
set -euo pipefail

BUILD=${1:-build}
SECONDS_PER_SECTION=${2:-40}
GAME="$BUILD/apps/game"
if [ ! -x "$GAME" ]; then
  echo "present-intervals: no game at $GAME; build it first" >&2
  exit 1
fi
RUNNER=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "present-intervals: no display and no xvfb-run (apt-get install xvfb xauth)" >&2
    exit 1
  fi
  RUNNER=(xvfb-run -a -s "-screen 0 1920x1080x24")
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
status=0
for SECTION in CP01_SE01 CP01_SE02; do
  LOG="$WORK/$SECTION.presents"
  # SIGINT ends the run as a player quitting would; the log is written line by line.
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "${RUNNER[@]}" timeout -s INT "$SECONDS_PER_SECTION" \
    "$GAME" --data-dir "$WORK/data-$SECTION" --scene StoryScene --chapter "$SECTION" --autoplay \
    --present-log "$LOG" >"$WORK/$SECTION.out" 2>&1 || true
  if [ ! -s "$LOG" ]; then
    echo "$SECTION: nothing was presented (see the game's output below)" >&2
    tail -20 "$WORK/$SECTION.out" >&2
    status=1
    continue
  fi
  awk -v section="$SECTION" '
    { n++; frame[n] = $1; time[n] = $2; cost[n] = $3; gap[n] = n > 1 ? $2 - time[n - 1] : 0
      if ($3 > 1000 / 60) slow++ }
    END {
      printf "%s: %d presents over %.1f s, %d took longer than 16.7 ms\n", section, n, time[n], slow
      list("worst frames (ms of work)", cost, 1)
      list("worst intervals between presents (ms)", gap, 1000)
    }
    # The ten largest values of v (scaled), worst first, with the frame and time they end at.
    function list(title, v, scale,    i, j, k, worst, used) {
      print "  " title ":"
      for (i = 1; i <= 10 && i <= n; i++) {
        worst = 0
        for (j = 1; j <= n; j++) if (!(j in used) && (worst == 0 || v[j] > v[worst])) worst = j
        used[worst] = 1
        printf "    %8.1f  frame %d at %.2f s\n", scale * v[worst], frame[worst], time[worst]
      }
    }' "$LOG"
done
exit $status
