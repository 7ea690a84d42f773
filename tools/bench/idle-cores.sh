#!/usr/bin/env bash
# How many cores the game's window takes at rest, at 1080 x 1920 under a virtual display with software OpenGL: on the
# title screen, then in the lobby of a new game. Give one or more builds' bin folders to compare them in one run:
#   tools/bench/idle-cores.sh build/release/bin [other/bin ...]
set -euo pipefail

readonly kSettleSeconds=6 kMeasureSeconds=10
# The window takes nine tenths of the screen's height.
readonly kScreen=1200x2133x24

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

cores_over() {
  local pid=$1 before after
  before=$(cpu_ticks "$pid")
  sleep "$kMeasureSeconds"
  after=$(cpu_ticks "$pid")
  awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$kMeasureSeconds" 'BEGIN {printf "%.2f", ticks / hz / s}'
}

measure() {
  export SDL_AUDIODRIVER=dummy
  local bin=$1 data pid title lobby
  data=$(mktemp -d)
  echo newgame | "$bin/quillmoor-drive" --data-dir "$data" - > /dev/null
  "$bin/quillmoor" --data-dir "$data" & pid=$!
  sleep "$kSettleSeconds"
  title=$(cores_over "$pid")
  xdotool mousemove 540 1500 click 1
  sleep "$kSettleSeconds"
  lobby=$(cores_over "$pid")
  kill "$pid"
  wait "$pid" || true
  rm -rf "$data"
  echo "$bin: title $title cores, lobby $lobby cores"
}

if [[ -z ${DISPLAY:-} ]]; then exec xvfb-run -a -s "-screen 0 $kScreen" "$0" "$@"; fi
for bin in "$@"; do measure "$bin"; done
