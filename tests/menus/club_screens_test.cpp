/*
 * Tests the screens around a club: pack opening, the runs pack, team naming and customising, the
 * squad after a match and the results. The helpers at the top finish matches with a fixed number
 * of runs per ball and tear packs open, and both the samples and the tests build on them. Tests
 * act through the robot as a player would, then compare what is on screen with the progress, squad
 * and user data behind it. A second Start() within a test restarts the game, which is how the
 * tests tell saved data from data held only in memory.
 */
#include "art/theme.h"
#include "core/zb_kit.h"
#include "data/sheet_international_tournaments.h"
#include "data/sheet_leveling.h"
#include "data/sheet_match.h"
#include "data/sheet_names.h"
#include "data/sheet_pack.h"
#include "data/sheet_series.h"
#include "match/zb_match.h"
#include "menus/squad/menu_popup_choose_team_name.h"
#include "menus/squad/ui_kit_item_parent.h"
#include "platform/platform.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "support/menus_fixture.h"
#include "support/screen_sample.h"
#include "widgets/ui_player_card.h"

#include <algorithm>

namespace luminars {
namespace {

using enum ScreenType;
using drive::Robot;
using Genre = ZBMatchTracker::ZBMatchGenre;

// A failed tap is reported with the robot's own error text, but the test carries on.
void Tap(Robot& robot, const char* target)
{
    EXPECT_EQ(robot.Tap(target).error, "");
}

// Polls for up to ten seconds, so callers need not know how long an animation or a video takes.
void WaitFor(Robot& robot, const char* target)
{
    EXPECT_TRUE(robot.Until([&] { return Robot::Sees(target); }, 10)) << target << " never came";
}

// Leaves the pack opened with its first reveal under way. The waits give the sealed pack time to
// accept the tap and the opening time to play, so a pack that opens without a tap cannot go
// through here.
void TearOpen(Robot& robot, const ZBPack& pack, Action onComplete = {})
{
    Menus().AwardPack(pack, std::move(onComplete));
    robot.Wait(1.5f);
    Tap(robot, "#btnNext");
    robot.Wait(2);
}

// Taps on one fixed point for as long as a card is being shown off, and does nothing if none is.
void TapThroughToTheGrid(Robot& robot)
{
    while (Robot::Sees("#groupShowoff"))
        robot.Tap(Vec2(960, 540));
}

// The built-in pack with the most draws, without the id that marks the first run.
ZBPack LargestPack()
{
    // A copy is taken, so the changes below leave the table as it was. Among packs of equal size
    // the first is used.
    ZBPack pack = *std::ranges::max_element(ZBData::pack, {}, [](const ZBPack& row) { return row.items.size(); });
    pack.id = "Largest";
    // Cash and gold each add a reward beside the items, so a pack of 5 items shows 7 cards in the
    // grid.
    pack.cash = pack.gold = 100;
    return pack;
}

// The series is started in the player's progress before its first match is finished, so that the
// match counts as part of a running series.
MatchPtr FinishSeriesMatch(int runsPerBall)
{
    const ZBSeries& series = ZBData::series[0];
    ZBMainData::file->progressData.StartSeries(series);
    return FinishTestMatch(*series.GetMatches().front(), Genre::StarChallenges, runsPerBall);
}

// Works on a copy of the tutorial match under an id of its own, so the table keeps its row. The
// type, the genre and the runs per ball are what callers vary; the innings is set to 30 balls.
MatchPtr FinishFriendly(ZBMatch::Type type, int runsPerBall, Genre genre = Genre::None)
{
    ZBMatchData definition = ZBData::match.Get("Tutorial_01");
    definition.id = "Friendly";
    definition.overrideMyTeamID.clear();
    definition.matchType = type;
    definition.balls = 30;
    ZBMatchTracker::SetBattlepass(ZBMainData::file->progressData.GetCurrentPassId());
    return FinishTestMatch(definition, genre, runsPerBall);
}

// The choices are template arguments so that each instance is a plain function of the robot alone,
// which can stand in the table of samples as an opener.
template <ZBMatch::Type type, int runsPerBall, Genre genre = Genre::None>
void ShowResults(Robot& robot)
{
    FinishFriendly(type, runsPerBall, genre);
    Menus().GoToResults();
    robot.Wait(2);
}

// Both openers reach their level's mark with this match.
MatchPtr FinishWithLevelUps()
{
    ZBServerSettings::Override("acti", "1");
    const MatchPtr match = FinishFriendly(ZBMatch::Type::aITargetChase, 3);
    // The experience is assigned after the match has finished, so it replaces whatever the match
    // left on the card. Each opener then holds exactly what his present level requires.
    for (int i : {0, 1}) {
        CricketerModified& card = *match->GetMyTeam()->cricketerModifieds[i];
        card.xp = CricketerModified::GetXPRequired(card.Level());
    }
    return match;
}

// Each entry names a screen, a state and the steps that open it, with an optional settling time at
// the end. AllScreens runs an entry on a freshly started game, for both the new and the rich club,
// so the steps may not rely on another entry or on what one club owns. The state becomes part of
// the reported name and of the picture's file name, so two entries for one screen need different
// states.
const ScreenSample samples[] = {
    {Menu_PackOpening, "sealed", [](Robot&) { Menus().AwardPack(*ZBBackend::GetPack("StorePack2")); }},
    {Menu_PackOpening, "star",
     [](Robot& robot) {
         TearOpen(robot, *ZBBackend::GetPack("firstBigPlayerLoan"));
         robot.Wait(1);
     }},
    {Menu_PackOpening, "choice",
     [](Robot& robot) {
         TearOpen(robot, *ZBBackend::GetPack("LoanSuperstarsSingle"));
         robot.Wait(2);
     }},
    {Menu_PackOpening, "largest",
     [](Robot& robot) {
         TearOpen(robot, LargestPack());
         TapThroughToTheGrid(robot);
     }},
    {Menu_PopupRunPack, "match",
     [](Robot& robot) {
         FinishFriendly(ZBMatch::Type::aITargetChase, 4);
         Menus().GoToRunPackPopup({}, ZBMatchTracker::currentMatchTrackerData);
         robot.Wait(2);
     }},
    {Menu_PopupRunPack, "full",
     [](Robot& robot) {
         ZBRunsPackProgressData& meter = ZBMainData::file->progressData.runsPackProgressData;
         // The refresh gets half a second to finish before the meter is written, so that it does
         // not replace the values set here. The level goes first because NextXp() is read for the
         // level in force.
         meter.GetRefreshSession({});
         robot.Wait(0.5f);
         meter.packLevel = 1;
         meter.xp = meter.NextXp();
         Menus().GoToRunPackPopup();
     }},
    {Menu_CustomiseTeam, "kits", [](Robot&) { Menus().GoToCustomiseTeam(); }},
    {Menu_CustomiseTeam, "logos",
     [](Robot& robot) {
         Menus().GoToCustomiseTeam();
         Tap(robot, "#btnLogos");
         Tap(robot, "#UIKitItemButton[1]");
     }},
    {Menu_Questionnaire, "picked",
     [](Robot& robot) {
         Menus().GoToQuestionnaire(ZBData::internationalTournaments.WorldCup15(), {});
         Tap(robot, "#teamCard[2]");
     }},
    {Menu_PopupLoadingMatch, "tips",
     [](Robot&) {
         Menus().menuSystem->GoToMenu(Menu_PopupLoadingMatch,
                                      LoadingMatchParameters{"Tips", "Let's learn how to play the game...",
                                                             FinishFriendly(ZBMatch::Type::aITargetChase, 6)});
     },
     // Its tip is read while the stinger of the match's start plays, and then the match loads.
     0.8f},
    {Menu_Results, "stars",
     [](Robot& robot) {
         FinishSeriesMatch(4);
         Menus().GoToResults();
         robot.Wait(2);
     }},
    {Menu_Results, "quests", ShowResults<ZBMatch::Type::aITargetChase, 6, Genre::Trophy>},
    {Menu_Results, "lost", ShowResults<ZBMatch::Type::aITargetChase, 0>},
    {Menu_Results, "rival", ShowResults<ZBMatch::Type::pvpHighestScore, 4>},
    {Menu_Results, "slog", ShowResults<ZBMatch::Type::slogFest, 6>},
    {Menu_PostMatchSquad, "levelled",
     [](Robot& robot) {
         Menus().GoToPostMatchSquad(FinishWithLevelUps());
         Tap(robot, "#btnClick");
         robot.Wait(2);
     }},
};

class ClubScreens : public MenusFixture {
protected:
    // Each test begins on the fixture's default club. Tests that need another start, or a restart,
    // call Start() again.
    void SetUp() override { Start(); }

