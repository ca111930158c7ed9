/*
 * Fills the loaded save in place, section by section, and writes it to disk at the end. Cards come
 * first, because the squad is picked from them, and the live match later borrows that squad's
 * team. The tournament is simulated up to the club's own fixture, which then goes into the match
 * tracker and is played for a number of balls.
 */
#pragma once

#include "core/master_cricketer_list.h"
#include "core/zb_main_data.h"
#include "data/sheet_battlepass.h"
#include "data/sheet_international_tournaments.h"
#include "data/sheet_quests.h"
#include "data/sheet_series.h"
#include "data/sheet_team.h"
#include "engine/base/clock.h"
#include "match/download_match_data.h"
#include "match/zb_match.h"
#include "meta/tournament_logic.h"
#include "meta/zb_battlepass_progress.h"

namespace luminars {

// Turns the loaded save into a seasoned player's: that many cards, something in every record, a running tournament,
// and that many balls of a live match against the fixture's opponents. The roster must be loaded.
inline void FillSave(int cards, int ballsPlayed)
{
    using RewardType = ZBReward::eRewardType;
    // The names are references into the save file, so each assignment below changes the save
    // itself. The binding needs one name for each member, in their order.
    auto& [version, user, progress, squad] = *ZBMainData::file;
    const DateTime now = Clock::UtcNow();

    const auto& roster = MasterCricketerList::All();
    for (int index = 0; index < cards; ++index) {
        // The step spreads the cards over the roster: with 300 cricketers and 100 cards it is 3,
        // so they come from 0, 3, 6 and on to 297. If there are more cards than cricketers the
        // step is 0, and each card is a copy of the first one.
        const auto card = std::make_shared<CricketerModified>(*roster[index * (Count(roster) / cards)]);
        card->xp = 17 * index;
        // Runs from 1 to 9, never 0: card 13 has 1 + 4 = 5 matches left.
        card->contractMatchesLeft = 1 + index % 9;
        card->timeContractExpired = now;
        card->stats.AddMatch(index % 120, 40, index % 2 == 0);
        card->upgrades.AddImprovement(CricketerUpgrades::Kind::eUpgradeType::stamina, index % 4);
        squad.cricketersBenchList.push_back(card);
    }
    // Must follow the loop that fills the bench and come before the next line, which needs a first
    // cricketer in the squad.
    squad.ApplyRecommendedSquad();
    squad.cricketersList[0]->customiser.AddItem(ZBCustomiseItemType::Bat, {"Willow", ZBCustomiseItemType::Bat, 1, 2});
    squad.city = ZBCity{"São Paulo"};
    squad.SetTitle({"Royal"});
    squad.SetSubtitle({"\"Kites\""});

    user.Set(CurrencyType::CR, 123456);
    user.newness = 0.3f;
    user.challengeEnergyData = EnergyData{3, 10, now};
    user.AddPendingReward({RewardType::currency, 50, "GD"});
    user.inventory.AddItem({RewardType::kit, 1, "Kit_Intro_00"});
    user.inventory.SeenItem("Kit_Intro_00");

    progress.tutorialProgress = TutorialProgress::Complete;
    progress.trophiesProgress.points = 450;
    progress.randomisedMatches.push_back(std::make_shared<ZBMatchData>());
    progress.currentSeriesProgress.push_back(std::make_shared<ZBSeriesProgress>(ZBData::series[0]));
    progress.currentSeriesProgress[0]->starsEarned[0] = {0, 2};
    progress.teamShardProgress.CollectShard({ZBData::team[0].id, 4});
    progress.packSlots.packsToOpen.push_back(std::make_shared<ZBPackSlotData>());
    progress.finishedTournaments.emplace_back();

    // This is a copy of the pointer, not of the progress, so what is set through it lands in the
    // save.
    const auto season = progress.battlepass.progresses.emplace_back(std::make_shared<ZBBattlepassProgress>());
    season->id = ZBData::battlepass[0].id;
    season->quests.dailyQuests = {ZBData::quests[0]};
    season->quests.progressions = {
        std::make_shared<ZBQuestProgression>(ZBData::quests[0], ZBData::quests[0].id, 1, true)};
    // Copies pointers too: the same quest progression is now in both lists.
    season->quests.completedProgressions = season->quests.progressions;

    constexpr int overs = 20;
    const auto& definition = ZBData::internationalTournaments.WorldCup15();
    const auto tournament = TournamentLogic::CreateNewTournament(definition, ZBData::team.Get("Team_WC15_India").Copy(),
                                                                 overs, ZBMatchData::Difficulty::Hard);
    // Plays other teams' fixtures until the club's is next, so that GetNextMatch below returns the
    // club's own.
    while (!tournament->IsMyMatchNext())
        tournament->SimulateCompletedMatch(*tournament->GetNextMatch());

    auto& tracker = progress.currentMatchTrackerData;
    tracker.genre = ZBMatchTracker::ZBMatchGenre::Tournament;
    tracker.tournamentMatchData = tournament->GetNextMatch();
    tracker.matchData = tournament->CreateMatchData(*tracker.tournamentMatchData);
    // The club itself plays, so that the match shares the squad's cards.
    tracker.match = DownloadMatchData::SetupMatch(*tracker.matchData, squad.GetTeam(true));
    for (int ball = 0; ball < ballsPlayed; ++ball) {
        // Each ball is placed before it is played. The second argument of PlayBall alternates 0,
        // 1, 0, 1.
        tracker.match->StartBallPlacement();
        tracker.match->PlayBall(tracker.match->GetInning(), ball % 2, ZBMatch::BallResult::Runs);
    }
    ZBMainData::SaveFile();
}

} // namespace luminars
