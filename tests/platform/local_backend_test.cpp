/*
 * Runs the local backend against a real database file and checks accounts, sessions, currencies,
 * items, friends, leaderboards, and recovery from damage. A Player wraps one connection, and its
 * helpers send a call and wait for the answer, which the backend gives on a later scheduler step.
 * Players made by one test share the same file, so one can see what another stored. SmallContent
 * supplies fixed starting values, and the virtual clock begins at noon on 1 March 2027, so results
 * can be compared exactly.
 */
#include "engine/base/clock.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/base/reset.h"
#include "engine/base/text.h"
#include "platform/local/accounts.h"
#include "support/backend_player.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace luminars::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Texts = std::vector<std::string>;

// Holds just enough content for the tests to work out results by hand. The title data and the
// scores of one rival depend on the time passed in, which shows whether the backend asks again as
// the clock moves.
class SmallContent : public BackendContent {
public:
    TitleData GetTitleData(DateTime now) const override { return {{"today", now.ToString("yyyy-MM-dd")}}; }
    std::vector<Store> Stores(DateTime) const override { return {{"StoreGold", {{.itemId = "gold"}}}}; }
    // A new account has 100 GD and 5 EC. EC comes back one every 30 minutes, which makes 48 a day,
    // and stops at 5.
    std::vector<CurrencyDefinition> Currencies() const override { return {{"GD", 100}, {"EC", 5, 48, 5}}; }
    // A new account receives this one gift, so an inventory with one item shows that it was given
    // once.
    std::vector<ItemInstance> WelcomeItems() const override
    {
        return {{.itemId = "gift", .displayName = "Gift", .customData = {{"reason", "Welcome"}}}};
    }
    // The hawks are on every player's friend list from the start, and the owls are not. Friend
    // lists in these tests therefore begin with one entry.
    std::vector<Rival> Rivals() const override { return {{"hawks", true}, {"owls", false}}; }
    std::optional<std::string> RivalRecord(int rival, const std::string& key) const override
    {
        // Other keys have no value, and a reader gets the answer without them and no error.
        return key == "name" ? std::optional(fmt::format("Rival {}", rival)) : std::nullopt;
    }
    std::vector<std::string> RivalStatistics() const override { return {"Trophies"}; }
    std::vector<RivalScore> RivalScores(const std::string& statistic, DateTime now) const override
    {
        // On the 1st the hawks have 100 points and on the 2nd 200, while the owls stay at 50.
        // Other statistics have no rivals, so those boards hold players alone.
        return statistic == "Trophies" ? std::vector<RivalScore>{{0, 100 * now.Day()}, {1, 50}}
                                       : std::vector<RivalScore>{};
    }
};

struct Player : BackendPlayer {
    using BackendPlayer::BackendPlayer;

    // Taking value() of a refused call throws, so a test that did not expect a refusal stops here
    // and does not go on with empty data.
    Inventory GetInventory() { return Ask<Inventory>(&Backend::GetInventory).result.value(); }
    int Balance(const std::string& code) { return GetInventory().balances.at(code); }

    // A function that refuses still answers the call. The refusal is in the error of the
    // FunctionResult, so value() is right even for tests that expect one.
    FunctionResult Run(const std::string& name, const std::string& argument)
    {
        return Ask<FunctionResult>(&Backend::ExecuteFunction, name, argument).result.value();
    }

    // Sets the player's own balance, which may go above the recharge maximum. The doubled braces
    // are how fmt writes a single one in the JSON.
    void SetBalance(const std::string& code, int amount)
    {
        EXPECT_FALSE(Run("DebugSetCurrency", fmt::format(R"({{"currency":"{}","amount":{}}})", code, amount)).error);
    }

    // Gives back the whole result, as some tests read the refusal and others the tokens lost.
    FunctionResult SpendTokens(int count) { return Run("PlayMatchEnergy", fmt::format(R"({{"energy":{}}})", count)); }
    Answered<std::string> Rename(const std::string& name) { return Ask<std::string>(&Backend::SetDisplayName, name); }
    void Score(const std::string& statistic, int value)
    {
        EXPECT_TRUE(Do(&Backend::UpdateStatistics, std::vector<Statistic>{{statistic, value}}).result);
    }
    PlayerRecords Read(const std::string& owner, const Texts& keys)
    {
        return Ask<PlayerRecords>(&Backend::GetPlayerData, owner, keys).result.value();
    }
    std::vector<FriendInfo> Friends() { return Ask<std::vector<FriendInfo>>(&Backend::GetFriends).result.value(); }
};

