#!/usr/bin/env bash
# What the game's window costs at rest, at 1080 x 1920 under a virtual display with software OpenGL: on the title screen,
# then in the lobby of a new game, the frames shown in ten seconds and the CPU time that each took, all threads
# together, and the cores that this keeps busy; and the most memory that the game took. A frame is counted where the
# game waits for the next one after handing anything to the display, however many requests that took, since a frame
# may be shown a part at a time; a frame that changed nothing, and is not shown again, is not counted. Give one or more
# builds' bin folders to compare them in one run:
#   tools/bench/frame-cost.sh build/release/bin [other/bin ...]
set -euo pipefail

# A busy machine may need longer for the game to reach the title: SETTLE_SECONDS=12 tools/bench/frame-cost.sh ...
readonly kSettleSeconds=${SETTLE_SECONDS:-6} kMeasureSeconds=10
# The window takes nine tenths of the screen's height.
readonly kScreen=1200x2133x24

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

frame_cost() {
  local pid=$1 before after frames trace
  trace=$(mktemp)
  before=$(cpu_ticks "$pid")
  frames=$(
    timeout -s INT "$kMeasureSeconds" strace -p "$pid" -e trace=writev,clock_nanosleep -o "$trace" > /dev/null 2>&1
    awk '/^writev/ {isShown = 1} /^clock_nanosleep/ && isShown {++frames; isShown = 0} END {print frames + 0}' "$trace"
  )
  after=$(cpu_ticks "$pid")
  rm -f "$trace"
  awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v frames="$frames" -v seconds="$kMeasureSeconds" \
    'BEGIN {printf "%d frames of %.1f ms, %.2f cores", frames, 1000 * ticks / hz / frames, ticks / hz / seconds}'
}

measure() {
  local bin=$1 data pid title lobby peak
  data=$(mktemp -d)
  echo newgame | "$bin/quillmoor-drive" --data-dir "$data" - > /dev/null
  SDL_AUDIODRIVER=dummy "$bin/quillmoor" --data-dir "$data" & pid=$!
  sleep "$kSettleSeconds"
  title=$(frame_cost "$pid")
  xdotool mousemove 540 1500 click 1
  sleep "$kSettleSeconds"
  lobby=$(frame_cost "$pid")
  peak=$(awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" || true
  rm -rf "$data"
  echo "$bin: title $title; lobby $lobby; at most $peak MB"
}

if [[ -z ${DISPLAY:-} ]]; then exec xvfb-run -a -s "-screen 0 $kScreen" "$0" "$@"; fi
for bin in "$@"; do measure "$bin"; done
