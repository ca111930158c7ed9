#!/usr/bin/env bash
# Plays the real program in a real window, without a sound card.
source "$(dirname "$0")/common.sh"

picture() { cksum <"$work/Xvfb_screen0"; }
picture_is_not() { [ "$(picture)" != "$1" ]; }
has_ended() { ! kill -0 "$pid"; }

# click_until X Y TEXT clicks until the log has the text, since the screen may still be arriving.
click_until() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.3
    grep -q "$3" "$log"
}

start_display
start_game --size 960x540
xdotool getwindowgeometry "$window" | grep -q 960x540 || fail "the window is not the size that was asked for"
await "the first run to begin" grep -q "FinishTutorialStep" "$log"

# The first team of the questionnaire, and then, in a window of another shape, its Continue button.
sleep 1
before=$(picture)
xdotool mousemove --window "$window" 110 190 click 1
await "the picture to change" picture_is_not "$before"
xdotool windowsize "$window" 800 600
await "a click after resizing to start the first match" click_until 663 545 "Match has overridePlayerTeam"

# The same request to quit that closing the window makes.
kill -TERM "$pid"
await "the game to end" has_ended
wait "$pid" || fail "the game ended with status $?"
[ ! -s "$work/terminal" ] || fail "the game wrote on the terminal"
