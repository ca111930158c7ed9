#!/usr/bin/env bash
# Bats in a real window, with a real pointer.
source "$(dirname "$0")/common.sh"

# A click on the off side answers a panel, or swings. A swing that is too early does no harm.
click_until() { xdotool click 1 && grep -q "$1" "$log"; }
has_bowled_again() { xdotool click 1 && [ "$(sed -n "/BatHit/,\$p" "$log" | grep -c StartBallDelivery)" -gt 0 ]; }

start_display
start_game --size 640x360 --scene match
xdotool windowfocus "$window" mousemove --window "$window" 220 200
await "the bat to meet the ball" click_until "BatHit"
grep -q "shotplacedir: (-" "$log" || fail "a shot aimed to the left did not go there"
await "the next ball" has_bowled_again
[ ! -s "$work/terminal" ] || fail "the game wrote on the terminal"
