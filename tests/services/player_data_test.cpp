/*
 * Checks what a club's uploads look like from outside and what its owner gets back. The game
 * itself plays the first player through ZBBackend, while a BackendPlayer on the same backend file
 * and content plays a second one, so the two meet only in the backend. Tests set up the club
 * through the game's own state, connect, make a call and let it settle before reading the answer,
 * because answers arrive on later steps. The log is part of what is checked: how many errors a
 * failure leaves and which texts may appear there.
 */
#include "engine/base/serialize.h"
#include "services/small_backend.h"
#include "support/backend_player.h"

namespace luminars {
namespace {

using platform::Backend;
using platform::PlayerRecords;
using testing::ElementsAre;
using testing::Key;

class PlayerDataTest : public SmallBackendTest {
protected:
    // The first player's records, as the player on another device sees them.
    PlayerRecords SeenByAnother()
    {
        // Sharing the file and the content puts both players on one backend, and the different
        // device name makes this one a separate account.
        platform::BackendPlayer other(BackendFile(), content, "another device");
        other.SignIn();
        // Private keys are asked for together with public ones. The backend has to leave them out
        // of its answer, so a key missing from the result shows that others cannot read it.
        const std::vector<std::string> keys = {"sf",   "squad", "userDataRaw", "progressDataRaw", "dr",
                                               "name", "city",  "kit",         "progressData"};
        return other.Ask<PlayerRecords>(&Backend::GetPlayerData, MPCenter::PlayerID, keys).result.value();
    }
};

TEST_F(PlayerDataTest, NothingIsUploadedUnlessTheSummaryOrTheSaveIsShared)
{
    // These are two of the five switches that the next test turns on. By themselves they must
    // leave ShareSaveFile with nothing that another player can read.
    content->titleData["settings"] = "sssq,true|sssr,true";
    ASSERT_TRUE(Connect());
    ZBBackend::ShareSaveFile();
    EXPECT_THAT(SeenByAnother(), testing::IsEmpty());
}

TEST_F(PlayerDataTest, OthersSeeTheClubButOnlyItsOwnerGetsTheSaveBack)
{
    content->titleData["settings"] = "ssod,true|sssf,true|sssq,true|sssu,true|sssr,true";
    ASSERT_TRUE(Connect());
    LoadRoster();
    GiveEleven();
    // A text that occurs nowhere else, so finding it in the log or in a record can only mean that
    // the user data got there.
    User().questionnaireTeamID = "a private matter";
    Progress().trophiesProgress.points = 44;
    ZBBackend::CompleteMatch();
    ZBBackend::SendDailyRewardData({2, 1, 1'800'000'000}, {});

    const PlayerRecords seen = SeenByAnother();
    // The keys come back sorted, not in the order asked. The missing userDataRaw and dr do exist
    // by now: the owner reads both back below.
    ASSERT_THAT(seen, ElementsAre(Key("kit"), Key("progressData"), Key("progressDataRaw"), Key("squad")));
    ZBPlayerProgressData summary;
    ASSERT_TRUE(FromJson(seen.at("progressData"), summary));
    EXPECT_EQ(summary.trophyCount, 44);
    EXPECT_EQ(summary.squadOverall, Squad().GetOvr());
    EXPECT_FALSE(log.Has("a private matter"));
    // What everyone may read goes into the log as it is sent.
    EXPECT_TRUE(log.Has("Upload save data SAVE_DATA_SQUAD: " + seen.at("squad")));

    // With the save and its previous copy deleted, whatever is read from here on can only have
    // come from the backend.
    RestartWithoutTheSave();
    ASSERT_TRUE(Connect());
    Answers<PlayerRecords> copies;
    Answers<DailyRewardSave> calendar;
    ZBBackend::GetSaveData(MPCenter::PlayerID, copies.Add(), {});
    ZBBackend::GetDailyRewardProgress(MPCenter::PlayerID, calendar.Add(), {});
    Settle();
    PlayerRecords& copy = copies.at(0);
    EXPECT_EQ(ZBBackend::GetDataFromString<ZBUserData>("userDataRaw", copy["userDataRaw"]).value().questionnaireTeamID,
              "a private matter");
    EXPECT_EQ(ZBBackend::GetDataFromString<ZBSquad>("squad", copy["squad"]).value().cricketersList.size(), 11u);
    // The text is a valid squad but not progress data, so reading it as such must give no value
    // instead of a half-filled object.
    EXPECT_FALSE(ZBBackend::GetDataFromString<ZBProgressData>("progressDataRaw", copy["squad"]));
    EXPECT_THAT(calendar, ElementsAre(DailyRewardSave{2, 1, 1'800'000'000}));
}

TEST_F(PlayerDataTest, AMalformedDailyRewardRecordGivesWayToTheSave)
{
    ASSERT_TRUE(Connect());
    Progress().dailyRewards.save.level = 3;
    // Written straight to the backend, past SendDailyRewardData, because the game itself would not
    // send JSON that is cut off.
    platform::Get().backend->UpdatePlayerData({{"dr", "{\"level\":"}}, platform::Permission::Private, {}, {});
    Answers<DailyRewardSave> calendar;
    ZBBackend::GetDailyRewardProgress(MPCenter::PlayerID, calendar.Add(), {});
    Settle();
    // One answer and not two: the level 3 of the local save, with the other fields at their
    // defaults.
    EXPECT_THAT(calendar, ElementsAre(DailyRewardSave{.level = 3}));
    EXPECT_EQ(log.errors.size(), 1u);
}

// What the leaderboards and friend lists read follows the club: from the sign-in of a club that was prepared
// offline, with each save that changes it, and again after the backend could not take it.
TEST_F(PlayerDataTest, TheClubsStatisticsFollowItFromTheSignInOn)
{
    // Asks the backend for the value it holds for this player, so a statistic that was changed
    // locally but not uploaded shows its old value. A player without an entry gives -1.
    const auto own = [](const char* statistic) {
        Answers<platform::Leaderboard> boards;
        ZBBackend::RequestLeaderboardAroundPlayer(boards.Add(), statistic);
        Settle();
        const platform::Leaderboard& board = boards.at(0);
        const auto entry = std::ranges::find(board, MPCenter::PlayerID, &platform::LeaderboardEntry::playerId);
        return entry == board.end() ? -1 : entry->statValue;
    };
    LoadRoster();
    GiveEleven(80);
    Progress().trophiesProgress.points = 1500;
    ASSERT_TRUE(Connect());
    EXPECT_EQ(own("Trophies"), 1500);
    EXPECT_EQ(own("SquadOverall"), Squad().GetOvr());

    // The save at 1600 is made during the outage, so its upload fails and the backend still
    // answers 1500 afterwards.
    SetBackendUp(false);
    Progress().trophiesProgress.points = 1600;
    ZBMainData::SaveFile();
    Settle();
    SetBackendUp(true);
    EXPECT_EQ(own("Trophies"), 1500);
    // Adding a win gives the next save something to send. Had the failed 1600 been remembered as
    // sent, this save would carry just the match and Trophies would stay at 1500.
    Progress().trophiesProgress.wins = 1;
    ZBMainData::SaveFile();
    Settle();
    EXPECT_EQ(own("Trophies"), 1600);
    EXPECT_EQ(own("MatchesPlayed"), 1);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(PlayerDataTest, AFriendIsAddedNicknamedRankedAndRemoved)
{
    platform::BackendPlayer other(BackendFile(), content, "another device");
    other.SignIn();
    other.Ask<std::string>(&Backend::SetDisplayName, "Opener");
    other.Do(&Backend::UpdateStatistics, std::vector<platform::Statistic>{{"Trophies", 90}});
    ASSERT_TRUE(Connect());

    // Both requests start signed out, so they have to wait for a new sign-in and still be answered
    // once.
    MPCenter::isLoggedIn = false;
    Answers<std::string> refusals;
    int succeeded = 0;
    ZBBackend::TryAddFriend("Opener", refusals.Add(), Counting(succeeded));
    ZBBackend::TryAddFriend("Nobody", refusals.Add(), Counting(succeeded));
    Settle();
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(refusals.size(), 1u);

    ZBBackend::SetFriendTag(other.id, "Slogger", {});
    // Read before the backend has answered, so the nickname is still empty; it appears once the
    // call has settled.
    EXPECT_EQ(ZBBackend::GetFriendNickname(other.id), "");
    ZBBackend::SubmitTrophyCount(30, 4, 2, 66);
    Answers<platform::Leaderboard> boards;
    ZBBackend::RequestFriendLeaderboard(boards.Add(), "Trophies");
    ZBBackend::RequestLeaderboardAroundPlayer(boards.Add(), "SquadOverall");
    Settle();
    EXPECT_EQ(ZBBackend::GetFriendNickname(other.id), "Slogger");
    // The friend's 90 trophies rank above the player's own 30, which puts the player second.
    EXPECT_EQ(boards.at(0).at(0).playerId, other.id);
    EXPECT_EQ(boards.at(0).at(1).statValue, 30);
    EXPECT_EQ(boards.at(1).at(0).statValue, 66);

    // The failure callback comes before the success callback here, the reverse of GetSaveData. The
    // list is requested from the success callback so that it is read after the removal.
    ZBBackend::TryRemoveFriend(other.id, {}, [] { ZBBackend::GetFriends(); });
    Settle();
    EXPECT_TRUE(ZBBackend::friends.value().empty());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

} // namespace
} // namespace luminars
