/*
 * Plays the game's rules against the default content to show that what it serves is complete and
 * consistent on any date tried. The fixture signs in and downloads everything, and it can restart
 * the game at another virtual date. Its helpers ask ZBBackend for offers and leaderboards and take
 * one scheduler step for the answer, and the Check methods go through the current season, events
 * and stores. The start times of seasons and events are remembered across restarts, so an id used
 * for two different runnings is noticed. Several tests also require that no errors were logged.
 */
#include "content/default_content.h"
#include "engine/base/files.h"

#include "content/default_platform.h"
#include "content/events.h"
#include "content/pictures.h"
#include "content/rivals.h"
#include "content/seasons.h"
#include "core/cricketer_criteria.h"
#include "core/zb_util.h"
#include "data/sheet_battlepass_rewards.h"
#include "data/sheet_drop_tables.h"
#include "data/sheet_international_tournaments.h"
#include "data/sheet_match.h"
#include "data/sheet_series.h"
#include "data/sheet_star_requirements.h"
#include "data/sheet_team.h"
#include "engine/base/serialize.h"
#include "match/download_match_data.h"
#include "match/zb_match.h"
#include "meta/zb_battlepass.h"
#include "meta/zb_battlepass_progress.h"
#include "meta/zb_gacha.h"
#include "meta/zb_pack.h"
#include "meta/zb_special_event.h"
#include "support/log_capture.h"
#include "support/rules_fixture.h"
#include "support/services_start_up.h"

#include <gmock/gmock.h>
#include <set>

namespace luminars::content {
namespace {

using testing::Contains;
using testing::IsEmpty;
using MatchType = ZBMatchData::eMatchType;

// A game that has signed in to the default content and downloaded it.
class DefaultContentTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        // The very first start reports that there was no save.
        std::erase_if(log.errors, [](const std::string& error) { return error.starts_with("File invalid"); });
    }

    void Start() override
    {
        // The platform goes in before the sign-in that needs it. If the sign-in or the download
        // fails, the assertion leaves the method, and the season and events are not requested.
        InstallDefaultPlatform({.dataFolder = folder.Path()});
        ZBMainData::Setup();
        ASSERT_TRUE(SignInAndWait() && LoadEverythingAndWait());
        Progress().battlepass.DownloadBattlepassData({});
        Progress().LoadEvent();
    }

    void RestartAt(DateTime date)
    {
        // The date is set first so that the restarted game loads the content of that date.
        Clock::UseVirtual(date);
        Restart();
    }

    static std::vector<StoreItemData> Offers(const std::string& storeId)
    {
        std::vector<StoreItemData> offers;
        // The callback fills a local list by reference, so the answer has to arrive within the
        // step below. If none does, the list stays empty and the caller's checks on it decide.
        ZBBackend::GetStoreItems(storeId, [&](const StorePackData& store) {
            for (const auto& [id, offer] : store.data)
                offers.push_back(offer);
        });
        Scheduler::Step();
        return offers;
    }

    static platform::Leaderboard Top(const std::string& statistic)
    {
        // Waits one step like Offers, and gives an empty board if no answer has come by then.
        platform::Leaderboard top;
        ZBBackend::RequestLeaderboard([&](const platform::Leaderboard& board) { top = board; }, statistic);
        Scheduler::Step();
        return top;
    }

    static std::vector<ZBSpecialEvent> RunningEvents()
    {
        std::vector<ZBSpecialEvent> running;
        for (const auto& event : Progress().specialEventProgressData.GetCurrentEvents()) {
            // Events are copied, so the result does not depend on the progress data staying as it
            // is.
            if (event->IsHappeningNow())
                running.push_back(*event);
        }
        return running;
    }

    static void Open(std::string_view packId)
    {
        const ZBPack* pack = ZBBackend::GetPack(packId);
        // An unknown id marks the test as failed and leaves only this method, so the caller goes
        // on without the rewards.
        ASSERT_TRUE(pack) << packId;
        for (const ZBReward& reward : ZBGacha::OpenGacha(*pack))
            Save().GiveReward(reward);
    }

