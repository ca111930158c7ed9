/*
 * Exercises the trophy league, its matchmaking and difficulty pickers, and the friends and account
 * screens. Tests begin with Start, then alter the save or a server setting, and only then open or
 * refresh a screen, since a screen already open does not pick up such changes by itself. Some
 * checks start the game a second time to see that a result outlives the session. The samples use
 * the same opening helpers to reach their states.
 */
#include "data/sheet_trophies.h"
#include "engine/base/clock.h"
#include "match/zb_match_tracker.h"
#include "menus/match_difficulty_select_event.h"
#include "menus/modes/ui_trophies_hub.h"
#include "menus/social_widgets.h"
#include "meta/zb_pack.h"
#include "platform/platform.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "support/menus_fixture.h"
#include "support/screen_sample.h"

#include <set>

namespace luminars {
namespace {

using enum ScreenType;
using drive::Robot;
using Difficulty = ZBMatchData::Difficulty;

// Refers into the save that is loaded at the time of the call, so tests call it again rather than
// hold it across a restart.
ZBTrophiesProgressData& League()
{
    return ZBMainData::file->progressData.trophiesProgress;
}

void OpenSeasons(Robot& robot, const char* thenTap)
{
    Menus().GoToSeasons();
    EXPECT_TRUE(robot.Tap(thenTap));
}

void OpenFriends(Robot& robot, const char* thenTap)
{
    Menus().GoToSocial();
    EXPECT_TRUE(robot.Tap(thenTap));
}

// The longest name that the game lets a player choose.
void TakeLongestName(Robot& robot)
{
    ZBBackend::SetUsername("abcdefghijklmnopqrstuvwxy", {}, {});
    // The new name arrives through the backend, so this waits until all 25 letters are in place
    // before a screen is opened to show them.
    robot.Until([] { return MPCenter::PlayerName == "abcdefghijklmnopqrstuvwxy"; });
}

// Goes straight to a friend pop-up without passing the friends list, so the id need not belong to
// a friend: the samples use the player's own id and "nobody". The fixed name has 25 characters, as
// many as TakeLongestName uses.
void OpenFriend(ScreenType screen, std::string playerId)
{
    Menus().menuSystem->GoToMenu(screen, FriendParameters{std::move(playerId), "the_longest_name_allowed_"});
}

const ScreenSample samples[] = {
    {Menu_Season, "league", [](Robot&) { Menus().GoToSeasons(); }},
    {Menu_Season, "quests", [](Robot& robot) { OpenSeasons(robot, "#boardTabs/\"Quests\""); }},
    {Menu_Season, "pass", [](Robot& robot) { OpenSeasons(robot, "#boardTabs/\"Pass\""); }},
    {Menu_Season, "promoted",
     [](Robot&) {
         // Both fields are set before the screen opens, so that it opens on the promotion with a
         // change of 50 points to show.
         League().isProgressComplete = true;
         League().lastPointsChange = 50;
         Menus().GoToSeasons();
     }},
    {Menu_PopupMatchDetails_TrophyLeagues, "found",
     [](Robot& robot) {
         Menus().TrophyGoMatch(UITrophiesHub::MakeAdaptiveMatch(League()));
         // The opponent appears some time after the pop-up does, so the sample is ready only when
         // the other team can be seen.
         robot.Until([] { return Robot::Sees("#theirTeam"); });
     }},
    {Menu_Social, "linkable",
     [](Robot&) {
         // Overridden before the screen opens, so that the link button is there from the start.
         ZBServerSettings::Override("sc_fb", "true");
         Menus().GoToSocial();
     }},
    // The code is read from here, so it shows whole at its longest.
    {Menu_Social, "longest",
     [](Robot& robot) {
         TakeLongestName(robot);
         Menus().GoToSocial();
     }},
    {Menu_Social, "longest-add",
     [](Robot& robot) {
         TakeLongestName(robot);
         OpenFriends(robot, "#btnAddFriend");
     }},
    {Menu_Social, "longest-rename",
     [](Robot& robot) {
         TakeLongestName(robot);
         OpenFriends(robot, "#btnChangeName");
     }},
    {Menu_Social, "add", [](Robot& robot) { OpenFriends(robot, "#btnAddFriend"); }},
    {Menu_Social, "rename", [](Robot& robot) { OpenFriends(robot, "#btnChangeName"); }},
    {Menu_PopupQuestion_FriendInfo, "squad",
     [](Robot&) { OpenFriend(Menu_PopupQuestion_FriendInfo, MPCenter::PlayerID); }},
    {Menu_PopupQuestion_FriendAddTag, "empty", [](Robot&) { OpenFriend(Menu_PopupQuestion_FriendAddTag, "nobody"); }},
};

using LeagueScreens = MenusFixture;

TEST_F(LeagueScreens, TheOpponentFollowsTheLevelAndTheWinRate)
{
    Start();
    struct Case {
        int level, wins, losses, matchesPlayed;
        std::set<int> changes;
    };
    // The fourth league asks for four wins to a loss.
    const Case cases[] = {
        {0, 50, 0, 50, {-3, -2}},
        {1, 50, 0, 50, {-2, -1}},
        {3, 9, 0, 9, {-1}},
        {3, 50, 10, 60, {1, 2, 3, 4, 5, 6}},
        {3, 20, 10, 60, {-6, -5, -4, -3, -2, -1}},
        {3, 40, 10, 60, {-6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& test : cases) {
        // One point short of GetXP(level) keeps the player inside that level. The points are set
        // before GetCurrentMatch, because the row depends on the level.
        League().points = ZBTrophiesProgressData::GetXP(test.level) - 1;
        League().wins = test.wins;
        League().losses = test.losses;
        User().matchesPlayed = test.matchesPlayed;
        const ZBMatchData& row = *League().GetCurrentMatch();
        // The changes are measured from the squad's overall. Above level 1 the row's own overall
        // takes over when it is higher, so a weak squad still meets the league's standard.
        const int base = std::max(Squad().GetOvr(), test.level > 1 ? row.opponentOverall : 0);
        // Collects the differences met. The set must equal the expected one, so a missing value
        // fails as much as an extra one, and 200 draws give up to 13 values ample chance to turn
        // up. At level 3, 50 wins to 10 losses beats four to one and gives 1 to 6, 20 to 10 gives
        // -6 to -1, and exactly 40 to 10 gives the whole span.
        std::set<int> changes;
        for (int draw = 0; draw < 200; ++draw) {
            const auto match = UITrophiesHub::MakeAdaptiveMatch(League());
            changes.insert(match->opponentOverall - base);
            // Targets vary by a tenth either way, with one run more for rounding: a row target of
            // 50 allows 44 to 56.
            EXPECT_NEAR(match->target, row.target, row.target * 0.1 + 1);
        }
        EXPECT_EQ(changes, test.changes) << "level " << test.level << ", " << test.wins << " wins";
    }
}

TEST_F(LeagueScreens, AMatchPackWaitsForAFreeSlot)
{
    Start("fourth-league");
    auto& slots = Progress().packSlots;
    // Fills the slots first, so the match's pack has nowhere to go and must stay pending when the
    // screen opens.
    while (slots.HasSlotAvailable())
        ASSERT_TRUE(slots.AddPackToSlots(*League().GetCurrentMatch()->GetRewardPack()));
    User().AddPendingMatchRewards(*League().GetCurrentMatch());
    Menus().GoToSeasons();
    EXPECT_TRUE(User().HasPendingMatchRewards());

    // Frees exactly one slot. After the refresh and a new start the pack has taken it, so nothing
    // is pending and the slots are full again.
    slots.packsToOpen.pop_back();
    Menus().menuSystem->RefreshMenu();
    Start("fourth-league");
    EXPECT_FALSE(User().HasPendingMatchRewards());
    // Asks Progress() again instead of using slots, since that reference was taken before the
    // restart.
    EXPECT_FALSE(Progress().packSlots.HasSlotAvailable());
}

TEST_F(LeagueScreens, TheCoachPointsAtAPackOnlyWhenOneIsQueued)
{
    Start("fourth-league");
    ZBServerSettings::Override("ftue", "true");
    Progress().tutorialProgress = TutorialProgress::WinMatchGetPack;
    Menus().GoToSeasons();
    // Three seconds give the coach time to move on wrongly. With no pack queued the tutorial step
    // must not change.
    robot.Wait(3);
    EXPECT_EQ(Progress().tutorialProgress, TutorialProgress::WinMatchGetPack);

    User().AddPendingMatchRewards(*League().GetCurrentMatch());
    // The screen is already open, so it learns of the queued pack through the refresh, and the
    // coach then leads from the slot to the unlock button.
    Menus().menuSystem->RefreshMenu();
    ASSERT_TRUE(robot.Until([] { return Robot::Sees("\"Tap to start unlock!\""); }, 5));
    ASSERT_TRUE(robot.Tap("#buttonToDisplay"));
    EXPECT_TRUE(robot.Until([] { return Robot::Sees("\"Start unlocking!\""); }, 5));
}

TEST_F(LeagueScreens, TheHubCopesWithAnEmptyElevenAndNoBackend)
{
    Start("near-promotion");
    // Two troubles at once: no players to field and no answers from the backend. Pressing play
    // must end in a message.
    Squad().cricketersList.clear();
    platform::Get().backend->SetReachable(false);
    OpenSeasons(robot, "#trophies/#btnPlay");
    robot.Wait(1);
    EXPECT_TRUE(Robot::Sees("\"Can't start the match\""));
}

TEST_F(LeagueScreens, TheDifficultyPickerAnswersOnceAndRemembers)
{
    Start();
    std::vector<Difficulty> answers;
    const auto ask = [&] {
        Menus().PopupDifficulty([&](const auto& answer) { answers.push_back(answer.difficulty); });
    };
    // The first question is backed out of and must give no answer, so three questions leave two
    // answers in the list.
    ask();
    ASSERT_TRUE(robot.Tap("#btnBack"));
    ask();
    ASSERT_TRUE(robot.Tap("\"Hard\""));
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));
    // The button now reads "Play Hard" because the pick before was remembered.
    ask();
    ASSERT_TRUE(robot.Tap("\"Play Hard\""));
    EXPECT_EQ(answers, (std::vector{Difficulty::Hard, Difficulty::Hard}));

    // Both pickers may be told where to start, and that counts as a pick.
    const auto record = [&](const auto& answer) { answers.push_back(answer.difficulty); };
    for (const ScreenType picker : {Menu_Popup_Difficulty, Menu_Popup_TrophyLeagueDifficulty}) {
        // Each picker is judged on its own answers. The check below also asks for a list that is
        // not empty, because Each holds for an empty one.
        answers.clear();
        Menus().menuSystem->GoToMenu(
            picker, DifficultyParameters{.onComplete = record, .startingDifficulty = Difficulty::Easy});
        ASSERT_TRUE(robot.Tap("\"Play Easy\""));
        // The league's picker has answered once already, as it does on opening at the lowest level.
        EXPECT_THAT(answers, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(Difficulty::Easy)))
            << NameOf(picker);
        EXPECT_EQ(Progress().lastDifficulty, Difficulty::Easy);
        // Puts the remembered pick back to Hard, so that Easy after the second picker cannot be a
        // leftover from the first.
        Progress().lastDifficulty = Difficulty::Hard;
        Menus().menuSystem->ClosePopupMenu(false);
    }
}

// A pick that could not start the match leaves the picker open. The next pick meets a side made for its own
// difficulty, not the one made for the pick before.
TEST_F(LeagueScreens, ASecondPickMeetsTheOpponentOfItsOwnDifficulty)
{
    Start("training-club");
    OpenSeasons(robot, "#trophies/#btnPlay");
    ASSERT_TRUE(robot.Tap("#buttons[2]/\"Hard\""));
    ASSERT_TRUE(robot.Until([] { return Robot::Sees("\"A player has no contracts remaining\""); }));
    ASSERT_TRUE(robot.Tap("#btnDecline"));
    // The free renewal comes while the picker is open.
    Clock::Skip(TimeSpan::FromMinutes(11));
    robot.Wait(2);
    ASSERT_TRUE(robot.Tap("#buttons[0]/\"Easy\""));
    ASSERT_TRUE(robot.Until([] { return IsOn(Menu_PopupMatchDetails_TrophyLeagues); }));

    const MatchDataPtr played = ZBMatchTracker::currentMatchTrackerData.matchData;
    ASSERT_TRUE(played);
    EXPECT_EQ(played->difficulty, Difficulty::Easy);
    const auto& league = ZBData::trophies.Clamped(League().Level());
    // Both figures start from the overall given to the match and add the league's rise for a
    // difficulty. The side met must lie strictly nearer the easy one: with 60 and 70, a side of 64
    // passes and one of 65 fails.
    const int easy = played->opponentOverall + league.overallIncreaseEasy;
    const int hard = played->opponentOverall + league.overallIncreaseHard;
    // The side's own players, not the overall that the match gives it.
    const int met = ZBTeam::GetOvr(played->GetOpponentTeam()->cricketerModifieds);
    EXPECT_LT(std::abs(met - easy), std::abs(met - hard)) << "met " << met << ", easy " << easy << ", hard " << hard;
}

TEST_F(LeagueScreens, AFailedSocialSignInLeavesTheAccountUnlinked)
{
    Start();
    ZBServerSettings::Override("sc_fb", "true");
    Menus().GoToSettings();
    ASSERT_TRUE(robot.Tap("#btnFacebookSignIn"));
    // The link is accepted but does not succeed, so the settings stay in front, still offering to
    // sign in.
    ASSERT_TRUE(robot.Tap("#Menu_PopupQuestion/#btnAccept"));
    EXPECT_TRUE(IsOn(Menu_Popup_Settings));
    EXPECT_TRUE(Robot::Sees("#btnFacebookSignIn"));
    EXPECT_FALSE(User().usesFacebook);

    Menus().GoBack();
    // Linked by hand, as the attempt above left it false. After signing out, the new start shows
    // that the unlinked state was saved.
    User().usesFacebook = true;
    OpenFriends(robot, "#btnFacebookSignOut");
    ASSERT_TRUE(robot.Tap("#Menu_PopupQuestion/#btnAccept"));
    Start();
    EXPECT_FALSE(User().usesFacebook);
}

TEST_F(LeagueScreens, FriendsThatCannotBeAddedOrReadAreExplained)
{
    Start();
    // With this setting at 0 the add button brings up the full-list message even for a player
    // without friends.
    ZBServerSettings::Override("fmx", "0");
    OpenFriends(robot, "#btnAddFriend");
    EXPECT_TRUE(Robot::Sees("\"Friends list full\""));
    ASSERT_TRUE(robot.Tap("#btnAccept"));

    // Stores a squad cut off in mid-list and progress that is not JSON, then opens the player's
    // own id as if it were a friend's, so that the reader meets the broken data.
    platform::Get().backend->UpdatePlayerData({{"squad", "{\"squad\":[1"}, {"progressData", "?"}},
                                              platform::Permission::Public, {}, {});
    OpenFriend(Menu_PopupQuestion_FriendInfo, MPCenter::PlayerID);
    EXPECT_TRUE(robot.Until([] { return Robot::Sees("\"This friend has not shared a squad yet.\""); }, 5));

    // The player is no friend of his own.
    ASSERT_TRUE(robot.Tap("#btnNickname"));
    robot.Type("Me");
    ASSERT_TRUE(robot.Tap("#Menu_PopupQuestion_FriendAddTag/#btnAccept"));
    EXPECT_TRUE(robot.Until([] { return Robot::Sees("\"Couldn't set nickname\""); }, 5));
}

TEST_F(LeagueScreens, AnInviteListShowsOnlyTheLatestInvitations)
{
    Start();
    auto& list = Menus().menuSystem->Add(ui::Make<UIInviteList>());
    // Two lists in a row with no frame between them: the second must replace the first, not add to
    // it. Its unclosed tag has to appear as plain text.
    list.RefreshList({"first", "second", "third"});
    list.RefreshList({"<b>last"});
    robot.Step();
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_TRUE(Robot::Sees("\"<b>last\""));
}

} // namespace
} // namespace luminars
