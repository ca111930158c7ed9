#!/usr/bin/env bash
# Fails when a source includes something from a layer that it may not see.
#   check_layers.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"

rules="engine/base platform core services match meta data"
drawing="engine $rules"
libraries='SDL|GLES|EGL'

status=0
# check FOLDERS VISIBLE_FOLDERS [FORBIDDEN_LIBRARIES]
check() {
    local folder visible=${2// /|}
    for folder in $1; do
        [ -d "$folder" ] || continue
        if grep -rnE '^\s*#\s*include "' "$folder" | grep -vP "include \"($visible|$folder)/(?!.*\.\.)"; then
            status=1
        fi
        if [ -n "${3:-}" ] && grep -rnE "^\s*#\s*include <($3)" "$folder"; then
            status=1
        fi
    done
}

check engine/base engine/base "$libraries|sqlite"
check engine engine sqlite
check platform engine/base "$libraries"
check "core services match meta data content" "$rules" "$libraries|sqlite"
check art "$drawing content" "$libraries|sqlite"
check widgets "$drawing content art" "$libraries|sqlite"
check "gameplay menus" "$drawing content art widgets" "$libraries|sqlite"
check debug "$drawing content art widgets gameplay menus" "$libraries|sqlite"

[ $status = 0 ] || echo "The includes above reach outside their layer." >&2
exit $status