// Turns each entry into "position name value", so that a whole board can be compared with a list
// of texts.
Texts Describe(const Leaderboard& board)
{
    Texts lines;
    for (const auto& entry : board)
        lines.push_back(fmt::format("{} {} {}", entry.position, entry.displayName, entry.statValue));
    return lines;
}

class LocalBackendTest : public testing::Test {
protected:
    LocalBackendTest()
    {
        // Clears what an earlier test left in the globals before this one sets its own clock.
        ResetGlobals();
        Files::isSyncing = false;
        Clock::UseVirtual(DateTime::FromDate(2027, 3, 1, 12));
    }

    // Opens a connection without signing in. It uses whatever file is set at the time, so a test
    // can point later players at another one, and the same device name leads to the same account.
    std::unique_ptr<Player> Connect(const std::string& device)
    {
        return std::make_unique<Player>(file, content, device);
    }

    // Gives a signed-in player whose device and display name both follow from the name, so
    // Connect("device of alice") reaches alice's account again.
    std::unique_ptr<Player> Join(const std::string& name)
    {
        auto player = Connect("device of " + name);
        player->SignIn();
        player->Rename(name);
        return player;
    }

    // Declared ahead of the file path, which is built from it, since members are set up in the
    // order they are declared.
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "backend.db";
    std::shared_ptr<SmallContent> content = std::make_shared<SmallContent>();
};

TEST_F(LocalBackendTest, ADeviceGetsOneAccountThatOutlastsTheProcess)
{
    const std::string device = "a-secret-device-id";
    // A login that may not create an account reports that there is none, and an empty device id is
    // refused outright.
    auto player = Connect(device);
    EXPECT_EQ(player->Ask<LoginResult>(&Backend::Login, LoginRequest{"test", device, false}).Code(),
              ErrorCode::AccountNotFound);
    EXPECT_EQ(player->Ask<LoginResult>(&Backend::Login, LoginRequest{"test", ""}).Code(), ErrorCode::InvalidParams);

    const LoginResult first = player->SignIn();
    EXPECT_TRUE(first.newlyCreated);
    EXPECT_EQ(first.displayName, "");
    player->Rename("alice");
    player->SetBalance("GD", 37);
    // Closes the connection before the file is read. The device id must not appear in it as plain
    // text.
    player.reset();
    EXPECT_FALSE(ContainsText(Files::Read(file).value(), device));

    player = Connect(device);
    const LoginResult second = player->SignIn();
    EXPECT_FALSE(second.newlyCreated);
    EXPECT_EQ(second.playerId, first.playerId);
    EXPECT_EQ(second.displayName, "alice");
    EXPECT_EQ(player->Balance("GD"), 37);
    // Signing in again does not hand out the welcome gift a second time.
    EXPECT_EQ(player->GetInventory().items.size(), 1u);
}

TEST_F(LocalBackendTest, CallsAreAnsweredOnceInOrderAndOnALaterStep)
{
    auto player = Join("alice");
    // Successes and failures go into one list, so it shows the order across both kinds of answer.
    Texts answers;
    const auto onError = [&](const BackendError& error) { answers.push_back(error.Report()); };
    player->backend.GetTitleData([&](const TitleData& data) { answers.push_back(data.at("today")); }, onError);
    player->backend.GetStore("Nowhere", {}, onError);
    player->backend.GetStore("StoreGold", [&](const Store& store) { answers.push_back(store.items.at(0).itemId); }, {});
    // No callback has run yet, so a caller can finish its own work before an answer arrives.
    EXPECT_THAT(answers, IsEmpty());
    Scheduler::StepFor(1);
    EXPECT_THAT(answers, ElementsAre("2027-03-01", "GetStore: There is no store \"Nowhere\".", "gold"));

    // An answer may end the backend, and with it the calls still waiting.
    player->backend.UnlinkSocialAccount([&] { player.reset(); }, onError);
    // This call is waiting when the player is destroyed by the answer before it. Its error must
    // not be delivered, so the list stays at three.
    player->backend.GetStore("Nowhere", {}, onError);
    Scheduler::StepFor(1);
    EXPECT_EQ(player, nullptr);
    EXPECT_EQ(answers.size(), 3u);
}

