/*
 * Books a finished match into the save, then leads the player from the results screen through the
 * match pack and the runs pack to the next screen. The shared state is the tracker's record: its
 * match, its definition and the booking flags that stop a step from being done twice. The results
 * screen opens first and has the match booked, and FinishedMatchFlow then starts a chain in which
 * each popup's completion runs the next step. The record is cleared at the end of that chain,
 * because the earlier steps read it.
 */
#include "core/save_batch.h"
#include "core/zb_main_data.h"
#include "data/sheet_match.h"
#include "engine/base/log.h"
#include "match/zb_match.h"
#include "menus/menu_system_controller.h"
#include "meta/zb_battlepass_progress.h"
#include "meta/zb_pack.h"
#include "meta/zb_series.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"

namespace luminars {
namespace {

using Genre = ZBMatchTracker::ZBMatchGenre;

using save::Progress;
using save::User;

// A reference, so that setting a booking flag changes the tracker itself and not a copy.
ZBMatchTracker::ZBMatchTrackerData& Record()
{
    return ZBMatchTracker::currentMatchTrackerData;
}

// The next save takes it along, so a restart does not repeat what has been done.
void KeepRecord()
{
    Progress().currentMatchTrackerData = Record();
}

void BookSeriesWin(ZBSeriesProgress& series)
{
    // Completion is read before and after the win is stored, so the message belongs to the win
    // that finishes the series and not to later replays. Without a definition the win is still
    // stored.
    const ZBSeries* definition = series.GetSeries();
    const bool wasComplete = definition && Progress().HasCompletedSeries(*definition);
    Progress().SetSeriesMatchComplete(series, *Record().match);
    if (definition && !wasComplete && Progress().HasCompletedSeries(*definition))
        Log::Info("SERIES COMPLETE REWARDS UNLOCKED!");
}

void BookEventWin()
{
    Log::Info("Complete quickmatch");
    const ZBSpecialEventProgressData& events = Progress().specialEventProgressData;
    if (!events.lastEventId.empty())
        ZBProgressData::CompleteEventMatch(events.FindProgress(events.lastEventId).get(), Record());
}

// Credits the pass whose id the record holds, not whichever pass is current when the match ends.
void BookBattlepass()
{
    if (Record().battlepassId.empty()) {
        Log::Info("No current battle pass");
        return;
    }
    Log::Info("Trophies match set to battle pass:{}", Record().battlepassId);
    const auto season = Progress().battlepass.GetPass(Record().battlepassId);
    if (season && Progress().CanSeeBattlepass()) {
        Log::Info("Set battle pass match complete!");
        season->FinishedMatch(*Record().match);
    }
}

// The pack of a series match that has just been won for the first time, unless it has to wait in a slot.
const ZBPack* InstantSeriesPack()
{
    const ZBMatchData* won = ZBData::match.Find(User().pendingMatchCompleted);
    const ZBPack* pack = won && Record().booking.isFirstWin ? won->GetRewardPack() : nullptr;
    return pack && pack->IsInstantReward() ? pack : nullptr;
}

} // namespace

bool MenuSystemController::DidMatchRecentlyEnd()
{
    return Record().match && Record().match->IsMatchOver();
}

// Returns whether the results screen was opened. The forfeit comes before the test for an ended
// match, so that a trophy match left midway is dealt with first.
bool MenuSystemController::RewardsMatchFlow()
{
    if (Record().genre == Genre::Trophy && Record().match)
        Record().match->ForfeitMatch(false);
    Log::Info("Rewards Match Flow {}", EnumName(Record().genre));
    if (!DidMatchRecentlyEnd())
        return false;
    GoToResults();
    return true;
}

void MenuSystemController::AfterMatchQueueRewards()
{
    // The order of the two tests matters: a match that is not over returns before the exchange and
    // stays unbooked. For an ended match the first call finds false and sets the flag, and a
    // second call finds true and leaves.
    if (!DidMatchRecentlyEnd() || std::exchange(Record().booking.isBooked, true))
        return;
    Log::Info("MATCH RECENTLY ENDED, QUEUE REWARDS: {}", EnumName(Record().genre));
    const SeriesProgressPtr series = Progress().GetSeriesFromMatch(*Record().match);
    // This has to be read before BookSeriesWin marks the match complete. A first win gives false
    // here and isFirstWin becomes true; winning the same match again gives true here and
    // isFirstWin becomes false.
    const bool wasWonBefore = series && Record().matchData && series->IsMatchComplete(*Record().matchData);
    const bool didWin = WonMatch();
    Record().booking.isFirstWin = didWin && !wasWonBefore;
    KeepRecord();

    Log::Info("SET MATCH REWARDS PENDING!");
    // Queueing the rewards can replace the match whose pack is due. After a series match that was
    // lost, or won once before, the earlier value is put back, so a pack that is still owed is not
    // forgotten.
    const std::string packDueBefore = User().pendingMatchCompleted;
    SetRewardsForMatch(Record().matchData.get(), didWin);
    if (series && !Record().booking.isFirstWin)
        User().pendingMatchCompleted = packDueBefore;

    Log::Info("{}", didWin ? "MATCH WON, now rewards" : "LOST LAST MATCH, NOW RETURNING TO MENU");
    if (didWin && series)
        BookSeriesWin(*series);
    else if (didWin && Record().genre == Genre::Quickmatches)
        BookEventWin();

    // Unlike the series and event wins above, tournament and trophy matches are booked whether won
    // or lost.
    if (Record().genre == Genre::Tournament && Record().tournamentMatchData && Record().matchData) {
        Log::Info("Complete Tournament match");
        Progress().CompleteTournamentMatch(*Record().tournamentMatchData, *Record().match, *Record().matchData);
    } else if (Record().genre == Genre::Trophy) {
        Log::Info("Complete Trophies match");
        Progress().trophiesProgress.CompleteMatch(Record());
    }
    if (Record().countTowardsBattlepass)
        BookBattlepass();

    ZBMainData::SaveFile();
    ZBBackend::CompleteMatch();
}

// More than a query: a win also raises the counters of the save, so a second call would count the
// match twice. AfterMatchQueueRewards calls it behind the isBooked flag.
bool MenuSystemController::WonMatch()
{
    if (!DidMatchRecentlyEnd() || !Record().match->DidPlayerWinMatch())
        return false;
    if (Record().matchData && Record().matchData->HasRewardPack())
        User().matchesWon.push_back(Record().match->id);
    ++User().matchesWonCount;
    // The float keeps the fraction: with a setting of 4 each win adds 0.25, where whole numbers
    // would add 0.
    User().IncreaseNewnessRating(1.0f / ZBServerSettings::GetIntOne(ZBServerSettings::NEWNESS_MATCHES2));
    return true;
}

// A defeat can bring rewards too, as the list is fetched by result. Without a definition nothing
// is queued, and saving is left to the caller.
void MenuSystemController::SetRewardsForMatch(const ZBMatchData* matchData, bool didWin)
{
    if (!matchData)
        return;
    for (const ZBReward& reward : matchData->GetRewards(didWin))
        User().AddPendingReward(reward);
    User().AddPendingMatchRewards(*matchData);
}

void MenuSystemController::SetPendingRewards(const ZBSeriesProgress& series, const ZBMatch& match)
{
    SetRewardsForMatch(series.FindMatchDataByMatch(match), match.DidPlayerWinMatch());
}

void MenuSystemController::SetPendingRewards(const ZBSeries& series)
{
    User().AddPendingSeriesRewards(&series);
}

bool MenuSystemController::FinishedMatchFlow()
{
    if (!DidMatchRecentlyEnd())
        return false;
    ZBMainData::SaveFile();
    ZBAchievements::TriggerAchievement(ZBAchievements::Ids().matchFinished);
    OpenMatchPack();
    return true;
}

void MenuSystemController::OpenMatchPack()
{
    // The flag is set and copied into the save's data before AwardPack, which saves at once. Pack
    // and flag thus reach the same save, and a restart does not pay the pack again. If it was
    // already paid, the flow goes straight on to the runs pack.
    const bool isDue = Record().matchData && !std::exchange(Record().booking.isPackPaid, true);
    const ZBPack* pack = isDue ? Record().matchData->GetMatchRewardPack(Record().match->DidPlayerWinMatch()) : nullptr;
    KeepRecord();
    if (pack && !pack->items.empty()) {
        AwardPack(*pack, [this] { RunsPackFlow(); });
    } else {
        // That the match's pack is settled, when there is none to award.
        ZBMainData::SaveFile();
        RunsPackFlow();
    }
}

void MenuSystemController::RunsPackFlow()
{
    if (ZBServerSettings::GetBool(ZBServerSettings::RUNSPACK_ACTIVE) && Record().countTowardsRunsPack)
        GoToRunPackPopup([this] { GoSomewhereAfterMatch(); }, Record());
    else
        GoSomewhereAfterMatch();
}

void MenuSystemController::GoSomewhereAfterMatch()
{
    if (!DidMatchRecentlyEnd())
        return;
    // An event's screen scores the match, and that must not be saved while the match is still there to score again.
    const SaveBatch batch;
    // A copy, because `route` may run after the player has left a pack, when the tracker has
    // already been cleared at the end of this method.
    const auto record = Record();
    Log::Info("MATCH RECENTLY ENDED, WHERE DO WE GO? {}", EnumName(record.genre));
    const SeriesProgressPtr series = Progress().GetSeriesFromMatch(*record.match);
    if (record.match->DidPlayerWinMatch())
        ZBAchievements::TriggerAchievement(ZBAchievements::Ids().matchWon);

    // Opens the destination first and the rewards or squad screen after it, so the later one lies
    // on top. Pending series rewards come before everything else, since the main menu shows them.
    const Action route = [this, record, series] {
        if (User().HasPendingSeriesRewards()) {
            Log::Info("Go to main menu to show series rewards");
            GoToMainMenu(series, false);
        } else if (series) {
            Log::Info("Continue series");
            GoToMainMenu(series, true);
            GoToSeriesDetails(series);
        } else {
            GoToScreenOfGenre(record);
        }
        if (User().pendingRewards.empty()) {
            GoToPostMatchSquad(record.match);
        } else {
            Log::Info("Show pending rewards");
            GoToRewards(User().pendingRewards, record.match);
        }
    };

    // With series rewards pending, the instant pack is not awarded here and the route is taken
    // directly.
    if (const ZBPack* pack = series && !User().HasPendingSeriesRewards() ? InstantSeriesPack() : nullptr) {
        User().ShowPendingRewards();
        AwardPack(*pack, route);
    } else {
        route();
    }
    CleanRecentlyEndedMatch();
}

void MenuSystemController::GoToScreenOfGenre(const ZBMatchTracker::ZBMatchTrackerData& record)
{
    Log::Info("Continue {}", EnumName(record.genre));
    switch (record.genre) {
    case Genre::Random:
        return GoToSeriesMap();
    case Genre::Tournament:
        // The tournament may no longer be running, or the record may lack a definition; both lead
        // to the main menu.
        if (const auto running = record.matchData ? Progress().GetCurrentTournament(*record.matchData) : nullptr)
            return GoToEventTournament(running->setup, record.match);
        return GoToMainMenu();
    case Genre::Trophy:
        return GoToSeasons();
    case Genre::Quickmatches:
        return GoToQuickmatches(record.match);
    case Genre::Exhibition:
        return GoToPlayNow();
    default:
        return GoToMainMenu();
    }
}

// Clears the save's copy as well as the live record, since KeepRecord has put one into the save
// and it would otherwise outlast the match.
void MenuSystemController::CleanRecentlyEndedMatch()
{
    Progress().currentMatchTrackerData.Clear();
    ZBMatchTracker::CleanRecentlyEndedMatch();
}

} // namespace luminars
