#!/usr/bin/env bash
# Plays the real program in a real window, without a sound card.
source "$(dirname "$0")/common.sh"

picture() { cksum <"$work/Xvfb_screen0"; }
picture_is_not() { [ "$(picture)" != "$1" ]; }
has_ended() { ! kill -0 "$pid"; }

start_display
start_game --size 960x540
xdotool getwindowgeometry "$window" | grep -q 960x540 || fail "the window is not the size that was asked for"

xdotool mousemove --window "$window" 480 300
sleep 0.3
before=$(picture)
xdotool click 1
await "the click to reach the game" grep -q "The wicket is down" "$log"
await "the picture to change" picture_is_not "$before"

xdotool windowsize "$window" 800 600 mousemove --window "$window" 400 300 click 1
await "a click after resizing" grep -q "The wicket is up" "$log"

xdotool windowfocus "$window" key Escape
await "the game to end" has_ended
wait "$pid" || fail "the game ended with status $?"
[ ! -s "$work/terminal" ] || fail "the game wrote on the terminal"