// A 400 tells the game to sign in again, so an ordinary refusal has to carry a higher code. The
// loop gathers refusals of several kinds, after which the session is still open.
TEST_F(LocalBackendTest, OnlyAMissingOrEndedSessionGives400)
{
    auto player = Connect("device");
    EXPECT_EQ(player->Ask<TitleData>(&Backend::GetTitleData).error.value().httpCode, 400);
    player->SignIn();

    for (const auto& refusal :
         {player->Rename("x").error, player->Rename("hawks").error, player->Do(&Backend::ConsumeItem, "99", 1).error,
          player->Do(&Backend::AddFriend, "nobody").error, player->Do(&Backend::RemoveFriend, "nobody").error,
          player->Ask<Leaderboard>(&Backend::GetLeaderboard, "Trophies", 0, -1).error})
        EXPECT_GT(refusal.value().httpCode, 400);
    EXPECT_TRUE(player->backend.IsLoggedIn());

    // A second login from the same device ends the first session. The older player learns of it at
    // its next call, is logged out, and can then sign in to the same account with its 100 GD.
    Connect("device")->SignIn();
    EXPECT_EQ(player->Ask<Inventory>(&Backend::GetInventory).error.value().httpCode, 400);
    EXPECT_FALSE(player->backend.IsLoggedIn());
    player->SignIn();
    EXPECT_EQ(player->Balance("GD"), 100);
}

TEST_F(LocalBackendTest, ACutBackendChangesNothingAndKeepsTheSession)
{
    auto player = Join("alice");
    player->backend.SetReachable(false);
    // Spending would be allowed if the backend could be reached, so the 5 tokens left afterwards
    // show that the call had no effect. The balance is read without a new sign-in, as the session
    // has outlived the cut.
    const auto answer = player->Ask<FunctionResult>(&Backend::ExecuteFunction, "PlayMatchEnergy", R"({"energy":2})");
    EXPECT_EQ(answer.error.value().httpCode, 503);
    player->backend.SetReachable(true);
    EXPECT_EQ(player->Balance("EC"), 5);
}

TEST_F(LocalBackendTest, ARefusedCallIsUndoneWhole)
{
    auto player = Join("alice");
    // One good record travels with one that is refused, and it would remain if records were stored
    // one by one.
    const PlayerRecords records{{"a", "fine"}, {std::string(500, 'z'), "name too long"}};
    EXPECT_EQ(player->Do(&Backend::UpdatePlayerData, records, Permission::Public).Code(), ErrorCode::InvalidParams);
    EXPECT_THAT(player->Read(player->id, {"a"}), IsEmpty());
}

TEST_F(LocalBackendTest, ASecondPlayerCanBefriendTheFirstButNotTouchWhatIsTheirs)
{
    auto alice = Join("alice");
    auto bob = Join("bob");
    alice->Do(&Backend::UpdatePlayerData, PlayerRecords{{"squad", "eleven"}, {"sf", "was public"}}, Permission::Public);
    // Writing a key again also replaces its permission, so the value that was public a moment ago
    // is hidden from others.
    alice->Do(&Backend::UpdatePlayerData, PlayerRecords{{"sf", "the save"}}, Permission::Private);
    alice->Score("Trophies", 70);

    // Friends are found by name whatever its case.
    EXPECT_TRUE(bob->Do(&Backend::AddFriend, "ALICE").result);
    // The private record and the unknown one are both left out without an error, so the reader
    // cannot tell them apart.
    EXPECT_THAT(bob->Read(alice->id, {"squad", "sf", "none"}), ElementsAre(Pair("squad", "eleven")));
    // The quotes are part of the key's text and not of the query, so no record matches.
    EXPECT_THAT(bob->Read(alice->id, {"x' OR '1'='1"}), IsEmpty());
    EXPECT_THAT(alice->Read(alice->id, {"sf"}), ElementsAre(Pair("sf", "the save")));

    // The playerId in the argument must not lead to another account, and alice keeps her 100 GD.
    bob->Run("DebugSetCurrency", fmt::format(R"({{"currency":"GD","amount":0,"playerId":"{}"}})", alice->id));
    EXPECT_EQ(bob->Do(&Backend::ConsumeItem, alice->GetInventory().items.at(0).instanceId, 1).Code(),
              ErrorCode::ItemNotFound);
    EXPECT_EQ(alice->Balance("GD"), 100);
    EXPECT_EQ(alice->GetInventory().items.size(), 1u);

    const auto board = bob->Ask<Leaderboard>(&Backend::GetFriendLeaderboard, "Trophies", 30).result.value();
    // Bob's friends are alice and the hawks. He is listed himself with 0, as he has no score, and
    // the owls are missing because they are nobody's friends here.
    EXPECT_THAT(Describe(board), ElementsAre("0 hawks 100", "1 alice 70", "2 bob 0"));
    EXPECT_EQ(board[1].statistics.value().at(0).value, 70);
    // Being added by bob does not add him to alice's list, which still holds the hawks alone.
    EXPECT_EQ(alice->Friends().size(), 1u);
}

