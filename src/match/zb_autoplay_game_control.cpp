#include "match/zb_autoplay_game_control.h"

#include "core/zb_main_data.h"
#include "core/zb_team.h"
#include "engine/base/maths.h"
#include "engine/base/random.h"
#include "match/zb_match.h"
#include "match/zb_match_tracker.h"

namespace luminars {

namespace {

// How much of the target a losing side is taken to have scored.
constexpr float losingShare = 0.85f;

int RandomShare(float min, float max, float whole)
{
    return FloorToInt(Random::Range(min, max) * whole);
}

// The runs go first to the other batter of the opening pair, then to whoever the share was not given to.
ZBBatter& PartnerOf(std::vector<ZBBatter>& batters, const ZBBatter& batter)
{
    return &batter == &batters[0] ? batters[1] : batters[0];
}

// One notable batter on each side and one bowler. The totals agree with the result that was rolled: the side that
// set the target made one run fewer than it, a winning chase reaches it, and a losing one falls short.
void WriteScorecard(ZBMatch& match, bool didBattingSideWin)
{
    const auto target = static_cast<float>(match.Target());
    auto& setters = match.innings[0].battingTeam.batters;
    const int setTotal = match.innings[0].battingTeam.GetScore();
    ZBBatter& firstInningsBatter = Random::Pick(setters);
    firstInningsBatter.SetScore(RandomShare(0.3f, 0.52f, target));
    ZBBatter& setPartner = PartnerOf(setters, firstInningsBatter);
    // In doubles: a target served out of all proportion must not overflow.
    setPartner.SetScore(std::max(
        ToInt(static_cast<double>(setPartner.GetScore()) + setTotal - match.innings[0].battingTeam.GetScore()), 0));

    const float total = didBattingSideWin ? target : losingShare * target;
    const int runsConceded = RandomShare(0.6f, 0.95f, total);

    auto& batters = match.BattingTeam().batters;
    ZBBatter& batter = batters[Random::Range(0, Count(batters) / 2)];
    const int runs = RandomShare(0.6f, 0.95f, total);
    batter.AddScore(runs);
    batter.ballsFaced = RandomShare(0.6f, 0.9f, static_cast<float>(batter.GetScore()));
    // Only the tracked match is the player's own; the rest are fixtures between other teams.
    const bool isPlayersOwn = &match == ZBMatchTracker::CurrentStaticMatch().get() && match.IsUserBatting();
    if (isPlayersOwn)
        batter.ReportAchievements(runs);
    if (const int shortfall = ToInt(static_cast<double>(match.Target()) - match.BattingTeam().GetScore());
        didBattingSideWin && shortfall > 0) {
        ZBBatter& partner = PartnerOf(batters, batter);
        partner.AddScore(shortfall);
        partner.ballsFaced =
            SaturatingAdd(partner.ballsFaced, std::max(RandomShare(0.6f, 0.9f, static_cast<float>(shortfall)), 1));
        if (isPlayersOwn)
            partner.ReportAchievements(shortfall);
    }
    match.GetInning().runsLeft = ToInt(static_cast<double>(match.Target()) - match.BattingTeam().GetScore());

    ZBBowler& bowler = Random::Pick(match.BowlingTeam().bowlers);
    const int wicketsAvailable = Count(batters) - 1;
    bowler.wickets += Random::Range(std::min(2, wicketsAvailable), wicketsAvailable);
    bowler.RunsGiven(RandomShare(0.12f, 0.4f, static_cast<float>(runsConceded)));
}

} // namespace

float ZBAutoplayGameControl::GetWinChance(int myOvr, int theirOvr)
{
    const int64_t lead = static_cast<int64_t>(myOvr) - theirOvr;
    if (lead >= 6)
        return 0.98f;
    if (lead >= 2)
        return 0.90f;
    if (lead >= 0)
        return 0.85f;
    if (lead == -1)
        return 0.75f;
    return lead >= -5 ? 0.10f : 0.02f;
}

bool ZBAutoplayGameControl::RandomiseMatchResult(int ovrA, int ovrB)
{
    return Random::Value() <= GetWinChance(ovrA, ovrB);
}

ZBMatch& ZBAutoplayGameControl::SimulateMatch(ZBMatch& match)
{
    using Result = ZBMatch::Result;
    if (match.IsMatchOver())
        return match;

    const bool didBattingSideWin =
        RandomiseMatchResult(match.GetBattingTeam()->GetOvr(), match.GetBowlingTeam()->GetOvr());
    if (match.matchType == ZBMatch::Type::slogFest) {
        match.matchResult = Result::SlogfestComplete;
    } else if (match.matchType == ZBMatch::Type::pvpHighestScore) {
        match.matchResult = didBattingSideWin == match.IsUserBatting() ? Result::Team1Won : Result::Team2Won;
    } else if (match.matchType == ZBMatch::Type::aITargetChase) {
        WriteScorecard(match, didBattingSideWin);
        match.matchResult = didBattingSideWin ? Result::BattingTeamWon : Result::BowlingTeamWon;
    }
    return match;
}

void ZBAutoplayGameControl::CompleteMatch(std::shared_ptr<ZBMatch> match)
{
    SimulateMatch(*match);
    if (!match->isCompleted)
        ++ZBMainData::file->userData.matchesPlayed;
    ZBMatchTracker::MatchComplete(std::move(match));
    ZBMainData::SaveFile();
}

} // namespace luminars
