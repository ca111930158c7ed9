#!/usr/bin/env bash
# A journey is only worth something if the driver can fail.
#   check_failures.sh DRIVER
set -u
driver=$1
status=0

# check EXIT_CODE WORDS_IN_OUTPUT LINE...
check() {
    local expected=$1 words=$2 output code
    shift 2
    output=$(printf '%s\n' "$@" | "$driver" --scene broken ${options:-} - 2>&1)
    code=$?
    if [ $code != "$expected" ] || [[ $output != *"$words"* ]]; then
        printf 'Wanted exit code %s and "%s" from: %s\nGot %s:\n%s\n\n' "$expected" "$words" "$*" $code "$output"
        status=1
    fi
}

check 1 'is cut short' 'audit'
check 1 'reads "1 runs": a count of 1 takes the singular' 'audit'
check 1 '#packTooSmall <picture Packs/pack-basic-silvergold> in #Canvas shows Packs/pack-basic-silvergold with words too small to read' 'audit'
# A picture whose words only repeat the name printed beside it may be smaller.
if printf 'audit\n' | "$driver" --scene broken - 2>&1 | grep -q 'packWithItsName.*too small'; then
    printf 'Wanted the audit to let a picture whose name stands beside it carry small words\n\n'
    status=1
fi
# A code is read whole, whoever wrote it; a name on a small card may shorten.
check 1 '#txtCode "abcdefghijklmnopqrstuvwxy" in #Canvas is cut short' 'audit'
if printf 'audit\n' | "$driver" --scene broken - 2>&1 | grep -q 'txtCardName.*cut short'; then
    printf 'Wanted the audit to let a name that may shorten end in an ellipsis\n\n'
    status=1
fi
check 1 'FAILED at -:2: expect "Missing"' 'wait 1' 'expect "Missing"'
check 1 '"Complain"' 'expect #nothing'
check 1 'is on the screen' 'absent "Broken"'
check 1 'is not "text" or #name' 'absent Broken'
check 1 'never appeared' 'until "Missing"'
check 1 'is disabled' 'tap "Disabled"'
check 1 'is covered' 'tap "Trap"' 'tap "Complain"'
check 1 'an error was logged: A complaint' 'tap "Complain"'
check 0 '' 'allow "complaint"' 'tap "Complain"'
check 1 'FAILED at -:2: tap "Crash"' 'restart' 'tap "Crash"'
check 1 'nothing to tap' 'tap "Trap"' 'monkey 5'
check 1 'there is no command' 'tpa "Trap"'
check 2 'cannot read' 'include nowhere.steps'
check 1 'either up or down' 'backend sideways'
check 1 'no readable save file' 'saved userData'

# A change that waits for a later save, and a screen that does not follow the state beneath it.
options="--scene new-club"
check 1 'the change is not saved: zbu.progressData.trophiesProgress.points is 50 in memory and 0 in the file' \
    'check saves' 'until #Menu_MainHubScreen' 'tamper 50' 'skip 1s'
check 1 'Menu_MainHubScreen is stale: #Menu_MainHubScreen/[2]/#btnSeasons/[0]/#seasonsOpen/[0]/#txtLeague still reads "Starter 1 · 0/100", as when the screen was opened, where opened now it reads "Starter 1 · 50/100"' \
    'check screens' 'until #Menu_MainHubScreen' 'wait 3' 'tamper 50 saved' 'skip 1s'
check 0 '' 'check saves' 'check screens' 'until #Menu_MainHubScreen' 'wait 3' 'tamper 50 saved' 'tap #btnSettings' 'key escape'
# Nor is a details panel that the player has turned to another cricketer, once the one it opened on has left the eleven:
# opened again, the screen has no panel, and the labels of its tabs are the same for everyone.
check 0 '' 'check screens' 'until #Menu_MainHubScreen' 'wait 3' 'tap #btnMySquad' 'wait 2' 'tap #cornerSquad/#btnLevel' \
    'wait 1' 'tap "Upgrade players"' 'wait 2' 'tap #cricketerDetails/"Swap"' 'wait 1' 'tap #benchPlayerList/"ZANDSTRA"' \
    'wait 2' 'tap #squadPlayerList/#card[2]' 'wait 2' 'expect #cricketerDetails/"Veridge"' 'skip 1m'
unset options

# A hidden ball fails the watch on the ball, from the first frame after the release.
output=$(printf '%s\n' 'allow "File invalid"' 'match chase' 'watch-ball hide' 'bat perfect 1' | "$driver" --scene empty - 2>&1)
code=$?
if [ $code != 1 ] || [[ $output != *'watch-ball: the ball is hidden'* ]]; then
    printf 'Wanted exit code 1 and a hidden ball from watch-ball hide\nGot %s:\n%s\n\n' $code "$output"
    status=1
fi

# So does a figure that stands between the camera and the ball.
output=$(printf '%s\n' 'allow "File invalid"' 'match chase' 'watch-ball screen' 'bat perfect 1' | "$driver" --scene empty - 2>&1)
code=$?
if [ $code != 1 ] || [[ $output != *'hidden by the non-striker for 3 frames'* ]]; then
    printf 'Wanted exit code 1 and a ball hidden by the non-striker from watch-ball screen\nGot %s:\n%s\n\n' $code "$output"
    status=1
fi

prepared=$(mktemp -d)
trap 'rm -r "$prepared"' EXIT
echo '{"zbu": {"club": {"name": "Leeds Owls", "scores": [4, 6]}}}' >"$prepared/tog_3.zbu"
options="--start-from $prepared"
check 0 'club.scores = [4,6]' 'saved club.scores' 'saved club.scores.length 2' 'saved club.name "Leeds Owls"'
check 1 'club.scores.1 is 6' 'backend down' 'restart' 'saved club.scores.1 4'
check 1 'no readable save file has club.city' 'saved club.city null'
exit $status