    // The match as the event screen sets it up.
    static std::shared_ptr<ZBMatchData> MatchOf(const ZBSpecialEvent& event, int tierIndex, int matchIndex)
    {
        const auto& tier = event.format.tiers.at(tierIndex);
        // The settings below are written to a copy, so that the entry in the match table stays as
        // it was for the next caller.
        const auto match = DownloadMatchData::MakeCopyOfMatchData(ZBData::match.Get(tier.matchid));
        match->matchType = event.format.matchType;
        match->balls = tier.balls;
        match->target = tier.RollTarget();
        // The criteria take the club's present rating, from which they set the opponents' rating,
        // so the result depends on the squad at the time of the call.
        tier.criteria.at(matchIndex).ApplyTo(*match, Squad().GetOvr());
        return match;
    }

    void ExpectPicture(const std::string& name) { EXPECT_THAT(pictures, Contains(picture::Undated(name))); }

    void ExpectPack(const std::string& id) { EXPECT_TRUE(ZBBackend::GetPack(id)) << id; }

    // An id that has been seen before must mean the same running.
    void ExpectOwnId(const std::string& id, DateTime start)
    {
        // emplace leaves an existing entry alone and returns it. A repeated id is thus compared
        // with the start seen first, and a new id with its own.
        EXPECT_EQ(starts.emplace(id, start).first->second, start) << id;
    }

    void CheckSeason()
    {
        const auto season = Progress().battlepass.GetCurrentProgress();
        ASSERT_TRUE(season);
        ExpectOwnId(season->id, season->season.GetStartTime());
        ExpectPicture(season->GetBattlepassLogoTexture());
        ExpectPicture(season->GetBattlepassButtonSprite());
        EXPECT_TRUE(season->CanClaimAPrize());
        EXPECT_EQ(season->quests.dailyQuests.size(), 3u);

        const ZBBattlepass* pass = ZBBackend::GetBattlepass(season->id);
        ASSERT_TRUE(pass);
        for (int tier = 0; tier < pass->GetRewardCount(); ++tier)
            EXPECT_TRUE(pass->GetFreeReward(tier) && pass->GetPremiumReward(tier)) << "tier " << tier;
        // The pool must have an entry for each id in the comma-separated list, so an id lost in
        // the lookup shows up as a difference in size.
        EXPECT_EQ(pass->GetDailyQuestPool().size(), Split(pass->dailyQuestIds, ',').size());
        EXPECT_EQ(pass->GetLongTermQuests().size(), pass->questsLongterm.size());

        int xp = 0;
        for (const auto& quests : {pass->GetDailyQuestPool(), pass->GetLongTermQuests()}) {
            for (const ZBQuest& quest : quests) {
                xp += quest.xp;
                // A quest whose day came at or after the end of the season could not be completed.
                EXPECT_LT(season->season.GetDateFromIndex(quest.dayIndex), season->season.GetEndTime());
                // Quests about squad or shop actions need no row in the star requirements; all
                // others must have one.
                const bool isAction = quest.req.id.starts_with("squad_") || quest.req.id.starts_with("shop_");
                EXPECT_TRUE(isAction || ZBData::starRequirements.ContainsKey(quest.req.id)) << quest.id;
            }
        }
        // Three quarters of the XP on offer must be more than the last tier needs, which leaves
        // room to miss some quests. With 4000 XP in quests, the last tier has to ask for less than
        // 3000.
        EXPECT_GT(xp * 3 / 4, ZBData::battlepassRewards[pass->GetRewardCount() - 1].xpRequired);
    }

    void CheckCup(const ZBSpecialEvent& event)
    {
        const ZBTournamentData& cup = event.tournamentData;
        ExpectPack(cup.packInRotation);
        ExpectPicture(cup.GetCard());
        // More teams must enter than the groups let through, or the group stage would put nobody
        // out. With 4 groups of 2 winners, 8 teams go on and are halved three times, which
        // together with the group stage makes 4 tiers.
        EXPECT_GT(Count(cup.teams), cup.groupCount * cup.groupWinnerCount);
        // The group stage, and then a stage for each halving of the field.
        EXPECT_EQ(1 << (event.format.tiers.size() - 1), cup.groupCount * cup.groupWinnerCount);
    }