TEST_F(LocalBackendTest, FriendsCanBeTaggedAndRemoved)
{
    auto alice = Join("alice");
    auto bob = Join("bob");
    // Tags belong to a friendship, so they are refused before there is one.
    EXPECT_EQ(alice->Do(&Backend::SetFriendTags, bob->id, Texts{"Bobby"}).Code(), ErrorCode::FriendNotFound);
    EXPECT_EQ(alice->Do(&Backend::AddFriend, "alice").Code(), ErrorCode::InvalidParams);
    alice->Do(&Backend::AddFriend, "bob");
    EXPECT_EQ(alice->Do(&Backend::AddFriend, "bob").Code(), ErrorCode::UsersAlreadyFriends);

    alice->Do(&Backend::SetFriendTags, bob->id, Texts{"one", "two"});
    // New tags replace the old ones and are not added to them. Quotes in a tag must come back
    // unchanged.
    alice->Do(&Backend::SetFriendTags, bob->id, Texts{"\"Bobby'); --"});
    // Index 1 is bob, since the hawks come first.
    EXPECT_THAT(alice->Friends().at(1).tags, ElementsAre("\"Bobby'); --"));

    EXPECT_TRUE(alice->Do(&Backend::RemoveFriend, bob->id).result);
    EXPECT_EQ(alice->Friends().size(), 1u);
}

TEST_F(LocalBackendTest, NamesAreUniqueWhateverTheirCase)
{
    auto alice = Join("alice");
    auto bob = Join("bob");
    EXPECT_EQ(bob->Rename("Alice").Code(), ErrorCode::NameNotAvailable);
    EXPECT_EQ(bob->Rename(std::string(26, 'b')).Code(), ErrorCode::InvalidParams);
    // Only another player's name stands in the way, so alice may change the case of her own.
    EXPECT_EQ(alice->Rename("Alice").result, "Alice");
    alice->Rename("alicia");
    // A name is free again as soon as its owner has taken another.
    EXPECT_EQ(bob->Rename("alice").result, "alice");
}

TEST_F(LocalBackendTest, AnItemIsConsumedOnce)
{
    auto player = Join("alice");
    const ItemInstance gift = player->GetInventory().items.at(0);
    EXPECT_EQ(gift.customData.at("reason"), "Welcome");
    // A count of -1 must not add to the item, and 2 is more than there is. Both are refused and
    // leave the gift in place for the valid call.
    EXPECT_TRUE(player->Do(&Backend::ConsumeItem, gift.instanceId, -1).error);
    EXPECT_TRUE(player->Do(&Backend::ConsumeItem, gift.instanceId, 2).error);
    EXPECT_TRUE(player->Do(&Backend::ConsumeItem, gift.instanceId, 1).result);
    EXPECT_TRUE(player->Do(&Backend::ConsumeItem, gift.instanceId, 1).error);
    // An empty inventory is not taken for a new account, so signing in does not bring the gift
    // back.
    player->SignIn();
    EXPECT_THAT(player->GetInventory().items, IsEmpty());
}

