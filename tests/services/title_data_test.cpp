/*
 * Checks how the title data, a map of named texts on the server, becomes the packs, kits, players,
 * seasons and news that the game uses. Rows from the server are laid over the built-in sheets, and
 * lookups by id choose between the two. Tests change the content, then either connect for a first
 * download or load everything again in the same run. They also cover what must survive bad input:
 * a broken text costs its own list and one logged error, and rows handed out earlier stay readable
 * after a new download.
 */
#include "core/zb_util.h"
#include "data/sheet_kits.h"
#include "data/sheet_pack.h"
#include "data/sheet_zb_cricketer.h"
#include "meta/zb_battlepass.h"
#include "meta/zb_battlepass_bp_info.h"
#include "services/small_backend.h"

namespace luminars {
namespace {

using TitleDataTest = SmallBackendTest;

using DefaultStartUpTest = ServicesFixture;

TEST_F(DefaultStartUpTest, LoadsTheGamesOwnContentWithoutAnError)
{
    // Created after the fixture's first start, whose missing save is logged as an error. The
    // restart is what this log covers.
    LogCapture log;
    Restart();
    Settle();
    EXPECT_EQ(Count(MasterCricketerList::All()), ZBData::zBCricketer.Length());
    EXPECT_NE(ZBBackend::GetPack("leaguepack"), nullptr);
    EXPECT_NE(ZBBackend::GetQuickmatchData(), std::nullopt);
    EXPECT_TRUE(ZBBackend::HasInventoryItems());
    EXPECT_TRUE(User().news.HasNewNews());

    // Every currency that the profile sends is one that this content defines.
    for (const CurrencyType type : BalanceLedger::backendCurrencies)
        User().AddCurrency(type, 1);
    // Sends the balances with one unit added to each currency. The ledger can settle only if the
    // backend accepts them all.
    ZBBackend::CompleteMatch();
    Settle();
    EXPECT_TRUE(User().balanceLedger.IsSettled());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(TitleDataTest, ServerRowsComeBeforeBuiltInOnes)
{
    // Taken before connecting, to show below that the server's kit is added to these and replaces
    // none.
    const auto builtInKits = ZBBackend::GetKits();
    EXPECT_EQ(ZBBackend::GetPack("IntroPack"), &ZBData::pack.IntroPack());
    // Ids are case-sensitive.
    EXPECT_EQ(ZBBackend::GetPack("intropack"), nullptr);

    content->titleData["packs"] = R"({"packs":[{"id":"IntroPack","gold":7},{"id":"leaguepack","gold":-1},{"id":""}]})";
    content->titleData["kits"] = R"({"items":[{"id":"Kit_new"}]})";
    content->titleData["battlepasses"] = R"({"items":[{"id":"autumn","packKit":"TeamPack"}]})";
    content->titleData["runspack"] = R"({"items":["IntroPack","unknown","TeamPack"]})";
    ASSERT_TRUE(Connect());

    EXPECT_EQ(ZBBackend::GetPack("IntroPack")->gold, 7);
    EXPECT_EQ(ZBBackend::GetPack(""), nullptr);
    // The server's row with a gold of -1 is not used for leaguepack. Nor is the row with the empty
    // id found above.
    EXPECT_NE(ZBBackend::GetPack("leaguepack"), ZBBackend::packsFromServer.at(1));
    // The order of the ids is kept, the unknown one is dropped, and the server's IntroPack is
    // preferred to the built-in one.
    EXPECT_THAT(ZBBackend::GetRunsPacks(),
                testing::ElementsAre(ZBBackend::packsFromServer[0], &ZBData::pack.TeamPack()));
    EXPECT_FALSE(ZBBackend::GetBattlepass("autumn")->passSpecificPacks.empty());

    ASSERT_EQ(ZBBackend::GetKits().size(), builtInKits.size() + 1);
    // The kit is named by the tag that has a value after Id. The bare Id and the Rare tag must not
    // confuse the search.
    EXPECT_EQ(ZBBackend::GetKit(ZBGachaItem{.tags = {"Id", "Rare:1", "Id:Kit_new"}}), ZBBackend::GetKits().back());
}

TEST_F(TitleDataTest, RowsStayValidWhenTheyAreReplaced)
{
    content->titleData["packs"] = R"({"packs":[{"id":"a","gold":1}]})";
    ASSERT_TRUE(Connect());
    const ZBPack* first = ZBBackend::GetPack("a");
    // Loading an unchanged text again keeps the same row, so pointers held elsewhere still compare
    // equal to a new lookup.
    ASSERT_TRUE(LoadEverythingAndWait());
    EXPECT_EQ(ZBBackend::GetPack("a"), first);

    content->titleData["packs"] = R"({"packs":[{"id":"a","gold":2}]})";
    ASSERT_TRUE(LoadEverythingAndWait());
    const ZBPack* second = ZBBackend::GetPack("a");
    // A row with a known id and other contents takes the place of the old one in the list. Adding
    // the same contents once more gives back the row that is there.
    const ZBPack* third = ZBBackend::AddPack({.id = "a", .gold = 3});
    EXPECT_EQ(ZBBackend::AddPack({.id = "a", .gold = 3}), third);
    EXPECT_THAT(ZBBackend::packsFromServer, testing::ElementsAre(third));
    // Replaced rows are kept alive, so code that still holds an old pointer reads the values it
    // was given.
    EXPECT_EQ(first->gold, 1);
    EXPECT_EQ(second->gold, 2);
}

TEST_F(TitleDataTest, AMalformedValueIsLoggedAndTheRestIsLoaded)
{
    const platform::TitleData good = {{"settingsVersion", "1"},
                                      {"settings", "vs,1"},
                                      {"kits", R"({"items":[{"id":"Kit_new"}]})"},
                                      {"dailyRewards", R"({"weeks":[{"packs":["TeamPack"]}]})"}};
    // Twelve keys with four texts each make 48 starts. Each start breaks one key and leaves the
    // others good, so an error or a loss can be put down to that key.
    for (const char* key : {"packs", "battlepasses", "playerCards", "matches", "teams", "kits", "logos", "quests",
                            "tournaments", "dailyRewards", "runspack", "bp"}) {
        // In order: nothing at all, JSON that is cut off, a list where an object belongs, and an
        // object whose lists have the wrong type.
        for (const char* text : {"", "{\"items\":[", "[1]", R"({"items":7,"packs":[3],"weeks":"x","seasons":{}})"}) {
            SCOPED_TRACE(fmt::format("{} = {}", key, text));
            content->titleData = good;
            content->titleData[key] = text;
            Restart();
            // Cleared after the restart, so that the log holds just what connecting and the season
            // request report.
            log.errors.clear();
            ASSERT_TRUE(Connect());
            int seasonLists = 0;
            // The seasons are read when asked for and not at the download, so a broken bp is
            // noticed here. The caller must get its answer even then.
            ZBBackend::GetCurrentBattlePasses(Counting(seasonLists));

            EXPECT_EQ(seasonLists, 1);
            EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(key)));
            // The std::string makes this compare the texts; two plain C strings would be compared
            // by address.
            EXPECT_EQ(ZBBackend::GetKit("Kit_new") != nullptr, key != std::string("kits"));
            EXPECT_EQ(ZBBackend::GetDailyRewardPrizes().empty(), key == std::string("dailyRewards"));
        }
    }
}

TEST_F(TitleDataTest, ARosterThatCannotBeReadIsNotPlayedWith)
{
    // Without a single player the club's cards would stand for nobody, so the download fails, saying why.
    ASSERT_TRUE(SignInAndWait());
    int completed = 0;
    std::vector<platform::BackendError> failures;
    const auto download = [&] {
        ZBBackend::GetAllData(Counting(completed), [&](const auto& error) { failures.push_back(error); });
        Scheduler::StepFor(5);
    };
    // Three records of which none is a player, so the list ends up empty and not merely shorter.
    content->titleData["cricketersCsv"] = "head|not,a,record|tail";
    download();
    EXPECT_EQ(completed, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0].message, testing::HasSubstr("players"));
    // The code must differ from that of a lost session, or the failure would look like one that a
    // new sign-in can cure.
    EXPECT_NE(failures[0].httpCode, platform::BackendError::signedOutHttpCode);
    EXPECT_TRUE(log.Has("Skipped roster record"));
    EXPECT_THAT(ZBBackend::cricketersFromServer, testing::IsEmpty());

