/*
 * Measures one match against the goals of stars and quests, and turns the same play into
 * experience for a cricketer. Goals are told apart by a text kind: GetCompletion answers those
 * about the match as a whole and hands the rest to MeasureBatting, and both star checks and quest
 * progress go through it. The answer is a plain int, 0 or 1 for a goal that is met or not, and an
 * amount for the kinds ending in Cume. The match result must be settled first, because the winning
 * goals and the stars depend on DidPlayerWinMatch. Nothing here changes the match.
 */
#include "match/zb_match.h"

#include "core/zb_team.h"
#include "data/sheet_star_requirements.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "match/zb_match_tracker.h"
#include "meta/zb_quest.h"
#include "services/zb_server_settings.h"

#include <algorithm>

namespace luminars {

namespace {

// "Win with 7 wickets" counts from a full side's ten, however many cricketers play.
constexpr int fullSideWickets = 10;

// Comes on top of the batter's score, while a four adds one point. A score of 30 with 2 sixes and
// 3 fours gives 30 + 4 + 3 = 37 points.
constexpr int xpPerSix = 2;
constexpr int xpPerWicket = 20;

bool IsFrom(const ZBBatter& batter, std::string_view nation)
{
    // A batter without a cricketer belongs to no nation, so the runs still count for the side but
    // never for a nationality goal.
    const Cricketer* cricketer = batter.GetCricketer();
    return cricketer && EqualsIgnoringCase(cricketer->GetInfo(CricketerInfoType::Nationality), nation);
}

int BattersWith(const ZBBattingTeam& side, int runs)
{
    return static_cast<int>(
        std::ranges::count_if(side.batters, [&](const ZBBatter& batter) { return batter.GetScore() >= runs; }));
}

int RunsOfNation(const ZBBattingTeam& side, std::string_view nation)
{
    int runs = 0;
    for (const ZBBatter& batter : side.batters)
        runs += IsFrom(batter, nation) ? batter.GetScore() : 0;
    return runs;
}

// A filter that cannot be read as a number leaves the goal unmet, whatever the value. Where an
// empty filter has a meaning, the caller must test for it first, as EnoughBattersWith does.
bool Reaches(int value, const std::string& filter)
{
    const auto threshold = ParseInt(filter);
    if (!threshold)
        Log::Error("An objective's threshold is no whole number: \"{}\"", filter);
    return threshold && value >= *threshold;
}

// The filter says how many batters must reach the mark: one, when it is empty.
bool EnoughBattersWith(const ZBBattingTeam& side, int runs, const std::string& filter)
{
    // At least one batter is needed whatever the filter says. With three batters at the mark, "2"
    // and an empty filter are both met; with none, even "0" is not.
    const int batters = BattersWith(side, runs);
    return (filter.empty() || Reaches(batters, filter)) && batters > 0;
}

// What the player's own batters did. "Win with @ wickets" counts only what they have in hand.
int MeasureBatting(const Inning& inning, bool didWin, std::string_view kind, const std::string& filter)
{
    const ZBBattingTeam& side = inning.battingTeam;
    // A won innings with 3 wickets down has 7 in hand, so the filter "7" is met and "8" is not.
    if (kind == "wickets")
        return didWin && Reaches(fullSideWickets - side.GetWickets(), filter);
    if (kind == "sixes")
        return Reaches(side.GetSixes(), filter);
    if (kind == "fours")
        return Reaches(side.GetFours(), filter);
    if (kind == "boundariesInRow")
        return Reaches(side.GetBoundariesInRow(), filter);
    if (kind == "runs")
        return Reaches(side.GetScore(), filter);
    if (kind == "century")
        return EnoughBattersWith(side, ZBBatter::centuryRuns, filter);
    if (kind == "halfCentury")
        return EnoughBattersWith(side, ZBBatter::halfCenturyRuns, filter);
    // Here the filter is a nation and not a number. The same batter must have both the fifty and
    // the nationality.
    if (kind == "halfCenturyNationality") {
        return std::ranges::any_of(side.batters, [&](const ZBBatter& batter) {
            return batter.GetScore() >= ZBBatter::halfCenturyRuns && IsFrom(batter, filter);
        });
    }
    // The filter is taken up by the nation, which leaves no room for a threshold: a single run is
    // enough.
    if (kind == "runsNationality")
        return RunsOfNation(side, filter) > 0;

    // From here on the kinds return the amount itself, to be counted up, instead of 0 or 1. They
    // set no threshold, and only the nationality kind reads the filter.
    if (kind == "halfCenturyCume")
        return BattersWith(side, ZBBatter::halfCenturyRuns);
    if (kind == "centuryCume")
        return BattersWith(side, ZBBatter::centuryRuns);
    if (kind == "boundariesInRowCume")
        return side.GetTotalBoundariesInRow();
    if (kind == "sixesCume")
        return side.GetSixes();
    if (kind == "foursCume")
        return side.GetFours();
    if (kind == "runsCume")
        return side.GetScore();
    if (kind == "runsNationalityCume")
        return RunsOfNation(side, filter);
    // A kind that no branch knows counts as no progress and is not logged.
    return 0;
}

} // namespace

int ZBMatch::GetCompletion(const ZBDataTypes::StarRequirements& requirement, const std::string& filter) const
{
    const std::string& kind = requirement.id;
    if (kind == "play")
        return 1;
    if (kind == "win" || kind == "winMatch")
        return DidPlayerWinMatch();
    // Part of the team's id is enough, and upper or lower case makes no difference.
    if (kind == "team")
        return ContainsText(ToLower(GetMyTeam()->id), ToLower(filter));
    if (kind == "ovr")
        return DidPlayerWinMatch() && Reaches(GetMyTeam()->GetOvr(), filter);
    // Balls to spare are those left when the match was won, by the chase or by bowling the chasers out.
    if (kind == "balls")
        return DidPlayerWinMatch() && Reaches(GetInning().ballsLeft, filter);
    // A player who bowls has not batted at all: their first innings is made up.
    return IsUserBatting() ? MeasureBatting(GetInning(), DidPlayerWinMatch(), kind, filter) : 0;
}

int ZBMatch::GetQuestProgression(const ZBQuest& quest) const
{
    return GetCompletion(quest.req, quest.filter);
}

// Returns positions in reqStar in rising order, not a number of stars. A lost match earns none,
// even where a goal such as "sixes" was met.
std::vector<int> ZBMatch::CheckCompletedStars(const ZBMatchData& data) const
{
    std::vector<int> earned;
    if (!DidPlayerWinMatch())
        return earned;
    for (int index = 0; index < Count(data.reqStar); ++index) {
        // A position without an objective is skipped, and the later ones keep their own index.
        const auto star = data.GetStarObjective(index);
        if (star && GetCompletion(*star->requirement, star->filter) > 0)
            earned.push_back(index);
    }
    return earned;
}

// Each cricketer gets an equal passive share of the match's experience, and one who took part gets
// points for it as well. With 100 earned by a side of 11, the share is 9.09 rounded up to 10, and
// a passive multiplier of 0.5 makes it 5.
int ZBMatch::GetCricketerXP(int cricketerId) const
{
    // At least one, so that a team with no players does not divide by zero.
    const int sideSize = std::max(Count(GetMyTeam()->players), 1);
    const int share =
        CeilToInt(static_cast<float>(ZBMatchTracker::GetXPEarnedInMatch()) / static_cast<float>(sideSize));
    const int passive = ToInt(static_cast<float>(share) *
                              ZBServerSettings::GetFloat(ZBServerSettings::CRICKETER_PASSIVE_XP_MULTIPLIER));
    Log::Info("Passive XP: {}", passive);

    // The passive part is already inside this sum, so the callers return it as it is and do not
    // add passive again.
    const auto active = [&](int points) {
        return ToInt(ZBServerSettings::GetFloat(ZBServerSettings::CRICKETER_ACTIVE_XP_MULTIPLIER) *
                     static_cast<float>(passive + points));
    };
    if (IsUserBatting()) {
        const auto& batters = BattingTeam().batters;
        // The search stops at the first entry with this id, so a cricketer listed twice is scored
        // on that entry alone.
        if (const auto batter = std::ranges::find(batters, cricketerId, &ZBBatter::id); batter != batters.end())
            return active(batter->GetScore() + xpPerSix * batter->sixes + batter->fours);
    } else {
        const auto& bowlers = BowlingTeam().bowlers;
        // Two wickets in 12 balls make 12 + 2 * 20 = 52 points.
        if (const auto bowler = std::ranges::find(bowlers, cricketerId, &ZBBowler::id); bowler != bowlers.end())
            return active(bowler->ballsBowled + xpPerWicket * bowler->wickets);
    }
    // A cricketer of the side who is not in the list for the player's role still gets the passive
    // share.
    return passive;
}

std::vector<const Cricketer*> ZBMatch::GetMyCricketersUsed() const
{
    std::vector<const Cricketer*> used;
    // Generic because batters and bowlers are different types. Duplicates are found by comparing
    // the pointers.
    const auto add = [&](const auto& side) {
        for (const auto& member : side) {
            // A few built-in teams list a cricketer twice, who has still played only one match.
            if (const Cricketer* cricketer = member.GetCricketer(); cricketer && !Contains(used, cricketer))
                used.push_back(cricketer);
        }
    };
    IsUserBatting() ? add(BattingTeam().batters) : add(BowlingTeam().bowlers);
    return used;
}

} // namespace luminars