    static ZBRunsPackProgressData& Meter() { return Progress().runsPackProgressData; }
    // Dereferences the current menu, so a menu has to be open.
    static MenuGroup& Current() { return *Menus().menuSystem->CurrentMenu(); }
};

TEST_F(ClubScreens, TheLargestPackShowsEveryRewardAndCompletesOnceWithTheBackendDown)
{
    platform::Get().backend->SetReachable(false);
    const ZBPack pack = LargestPack();
    int completions = 0;
    TearOpen(robot, pack, [&] { ++completions; });
    // The back key must not skip the reveal: the screen is still expected to be open once the grid
    // has been reached.
    robot.PressKey(Key::Escape);
    TapThroughToTheGrid(robot);

    ASSERT_TRUE(IsOn(Menu_PackOpening));
    EXPECT_EQ(Count(Current().Find("groupGrid")->GetAllInChildren<UIPlayerCard>()), Count(pack.items) + 2);
    Tap(robot, "#btnSquad");
    EXPECT_TRUE(robot.Until([&] { return IsOn(Menu_MainHubScreen); }, 5));
    EXPECT_EQ(completions, 1);
}

TEST_F(ClubScreens, TheSquadUpdateIsOfferedFromTheFirstCardAndIsTheOnlyWayOnUntilTheTutorialHasTaughtIt)
{
    using enum TutorialProgress;
    // Each row gives the tutorial setting, the step reached and which of the two buttons the first
    // card should offer. No row hides both, so there is a way on in each. With the setting on,
    // Complete leaves only #btnSquad and GoToSquadToSwap leaves only #btnContinue.
    const struct {
        const char* tutorial;
        TutorialProgress step;
        bool showsSquad, showsContinue;
    } cases[] = {
        {"false", Complete, true, true},
        {"true", Complete, true, false},
        {"true", SquadSwapPlayer, true, true},
        {"true", GoToSquadToSwap, false, true},
    };
    // The expectations in the table are for a club that can field a full eleven.
    ASSERT_GE(Count(Squad().cricketersList), 11);
    for (const auto& [tutorial, step, showsSquad, showsContinue] : cases) {
        SCOPED_TRACE(fmt::format("tutorial {} on step {}", tutorial, EnumName(step)));
        ZBServerSettings::Override("ftue", tutorial);
        Progress().tutorialProgress = step;
        TearOpen(robot, LargestPack());
        ASSERT_TRUE(Robot::Sees("#groupShowoff"));
        EXPECT_EQ(Robot::Sees("#btnSquad"), showsSquad);
        EXPECT_EQ(Robot::Sees("#btnContinue"), showsContinue);
        // Closes the screen halfway through its reveal so that the next row opens a pack of its
        // own.
        Menus().menuSystem->CloseMenu(Menu_PackOpening);
    }
}

TEST_F(ClubScreens, APickThatIsNoCricketerIsGrantedAndSaved)
{
    ZBPack pack = *ZBBackend::GetPack("TeamPack");
    // Set on a copy, this turns a pack of team rewards into a choice of one. Until a card is
    // picked there is no Continue and nothing has been granted.
    pack.onlyOneChoice = true;
    TearOpen(robot, pack);
    EXPECT_FALSE(Robot::Sees("#btnContinue"));
    EXPECT_TRUE(Progress().teamShardProgress.shardsCollected.empty());

    robot.Wait(2);
    Tap(robot, "#choiceCard[0]");
    // The restart follows the pick without a wait, so the shard is found again only if picking it
    // saves the progress at once.
    Start();
    EXPECT_EQ(Count(Progress().teamShardProgress.shardsCollected), 1);
}

TEST_F(ClubScreens, ATeasedPackOpensByItselfAndHasNoGrid)
{
    ZBPack pack = *ZBBackend::GetPack("firstBigPlayerLoan");
    // Both the pack and its item have to be marked for the tease. AwardPack is called directly
    // because TearOpen would tap a sealed pack, while this one opens unaided.
    pack.teaseCard = pack.items[0].teaseItem = true;
    Menus().AwardPack(pack);
    WaitFor(robot, "\"Tap to continue\"");
    Tap(robot, "#btnNext");
    // One tap leads straight back to the hub, which shows that no grid came in between.
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));
}

