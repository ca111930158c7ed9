#!/usr/bin/env bash
# Kills the real program, over and over, while it trades cash and gold in the store.
#   kill_test.sh GAME DRIVER SEED KILLS
# The save must load every time, and hold every purchase but perhaps the last, each one whole.
source "$(dirname "$0")/../window/common.sh"
driver=$2
RANDOM=$3
kills=$4
no_limit=1000 after_purchase=-1
data=$(dirname "$log")
save=$data/tog_3.zbu

saved_balances() { sed -E 's/.*"currencies":\{[^}]*"CR":(-?[0-9]+),"GD":(-?[0-9]+).*/\1 \2/' "$save"; }

# The balances at the start of this run, and after each purchase that the log tells of.
logged_balances() {
    awk -v start="$1" 'BEGIN { split(start, first); held["CR"] = first[1]; held["GD"] = first[2]; print start }
        / I Add (CR|GD) amount / { held[$5] += $7; if ($7 > 0) print held["CR"], held["GD"] }' "$log"
}

# Reads what the log has gained, without starting a process, and notes a purchase in `has_bought`.
follow_log() {
    local line
    while IFS= read -r -u "$news" line; do
        [[ $line != *PurchaseCurrencyComplete* ]] || has_bought=1
    done
    [[ $line != *PurchaseCurrencyComplete* ]] || has_bought=1
}

# watch TENTHS lets that time pass, unless the game is caught writing its save for the `writes`-th time, or, with
# `writes` at $after_purchase, writing its first save since `has_bought` was cleared and the log told of a purchase.
watch() {
    local end=$((${EPOCHREALTIME/[.,]/} + $1 * 100000))
    while ((${EPOCHREALTIME/[.,]/} < end)); do
        follow_log
        if [ -e "$save.tmp" ]; then
            if ((writes == after_purchase)); then
                ((!has_bought)) || return 1
            else
                ((--writes > 0)) || return 1
            fi
            while [ -e "$save.tmp" ]; do :; done
        fi
        # A pause that needs no process, as a write is over in a moment.
        read -r -t 0.001 -u "$never" || true
    done
}

# The gold counter opens the store, where the second point is on an offer, and then on its Buy button.
shop() {
    local point
    for point in "287 9" "204 110" "204 110"; do
        # The game may take the click late, so the watch begins at once.
        xdotool mousemove --window "$window" $point click 1 &
        watch $((2 + RANDOM % 4)) || return
    done
}

shop_and_has_bought() { shop && grep -q "PurchaseCurrencyComplete" "$log"; }

"$driver" --scene rich-club --data-dir "$data" --now "$(date -u +%FT%RZ)" <<<$'until #Menu_MainHubScreen\nwait 2'
start_display
exec {never}<> <(:)
purchases=0 while_saving=0 lost=0

for ((run = 1; run <= kills; ++run)); do
    before=$(saved_balances)
    rm -f "$log" "$save.tmp"
    start_game --size 320x180
    exec {news}<"$log"
    await "the save to load" grep -q "File loaded" "$log"
    ! grep -E "File invalid|Exception when|save before the last" "$log" || fail "run $run did not load the save"

    # Every other run ends during the start-up, and the rest after a purchase, on the way to the next ones.
    if ((run % 2 == 1)); then
        writes=$no_limit
        await "the hub" grep -q "OnRewardedAdLoadedEvent" "$log"
        await "a purchase" shop_and_has_bought
    fi
    # Two runs in three end at a write, if one comes in time. The store saves as it opens, so a purchase's own save is
    # seldom among the first few: every other one of those runs waits for it.
    writes=$((RANDOM % 3 == 0 ? no_limit : 1 + RANDOM % 3))
    if ((run % 2 == 1)); then
        ((writes == no_limit || RANDOM % 2 == 0)) || writes=$after_purchase
        follow_log
        has_bought=0
        for ((rounds = 2 + RANDOM % 4; rounds > 0; --rounds)); do
            shop || break
        done
    else
        watch $((RANDOM % 20)) || true
    fi
    kill -KILL "$pid" || fail "the game had ended by itself in run $run"
    wait "$pid" 2>/dev/null || true
    unset 'children[-1]'
    exec {news}<&-
    [ ! -s "$work/terminal" ] || fail "the game wrote on the terminal in run $run"

    mapfile -t states < <(logged_balances "$before")
    after=$(saved_balances)
    if [ "$after" != "${states[-1]}" ]; then
        ((${#states[@]} > 1)) && [ "$after" = "${states[-2]}" ] ||
            fail "after run $run the save holds $after, and the balances were:$(printf ' (%s)' "${states[@]}")"
        ((++lost))
    fi
    purchases=$((purchases + ${#states[@]} - 1))
    [ ! -e "$save.tmp" ] || ((++while_saving))
    echo "$run kills, $while_saving in the middle of a write; $purchases purchases, $lost of them lost as the last change"
done

"$driver" --data-dir "$data" --now "$(date -u +%FT%RZ)" <<<'wait 2' || fail "the last save does not load"