TEST_F(LocalBackendTest, TokensRechargeByTheClockUpToTheirMaximum)
{
    auto player = Join("alice");
    const auto skip = [](int minutes) { Clock::Skip(TimeSpan::FromMinutes(minutes)); };

    // Time spent full earns nothing.
    skip(100);
    EXPECT_EQ(player->SpendTokens(4).value, R"({"energyLost":4})");
    // The later recharge times are counted from this moment.
    const DateTime spentAt = Clock::UtcNow();
    skip(29);
    EXPECT_EQ(player->Balance("EC"), 1);

    // Neither looking, spending nor setting the balance loses the time already waited.
    skip(41);
    // 29 + 41 = 70 minutes have passed, which is two full recharges and 10 minutes towards a
    // third, so 1 token has become 3.
    EXPECT_EQ(player->Balance("EC"), 3);
    player->SpendTokens(1);
    player->SetBalance("EC", 3);
    const Recharge recharge = player->GetInventory().recharges.at("EC");
    EXPECT_EQ(recharge.maximum, 5);
    // The third recharge is still due 90 minutes after the spending, though tokens were spent and
    // the balance set in the meantime.
    EXPECT_EQ(recharge.nextRechargeTime, spentAt.AddMinutes(90));

    skip(10'000);
    EXPECT_EQ(player->Balance("EC"), 5);
    // A balance above the maximum is neither cut back nor raised by waiting.
    player->SetBalance("EC", 12);
    skip(60);
    EXPECT_EQ(player->Balance("EC"), 12);

    player->SetBalance("EC", 0);
    // The clock goes back by years. Recharging has to start over from the new time, as otherwise
    // no token would come until the old date was reached again.
    Clock::UseVirtual(DateTime::FromDate(2020, 1, 1));
    EXPECT_EQ(player->Balance("EC"), 0);
    skip(30);
    EXPECT_EQ(player->Balance("EC"), 1);
}

TEST_F(LocalBackendTest, FunctionsRefuseWithAScriptError)
{
    auto player = Join("alice");
    // The amounts are one more than the balance, less than zero, and too large for an int. The
    // others have an argument that is not JSON, a currency that does not exist, and a function
    // that does not exist.
    const std::pair<const char*, const char*> refused[] = {
        {"PlayMatchEnergy", R"({"energy":6})"},
        {"PlayMatchEnergy", R"({"energy":-1})"},
        {"PlayMatchEnergy", "not json"},
        {"DebugSetCurrency", R"({"currency":"XX","amount":1})"},
        {"DebugSetCurrency", R"({"currency":"GD","amount":99999999999})"},
        {"NoSuchFunction", ""},
    };
    for (const auto& [name, argument] : refused)
        EXPECT_TRUE(player->Run(name, argument).error) << name << argument;
    // None of the refusals may have touched a balance before it was given.
    EXPECT_THAT(player->GetInventory().balances, ElementsAre(Pair("EC", 5), Pair("GD", 100)));

    player->SetBalance("EC", 1);
    // The message has to agree with both numbers: "2 tokens" and "1 is", then "1 token" and "0
    // are".
    EXPECT_EQ(player->SpendTokens(2).error.value().message, "The match costs 2 tokens, and 1 is left.");
    player->SetBalance("EC", 0);
    EXPECT_EQ(player->SpendTokens(1).error.value().message, "The match costs 1 token, and 0 are left.");

    const auto time = player->Run("getServerTimestamp", "").value;
    // The time comes back as text holding milliseconds since the Unix epoch.
    EXPECT_EQ(time, std::to_string(Clock::UtcNow().ToUnixMilliseconds()));
}

TEST_F(LocalBackendTest, LeaderboardsAgreeWithASortedListAfterManyChanges)
{
    // A fixed seed gives the same scores in each run, so a failure can be repeated.
    RandomGenerator random(7);
    std::vector<std::unique_ptr<Player>> players;
    // Negated values put the highest score first in an ascending sort, and the player's number
    // then settles ties in favour of whoever joined first.
    std::vector<std::pair<int, int>> sorted; // The negated value and the player.
    for (int index = 0; index < 30; ++index) {
        players.push_back(Join(fmt::format("player{}", index)));
        // Three of the five values are fixed, so ties are frequent, and the range takes in the
        // largest int and scores below zero.
        const int values[] = {0, 64, INT_MAX, random.Range(-300, 300), random.Range(-300, 300)};
        const int value = random.Pick(values);
        // This score is replaced by the next one, even by a lower one, and must leave no trace on
        // the board.
        players.back()->Score("Runs", random.Pick(values));
        players.back()->Score("Runs", value);
        sorted.emplace_back(-value, index);
    }
    std::ranges::sort(sorted);
    const auto window = [&](int first) {
        Texts lines;
        for (int position = first; position < first + 10; ++position)
            lines.push_back(fmt::format("{} player{} {}", position, sorted[position].second, -sorted[position].first));
        return lines;
    };

    EXPECT_EQ(Describe(*players[0]->Ask<Leaderboard>(&Backend::GetLeaderboard, "Runs", 7, 10).result), window(7));
    for (int position = 0; position < 30; ++position) {
        const auto answer =
            players[sorted[position].second]->Ask<Leaderboard>(&Backend::GetLeaderboardAroundPlayer, "Runs", 10);
        // Ten entries are shown with the player sixth, moved to fit at either end: position 2
        // gives entries 0 to 9, 12 gives 7 to 16, and 28 gives 20 to 29.
        EXPECT_EQ(Describe(answer.result.value()), window(std::clamp(position - 5, 0, 20)));
    }
}

TEST_F(LocalBackendTest, RivalsHaveRecordsAndScoresThatFollowTheClock)
{
    auto player = Join("alice");
    const auto around = [&] {
        return *player->Ask<Leaderboard>(&Backend::GetLeaderboardAroundPlayer, "Trophies", 10).result;
    };
    // Alice has no score yet and is still shown with 0 on the board around her.
    EXPECT_THAT(Describe(around()), ElementsAre("0 hawks 100", "1 owls 50", "2 alice 0"));
    // A rival's records are read with the id from the board, as a player's are. The owls are
    // number 1 in the content.
    EXPECT_THAT(player->Read(around()[1].playerId, {"name", "sf"}), ElementsAre(Pair("name", "Rival 1")));

    player->Score("Trophies", 150);
    // The date is now the 2nd, so the hawks move from 100 to 200 and pass alice, though nobody
    // wrote a score for them.
    Clock::Skip(TimeSpan::FromDays(1));
    EXPECT_THAT(Describe(around()), ElementsAre("0 hawks 200", "1 alice 150", "2 owls 50"));
}

TEST_F(LocalBackendTest, OnlyTheLatestEventsOfEachPlayerAreKept)
{
    auto alice = Join("alice");
    auto bob = Join("bob");
    // Bob's event is older than all of alice's and must survive, since the limit counts for each
    // player separately.
    bob->Do(&Backend::WritePlayerEvent, "Hello", EventParameters{});
    for (int index = 0; index < accounts::eventsKeptPerPlayer + 5; ++index)
        alice->Do(&Backend::WritePlayerEvent, "Ball", EventParameters{{"n", index}});

    Database database(file);
    const auto rows = database.Query("SELECT body FROM events ORDER BY id");
    ASSERT_EQ(rows.size(), accounts::eventsKeptPerPlayer + 1u);
    // An event without parameters is kept as an empty object.
    EXPECT_EQ(rows[0].Text(0), "{}");
    // Alice wrote five events too many, numbers 0 to 4, so her oldest one left is number 5.
    EXPECT_EQ(rows[1].Text(0), R"({"n":5})");
}

TEST_F(LocalBackendTest, SeveralProcessesCanCreateAndUseOneFileAtOnce)
{
    constexpr int processes = 4;
    constexpr int rounds = 50;
    // Runs in a child process. Starting at 1000 keeps the balance above the recharge maximum, so
    // the clock adds nothing and 50 spendings must leave exactly 950. A lost update from another
    // process would show here.
    const auto play = [&](int index) {
        auto player = Connect(fmt::format("device{}", index));
        player->SignIn();
        player->SetBalance("EC", 1000);
        for (int round = 1; round <= rounds; ++round) {
            player->SpendTokens(1);
            player->Score("Rounds", round);
        }
        return player->Balance("EC") == 1000 - rounds && !HasFailure();
    };

    std::vector<pid_t> children;
    for (int index = 0; index < processes; ++index) {
        // No player exists before the fork, so no open database connection is shared between the
        // processes, and the children may be the ones to create the file.
        const pid_t child = fork();
        // _exit ends the child without running destructors or the rest of the tests, which would
        // otherwise clean up the folder the others still use. noexcept turns an exception into an
        // abort, so it cannot unwind into the test framework, and the parent sees a status other
        // than 0.
        if (child == 0)
            [&]() noexcept { _exit(play(index) ? 0 : 1); }();
        children.push_back(child);
    }
    for (const pid_t child : children) {
        // Starts as a failure, so a wait that does not succeed cannot pass for a clean exit.
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }

    const auto board = Join("judge")->Ask<Leaderboard>(&Backend::GetLeaderboard, "Rounds", 0, 10).result.value();
    // The judge has no rounds of its own, so the four entries at 50 are the children's final
    // scores.
    EXPECT_EQ(std::ranges::count(board, rounds, &LeaderboardEntry::statValue), processes);
}

TEST_F(LocalBackendTest, ADamagedFileIsMovedAsideAndRebuilt)
{
    Join("alice");
    const std::string sound = Files::Read(file).value();
    constexpr size_t page = 4096;
    // The damage grows harder to notice: no valid content at all, a file cut in half, an intact
    // first page followed by nonsense, and a sound structure with one name changed to another of
    // equal length.
    const std::string damaged[] = {
        std::string(sound.size(), 'x'),
        sound.substr(0, sound.size() / 2),
        sound.substr(0, page) + std::string(sound.size() - page, 'x'),
        ReplaceAll(sound, "session_hash", "session_hush"),
    };
    for (const std::string& bytes : damaged) {
        const TemporaryFolder other;
        // Connect reads this member, so the next player opens the damaged copy. The copy gets a
        // folder of its own, where the search below finds just what this round left.
        file = other.Path() / "backend.db";
        ASSERT_TRUE(Files::Replace(file, bytes));

        auto player = Connect("device of alice");
        EXPECT_TRUE(player->SignIn().newlyCreated);
        EXPECT_EQ(player->Balance("GD"), 100);
        // The damaged bytes must still lie in the folder unchanged under some name, so the old
        // data is set aside and not overwritten.
        EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(other.Path()),
                                        [&](const auto& entry) { return Files::Read(entry.path()) == bytes; }));
    }
}