TEST_F(ClubScreens, ALoanOfOneMatchSaysSo)
{
    // The length is overridden before the pack is awarded, so the loan is made with it. A length
    // of 1 must read "1 match", in the singular.
    ZBServerSettings::Override(ZBServerSettings::LOAN_INITIALLENGTH, "1");
    TearOpen(robot, *ZBBackend::GetPack("firstBigPlayerLoan"));
    EXPECT_TRUE(robot.Until([] { return Robot::Sees("#txtLoanDuration/\"1 match\""); }, 10));
}

TEST_F(ClubScreens, BackLeavesTheRunsPackAsContinueDoesAndAMatchCountsOnce)
{
    const int runs = FinishFriendly(ZBMatch::Type::aITargetChase, 4)->BattingTeam().GetScore();
    int completions = 0;
    Menus().GoToRunPackPopup([&] { ++completions; }, ZBMatchTracker::currentMatchTrackerData);
    robot.PressKey(Key::Escape);
    // Long enough for the rest of the popup's sequence to have called the completion a second
    // time, if leaving by the back key had not ended it.
    robot.Wait(6);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Meter().xp, runs);

    // Fills the meter exactly and then opens the popup with the same match again. The experience
    // must stay at the target, since that match's runs have been added already, and the full meter
    // must offer its claim.
    const int target = Meter().xp = Meter().NextXp();
    Menus().GoToRunPackPopup({}, ZBMatchTracker::currentMatchTrackerData);
    EXPECT_EQ(Meter().xp, target);
    WaitFor(robot, "#btnClaim");
}

