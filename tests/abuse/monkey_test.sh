#!/usr/bin/env bash
# Plays at random, while the backend comes and goes, days pass and the game restarts.
#   monkey_test.sh DRIVER FIRST_SEED LAST_SEED INPUTS_PER_SEED
# The seed settles the save to start from, and all else; a failure is repeated by giving its seed alone.
set -euo pipefail
driver=$1
inputs=$4
scenes=(main rich-club new-club rich-club event-club)
pauses=(20m 5h 1d 3d 9d 35d)
stretch=100

journey() {
    RANDOM=$1
    echo "// options: --seed $1 --scene ${scenes[$1 % ${#scenes[@]}]}"
    printf 'allow "%s"\n' "File invalid, so creating new" "ADD REPLACEMENT KEEPER" "NOT ENOUGH GOLD" \
        ConnectionError ServiceUnavailable reach "COULDNT SIGN IN" ItemNotFound
    # Every change must be saved once the game settles, and no screen may go on showing what has changed.
    printf '%s\n' "check saves" "check screens"
    # A prepared club is made with the backend's help.
    echo "wait 3"
    for ((done = 0; done < inputs; done += stretch)); do
        echo "monkey $stretch"
        case $((RANDOM % 8)) in
        0) printf '%s\n' "backend down" "monkey 15" "backend up" ;;
        1) printf '%s\n' "backend down" restart "wait $((RANDOM % 20))" "backend up" ;;
        2) echo "skip ${pauses[RANDOM % ${#pauses[@]}]}" ;;
        3) printf '%s\n' "skip ${pauses[RANDOM % ${#pauses[@]}]}" restart ;;
        4) echo restart ;;
        esac
    done
}

status=0
for seed in $(seq "$2" "$3"); do
    if "$driver" <(journey "$seed"); then
        echo "seed $seed: $inputs inputs"
    else
        echo "seed $seed: FAILED"
        status=1
    fi
done
exit $status
