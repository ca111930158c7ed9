# Shared by the tests that run the real program. The first argument is its path.
set -euo pipefail
game=$1
work=$(mktemp -d)
children=()
trap 'kill "${children[@]}" 2>/dev/null || true; wait; rm -rf "$work"' EXIT

# Nothing here may reach the desktop, the loudspeakers or the save of whoever runs the tests.
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/home SDL_AUDIODRIVER=none
log=$XDG_DATA_HOME/luminars/luminars.log

fail() {
    echo "FAILED: $*" >&2
    tail -n 20 "$work/terminal" "$log" >&2 || true
    exit 1
}

# await WHAT COMMAND... runs the command until it succeeds.
await() {
    local deadline=$((SECONDS + 60))
    until "${@:2}" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "gave up waiting for $1"
        sleep 0.1
    done
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir "$work" -noreset 3>"$work/display" 2>/dev/null &
    children+=($!)
    await "the display" test -s "$work/display"
    export DISPLAY=:$(<"$work/display")
}

# Starts the game from another folder, and sets `pid` and `window`.
start_game() {
    (cd / && exec "$game" "$@") >"$work/terminal" 2>&1 &
    pid=$!
    children+=("$pid")
    await "the first frame" grep -q "The first frame is shown" "$log"
    window=$(xdotool search --onlyvisible --name '^Luminars$')
}
