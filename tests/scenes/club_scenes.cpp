/*
 * Registers scenes that open the game on a prepared club, and offers the helpers that the other
 * scene files build on. Opening a scene runs StartWith, which on first use sets up the save, waits
 * for the backend's data, founds a club, adds what the chosen variant needs, saves, and then goes
 * to the main scene. The helpers in between edit ZBMainData::file in place, so they depend on that
 * loading having finished.
 */
#include "core/master_cricketer_list.h"
#include "core/zb_kit.h"
#include "core/zb_level.h"
#include "core/zb_logo.h"
#include "core/zb_main_data.h"
#include "data/sheet_match.h"
#include "data/sheet_pack.h"
#include "data/sheet_series.h"
#include "data/sheet_team.h"
#include "engine/base/preferences.h"
#include "match/download_match_data.h"
#include "match/zb_autoplay_game_control.h"
#include "match/zb_match.h"
#include "menus/menu_system_controller.h"
#include "scenes/test_scenes.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "widgets/scene_loader.h"

namespace luminars {
namespace {

// FirstDay keeps its news and gifts waiting. The others have them dealt with first, and all but
// New then add something of their own.
enum class Club { FirstDay, New, Rich, AfterMatch, ChoiceWaiting };

constexpr int richCardCount = 300;
// Kept apart from the save, so that a journey can delete that.
constexpr const char* hasClubKey = "hasTestClub";

// What the first run leaves behind.
void FoundClub()
{
    // The names bind by position to the members of the save file and refer to them directly, so
    // assignments here change the save.
    auto& [version, user, progress, squad] = *ZBMainData::file;
    // As in the first run, a pack that the backend serves broken is passed over.
    for (const char* id : {"PlayerPack", "IntroPack", "firstBigPlayerLoan"}) {
        if (const ZBPack* pack = ZBBackend::GetPack(id))
            MenuSystemController::GrantPack(*pack);
    }
    MenuSystemController::WearFirstKitAndLogo();
    // Runs after the packs are granted, so that the squad is chosen with their contents already in
    // the club.
    squad.ApplyRecommendedSquad();
    squad.city = ZBCity{"Durban"};
    squad.SetTitle({"Royal"});
    squad.SetSubtitle({"Storm"});
    squad.hasSetCity = squad.hasSetTeamName = true;
    user.questionnaireTeamID = "Team_WC15_India";
    user.matchesPlayed = 1;
    progress.FinishedTutorialStep(TutorialProgress::SelectName);
}

// Builds on a club that FoundClub has already set up, adding cards, items, currency and progress
// to what is there.
void MakeRich()
{
    auto& [version, user, progress, squad] = *ZBMainData::file;
    const auto& roster = MasterCricketerList::All();
    const auto cardCount = [&] { return Count(squad.cricketersList) + Count(squad.cricketersBenchList); };
    // A prime stride visits the whole roster once, so the cards are of every tier.
    for (int count = 0; count < Count(roster) && cardCount() < richCardCount; ++count) {
        // With a roster of 1000 the first picks would be 0, 919 and 838. The stride reaches every
        // index as long as the roster's size is not a multiple of 7919.
        const int index = count * 7919 % Count(roster);
        const auto isOwned = [&](const CricketerPtr& card) { return card->id == roster[index]->intID; };
        // Cards already held, in the squad or on the bench, are passed over, so no cricketer is
        // added twice. A short roster simply ends the loop below richCardCount.
        if (std::ranges::any_of(squad.cricketersList, isOwned) ||
            std::ranges::any_of(squad.cricketersBenchList, isOwned))
            continue;
        const auto card = std::make_shared<CricketerModified>(*roster[index]);
        // Figures taken from the roster index vary from card to card yet repeat for the same
        // roster: index 919 gets 2 * 20 = 40 points.
        card->AddUpgradePoints(index % 7 * 20);
        card->stats.AddMatch(index % 120, 40, index % 2 == 0);
        squad.cricketersBenchList.push_back(card);
    }
    squad.ApplyRecommendedSquad();

    for (const ZBKit* kit : ZBBackend::GetKits() | std::views::take(24))
        user.inventory.itemsOwned.emplace_back(ZBReward::eRewardType::kit, 1, kit->id);
    for (const ZBLogo* logo : ZBBackend::GetLogos() | std::views::take(24))
        user.inventory.itemsOwned.emplace_back(ZBReward::eRewardType::logo, 1, logo->id);
    std::erase_if(user.inventory.itemsOwned, [seen = std::set<std::string>()](const ZBReward& item) mutable {
        return !seen.insert(item.rewardSubtype).second;
    });
    // The amounts climb from 1 to 47 in steps of two, giving shard progress at many different
    // stages.
    for (int index = 0; index < 24; ++index)
        progress.teamShardProgress.CollectShard({ZBData::team.Clamped(index * 3).id, 1 + index * 2});

    user.AddCurrency(CurrencyType::CR, 1'250'000);
    user.AddCurrency(CurrencyType::GD, 12'500);
    user.AddCurrency(CurrencyType::EE, 2'500);
    user.Set(CurrencyType::Level, 6);
    // Halfway between two thresholds keeps the XP in agreement with the level set above:
    // thresholds of 600 and 800 would give 700.
    user.Set(CurrencyType::MetaXP, (ZBLevel::GetXPForLevel(6) + ZBLevel::GetXPForLevel(7)) / 2);
    user.matchesPlayed = 60;
    user.matchesWonCount = 42;
    user.newness = 1;
    user.hasCompletedTutorialStamina = user.hasCompletedTutorialPvp = user.hasCompletedTutorialConfidence = true;

    progress.tutorialProgress = TutorialProgress::Complete;
    auto& league = progress.trophiesProgress;
    league.points = league.lastVisualPoints = (ZBTrophiesProgressData::GetXP(3) + ZBTrophiesProgressData::GetXP(4)) / 2;
    league.wins = 30;
    league.losses = 12;
    // Two series with every star, and a third that has been begun.
    for (int index = 0; index < 3; ++index) {
        const ZBSeries& series = ZBData::series[index];
        progress.UnlockSeries(series);
        const auto record = progress.StartSeries(series);
        // The first two series run until no match is left. The third stops once nextMatchIndex
        // reaches 1, so it has one match behind it and is neither completed nor claimed below.
        while (record->GetNextMatch() && (index < 2 || record->nextMatchIndex < 1))
            record->starsEarned[record->nextMatchIndex++] = {0, 1, 2};
        if (record->IsSeriesComplete()) {
            progress.CompleteSeries(series);
            record->ClaimPrize();
        }
    }
}

// Its runs fill the runs pack.
void WinAPaidMatch()
{
    // Works on a copy, so the changes below do not reach the sheet's own entry.
    ZBMatchData definition = ZBData::match.Get("Tutorial_01");
    definition.id = "Friendly";
    definition.overrideMyTeamID.clear();
    definition.rewardCash = 500;
    FinishTestMatch(definition, ZBMatchTracker::ZBMatchGenre::None, 6);
    ZBRunsPackProgressData& meter = ZBMainData::file->progressData.runsPackProgressData;
    // Set after the match, so it replaces whatever the match did to the meter: a NextXp() of 50
    // leaves 49, one short of the next pack.
    meter.xp = meter.NextXp() - 1;
}

// Reads the news, claims the daily reward and claims every inventory item, so that none of it
// greets the player. It resumes only when each request has answered, and an answer that never came
// would hold the scene here.
Steps DealWithWhatWaits()
{
    int pending = 3;
    // Accepts any arguments, so one counter serves callbacks of different shapes. It refers to
    // pending in the coroutine's frame, which lasts until the count is back at zero.
    const auto done = [&pending](auto&&...) { --pending; };
    ZBBackend::ReadTitleNews(done);
    ZBBackend::GetInventory(done);
    // done is passed for both callbacks, and the count relies on exactly one of them being called.
    ZBMainData::file->progressData.dailyRewards.ClaimReward(0, false, done, done);
    co_await Until([&] { return pending == 0; });

    ZBNews& news = ZBMainData::file->userData.news;
    while (news.HasNewNews())
        news.MarkAsRead(news.queuedNews.front());
    // The cached items are read only after the wait above, when GetInventory has answered.
    for (const platform::ItemInstance& item : ZBBackend::Items(ZBBackend::inventoryItemsCached)) {
        ZBReward gift;
        gift.instanceId = item.instanceId;
        // Counted before the request goes out, so that an immediate answer cannot take pending
        // below zero. With no items the wait below ends at once.
        ++pending;
        ZBBackend::ClaimInventoryItem(gift, done);
    }
    co_await Until([&] { return pending == 0; });
}

Steps StartWith(Club club, void (*prepare)() = nullptr)
{
    co_await NextStep();
    // The club is built once; later starts go straight to the main scene, even if the save has
    // been deleted meanwhile. All variants share this key, so preferences that hold it keep their
    // club whichever scene is opened.
    if (!Preferences::Has(hasClubKey)) {
        Preferences::SetInt(hasClubKey, 1);
        ZBMainData::SetupSaveFile();
        bool isLoaded = false;
        MPCenter::Setup([&] { ZBBackend::GetAllData([&] { isLoaded = true; }, {}); }, {});
        // Everything below uses the backend's data or the save, so it waits for both nested
        // callbacks.
        co_await Until([&] { return isLoaded; });
        ZBServerSettings::DownloadSettings({});
        MasterCricketerList::RepopulateCricketers();

        FoundClub();
        if (club == Club::Rich)
            MakeRich();
        if (club != Club::FirstDay)
            co_await DealWithWhatWaits();
        if (club == Club::AfterMatch)
            WinAPaidMatch();
        if (club == Club::ChoiceWaiting)
            MenuSystemController::GrantPack(*ZBBackend::GetPack("StoreLoanGold"));
        // Runs last before saving, so a scene's own changes override those made above.
        if (prepare)
            prepare();
        ZBMainData::SaveFile();
        ZBBackend::ShareSaveFile();
    }
    SceneLoader::GoToScene(SceneLoader::mainScene);
}

} // namespace

// Plays a whole match at a fixed number of runs a ball, completes it as autoplay does and returns
// it finished.
std::shared_ptr<ZBMatch> FinishTestMatch(const ZBMatchData& definition, ZBMatchTracker::ZBMatchGenre genre,
                                         int runsPerBall)
{
    DownloadMatchData::Opponent opponent;
    if (definition.matchType != ZBMatch::Type::aITargetChase)
        opponent = {.id = "rival", .displayName = "Rival", .team = definition.GetOpponentTeam()};
    const auto match = DownloadMatchData::SetupMatch(definition, {}, {}, opponent);
    ZBMatchTracker::SetCurrentGenre(genre);
    // The definition may be a local of the caller, as in WinAPaidMatch, so the tracker is given a
    // copy.
    ZBMatchTracker::SetCurrentMatchData(DownloadMatchData::MakeCopyOfMatchData(definition));
    while (!match->IsMatchOver({}, {})) {
        match->PlayBall(match->GetInning(), runsPerBall, ZBBallData::BallResult{});
        // The opponent scores one run for each ball of ours: at six a ball, ten balls make it 60
        // to 10.
        if (definition.matchType == ZBMatch::Type::pvpHighestScore)
            match->PlayOpponentBall(1, ZBBallData::BallResult{});
    }
    ZBAutoplayGameControl::CompleteMatch(match);
    return match;
}

// prepare is kept as a plain function pointer and called only when the scene is opened, on a club
// founded as Club::New.
void RegisterClubScene(const char* name, void (*prepare)())
{
    Scenes::Register({name, [prepare](Node& root) { root.scope.Run(StartWith(Club::New, prepare)); }});
}

void RegisterClubScenes()
{
    RegisterSquadScenes();
    RegisterEventScenes();
    RegisterLeagueScenes();
    // The lambda takes its own copy of club, because the list being looped over is gone by the
    // time a scene is opened.
    for (const auto& [name, club] : {std::pair{"first-day", Club::FirstDay},
                                     {"new-club", Club::New},
                                     {"rich-club", Club::Rich},
                                     {"after-match", Club::AfterMatch},
                                     {"choice-waiting", Club::ChoiceWaiting}})
        Scenes::Register({name, [club = club](Node& root) { root.scope.Run(StartWith(club)); }});
}

} // namespace luminars
