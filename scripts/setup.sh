# What ./play, ./test and abuse.sh share. Expects $root to be the checkout.

install_missing_packages() {
    local packages missing=() package sudo=()
    mapfile -t packages < <(grep -vE '^\s*(#|$)' "$root/packages.txt")
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || printf 'Install your equivalents of these Debian packages:\n  %s\n' "${packages[*]}" >&2
        return 0
    fi
    for package in "${packages[@]}"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE_OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@"
    cmake --build "$folder" --target "$target" --parallel "$(nproc)"
}

use_sanitizers() {
    export UBSAN_OPTIONS=print_stacktrace=1
    export LSAN_OPTIONS=suppressions=$root/tests/leaks.supp:print_suppressions=0
    # The leak check's walk of dynamic thread-local storage can trip over what the graphics driver's threads leave
    # behind at exit ("Tracer caught signal 11"). Nothing of ours lives there, so it is not tracked.
    export ASAN_OPTIONS=intercept_tls_get_addr=0
}
