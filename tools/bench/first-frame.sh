#!/usr/bin/env bash
# How long the game takes from launch to its first frame on the display, under a virtual display with software OpenGL.
# The game tells when it hands that frame over (--report-first-frame), so the time that the display's connection and
# the window take is counted apart from nothing: it is all before the first frame, as a player waits for it. Each build
# is launched several times from a fresh data folder, and as often again on the folder of its last launch. Give one or
# more builds' bin folders to compare them in one run:
#   tools/bench/first-frame.sh build/release/bin [other/bin ...]
set -euo pipefail

readonly kLaunches=${LAUNCHES:-7} kWaitSeconds=20

now_ns() { date +%s%N; }

# Prints the milliseconds from launch to the first frame.
launch() {
  local bin=$1 data=$2 out start shown pid
  out=$(mktemp)
  start=$(now_ns)
  SDL_AUDIODRIVER=dummy "$bin/quillmoor" --data-dir "$data" --report-first-frame > "$out" 2> /dev/null & pid=$!
  for ((tick = 0; tick < kWaitSeconds * 100; ++tick)); do
    grep -q '^first frame' "$out" && break
    sleep 0.01
  done
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  shown=$(awk '/^first frame/ {print $3}' "$out")
  rm -f "$out"
  [[ -n $shown ]] || { echo "no frame from $bin" >&2; exit 1; }
  echo $(((shown - start) / 1000000))
}

median() { sort -n | awk '{all[NR] = $1} END {print all[int((NR + 1) / 2)]}'; }

measure() {
  local bin=$1 data fresh=() again=()
  for ((run = 0; run < kLaunches; ++run)); do
    data=$(mktemp -d)
    fresh+=("$(launch "$bin" "$data")")
    again+=("$(launch "$bin" "$data")")
    rm -rf "$data"
  done
  echo "$bin: fresh folder ${fresh[*]} ms (median $(printf '%s\n' "${fresh[@]}" | median));" \
    "again ${again[*]} ms (median $(printf '%s\n' "${again[@]}" | median))"
}

if [[ -z ${DISPLAY:-} ]]; then exec xvfb-run -a -s "-screen 0 1200x2133x24" "$0" "$@"; fi
for bin in "$@"; do measure "$bin"; done