    void CheckEvents()
    {
        std::set<MatchType> ladders;
        int cups = 0;
        for (const ZBSpecialEvent& event : RunningEvents()) {
            SCOPED_TRACE(event.id);
            ExpectOwnId(event.id, event.GetStartTime());
            for (const std::string& name : {event.logoId, event.bgId, event.bgVert, event.currency})
                ExpectPicture(name);
            EXPECT_NE(ZBData::starRequirements.Get(event.leaderboard).howToShort, "");
            for (const auto& tier : event.format.tiers) {
                ExpectPack(tier.rewardPack);
                EXPECT_TRUE(ZBData::match.ContainsKey(tier.matchid));
                // A match takes the criteria at its own index, as in MatchOf, so the two counts
                // must agree.
                EXPECT_EQ(Count(tier.criteria), tier.matchcount);
                EXPECT_GT(tier.target, 0);
            }
            if (event.IsTournament()) {
                ++cups;
                CheckCup(event);
            } else {
                ladders.insert(event.format.matchType);
                EXPECT_EQ(Top("event_tier_" + event.id + "_1").size(), 10u);
            }
        }
        // Whatever the date, exactly one cup has to be running beside ladders of these three match
        // types.
        EXPECT_EQ(cups, 1);
        EXPECT_EQ(ladders, (std::set{MatchType::aITargetChase, MatchType::pvpHighestScore, MatchType::slogFest}));
    }

    void CheckStores()
    {
        for (const char* storeId : {"StoreGold", "StoreCash"}) {
            const auto offers = Offers(storeId);
            EXPECT_THAT(offers, testing::Not(IsEmpty()));
            for (const StoreItemData& offer : offers) {
                EXPECT_GT(ZBBackend::GetCurrencyFromBundle(offer).amount, 0) << offer.id;
                ExpectPicture(offer.sprite);
            }
        }
        // Asks the content directly what it serves, so that the sizes compared below reveal offers
        // lost on their way through ZBBackend.
        const auto served = DefaultContent().Stores(Clock::UtcNow());
        for (const char* storeId : {"StorePacks", "StorePacksDebug", "StoreEvent"}) {
            const auto offers = Offers(storeId);
            EXPECT_EQ(offers.size(), std::ranges::find(served, storeId, &platform::Store::storeId)->items.size());
            for (const StoreItemData& offer : offers) {
                ExpectPack(offer.id);
                EXPECT_FALSE(offer.IsExpired()) << offer.id;
            }
        }
        EXPECT_EQ(std::ranges::count_if(Offers("StoreEvent"), &StoreItemData::isAdEnabled), 1);
    }

    LogCapture log;
    const std::vector<std::string> pictures = picture::All();
    // The start first seen for each season and event id. It has to survive restarts within a test,
    // as ExpectOwnId compares across them.
    std::map<std::string, DateTime> starts;
};

TEST_F(DefaultContentTest, TheGameIsAliveOnDatesSpreadOverTenYears)
{
    // The stride brings up every theme.
    for (DateTime date = startTime; date < startTime.AddDays(3653) && !HasFailure();
         date = date.AddHours(113 * 24 + 7)) {
        // The stride of 113 days and 7 hours also shifts the time of day, and it gives 33 dates in
        // the 3653 days. The loop stops after the first date that fails, so that one fault is not
        // reported again for each later date.
        SCOPED_TRACE(date.ToIso());
        RestartAt(date);
        CheckSeason();
        CheckEvents();
        CheckStores();
        EXPECT_TRUE(User().news.HasNewNews());
        for (const ZBNewsItem& story : User().news.items.value())
            ExpectPicture(story.logo);
        EXPECT_THAT(log.errors, IsEmpty());
    }

    // By now starts holds every season and event met on the way. Reducing the ids to their themes
    // shows whether any theme did not come up. The views point into the keys of starts, which must
    // not change meanwhile.
    std::set<std::string_view> themes;
    for (const auto& [id, start] : starts)
        themes.insert(ThemeIdOf(id));
    EXPECT_EQ(themes.size(), SeasonThemes().size() + EventThemes().size());
}

TEST_F(DefaultContentTest, NothingLapsesAtAChangeOverOrInAGameLeftOpenForAMonth)
{
    const DateTime change = Season::At(startTime).round.end;
    // At each of these moments some announced season must be strictly inside its dates. Both ends
    // are excluded, so seasons that merely touched would leave a gap at the instant where they
    // meet.
    for (const int seconds : {-1, 0, 1, 59, 60, 61}) {
        const DateTime now = change.AddSeconds(seconds);
        EXPECT_TRUE(std::ranges::any_of(AnnouncedSeasons(now), [&](const Season& season) {
            return season.Dates().GetStartTime() < now && now < season.Dates().GetEndTime();
        })) << seconds;
    }

    const std::string firstSeason = Progress().battlepass.GetCurrentProgress()->id;
    // The game is not restarted here. A month passes in one jump, and the new download, a second
    // of steps and LoadEvent must be enough to bring it up to date.
    Clock::Skip(TimeSpan::FromDays(31));
    Progress().battlepass.DownloadBattlepassData({});
    Scheduler::StepFor(1);
    Progress().LoadEvent();
    CheckSeason();
    CheckEvents();
    CheckStores();
    EXPECT_NE(Progress().battlepass.GetCurrentProgress()->id, firstSeason);
}

