#!/usr/bin/env bash
# Installs the game from the build folder given, and starts it as a player would: first with things missing, then in a
# real window, where a click must get past the title screen. Run it under xvfb-run.
set -euo pipefail

folder=$(mktemp -d)
game=$folder/installed/bin/quillmoor
pid=
trap '[[ -z $pid ]] || kill "$pid" 2> /dev/null || true; rm -rf "$folder"' EXIT
export XDG_DATA_HOME=$folder/data SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY SDL_VIDEODRIVER QUILLMOOR_SERVER
# The graphics driver and D-Bus keep memory past their unloading. The headless tests look for leaks of ours.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "FAILED: $1" >&2
  cat "$folder/errors" >&2
  exit 1
}

wait_or_fail() {
  ((SECONDS < 120)) && [[ ! -s $folder/errors ]] && kill -0 "$pid" 2> /dev/null || fail "$1"
  sleep 0.5
}

expect_refusal() {
  local sentence=$1
  shift
  if timeout 60 "$@" 2> "$folder/errors"; then fail "it ran, though it should say: $sentence"; fi
  grep -q "$sentence" "$folder/errors" || fail "it should say: $sentence"
}

# A refusal shows its sentence in a box of its own too, which must be closed for the game to end. The game's window may
# open meanwhile, but it is gone by the time that the sentence is written.
expect_refusal_in_a_box() {
  local sentence=$1 box
  shift
  "$@" 2> "$folder/errors" &
  pid=$!
  until grep -q "$sentence" "$folder/errors" &&
    box=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Quillmoor".*/\1/p') && [[ -n $box ]]; do
    ((SECONDS < 120)) && kill -0 "$pid" 2> /dev/null || fail "no box said: $sentence"
    sleep 0.5
  done
  xdotool key --window "$box" Return
  if wait "$pid"; then fail "it ran, though it should say: $sentence"; fi
  pid=
}

cmake --install "$1" --prefix "$folder/installed" > /dev/null
"$game" --version | grep -q '^Quillmoor [0-9]'

expect_refusal "no display" env -u DISPLAY "$game"
mv "$folder/installed/share" "$folder/away"
expect_refusal_in_a_box "files are missing" "$game"
mv "$folder/away" "$folder/installed/share"
touch "$folder/not-a-folder"
expect_refusal_in_a_box "cannot be used" "$game" --data-dir "$folder/not-a-folder"

# The driver's window is made while its game launches, as the game's is; a screenshot taken at once speaks to the
# display too, so it must wait until the window is made. A clash shows only now and then, hence a few tries.
for ((try = 0; try < 4; ++try)); do
  printf 'shot %s\n' "$folder/shot.png" | timeout 60 "$1/bin/quillmoor-drive" --window - > /dev/null 2> "$folder/errors" ||
    fail "the driver could not take a screenshot in its window at once"
done

"$game" 2> "$folder/errors" &
pid=$!
until window=$(xdotool search --onlyvisible --name '^Quillmoor$'); do
  wait_or_fail "no window opened"
done

# In a wide window the click lands only if the letterbox is allowed for.
xdotool windowmove "$window" 0 0 windowsize "$window" 1000 640
until grep -rqs tap_to_play "$XDG_DATA_HOME/quillmoor"; do
  xdotool mousemove 500 540 click 1
  wait_or_fail "clicking did not start the game"
done

kill -TERM "$pid"
wait "$pid" || fail "the game did not end cleanly"
pid=
[[ ! -s $folder/errors ]] || fail "the game reported errors"