TEST_F(LocalBackendTest, DamageFoundInPlayEndsEverySessionAndAllMeetOnTheNewFile)
{
    auto alice = Join("alice");
    auto bob = Join("bob");
    // Breaks the file through a separate connection while both players are signed in, so the
    // damage is met by a call and not on opening.
    Database(file).RunScript("DROP TABLE balances");

    // The call that meets the damage answers 400, the code for an ended session, and so leads the
    // player to sign in again on the new file.
    EXPECT_EQ(bob->Ask<Inventory>(&Backend::GetInventory).error.value().httpCode, 400);
    EXPECT_TRUE(bob->SignIn().newlyCreated);
    bob->Rename("bob");

    // Bob now has the id that was Alice's, and her old session must not open his account.
    EXPECT_EQ(bob->id, alice->id);
    EXPECT_EQ(alice->Rename("alice").error.value().httpCode, 400);
    EXPECT_TRUE(alice->SignIn().newlyCreated);
    // Alice finds bob by name, which shows that both players have ended up on the same new file.
    EXPECT_TRUE(alice->Do(&Backend::AddFriend, "bob").result);
}

TEST_F(LocalBackendTest, AFileThatCannotBeOpenedFailsCallsUntilItCan)
{
    // A folder in the file's place keeps the database from being opened. The answer is 503 and not
    // 400, as no session has ended.
    std::filesystem::create_directory(file);
    auto player = Connect("device");
    EXPECT_EQ(player->Ask<LoginResult>(&Backend::Login, LoginRequest{"test", "device"}).error.value().httpCode, 503);
    std::filesystem::remove(file);
    // The same player succeeds once the path is free, so opening is tried again and the first
    // failure is not remembered.
    EXPECT_TRUE(player->SignIn().newlyCreated);
}

} // namespace
} // namespace luminars::platform