// Yesterday's claim raised the target; on a new day the popup counts towards the first one again, with or without a
// match to add.
TEST_F(ClubScreens, TheRunsPackOpensWithTheTargetOfANewDay)
{
    for (const bool afterMatch : {false, true}) {
        Start();
        Meter().GetRefreshSession({});
        robot.Wait(0.5f);
        // Stands for a claim already made today: at level 1 the target is 500, so 103 runs do not
        // fill the meter.
        Meter().packLevel = 1;
        Meter().xp = 103;
        Menus().GoToRunPackPopup();
        WaitFor(robot, "#Menu_PopupRunPack/\"103 / 500\"");
        Tap(robot, "#btnContinue");

        // A day later the runs are kept but the target falls back, so "103 / 500" becomes "103 /
        // 100".
        Clock::Skip(TimeSpan::FromHours(24));
        int runs = 0;
        if (afterMatch) {
            runs = FinishFriendly(ZBMatch::Type::aITargetChase, 4)->BattingTeam().GetScore();
            Menus().GoToRunPackPopup({}, ZBMatchTracker::currentMatchTrackerData);
        } else {
            Menus().GoToRunPackPopup();
        }
        robot.Wait(3);
        const std::string shown = fmt::format("#Menu_PopupRunPack/\"{} / 100\"", 103 + runs);
        EXPECT_TRUE(Robot::Sees(shown.c_str())) << shown;
        // Without a match, 103 of 100 can be claimed at once. After a match the offer to double
        // the runs comes first, and the claim waits until it has been answered.
        EXPECT_EQ(Robot::Sees("#btnClaim"), !afterMatch);
        if (afterMatch) {
            // Declining the doubling leaves a full meter to claim.
            Tap(robot, "#btnContinue");
            WaitFor(robot, "#btnClaim");
        }
    }
}

TEST_F(ClubScreens, TheVideoDoublesTheRuns)
{
    const int runs = FinishFriendly(ZBMatch::Type::aITargetChase, 4)->BattingTeam().GetScore();
    Menus().GoToRunPackPopup({}, ZBMatchTracker::currentMatchTrackerData);
    robot.Wait(3);
    Tap(robot, "#btnWatchAdDoubleRewards");
    // Covers the whole video and the count that follows it.
    robot.Wait(7);
    // The meter of the new club starts at zero, so the doubled runs are all that it holds.
    EXPECT_EQ(Meter().xp, 2 * runs);
    EXPECT_FALSE(Robot::Sees("#btnWatchAdDoubleRewards"));
}

