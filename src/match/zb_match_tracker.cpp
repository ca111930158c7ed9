/*
 * Keeps the one record of the match being played in static state and books the match when it ends.
 * The setters fill the record piece by piece, MatchComplete copies it into the saved progress and
 * pays out, and CleanRecentlyEndedMatch empties it afterwards. ZBMainData::file must be there
 * before a match is completed. The live record and its saved copy point to the same match, so a
 * change to the match shows in both.
 */
#include "match/zb_match_tracker.h"

#include "core/save_batch.h"
#include "core/zb_main_data.h"
#include "core/zb_team.h"
#include "engine/base/log.h"
#include "engine/base/reset.h"
#include "engine/base/text.h"
#include "match/zb_match.h"
#include "services/zb_analytics.h"
#include "services/zb_server_settings.h"

namespace luminars {

namespace {

// Lists the currencies a match can earn, each at zero, so that the map holds them all from the
// start.
std::map<CurrencyType, int> NothingEarned()
{
    using enum CurrencyType;
    return {{CR, 0}, {MR, 0}, {GD, 0}, {MetaXP, 0}, {Level, 0}, {MatchXP, 0}};
}

// MatchComplete calls this before it adds the experience and books the squad, so the values read
// from the save are those from before these steps.
void TrackCompletion(const ZBMatch& match)
{
    const SaveFile& save = *ZBMainData::file;
    ZBAnalytics::TrackEvent("MatchComplete",
                            {
                                {"id", match.id},
                                {"didWin", match.DidPlayerWinMatch()},
                                {"runsToWin", match.RunsToWin()},
                                {"ballsLeft", match.BallsLeft()},
                                {"wicketsLeft", match.BattingTeam().GetWicketsLeft()},
                                {"sixes", match.BattingTeam().GetSixes()},
                                {"fours", match.BattingTeam().GetFours()},
                                {"target", match.Target()},
                                {"balls", match.TargetBalls()},
                                {"overall", match.GetBattingTeam()->GetOvr()},
                                {"opponentOvr", match.GetBowlingTeam()->GetOvr()},
                                {"winRate", FormatNumber(save.progressData.trophiesProgress.GetWinRate(), "#0.00")},
                                {"index", save.userData.matchesPlayed},
                                {"difficulty", std::string(EnumName(match.difficulty))},
                            });
}

// Returns both statics to the values they start with, so that nothing of an earlier match is left
// after a reset.
const ResetHook resetHook{[] {
    ZBMatchTracker::currentMatchTrackerData = {};
    ZBMatchTracker::earnedCurrency = NothingEarned();
}};

} // namespace

ZBMatchTracker::ZBMatchTrackerData ZBMatchTracker::currentMatchTrackerData;
std::map<CurrencyType, int> ZBMatchTracker::earnedCurrency = NothingEarned();

void ZBMatchTracker::ZBMatchTrackerData::Clear()
{
    genre = ZBMatchGenre::None;
    match.reset();
    matchData.reset();
    tournamentMatchData.reset();
    battlepassId.clear();
    // Goes back to all false, or the next match would look as if it had been booked and paid
    // already.
    booking = {};
}

void ZBMatchTracker::ZBMatchTrackerData::AfterLoad()
{
    // A number outside the enum has no name, which is how a genre that can't be used is
    // recognised. It becomes None and the rest of the record is kept.
    if (EnumName(genre).empty())
        genre = ZBMatchGenre::None;
    if (!match)
        return;

    if (!match->IsPlayable()) {
        // Logged before Clear, which lets go of the match whose id is shown.
        Log::Error("The saved match {} is damaged and cannot go on", match->id);
        Clear();
    } else if (matchData) {
        // Otherwise the definition would make up a second opponent.
        matchData->createdOpponentTeam = match->GetOpponentTeam();
    }
}

// The settings are read when the genre is chosen, and the answers stay in the record for the
// match. Trophy matches count towards the battle pass without asking, tournaments and quick
// matches if the server says so, and other genres do not. Clear and ClearCurrentGenre leave both
// flags as they are, so they hold until the next call.
void ZBMatchTracker::SetCurrentGenre(ZBMatchGenre genre)
{
    ZBMatchTrackerData& record = currentMatchTrackerData;
    record.genre = genre;
    record.countTowardsRunsPack = true;
    if (genre == ZBMatchGenre::Tournament)
        record.countTowardsBattlepass =
            ZBServerSettings::GetBool(ZBServerSettings::TOURNAMENTS_COUNT_TOWARDS_BATTLEPASS);
    else if (genre == ZBMatchGenre::Quickmatches)
        record.countTowardsBattlepass =
            ZBServerSettings::GetBool(ZBServerSettings::QUICKMATCH_COUNT_TOWARDS_BATTLEPASS);
    else
        record.countTowardsBattlepass = genre == ZBMatchGenre::Trophy;
}

void ZBMatchTracker::SetCurrentGenre(std::shared_ptr<ZBMatch> match)
{
    currentMatchTrackerData.match = std::move(match);
}

// The match, its definition and the flags stay, so CurrentStaticMatch still answers after this.
void ZBMatchTracker::ClearCurrentGenre()
{
    currentMatchTrackerData.genre = ZBMatchGenre::None;
}

void ZBMatchTracker::SetCurrentMatchData(std::shared_ptr<ZBMatchData> matchData)
{
    currentMatchTrackerData.matchData = std::move(matchData);
}

void ZBMatchTracker::SetBattlepass(std::string battlepassId)
{
    Log::Info("SetBattlepass for match: {}", battlepassId);
    currentMatchTrackerData.battlepassId = std::move(battlepassId);
}

void ZBMatchTracker::MatchComplete(std::shared_ptr<ZBMatch> match)
{
    SaveFile& save = *ZBMainData::file;
    SetCurrentGenre(match);
    // Comes before the early return, so a repeated call, or one without a match, still brings the
    // saved copy up to date.
    save.progressData.currentMatchTrackerData = currentMatchTrackerData;
    // Tests and sets the mark in one step, so a second call for the same match pays nothing. The
    // mark lives in the match and not in the record, and every copy of the record sees it.
    if (!match || std::exchange(match->isCompleted, true))
        return;

    // Each card's quest asks to save, and a save of a completed match must hold all the careers.
    const SaveBatch oneWrite;
    TrackCompletion(*match);
    save.userData.AddCurrency(CurrencyType::MatchXP, GetXPEarnedInMatch());
    save.mySquad.MatchComplete(*match);
    save.progressData.FinishedTutorialStep(TutorialProgress::FirstMatch);
}

int ZBMatchTracker::GetXPEarnedInMatch()
{
    // The index operator adds a missing entry as zero, so this gives a number even if the currency
    // is not in the map.
    return earnedCurrency[CurrencyType::MatchXP];
}

void ZBMatchTracker::CleanRecentlyEndedMatch()
{
    Log::Info("Clear match tracking data");
    // Emptied first, so that the save is asked for only when the ended match is gone from the
    // record.
    currentMatchTrackerData.Clear();
    ZBMainData::SaveFile();
}

} // namespace luminars