TEST_F(DefaultContentTest, EveryEntryOfEveryPackServedOrSoldGivesAReward)
{
    std::vector<Season> seasons;
    // The size of the list serves as the offset from the current round: the first pass adds the
    // current season, the next one the season after it, until there are as many as there are
    // themes.
    while (seasons.size() < SeasonThemes().size())
        seasons.push_back({Season::At(startTime).round.Later(Count(seasons))});
    auto packs = ServedPacks(seasons);
    std::set<std::string> ids;
    // insert reports an id that is already there. Packs are looked up by id, so two packs with one
    // id could not be told apart.
    for (const ZBPack& pack : packs)
        EXPECT_TRUE(ids.insert(pack.id).second) << pack.id;
    // Packs on sale join after the check for repeated ids, as they may be among the served ones
    // too.
    for (const StoreItemData& offer : Offers("StorePacks"))
        packs.push_back(*ZBBackend::GetPack(offer.id));

    for (const ZBPack& pack : packs) {
        SCOPED_TRACE(pack.id);
        EXPECT_NE(pack.name, "");
        EXPECT_NE(pack.GetPackImagePath(), "");
        EXPECT_THAT(ZBGacha::OpenGacha(pack), testing::Not(IsEmpty()));
        // One opening draws only some of the entries by chance, so every weighted entry of every
        // table is also turned into a reward by itself.
        for (const ZBDropTables& table : pack.items) {
            for (const auto& weighted : ZBGacha::GetWeightedItems(table.weightedItems))
                EXPECT_TRUE(ZBGacha::GetRewardFromGachaItem(weighted.item)) << weighted.item.name;
        }
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(DefaultContentTest, EveryPackThatTheGameOrTheCalendarNamesExists)
{
    std::set<std::string> named{"firstBigPlayerLoan", "template-matchrewardpack"};
    for (const auto& series : ZBData::series)
        named.insert(series.rewardPack);
    for (const auto& match : ZBData::match)
        named.insert(match.rewardPack);
    for (const DailyRewardWeek& week : ZBBackend::GetDailyRewardPrizes()) {
        ASSERT_EQ(week.packs.size(), 7u);
        ASSERT_EQ(week.packsPremium.size(), 7u);
        named.insert(week.packs.begin(), week.packs.end());
        named.insert(week.packsPremium.begin(), week.packsPremium.end());
    }
    named.erase("");
    for (const std::string& id : named)
        ExpectPack(id);
    // More than 52 weeks of prizes means that the calendar covers a whole year.
    EXPECT_GT(ZBBackend::GetDailyRewardPrizes().size(), 52u);
    EXPECT_THAT(ZBBackend::GetRunsPacks(), testing::Not(IsEmpty()));
}

TEST_F(DefaultContentTest, EveryOpenTournamentHasTeamsOnSaleAndTheWelcomeGiftEntersTheFirst)
{
    std::set<std::string> onSale;
    for (const StoreItemData& offer : Offers("StorePacks")) {
        // What a pack sells is found by opening it, and a team counts by its collection.
        for (const ZBReward& reward : ZBGacha::OpenGacha(*ZBBackend::GetPack(offer.id))) {
            if (reward.rewardType == ZBReward::eRewardType::team)
                onSale.insert(ZBData::team.Get(reward.rewardSubtype).collection);
        }
    }
    for (const auto& tournament : ZBData::internationalTournaments) {
        if (tournament.visible) {
            // The first team stands for the tournament: its collection must be among those on
            // sale.
            EXPECT_THAT(onSale, Contains(ZBData::team.Get(tournament.teams.front()).collection));
        }
    }

    // A new club must own exactly one item, the welcome gift. Opening it puts its rewards in the
    // save, so the first shard there tells which team it gave.
    ASSERT_EQ(ZBBackend::inventoryItemsCached.size(), 1u);
    Open(ZBBackend::inventoryItemsCached.front().itemId);
    EXPECT_THAT(ZBData::internationalTournaments[0].teams,
                Contains(Progress().teamShardProgress.shardsCollected.at(0)->teamID));
}

TEST_F(DefaultContentTest, ANewClubWithOnlyTheLaddersOwnPrizesCanEnterEveryMatch)
{
    for (const EventTheme& theme : EventThemes()) {
        if (theme.kind == EventKind::Cup)
            continue;
        LiveEvent live = LiveEvent::At(startTime, theme.kind);
        // Addresses are compared, so Theme has to return a reference to the same object that
        // EventThemes lists. The loop ends when a later round brings up this theme, so every
        // ladder theme must come round in time.
        while (&live.Theme() != &theme)
            live.round = live.round.Later(1);
        const ZBSpecialEvent event = live.Definition();
        // Every ladder begins with a fresh save and one pack, so prizes from another ladder cannot
        // help.
        ZBMainData::SetupSaveFile();
        Open("PlayerPack");

        for (int tier = 0; tier < Count(event.format.tiers); ++tier) {
            // The club is gathered again for each tier, bench included, because the prize of the
            // tier before may have added cards.
            CricketerList club = Squad().cricketersList;
            club.insert(club.end(), Squad().cricketersBenchList.begin(), Squad().cricketersBenchList.end());
            for (int index = 0; index < event.format.tiers[tier].matchcount; ++index) {
                SCOPED_TRACE(fmt::format("{} tier {} match {}", theme.id, tier, index));
                const auto match = MatchOf(event, tier, index);
                EXPECT_TRUE(match->IsCriteriaMet(club));
                // There is room in the side even if no card meets two criteria.
                int asked = 0;
                for (const CricketerCriteria& criterion : match->GetCriteria())
                    asked += criterion.criteriaCount;
                EXPECT_LE(asked, match->GetMaxCricketers());
                EXPECT_TRUE(DownloadMatchData::SetupMatch(
                    *match, {}, {}, ZBMatchParticipant{.id = "rival", .team = match->GetOpponentTeam()}));
            }
            // The prize comes only after all matches of the tier were checked, so the first tier
            // has to be open to a club with nothing but its first pack.
            Open(event.format.tiers[tier].rewardPack);
        }
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

// Fixed ratings would make the first series a walkover for a grown club, and the last out of reach of a new one.
TEST_F(DefaultContentTest, EveryLadderSetsItsOpponentsAgainstTheClubAndClosesInOnIt)
{
    // Gives how far the opponents are rated above the club; a negative lead means that they are
    // weaker.
    const auto leadOver = [](const ZBQuickmatchTierSettingsCriteria& criteria, int clubOverall) {
        ZBMatchData match;
        criteria.ApplyTo(match, clubOverall);
        return match.opponentOverall - clubOverall;
    };
    for (const ZBSpecialEvent& event : RunningEvents()) {
        if (event.IsTournament())
            continue;
        SCOPED_TRACE(event.id);
        // Each series starts no easier than the one before, and rises match by match.
        std::vector<int> starts;
        for (const ZBQuickmatchTierSettings& tier : event.format.tiers) {
            std::vector<int> leads;
            for (const ZBQuickmatchTierSettingsCriteria& criteria : tier.criteria) {
                // The lead must be the same for clubs rated 90 and 70, which shows that the
                // opponents follow the club. A fixed rating of 85 would give -5 for one and 15 for
                // the other.
                leads.push_back(leadOver(criteria, 90));
                EXPECT_EQ(leadOver(criteria, 70), leads.back());
                EXPECT_LE(leads.back(), 1);
            }
            // Equal neighbours count as sorted, so a match may be as hard as the one before but
            // not easier.
            EXPECT_TRUE(std::ranges::is_sorted(leads));
            starts.push_back(leads.at(0));
        }
        EXPECT_TRUE(std::ranges::is_sorted(starts));
    }
}

TEST_F(DefaultContentTest, NoRoundOfPurchasesMakesAProfit)
{
    float cheapestGold = 1e9f;
    // Finds the lowest cash price of a single gold: 50 gold for 1000 cash would be 20 each. The
    // cast keeps the fraction that a division of whole numbers would drop.
    for (const StoreItemData& offer : Offers("StoreGold"))
        cheapestGold = std::min(cheapestGold, static_cast<float>(offer.virtualPrices.at("CR")) /
                                                  ZBBackend::GetCurrencyFromBundle(offer).amount);
    // Gold is valued at the cheapest rate, and any other currency or reward counts as 0, so cards
    // do not add to the gain.
    const auto inCash = [&](const std::string& code, int amount) {
        return code == "GD" ? amount * cheapestGold : code == "CR" ? amount : 0.0f;
    };

    for (const char* storeId : {"StoreCash", "StorePacks"}) {
        for (const StoreItemData& offer : Offers(storeId)) {
            // The gain is the cash in the offer itself plus, if a pack has the same id, the
            // currency from one opening of it.
            float gained = ZBBackend::GetCurrencyBundle(offer, CurrencyType::CR).value_or(0);
            if (const ZBPack* pack = ZBBackend::GetPack(offer.id)) {
                for (const ZBReward& reward : ZBGacha::OpenGacha(*pack))
                    gained += inCash(reward.rewardSubtype, reward.value);
            }
            const auto& [code, price] = *offer.virtualPrices.begin();
            // Offers with a timeout are exempt. For the others the gain must stay below the price:
            // at 20 cash per gold, an offer for 50 gold may return 999 cash but not 1000.
            EXPECT_TRUE(offer.timeout > 0 || gained < inCash(code, price)) << offer.id;
        }
    }
}

TEST_F(DefaultContentTest, RivalsFillTheBoardsAndHaveWholeProfiles)
{
    EXPECT_EQ(Top("Trophies").size(), 10u);
    EXPECT_GT(Top("season_" + Season::At(startTime).Id()).at(0).statValue, 0);
    ZBBackend::GetFriends();
    bool isAdded = false;
    ZBBackend::TryAddFriend(RivalClubs().front().friendCode, {}, [&] { isAdded = true; });
    // Both requests above are answered in this one step.
    Scheduler::Step();
    EXPECT_EQ(ZBBackend::friends.value().size(), 3u);
    EXPECT_TRUE(isAdded);

    for (int rival = 0; rival < Count(RivalClubs()); ++rival) {
        // A missing entry makes value() throw, which fails the test, so each rival needs every key
        // that is read here.
        const auto record = [&](const char* key) { return RivalRecord(rival, key, startTime).value(); };
        SCOPED_TRACE(record("name"));
        EXPECT_TRUE(ZBBackend::GetKit(record("kit")) && ZBBackend::GetLogo(record("logo")));
        ZBPlayerProgressData summary;
        ASSERT_TRUE(FromJson(record("progressData"), summary));
        const ZBSquad squad = ZBBackend::GetDataFromString<ZBSquad>("squad", record("squad")).value();
        EXPECT_EQ(squad.cricketersList.size(), 11u);
        // The parts of a record must agree with each other: the name is made of the squad's title
        // and subtitle, and the overall in the summary equals the one worked out from the squad's
        // cards.
        EXPECT_EQ(squad.GetTitle() + " " + squad.GetSubtitle(), record("name"));
        EXPECT_EQ(ZBTeam::GetOvr(squad.cricketersList), summary.squadOverall);
    }
}

TEST_F(DefaultContentTest, DebugModeGetsTheSameLists)
{
    const size_t packCount = ZBBackend::packsFromServer.size();
    // Debug mode goes on before the restart so that the lists are loaded with it in force. The
    // assertion after it makes sure that the mode outlasted the restart, without which the
    // comparisons would prove nothing.
    ZBUtil::SetDebugMode(true);
    Scheduler::Step();
    Restart();
    ASSERT_TRUE(ZBUtil::IsDebugMode());
    EXPECT_EQ(Count(MasterCricketerList::All()), ZBData::zBCricketer.Length());
    EXPECT_EQ(ZBBackend::packsFromServer.size(), packCount);
    CheckSeason();
    CheckEvents();
}

TEST_F(DefaultContentTest, TheChatButtonFollowsTheDeploymentEvenAfterTheSettingsWereCached)
{
    EXPECT_TRUE(ZBServerSettings::GetBool("pn_t2"));
    EXPECT_FALSE(ZBServerSettings::GetBool("discord"));
    // The file appears only after the settings have been read once. The restart must therefore
    // read it anew, as values kept from the first start would leave the button off.
    ASSERT_TRUE(Files::Replace(folder.Path() / "deployment.json", R"({"discordLink": "https://example.org/chat"})"));
    Restart();
    EXPECT_TRUE(ZBServerSettings::GetBool("discord"));
    EXPECT_EQ(ZBServerSettings::Get("discordlink"), "https://example.org/chat");
}

} // namespace
} // namespace luminars::content
