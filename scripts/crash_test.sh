#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it loads and saves its records, N
# times, and checks after every kill that each save file is whole: missing, or a JSON
# object that the next start loads without setting anything aside.
#   scripts/crash_test.sh [RUNS] [GAME]      default: 200 runs of build/apps/game
# Each run starts the story scene headless for one frame: it loads the records and quits,
# which saves all six (flushing each file and the folder). The kills fall mostly in the
# last third of a run, where the saving is. The data folder is on the disk the repo is on
# (not a memory file system), so the flushes are real. Exit status 1 when a file was found
# broken; the data folder of that run is kept for a look.
set -euo pipefail
cd "$(dirname "$0")/.."

RUNS=${1:-200}
GAME=${2:-build/apps/game}
FILES=(chapterRecord.dat playerAcRecord.dat characterGiftingRecord.dat characterRelationshipRecord.dat
       dialogueDatabaseRecord.dat breedingOperationRecord.dat)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d -p "$PWD" crash-test-XXXXXX)
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
data="$work/data"
mkdir -p "$data"

RUN=("$GAME" --data-dir "$data" --no-render --scene StoryScene --chapter CP01_SE01 --autoplay --frames 1)

# How long a whole run takes here, so the kills fall anywhere inside one.
start=$(date +%s%N)
"${RUN[@]}" > "$work/first.log" 2>&1
span_ms=$(( ($(date +%s%N) - start) / 1000000 ))

broken=0
killed=0
for ((i = 1; i <= RUNS; ++i)); do
  delay_ms=$(( span_ms * 2 / 3 + RANDOM % (span_ms / 3 + 20) ))
  set +e
  # In a subshell of its own, so the shell's "Killed" note goes nowhere.
  ( timeout -s KILL "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))" "${RUN[@]}" > "$work/run.log" 2>&1; exit $? ) 2>/dev/null
  status=$?
  set -e
  [ "$status" -eq 137 ] && killed=$((killed + 1))
  # One interpreter for the six files: it names each that exists and is not a JSON object.
  bad=$(python3 - "$data" "${FILES[@]}" <<'PY'
import json, os, sys
folder = sys.argv[1]
for name in sys.argv[2:]:
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        continue
    try:
        with open(path, encoding="utf-8") as file:
            whole = isinstance(json.load(file), dict)
    except (ValueError, OSError):
        whole = False
    if not whole:
        print(name)
PY
)
  for file in $bad; do
    echo "crash_test: run $i (killed after ${delay_ms} ms): $file is not a whole save" >&2
    broken=$((broken + 1))
  done
  if ls "$data" | grep -q '\.corrupt-'; then
    echo "crash_test: run $i: a file was set aside: $(ls "$data" | grep '\.corrupt-')" >&2
    broken=$((broken + 1))
  fi
  if (( i % 50 == 0 )); then echo "crash_test: $i runs, $killed killed, every file whole so far"; fi
  if [ "$broken" -gt 0 ]; then
    keep="crash-test-data-$(date +%s)"
    cp -r "$data" "$keep"
    echo "crash_test: the data folder is kept in $keep" >&2
    exit 1
  fi
done

# The next start loads every file as it is.
"${RUN[@]}" > "$work/last.log" 2>&1
if grep -q "cannot be loaded" "$work/last.log"; then
  echo "crash_test: the start after the kills could not load a file:" >&2
  grep "cannot be loaded" "$work/last.log" >&2
  exit 1
fi
echo "crash_test: $RUNS runs ($killed killed before they ended, runs of about ${span_ms} ms): every save file was whole"