// The video of one opening must not hold up the back key of the next.
TEST_F(ClubScreens, AfterADoublingVideoTheNextOpeningClosesOnOneBack)
{
    // The test needs Continue to leave the popup directly. With a full meter a claim would follow
    // instead, as in the test of the new day.
    Meter().packLevel = 5;
    FinishFriendly(ZBMatch::Type::aITargetChase, 4);
    Menus().GoToRunPackPopup({}, ZBMatchTracker::currentMatchTrackerData);
    robot.Wait(3);
    Tap(robot, "#btnWatchAdDoubleRewards");
    robot.Wait(7);
    Tap(robot, "#btnContinue");
    ASSERT_FALSE(IsOn(Menu_PopupRunPack));

    // Opened without a match, so there is nothing to count or to double and a single back is
    // expected to do.
    Menus().GoToRunPackPopup();
    robot.Wait(1);
    robot.PressKey(Key::Escape);
    robot.Wait(1);
    EXPECT_FALSE(IsOn(Menu_PopupRunPack));
}

// Closing the card is the player's choice, not a failure of the video, so it is not told as one.
TEST_F(ClubScreens, AVideoClosedEarlyDoublesNothingAndTheRunsPackGoesOn)
{
    const int runs = FinishFriendly(ZBMatch::Type::aITargetChase, 4)->BattingTeam().GetScore();
    int completions = 0;
    Menus().GoToRunPackPopup([&] { ++completions; }, ZBMatchTracker::currentMatchTrackerData);
    robot.Wait(3);
    Tap(robot, "#btnWatchAdDoubleRewards");
    Tap(robot, "#btnCloseAd");
    // Waits as long as a full video would take, so a doubling that came late would show in the
    // meter below.
    robot.Wait(7);
    EXPECT_FALSE(Robot::Sees("\"Couldn't find video\""));
    EXPECT_FALSE(Robot::Sees("#btnWatchAdDoubleRewards"));
    EXPECT_EQ(Meter().xp, runs);
    // Closing the video returns to the popup and does not complete it. That is left to Continue,
    // which completes it once.
    EXPECT_EQ(completions, 0);
    Tap(robot, "#Menu_PopupRunPack/#btnContinue");
    EXPECT_EQ(completions, 1);

    // With no video to show, the player is told.
    FinishFriendly(ZBMatch::Type::aITargetChase, 4);
    Menus().GoToRunPackPopup({}, ZBMatchTracker::currentMatchTrackerData);
    robot.Wait(3);
    platform::Get().settings.rewardedAdUnit = "0000000000000009";
    Tap(robot, "#btnWatchAdDoubleRewards");
    WaitFor(robot, "\"Couldn't find video\"");
}

TEST_F(ClubScreens, EitherWayOutOfTheFirstNamingFinishesTheStep)
{
    for (const char* wayOut : {"#btnContinue", "#Menu_PopupChooseTeamName/#btnBack"}) {
        // Both values are put back on each pass, so the second way out also meets a first naming.
        Squad().hasSetTeamName = false;
        Progress().tutorialProgress = TutorialProgress::SelectName;
        int completions = 0;
        Menus().PopupChooseTeamName([&] { ++completions; });
        Tap(robot, wayOut);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(Progress().HasNotCompletedTutorial(TutorialProgress::SelectName));
        // Neither way out has chosen a name, so the title is still that of the city.
        EXPECT_EQ(Squad().GetTitle(), Squad().GetCityName());
    }
}