    // Once the players have been read, a roster that cannot be is passed over like any other broken list.
    content->titleData["cricketersCsv"] = ZBData::zBCricketer.ToRosterText();
    download();
    EXPECT_EQ(completed, 1);
    // A copy, so that the comparison after the next download is with the old list and not with
    // itself.
    const auto players = ZBBackend::cricketersFromServer;
    EXPECT_EQ(Count(players), ZBData::zBCricketer.Length());
    log.errors.clear();
    content->titleData["cricketersCsv"] = "garbage";
    download();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(ZBBackend::cricketersFromServer, players);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("cricketersCsv")));
}

TEST_F(TitleDataTest, DebugModeReadsOnlyTheTestKeys)
{
    content->titleData["packs"] = R"({"packs":[{"id":"live"}]})";
    content->titleData["kitsTest"] = R"({"items":[{"id":"Kit_test"}]})";
    content->titleData["eventData"] = "live events";
    // Set before connecting, because the download decides which keys are read. The live packs and
    // events are then passed over although no test key replaces them.
    ZBUtil::SetDebugMode(true);
    ASSERT_TRUE(Connect());
    EXPECT_EQ(ZBBackend::GetPack("live"), nullptr);
    EXPECT_NE(ZBBackend::GetKit("Kit_test"), nullptr);
    EXPECT_EQ(ZBBackend::GetQuickmatchData(), std::nullopt);
    EXPECT_EQ(ZBBackend::StorePacks(), "StorePacksDebug");
}

