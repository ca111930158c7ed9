#!/usr/bin/env bash
# The long form of the abuse tests, under the sanitizers. It takes hours.
#   scripts/abuse.sh [monkey] [kill] [fuzz]      without a name, all three
# SEED picks other chances, and JOBS how many jobs run at once (as many as there are processors, unless set).
# Each job has a log in build-sanitize/abuse/, and those that failed are named at the end.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
source "$root/scripts/setup.sh"
use_sanitizers
folder=$root/build-sanitize
tests=$root/tests/abuse
seed=${SEED:-1}
most_jobs=${JOBS:-$(nproc)}
[[ $most_jobs =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a number of jobs, not \"$most_jobs\"." >&2; exit 2; }
(($# > 0)) || set -- kill fuzz monkey

for kind in "$@"; do
    [[ $kind =~ ^(monkey|kill|fuzz)$ ]] || { echo "There is no test \"$kind\": choose monkey, kill or fuzz." >&2; exit 2; }
done
install_missing_packages
build "$folder" all -DLUMINARS_SANITIZE=ON
rm -rf "$folder/abuse"
mkdir "$folder/abuse"

# job NAME COMMAND... starts the command once fewer than JOBS jobs are running.
job() {
    while (($(jobs -pr | wc -l) >= most_jobs)); do wait -n; done
    { "${@:2}" >"$folder/abuse/$1.log" 2>&1 && echo "$1 passed" || echo "$1 FAILED" | tee -a "$folder/abuse/failed"; } &
}

for kind in "$@"; do
    case $kind in
    kill) job kill "$tests/kill_test.sh" "$folder/luminars" "$folder/luminars-drive" "$seed" 200 ;;
    fuzz)
        for reader in save roster settings drops events text; do
            job "fuzz-$reader" "$folder/luminars-fuzz" "$reader" "$seed" 10m
        done
        ;;
    monkey)
        # 200 seeds of 5,000 inputs.
        for ((first = seed * 200; first < (seed + 1) * 200; first += 5)); do
            job "monkey-$first" "$tests/monkey_test.sh" "$folder/luminars-drive" $first $((first + 4)) 5000
        done
        ;;
    esac
done
wait
! cat "$folder/abuse/failed" 2>/dev/null