TEST_F(ClubScreens, ALockedKitIsOnlyTriedOnAndAnEmptyElevenDoesNoHarm)
{
    // Emptied before the screen opens, so drawing the kits has no cricketer to rely on.
    Squad().cricketersList.clear();
    const std::string worn = Squad().kitID;
    Menus().GoToCustomiseTeam();
    robot.Wait(3);
    const auto buttons = Current().GetAllInChildren<UIKitItemButton>();
    // The test relies on the last kit being one that the club does not own, so this is checked
    // before it is clicked.
    ASSERT_TRUE(buttons.back()->Find("unowned")->IsActive());
    buttons.back()->Click();
    // Trying a kit on may change what is shown, but not the kit that the squad has stored.
    EXPECT_EQ(Squad().kitID, worn);
    Tap(robot, "#btnConfirm");
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));
}

TEST_F(ClubScreens, TheCustomisingTutorialRunsToItsEnd)
{
    Menus().GoToCustomiseTeam();
    // The tutorial is switched on only once the screen is open, and starts from the step of
    // selecting a kit.
    ZBServerSettings::Override("ftue", "true");
    Progress().tutorialProgress = TutorialProgress::CustomiseSelectKit;
    for (const auto& [prompt, control] : {std::pair{"\"Select a kit\"", "shelf"},
                                          {"\"Let's choose a logo\"", "btnLogos"},
                                          {"\"Select a LOGO\"", "shelf"}}) {
        WaitFor(robot, prompt);
        robot.Wait(0.5f);
        // The first button under the named node is tapped by its position. This lets the same
        // lines serve a shelf, where it is the first item, and the logos button.
        Node* found = Current().Find(control);
        robot.Tap(found->GetInChildren<ui::Button>()->CanvasPosition());
    }
    EXPECT_TRUE(Progress().HasFinishedTutorialStep(TutorialProgress::CustomiseSelectLogoActual));
    EXPECT_TRUE(Robot::Sees("#btnBack"));
}

TEST_F(ClubScreens, EveryLevelUpIsPaidOnceAndSaved)
{
    const MatchPtr match = FinishWithLevelUps();
    MenuSystemController::CleanRecentlyEndedMatch();
    const int each = ZBData::leveling.Clamped(1).goldReward;
    const int before = User().Get(CurrencyType::GD);
    // With a reward of zero the comparison at the end would hold even if nothing had been paid.
    ASSERT_GT(each, 0);
    // The second opening must pay nothing. If a level were worth 10 gold, a balance of 100 would
    // end at 120 for the two openers, not at 140.
    for (int opening = 0; opening < 2; ++opening) {
        Menus().GoToPostMatchSquad(match);
        Menus().GoBack();
    }
    Start();
    EXPECT_EQ(User().Get(CurrencyType::GD), before + 2 * each);
}

// On the settings that the backend serves, batting earns a cricketer his experience, the screen shows what was paid,
// and neither the screen nor a restart pays it again.
TEST_F(ClubScreens, ThePostMatchSquadShowsTheExperienceThatBattingPaidOnce)
{
    // Keyed by the cricketer's id, so snapshots can be compared across a restart whatever the
    // order of the squad.
    const auto experience = [] {
        std::map<int, int> xp;
        for (const CricketerPtr& card : Squad().cricketersList)
            xp[card->id] = card->xp;
        return xp;
    };
    const std::map<int, int> before = experience();
    const MatchPtr match = FinishFriendly(ZBMatch::Type::aITargetChase, 4);
    MenuSystemController::CleanRecentlyEndedMatch();
    std::map<int, int> paid = experience();
    // Turns the second snapshot into the gain of each cricketer, which the checks below compare
    // with the match, the screen and the saved squad.
    for (auto& [id, xp] : paid)
        xp -= before.at(id);

    const CricketerPtr opener = match->GetMyTeam()->cricketerModifieds[0];
    const CricketerPtr lastIn = match->GetMyTeam()->cricketerModifieds.back();
    EXPECT_GT(paid.at(opener->id), 0);
    // The last man in did not get to bat, so he shows that experience goes to those who batted and
    // not to the whole eleven.
    EXPECT_EQ(paid.at(lastIn->id), 0);
    for (const auto& [id, xp] : paid)
        EXPECT_EQ(xp, match->GetCricketerXP(id)) << id;

    for (int opening = 0; opening < 2; ++opening) {
        Menus().GoToPostMatchSquad(match);
        ASSERT_TRUE(IsOn(Menu_PostMatchSquad));
        Tap(robot, "#btnClick");
        robot.Wait(1);
        // The walk begins with the last of those who earned, who is the second opener here.
        const CricketerPtr revealed = match->GetMyTeam()->cricketerModifieds[1];
        EXPECT_TRUE(Robot::Sees(fmt::format("#txtStat/\"{}\"", paid.at(revealed->id))));
        Menus().GoBack();
    }
    Start();
    for (const auto& [id, xp] : experience())
        EXPECT_EQ(xp, before.at(id) + paid.at(id)) << id;
}