TEST_F(TitleDataTest, TheDownloadOutlastsAShortOutageAndGivesUpOnALongOne)
{
    ASSERT_TRUE(SignInAndWait());
    int completed = 0;
    int failed = 0;
    SetBackendUp(false);
    ZBBackend::GetAllData(Counting(completed), Counting(failed));
    // Long enough for the retries to run out, and the failure is still reported once.
    Scheduler::StepFor(30);
    EXPECT_EQ(failed, 1);

    ZBBackend::GetAllData(Counting(completed), Counting(failed));
    // Lets the second download meet the outage before the backend returns, so it has to recover by
    // retrying.
    Settle();
    SetBackendUp(true);
    Scheduler::StepFor(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 1);
}

TEST_F(TitleDataTest, SeasonsAreCachedForAMinuteAndThenDeliveredOldAndNew)
{
    content->titleData["bp"] = R"({"seasons":[{"id":"old"}]})";
    ASSERT_TRUE(Connect());
    std::vector<std::string> delivered;
    const auto collect = [&](const ZBBattlepassEventInfo& info) { delivered.push_back(info.seasons.at(0).id); };
    ZBBackend::GetCurrentBattlePasses(collect);
    // Changes the game's own copy and not the content, so no new download takes part and the age
    // of the cache alone decides.
    ZBBackend::titleData["bp"] = R"({"seasons":[{"id":"new"}]})";
    for (int round = 0; round < 2; ++round) {
        // The first round asks after 30 seconds and gets the cached old seasons. The second skips
        // 61 more, past the minute, so the old ones are delivered at once and the new ones after
        // them, four deliveries in all.
        Clock::Skip(TimeSpan::FromSeconds(30 + 31 * round));
        ZBBackend::GetCurrentBattlePasses(collect);
    }
    EXPECT_THAT(delivered, testing::ElementsAre("old", "old", "old", "new"));
}

// A game left open reads the title data again for the seasons that it announces since.
TEST_F(TitleDataTest, NewTitleDataBringsItsSeasonsAtTheNextAskWithinTheMinute)
{
    content->titleData["bp"] = R"({"seasons":[{"id":"old"}]})";
    ASSERT_TRUE(Connect());
    std::vector<std::string> delivered;
    const auto collect = [&](const ZBBattlepassEventInfo& info) { delivered.push_back(info.seasons.at(0).id); };
    ZBBackend::GetCurrentBattlePasses(collect);
    content->titleData["bp"] = R"({"seasons":[{"id":"new"}]})";
    // The clock is not moved, so it is the new download that makes the cache out of date. The old
    // seasons are still delivered first.
    ASSERT_TRUE(LoadEverythingAndWait());
    ZBBackend::GetCurrentBattlePasses(collect);
    EXPECT_THAT(delivered, testing::ElementsAre("old", "old", "new"));
}

TEST_F(TitleDataTest, ReadNewsStaysReadThroughAFailedDownloadUntilItIsWithdrawn)
{
    // The middle item has an unreadable body and must be left out without costing the items around
    // it.
    content->news = {{"A", R"({"title":"A","desc":"first"})"}, {"bad", "{"}, {"B", R"({"title":"B"})"}};
    ASSERT_TRUE(Connect());
    EXPECT_THAT(User().news.queuedNews, testing::ElementsAre("A", "B"));
    EXPECT_EQ(User().news.GetNewsItem("A")->desc, "first");
    User().news.MarkAsRead("A");
    ZBMainData::SaveFile();

    Restart();
    int answered = 0;
    // The restart leaves the game signed out, so this download fails, but the callback still runs.
    // With no items there is nothing new to announce.
    ZBBackend::ReadTitleNews(Counting(answered));
    Settle();
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(User().news.HasItems());
    EXPECT_FALSE(User().news.HasNewNews());

    ASSERT_TRUE(Connect());
    // A is not queued again, so its read mark survived both the restart and the failed download.
    EXPECT_THAT(User().news.queuedNews, testing::ElementsAre("B"));
    content->news.clear();
    ASSERT_TRUE(LoadEverythingAndWait());
    // The mark of a withdrawn item is dropped too, which keeps the list of read news from growing
    // without end.
    EXPECT_THAT(User().news.readNews, testing::IsEmpty());
    EXPECT_FALSE(User().news.HasNewNews());
}

} // namespace
} // namespace luminars
