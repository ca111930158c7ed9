/*
 * Runs the rules for cards, matches, tournaments, seasons, rewards and events against the loaded
 * save and changes it on the way, so what one call adds is there for the next. UseClub, UseRoster,
 * UsePack and UseEvent are the ways in, and each holds a SaveBatch until it returns. Matches come
 * down to FinishMatch, which calls ZBMatchTracker without handing it a match, so the tracker has
 * to be filled before it and is cleaned after it. Results go to Ask, which drops them.
 */
#include "fuzz/usage.h"

#include "core/master_cricketer_list.h"
#include "core/save_batch.h"
#include "core/zb_main_data.h"
#include "data/sheet_match.h"
#include "data/sheet_series.h"
#include "data/sheet_team.h"
#include "engine/base/clock.h"
#include "match/download_match_data.h"
#include "match/zb_autoplay_game_control.h"
#include "match/zb_match.h"
#include "meta/tournament_logic.h"
#include "meta/zb_battlepass_progress.h"
#include "meta/zb_gacha.h"
#include "meta/zb_pack.h"
#include "meta/zb_special_event.h"
#include "services/zb_backend.h"
#include "support/tournament_runner.h"

#include <fmt/format.h>

namespace luminars::fuzz {
namespace {

using Genre = ZBMatchTracker::ZBMatchGenre;

// Eight balls take FinishMatch once through ball % 7, which gives 0 to 6, and back to 0;
// CompleteMatch does the rest of the match.
constexpr int ballsToPlay = 8;
constexpr int movesOfATournament = 3;

// The answers do not matter, only that they can be worked out.
void Ask(const auto&...) {}

using save::Progress;

// The two upgrades are made only when the card says it can take them. The confidence points and
// the free contract are given without asking, so a card that cannot be upgraded goes through those
// calls too.
void UseCard(CricketerModified& card)
{
    Ask(card.FullName(), card.GetOvr(), card.GetStatsText(), card.GetXPValue(), card.GetXPToNextLevel(),
        card.GetUpgradeCost(), card.GetConfidenceUpgradePerc(), card.GetConfidenceUpgradeCost(), card.GetRefillCost(),
        card.ContractRefillCost(), card.GetMaxContractsAfterUpgrade(), card.GetTimeWhenFreeRenew(),
        card.ShouldShowUpgradeNotify(), card.GetMetaLevelRequiredToUpgrade());
    if (card.CanUpgradeLevel())
        card.UpgradeLevel();
    if (card.CanUpgradeConfidenceLevel())
        card.UpgradeConfidenceLevel();
    card.AddConfidencePoints(10);
    card.FreeExtendContract();
}

void UseSquad(ZBSquad& squad)
{
    Ask(squad.GetOvr(), squad.GetBattingOvr(), squad.GetBowlingOvr(), squad.GetFullNameLeaderboardData(),
        squad.IsFirstXIMatchReady(), squad.IsAnyPlayerUpgradable(), squad.GetSquadSpotsLeft());
    // The braces copy both lists, so the loop walks the copies and not the squad's own lists,
    // while UseCard changes the cards they point to.
    for (const CricketerList& cards : {squad.cricketersList, squad.cricketersBenchList}) {
        for (const CricketerPtr& card : cards)
            UseCard(*card);
    }
    // Both lists must hold a card before back() and front() may be called. The last of the one
    // changes places with the first of the other.
    if (squad.HasCricketers() && squad.HasCricketersInBench())
        squad.SwapBenchCricketer(squad.cricketersList.back(), squad.cricketersBenchList.front());
    squad.FindAndConsolidateDupes();
    squad.SortBench();
    squad.ApplyRecommendedSquad();
}

// Plays a few balls by hand and lets the autoplay finish. The result and the earned XP are read
// after CompleteMatch but before the tracker is cleaned, as GetXPEarnedInMatch is not given the
// match.
void FinishMatch(const std::shared_ptr<ZBMatch>& match)
{
    for (int ball = 0; ball < ballsToPlay && !match->IsMatchOver({}, {}); ++ball) {
        Ask(match->GetCurrentSituationText());
        match->StartBallPlacement();
        match->PlayBall(match->GetInning(), ball % 7, ZBMatch::BallResult::Runs);
    }
    ZBAutoplayGameControl::CompleteMatch(match);
    Ask(match->GetMatchResultText(), match->GetPlayerOfTheMatch(), ZBMatchTracker::GetXPEarnedInMatch());
    ZBMatchTracker::CleanRecentlyEndedMatch();
}

void PlayMatch(const ZBMatchData* definition, Genre genre)
{
    // Callers hand over the result of GetNextMatch or GetCurrentMatch as it is, so null means that
    // there is nothing to play.
    if (!definition)
        return;
    DownloadMatchData::Opponent opponent;
    // A target chase keeps the empty opponent; the other match types get a named rival with the
    // team from the definition.
    if (definition->matchType != ZBMatch::Type::aITargetChase)
        opponent = {.id = "rival", .displayName = "Rival", .team = definition->GetOpponentTeam()};
    if (const auto match = DownloadMatchData::SetupMatch(*definition, {}, {}, opponent)) {
        // Genre and match data go into the tracker only once SetupMatch has returned a match, and
        // before FinishMatch, which ends by cleaning the tracker.
        ZBMatchTracker::SetCurrentGenre(genre);
        ZBMatchTracker::SetCurrentMatchData(DownloadMatchData::MakeCopyOfMatchData(*definition));
        FinishMatch(match);
    }
}

// Makes at most three moves and stops early if the tournament is complete, so GetWinner may also
// be asked while it is still running. The player's own match is simulated, not played ball by
// ball.
void UseTournament(TournamentProgressData& tournament)
{
    for (int move = 0; move < movesOfATournament && !tournament.IsTournamentComplete(); ++move) {
        Ask(tournament.GetMyGroup(), tournament.GetMyPrevMatchData(), tournament.GetThePreviousMatch());
        for (const auto& group : tournament.GetCurrentGroups())
            tournament.SortGroupByPoints(*group);
        AdvanceTournament(tournament, [&](TournamentMatchData& own) { tournament.SimulateCompletedMatch(own); });
    }
    Ask(tournament.GetWinner(), tournament.DidPlayerWinTournament());
}

void UseSeason(ZBBattlepassProgress& season)
{
    Ask(season.Xp(), season.GetNextXP(), season.GetPrevXP(), season.IsPassComplete(), season.GetNextReward(),
        season.GetHighestLevelClaimed(), season.CanClaimAPrize(), season.GetDayExpiryTime(Clock::UtcNow()));
    season.ClaimRewardFree(0);
    season.UpdateTime(Clock::UtcNow());
}

// Uses the first row of the team sheet, so the loaded data needs at least one team.
void UseRewards(ZBProgressData& progress)
{
    Ask(progress.dailyRewards.NextRefresh(), progress.dailyRewards.CanClaimLevel(1, false),
        progress.teamShardProgress.GetSortedTeams(), progress.teamShardProgress.CanTeamBeUpgraded(),
        progress.teamShardProgress.GetTeam(ZBData::team[0].id), progress.runsPackProgressData.GetPercentage());
    progress.teamShardProgress.CollectShard({ZBData::team[0].id, 1});
    progress.runsPackProgressData.AddXP(100);
    progress.runsPackProgressData.RedeemPack();

    ZBPackSlotProgressData& slots = progress.packSlots;
    if (slots.CanStartUnlockingSlot())
        slots.StartUnlockingSlot(0);
    for (const auto& slot : slots.packsToOpen) {
        slots.ValidatePack(*slot);
        Ask(slots.GetTimeToUnlock(*slot));
        if (slots.CanWatchVideo(*slot))
            slots.WatchVideoReduceTime(*slot);
    }
    slots.CompletePackUnlock(0);
}

} // namespace

// Turns a wrong answer into a crash that a fuzzer notices. The text completes a sentence: "the
// squad is full" prints as "Expected that the squad is full". Since abort does not return, code
// after the call may rely on the condition.
void Require(bool condition, std::string_view expectation)
{
    if (!condition) {
        fmt::print(stderr, "Expected that {}\n", expectation);
        std::abort();
    }
}

void UseClub()
{
    const SaveBatch batch;
    // Binds references to the members of the save by position, so changes below land in the save
    // itself. The names must follow the order and number of the members.
    auto& [version, user, progress, squad] = *ZBMainData::file;
    Ask(user.GetLevelXPNumbers(), user.CanLevelMetaXP(), user.GetMatchesWon(), user.HasUnlockedConfidence(),
        ZBMainData::file->DoesSquadNeedAttention(), progress.GetTotalStarsEarned(), progress.CanPlaySeasons(),
        progress.IsSeriesWaitingForUnlock(), progress.GetCurrentOrLatestSeries(), progress.GetWonTournaments());
    // Pending rewards come before UseSquad, so whatever they add to the squad is used as well.
    for (const ZBReward& reward : user.pendingRewards)
        ZBMainData::file->GiveReward(reward);

    // The saved match is finished first, with its saved tracker data put in place for FinishMatch.
    // The local copy of the pointer keeps the match alive when the tracker lets go of it.
    if (const auto match = progress.currentMatchTrackerData.match) {
        ZBMatchTracker::currentMatchTrackerData = progress.currentMatchTrackerData;
        FinishMatch(match);
    }
    UseSquad(squad);
    // Walks a copy of the list, here and for tournaments and seasons below, so the loop holds even
    // if something it plays adds or removes an entry.
    for (const auto& series : std::vector(progress.currentSeriesProgress)) {
        Ask(series->CompletionPercentStars(), series->SeriesCompletionString(), series->IsSeriesComplete());
        PlayMatch(series->GetNextMatch(), Genre::StarChallenges);
    }
    ZBTrophiesProgressData& league = progress.trophiesProgress;
    Ask(league.PointsNext(), league.PointsLast(), league.GetWinRate(), league.GetRewardPack());
    PlayMatch(league.GetCurrentMatch(), Genre::Trophy);
    for (const auto& tournament : std::vector(progress.currentTournaments))
        UseTournament(*tournament);
    for (const auto& season : std::vector(progress.battlepass.progresses))
        UseSeason(*season);
    UseRewards(progress);
}

// Puts the whole master list into the squad of the loaded save, so UseSquad takes a card of each
// kind through UseCard. UsePack then opens a SaveBatch inside the one held here.
void UseRoster()
{
    const SaveBatch batch;
    for (const Cricketer* cricketer : MasterCricketerList::All()) {
        Ask(cricketer->ToString(), cricketer->PrefName(), cricketer->GetOvr(), cricketer->GetBatBowlText(),
            cricketer->GetBowlingSpeed(), cricketer->GetCardAssetName(), cricketer->GetXPValue());
        ZBMainData::file->mySquad.AddCricketer(*cricketer);
    }
    UseSquad(ZBMainData::file->mySquad);
    PlayMatch(Progress().trophiesProgress.GetCurrentMatch(), Genre::Trophy);
    // The loaded data must have a pack of this name, because the result is dereferenced at once.
    UsePack(*ZBBackend::GetPack("PlayerPack"));
}

void UsePack(const ZBPack& pack)
{
    const SaveBatch batch;
    Ask(pack.GetWhatItContains(), pack.GetPackItemCount(), pack.GetTeaseItem(), pack.GetPackTexture());
    for (const ZBReward& reward : ZBGacha::OpenGacha(pack))
        ZBMainData::file->GiveReward(reward);
}

// A tournament event is played as a new tournament and returns early; other events play one match
// for each tier whose row is found.
void UseEvent(const ZBSpecialEvent& evt)
{
    const SaveBatch batch;
    Ask(evt.IsHappeningNow(), evt.HasEnded(), evt.GetEndTime() - evt.GetStartTime());
    Progress().specialEventProgressData.SelectEvent(evt);
    const auto record = Progress().StartLoadQuickmatchData(evt.id);
    Ask(ZBSpecialEventProgressData::GetCurrentTier(*record, evt));

    if (evt.IsTournament()) {
        const ZBTournamentData& cup = evt.tournamentData;
        // An event without teams, or with a first team that the sheet lacks, falls back to the
        // first team of the sheet; without overs it gets 1.
        const ZBTeam* team = cup.teams.empty() ? nullptr : ZBData::team.Find(cup.teams.front());
        const int overs = cup.oversAvailable.empty() ? 1 : cup.oversAvailable.front();
        if (const auto tournament = TournamentLogic::CreateNewTournament(cup, (team ? *team : ZBData::team[0]).Copy(),
                                                                         overs, cup.defaultDifficulty))
            UseTournament(*tournament);
        return;
    }
    for (const ZBQuickmatchTierSettings& tier : evt.format.tiers) {
        const ZBMatchData* row = ZBData::match.Find(tier.matchid);
        if (!row)
            continue;
        // The tier's values go into a copy, so the row in the match sheet stays as it was for the
        // next tier.
        ZBMatchData definition = *row;
        definition.matchType = evt.format.matchType;
        definition.balls = tier.balls;
        definition.target = tier.RollTarget();
        definition.opponentMinUpgrades = tier.opponentMinUpgrades;
        definition.opponentMaxUpgrades = tier.opponentMaxUpgrades;
        // The criteria come after the plain fields, so they have the last word on the definition.
        for (const auto& criteria : tier.criteria)
            criteria.ApplyTo(definition, ZBMainData::file->mySquad.GetOvr());
        Ask(tier.RollOpponentTrophies(Progress().trophiesProgress.points));
        PlayMatch(&definition, Genre::Quickmatches);
    }
}

} // namespace luminars::fuzz
