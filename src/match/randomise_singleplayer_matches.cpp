/*
 * Makes a short list of random single-player chases, stores it in the save and announces it. Setup
 * drives this and does its work once, guarded by isLoaded. MakeMatch draws each match and sizes it
 * with RandomRoleCount, which reads the squad from the save, so the file must be loaded first.
 */
#include "match/randomise_singleplayer_matches.h"

#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/reset.h"
#include "engine/base/text.h"
#include "match/zb_match_data.h"
#include "services/mp_center.h"

namespace luminars {

namespace {

constexpr int matchCount = 3;
constexpr int minPerRole = 2;
constexpr int maxPerRole = 5;
constexpr float keeperChance = 0.1f;
constexpr float bowlingChance = 0.1f;
constexpr int minRunsPerBatter = 15;
constexpr int maxRunsPerBatter = 29;

// The squad size caps the draw, but the minimum wins over both: a draw of 5 with 3 cricketers
// gives 3, and with 1 cricketer gives 2.
int RandomRoleCount()
{
    const int squadSize = Count(ZBMainData::file->mySquad.cricketersList);
    return std::max(minPerRole, std::min(Random::Range(minPerRole, maxPerRole + 1), squadSize));
}

std::shared_ptr<ZBMatchData> MakeMatch()
{
    const auto match = std::make_shared<ZBMatchData>();
    // Every match made here has this same ID, so it cannot tell them apart.
    match->id = "RandomMATCH";
    match->matchTitle = "MatchTitle";
    match->subtitle = "MatchSubitle";
    match->opponentTeamID = ZBMatchData::randomOpponent;
    match->onlineType = ZBMatchData::eOnlineType::offline;
    match->reqBatters = RandomRoleCount();
    match->reqBowlers = RandomRoleCount();
    match->reqKeepers = Random::Value() < keeperChance ? 1 : 0;
    match->isPlayerBatting = Random::Value() >= bowlingChance;
    // The target grows with the batters required: 4 batters at 25 runs each make 100. A factor of
    // 0.8 then allows about 80 balls, so the chase needs more than a run a ball.
    match->target = match->reqBatters * Random::Range(minRunsPerBatter, maxRunsPerBatter + 1);
    match->balls = ToInt(Random::Range(0.7f, 0.9f) * static_cast<float>(match->target));
    Log::Info("Random id: {}", ZBMainData::file->userData.lastRandomisedMatch);
    return match;
}

const ResetHook resetHook{[] {
    RandomiseSingleplayerMatches::randomMatches.clear();
    RandomiseSingleplayerMatches::OnMatchesLoaded.Clear();
    RandomiseSingleplayerMatches::isLoaded = false;
    RandomiseSingleplayerMatches::didStartRandomMatch = false;
}};

} // namespace

void RandomiseSingleplayerMatches::Setup()
{
    if (isLoaded)
        return;
    Log::Info("Is file missing? {} {} {}", FormatBool(!ZBMainData::file), MPCenter::PlayerID, MPCenter::PlayerName);
    // Leaving before isLoaded is set lets a later call try again once the save is there.
    if (!ZBMainData::file)
        return;

    if (randomMatches.empty()) {
        for (int made = 0; made < matchCount; ++made)
            randomMatches.insert(randomMatches.begin(), MakeMatch());
    }
    ZBMainData::file->progressData.randomisedMatches = randomMatches;
    ZBMainData::SaveFile();

    // Set before the event is raised, so a listener that calls Setup returns at once.
    isLoaded = true;
    ZBUtil::isEditingGameplay = false;
    OnMatchesLoaded.Raise(randomMatches);
}

std::shared_ptr<ZBMatchData> RandomiseSingleplayerMatches::GetNextMatch()
{
    return randomMatches.empty() ? nullptr : randomMatches.front();
}

void RandomiseSingleplayerMatches::Debug_DeleteAllMatches()
{
    randomMatches.clear();
    if (ZBMainData::file)
        ZBMainData::file->progressData.randomisedMatches.clear();
    // isLoaded is not cleared here, so this makes new matches only if Setup has not finished
    // before.
    Setup();
}

} // namespace luminars