TEST_F(ClubScreens, TheResultsAlwaysHaveAWayOn)
{
    // With no match finished there is no result to show, and the request ends in the hub.
    Menus().GoToResults();
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));

    // The type is changed only after the match has been finished, so the results meet a full match
    // without one having been played.
    FinishFriendly(ZBMatch::Type::aITargetChase, 6)->matchType = ZBMatch::Type::fullMatch;
    Menus().GoToResults();
    robot.Wait(4);
    Tap(robot, "#btnContinue");
    EXPECT_TRUE(IsOn(Menu_PopupRunPack));
}

// A series match ends on the prize button. A first win claims its prize in gold; a rich club that has won it before
// is paid nothing more, and the button then reads and looks like any other Continue.
TEST_F(ClubScreens, OnlyAResultThatPaysIsDressedAsAPrize)
{
    struct Case {
        std::string club, text;
        Color face;
    };
    for (const auto& [club, text, face] : {Case{"new-club", "Claim prize", theme::color::gold},
                                           Case{"rich-club", "Continue", theme::color::good}}) {
        SCOPED_TRACE(club);
        // A club of its own: the match of the first would be taken up again.
        application.reset();
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove_all(entry);
        Start(club);
        FinishSeriesMatch(4);
        Menus().GoToResults();
        robot.Wait(4);
        const auto buttons = Current().GetAllInChildren<ui::Button>();
        const auto prize = std::ranges::find(buttons, "btnPrize", &ui::Button::name);
        ASSERT_NE(prize, buttons.end());
        EXPECT_TRUE(Robot::Sees(fmt::format("#btnPrize/\"{}\"", text)));
        // Compared through ButtonBox, which turns the theme colour into the box that a button
        // really wears.
        EXPECT_EQ((*prize)->box.color, theme::ButtonBox(face).color);
    }
}

TEST_F(ClubScreens, OnlyASlogFestsResultHidesTheVerdictOnceItsPanelShows)
{
    for (const ZBMatch::Type type : {ZBMatch::Type::slogFest, ZBMatch::Type::aITargetChase}) {
        const bool isSlogFest = type == ZBMatch::Type::slogFest;
        SCOPED_TRACE(isSlogFest ? "slog fest" : "chase");
        FinishFriendly(type, 6);
        Menus().GoToResults();
        robot.Wait(0.5f);
        // Both types show the verdict at first. Two seconds later the panel has come, and only the
        // slog fest has taken the verdict away.
        EXPECT_TRUE(Robot::Sees("#parentPopupWinLose"));
        robot.Wait(2);
        EXPECT_EQ(Robot::Sees("#parentPopupWinLose"), !isSlogFest);
        EXPECT_TRUE(Robot::Sees(isSlogFest ? "#parentSlogScore" : "#parentMatchStats"));
        Tap(robot, "#btnContinue");
        robot.Wait(2);
        // Returns to the hub so that the second type starts from the same place as the first.
        Menus().GoToMainMenu();
    }
}

// Null gives the first word. With three words A, B and C the walk is A to B, B to C and C to A,
// which makes 3 steps. As the next word follows from the current one, a round as long as the count
// of titles has met each of them once.
TEST(TeamNames, SteppingVisitsEveryWordOfOneKindAndWrapsRound)
{
    const ZBName* first = Menu_PopupChooseTeamName::GetNextName(nullptr, true);
    const ZBName* word = first;
    int steps = 0;
    do {
        ASSERT_TRUE(word->isTeamTitle);
        word = Menu_PopupChooseTeamName::GetNextName(word, true);
        ++steps;
    } while (word != first);
    EXPECT_EQ(steps, std::ranges::count(ZBData::names, true, &ZBName::isTeamTitle));
}

} // namespace
} // namespace luminars
