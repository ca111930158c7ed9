#!/usr/bin/env bash
# Whatever stops the game from starting is told in one line, with a failing status.
source "$(dirname "$0")/common.sh"

# refuses TEXT OPTION...
refuses() {
    local output status=0
    output=$(timeout 60 "$game" "${@:2}" 2>&1) || status=$?
    ((status == 1 || status == 2)) || fail "status $status for ${*:2}: $output"
    [[ $output == *"$1"* && $output != *$'\n'* ]] || fail "expected one line with \"$1\", got: $output"
}

[[ $("$game" --help) == *--data-dir* ]] || fail "--help does not list the options"
[[ $("$game" --version) =~ ^Luminars\ [0-9.]+$ ]] || fail "--version gives no version"

refuses --wrong --wrong
refuses --data-dir --data-dir
for size in wide 1280 1280x 0x0 -5x900 1280x720x2 99999999999x720; do
    refuses "is not a size" --size="$size"
done
refuses 'no scene "nowhere"' --scene nowhere
[ ! -e "$XDG_DATA_HOME" ] || fail "a wrong option left files behind"

touch "$work/file"
refuses "cannot be written" --data-dir "$work/file/data"
refuses "database" --data-dir "$work/other" --backend-db "$work/file/backend.db"
refuses "no display" --data-dir "$work/other"

start_display
MESA_GLES_VERSION_OVERRIDE=2.0 refuses "OpenGL ES 3" --data-dir "$work/other"

start_game
refuses "Another copy"
# Being told to end is no failure.
kill "$pid"
wait "$pid" || fail "the first copy ended with status $?"
