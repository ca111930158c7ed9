#include "match/zb_pvp_result.h"

#include "core/zb_main_data.h"
#include "core/zb_team.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/random.h"
#include "match/zb_match.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"

// The head-to-head opponent is simulated here, one ball at a time.

namespace luminars {

namespace {

using OnOpponentBall = std::function<void(const ZBPvPResult&)>;

// Seconds that the opponent seems to take over a ball. Less is added to a real round trip to the backend.
constexpr float shortestPause = 0.7f;
constexpr float longestPause = 4.4f;
constexpr float longestPauseAfterRequest = 2.4f;

constexpr float evenDifficulty = 0.75f;
constexpr float difficultyPerStep = 0.25f;
constexpr float newPlayerDifficulty = 0.25f;
// Below this many trophies, the opponent's count barely matters.
constexpr int rankedTrophies = 51;

// The gap in ratings that makes one step of difficulty.
float RatingStep(int myOvr)
{
    if (myOvr < 73)
        return 0.7f;
    if (myOvr < 78)
        return 3;
    if (myOvr < 83)
        return 2;
    if (myOvr < 90)
        return 1.5f;
    if (myOvr < 100)
        return 1;
    return myOvr < 200 ? 0.6f : 3;
}

// From 0 to 1.
float OpponentStrength(const ZBMatch& match)
{
    const ZBMatchParticipant& me = *match.GetPlayerParticipant();
    const ZBMatchParticipant& them = *match.GetOpponentParticipant();
    float difficulty = newPlayerDifficulty;
    float trophyFactor = 0;
    if (ZBMainData::GetNewness() >= 1) {
        difficulty = MPCenter::CalculateDifficulty(me.team->GetOvr(), them.team->GetOvr());
        const float spread = me.trophies < rankedTrophies ? 10000 : 100;
        trophyFactor = Clamp01((static_cast<float>(them.trophies) - static_cast<float>(me.trophies)) / spread + 0.5f);
    }
    const float strength = 0.5f * difficulty + 0.5f * trophyFactor;
    Log::Info("Get multiplayer opponent result: {} : {} : {}", difficulty, trophyFactor, strength);
    return strength;
}

ZBPvPResult DrawBall(float strength)
{
    using enum ZBBallData::BallResult;
    const float roll = Random::Value();
    if (roll < Lerp(0.06f, 0.01f, strength))
        return {{Wicket}, {0}};
    if (roll < Lerp(0.1f, 0.75f, strength))
        return {{Runs}, {6}};
    if (roll < Lerp(0.4f, 0.9f, strength))
        return {{Runs}, {4}};
    return {{Runs}, {Random::Range(1, 3)}};
}

void AnswerAfterPause(float longest, float strength, OnOpponentBall onResult)
{
    Scope::Process().After(Random::Range(shortestPause, longest),
                           [strength, onResult = std::move(onResult)] { Invoke(onResult, DrawBall(strength)); });
}

} // namespace

void MPCenter::SendPvpShotResult(const ZBMatch& match, OnOpponentBall onResult)
{
    if (match.onlineType == ZBMatchData::eOnlineType::online)
        return;
    if (match.innings.back().ballsPlayed.size() >= match.innings.front().ballsPlayed.size())
        return Invoke(onResult, ZBPvPResult{});

    // The match may be gone by the time the answer comes.
    const float strength = OpponentStrength(match);
    if (ZBServerSettings::GetBool(ZBServerSettings::PVP_MATCH_MOCK))
        return AnswerAfterPause(longestPause, strength, std::move(onResult));

    ZBBackend::CheckPVPOpponentScore(
        [strength, onResult](const DateTime&) { AnswerAfterPause(longestPauseAfterRequest, strength, onResult); },
        [onResult](const platform::BackendError&) { Invoke(onResult, ZBPvPResult{.disconnected = true}); });
}

float MPCenter::CalculateDifficulty(int myOvr, int opponentOverall)
{
    const float steps = static_cast<float>(myOvr - opponentOverall) / RatingStep(myOvr);
    return Clamp01(evenDifficulty - difficultyPerStep * steps);
}

} // namespace luminars
