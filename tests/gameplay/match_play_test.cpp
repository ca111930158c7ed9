/*
 * Plays deliveries in the match scene and checks how the ball, the batter, the cameras and the
 * match record behave together. A test opens a match, waits for a delivery, and then swings as a
 * player would or sets the ball's flight directly to force a bowled batter or a six. It goes on
 * once the number of balls played rises or a state is reached. Others open the scene on a prepared
 * or reloaded match, skip the clock while the game is out of focus, or record the camera's angle
 * on each frame.
 */
#include "art/figure/cricketer_creator.h"
#include "art/ground/ground_layout.h"
#include "core/zb_util.h"
#include "engine/gfx/camera.h"
#include "gameplay/time_manager.h"
#include "gameplay/ui/zb_ui_popup_panel.h"
#include "gameplay/zb_cutscene.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_bowler.h"
#include "gameplay/zb_game_camera.h"
#include "gameplay/zb_game_fielders_parent.h"
#include "platform/platform.h"
#include "services/zb_achievements.h"
#include "support/log_capture.h"
#include "support/match_scene_fixture.h"

#include <ranges>
#include <set>

namespace luminars {
namespace {

using drive::Skill;
using Type = ZBMatch::Type;
using Result = ZBMatch::Result;

class MatchPlay : public MatchSceneFixture {
protected:
    static int BallsPlayed() { return Count(Match().GetInning().ballsPlayed); }
    static ZBGameBall& Ball() { return *Control().gameBall; }

    // Sends the next delivery straight at the stumps, or from the bat over the rope.
    void BowlHim()
    {
        ASSERT_TRUE(player.AwaitDelivery());
        // Moving the ball in mid-delivery replaces whatever the bowler sent, so the result does
        // not depend on his choice. The count rises once the ball has been judged.
        Ball().SetPosition({0, 0.5f, 8.5f});
        Ball().SetDeltaPower(worldForward, 15);
        const int before = BallsPlayed();
        ASSERT_TRUE(robot.Until([&] { return BallsPlayed() > before; }));
    }

    void HitSix()
    {
        ASSERT_TRUE(player.AwaitDelivery());
        Ball().HitBall({1, 0.8f, 0}, 30);
        const int before = BallsPlayed();
        ASSERT_TRUE(robot.Until([&] { return BallsPlayed() > before; }));
    }

    static int Sixes()
    {
        for (const auto& achievement : platform::Get().gameServices.Achievements()) {
            if (achievement.definition.id == ZBAchievements::Ids().sixes)
                return achievement.progress;
        }
        // Differs from a progress of zero, so an achievement that is not found cannot pass for one
        // without sixes.
        return -1;
    }

    void LeaveFor(float seconds)
    {
        Scenes::SetFocus(false);
        // The clock jumps between losing and regaining focus, with no frame stepped, so the game
        // learns of the absence only on return.
        Clock::Skip(TimeSpan::FromSeconds(seconds));
        Scenes::SetFocus(true);
    }
};

TEST_F(MatchPlay, TheBatMeetsTheBallAndItGoesWhereItWasAimedForBothHands)
{
    Open();
    for (const bool isRightHanded : {true, false}) {
        // The first switch has to give a right-hander and the second a left-hander, which the
        // assertion on each delivery checks.
        Control().Debug_SwitchBatterHand();
        for (const float degrees : {60, 100, 150, -60, -100, -150}) {
            SCOPED_TRACE(fmt::format("{} degrees, right-handed: {}", degrees, isRightHanded));
            ASSERT_TRUE(player.AwaitDelivery());
            ASSERT_EQ(Control().gameBatter->RightHanded(), isRightHanded);
            Ball().invincible = true;
            player.Swing(degrees, std::abs(degrees) > 120);
            ASSERT_TRUE(Ball().IsStruck());
            // The angle is measured from the z axis towards x: a ball flying along x alone is at
            // 90 degrees, and one with negative x has a negative angle.
            EXPECT_NEAR(Degrees(std::atan2(Ball().velocity.x, Ball().velocity.z)), degrees, 3);

            // Seen from where the player batted, before the camera cuts away to follow the ball.
            const auto onScreen = [](Vec3 point) { return Control().mainCamera->WorldToScreen(point)->x; };
            std::optional<bool> wentRight;
            float nearest = 100;
            // The closest approach of bat and ball is kept over twelve frames, as they need not
            // meet on the first. The side is read once, on the seventh.
            for (int step = 0; step < 12; ++step) {
                const Vec3 bat = Control().creatorBatter1->SweetSpotPosition();
                nearest = std::min(nearest, glm::distance(bat, Ball().ShownPosition()));
                if (step == 6)
                    wentRight = onScreen(Ball().Position()) > onScreen(Control().batter1->Position());
                robot.Step();
            }
            EXPECT_LT(nearest, 0.3f);
            EXPECT_EQ(wentRight, degrees > 0);
        }
    }
}

TEST_F(MatchPlay, TheStrikerKeepsInFrontOfHisStumpsWhateverHisTiming)
{
    Open();
    for (const bool isRightHanded : {true, false}) {
        Control().Debug_SwitchBatterHand();
        for (const float late : {-0.1f, 0.08f, 0.15f, 0.2f}) {
            SCOPED_TRACE(fmt::format("{} s late, right-handed: {}", late, isRightHanded));
            ASSERT_TRUE(player.AwaitDelivery());
            Ball().invincible = true;
            // A larger z is nearer to his stumps, so the largest one seen is how far back he went,
            // measured from here.
            const float mark = Control().batter1->Position().z;
            player.Swing(-120, true, late);
            float deepest = mark;
            for (int step = 0; step < 90; ++step) {
                deepest = std::max(deepest, Control().batter1->Position().z);
                robot.Step();
            }
            EXPECT_LE(deepest, mark + 0.01f);
            EXPECT_LT(deepest, art::ground::stumpsZ - 0.5f);
        }
    }
}

TEST_F(MatchPlay, ASwingFarTooEarlyLeavesTimeForAnother)
{
    Open();
    ASSERT_TRUE(player.AwaitDelivery());
    // At 0.7 seconds too early the swing misses and the ball is still on its way, so the second
    // swing, with the usual timing, can strike it.
    player.Swing(-100, false, -0.7f);
    EXPECT_EQ(Ball().ballStatus, ZBGameBall::BallStatus::Bowled);
    player.Swing(-100, false);
    EXPECT_TRUE(Ball().IsStruck());
}

TEST_F(MatchPlay, EveryBallIsSavedAndTheMatchGoesOnFromThere)
{
    Open({.target = 100, .balls = 12});
    ASSERT_TRUE(Bat(Skill::perfect, 6));
    const int score = Match().BattingTeam().GetScore();

    ZBMainData::LoadFile();
    // Loading replaces the data in memory. The tracker has to be pointed at the loaded match, or
    // the old one would simply go on.
    ZBMatchTracker::currentMatchTrackerData = ZBMainData::file->progressData.currentMatchTrackerData;
    OpenTrackedMatch();
    EXPECT_EQ(Match().BattingTeam().GetScore(), score);
    // Without a number of balls the match is played out: six before the reload and six after it
    // make twelve.
    ASSERT_TRUE(Bat(Skill::perfect));
    EXPECT_EQ(BallsPlayed(), 12);
    EXPECT_EQ(User().matchesPlayed, 1);

    OpenTrackedMatch();
    EXPECT_TRUE(Control().HasEnded()) << "a finished match has no intro";
    EXPECT_EQ(User().matchesPlayed, 1);
}

// While the opponent's ball is awaited the camera stays with the ball that was just played, and no angle is chosen
// until the next ball is set up.
TEST_F(MatchPlay, AHeadToHeadWaitLeavesTheCameraOnTheLastBall)
{
    Open({.matchType = Type::pvpHighestScore, .balls = 12});
    ASSERT_TRUE(Bat(Skill::perfect, 1));
    const auto waiting = [] { return drive::Robot::Sees("#ZBUIPvpLoadingPanel"); };
    ASSERT_TRUE(robot.Until(waiting));
    const std::string followed(Control().gameCamera->CurrentAngle());
    EXPECT_NE(followed, ZBGameCamera::A_Waiting);
    // Stops early if the opponent's ball arrives, since the camera is free to change from then on.
    for (int step = 0; step < 60 && waiting(); ++step) {
        robot.Step();
        ASSERT_EQ(Control().gameCamera->CurrentAngle(), followed) << "at step " << step;
    }
}

TEST_F(MatchPlay, AResumedHeadToHeadIsJudgedOnlyAfterTheOpponentsLastBall)
{
    TestMatch{.matchType = Type::pvpHighestScore, .balls = 1}.Prepare();
    // The player's only ball is entered in the match before the scene opens, as if the game had
    // been closed just after it. The opponent still has one to play.
    Match().StartBallPlacement();
    Match().PlayBall(Match().GetInning(), 1, ZBBallData::BallResult::Runs);
    OpenTrackedMatch();
    EXPECT_EQ(Match().matchResult, Result::Unresolved);

    ASSERT_TRUE(robot.Until([] { return Control().HasEnded(); }));
    EXPECT_EQ(Match().innings[1].ballsPlayed.size(), 1u);
    EXPECT_EQ(Match().matchResult, Match().GetCurrentMatchResult());
}

TEST_F(MatchPlay, AMatchDoesNotInheritTheLastOnesSlowMotion)
{
    // Slows, zeroes and pauses time in three separate ways. One of them left in place would keep
    // the multiplier from being 1.
    TimeManager::SetTimeMultiplier(0.1f);
    TimeManager::SetTimeMultiplierUserMultiplier(0);
    TimeManager::Pause();
    Open();
    EXPECT_EQ(TimeManager::TimeMultiplier(), 1);
}

TEST_F(MatchPlay, CountdownsOfNothingStillFire)
{
    Open();
    int fired = 0;
    // Both calls have a length of zero, and a count of two means that each fired exactly once.
    Control().SetDelayedCall(0, [&] { ++fired; });
    Control().cutsceneBowled->PlayCutscene(0, [&] { ++fired; });
    robot.Step(5);
    EXPECT_EQ(fired, 2);
}

TEST_F(MatchPlay, WicketsInARowInASlogFestEachPlayTheirCutscenesOnce)
{
    Open({.matchType = Type::slogFest, .balls = 12});
    for (int wickets = 1; wickets <= 2; ++wickets) {
        BowlHim();
        EXPECT_TRUE(robot.Until([] { return Control().cutsceneBowled->IsPlaying(); }, 5));
        EXPECT_TRUE(robot.Until([] { return Control().cutsceneBatterOut->IsPlaying(); }, 5));
        // The cutscene brings a camera of its own. The main one must be back by the next ball, or
        // the second wicket would start from the wrong view.
        EXPECT_NE(gfx::Camera::Main(), Control().mainCamera.Get());
        EXPECT_TRUE(robot.Until([] { return Control().CurrentState() == State::BallPlacing; }, 15));
        EXPECT_EQ(gfx::Camera::Main(), Control().mainCamera.Get());
        EXPECT_EQ(BallsPlayed(), wickets);
    }
}

TEST_F(MatchPlay, TheComputerBatsForAnyOpponentAndItsSixesAreNotThePlayers)
{
    TestMatch{.bowlInsteadOfBat = true}.Prepare();
    // Gives the opponent a new id and keeps a copy of it. The innings is then listed under that
    // id, so the computer must bat for an opponent it knows only by the match's data.
    const std::string rival = Match().GetOpponentParticipant()->id = "rival";
    Match().GetInning().battingParticipantIDs = {rival};
    OpenTrackedMatch();
    HitSix();
    EXPECT_TRUE(Control().gameBatter->isAI);
    EXPECT_EQ(Match().BattingTeam().GetSixes(), 1);
    EXPECT_EQ(Sixes(), 0);

    Open();
    HitSix();
    EXPECT_EQ(Sixes(), 1);
}

TEST_F(MatchPlay, TheStumpsCanBeSwitchedOffOnlyInDebugMode)
{
    // The key is pressed twice, and only the press made in debug mode may count.
    Open();
    robot.Type("i");
    EXPECT_FALSE(Ball().invincible);
    ZBUtil::SetDebugMode(true);
    robot.Type("i");
    EXPECT_TRUE(Ball().invincible);
}

TEST_F(MatchPlay, EachFigureStandsAsItsRoleAndOnlyTheCricketersOnTheFieldAreRedressed)
{
    Open();
    const std::shared_ptr<ZBTeam> team = Match().GetBowlingTeam();
    const int keeper = Match().BowlingTeam().GetKeeper()->intID;
    const int bowler = Match().BowlingTeam().GetCurrentBowler().id;
    ASSERT_NE(bowler, keeper);
    const auto other = std::ranges::find_if(team->players, [&](int id) { return id != bowler && id != keeper; });
    ASSERT_NE(other, team->players.end());

    ZBGameFieldersParent fielders(Control());
    fielders.SetTeam(team);
    const auto stances = [&] {
        robot.Step(1);
        std::vector<std::string> clips;
        // The last figure is the bowler's and the first has the gloves. Only the first ten are
        // looked at, and each must stand by its cricketer's role, not by its place.
        for (const ZBGameFielder& fielder : fielders.fielders | std::views::take(10)) {
            EXPECT_EQ(fielder.Creator().GetAnimator().CurrentClip(),
                      fielder.cricketer->IsKeeper() ? "ReadyKeeper" : "ReadyFielder");
            clips.push_back(fielder.Creator().GetAnimator().CurrentClip());
        }
        return clips;
    };
    // Given the gloves, a bowler stands as a fielder, and the keeper crouches out in the field.
    fielders.NewBall(bowler, *other, *Control().batter1);
    EXPECT_EQ(fielders.fielders.front().cricketer->intID, *other);
    EXPECT_EQ(std::ranges::count(stances(), "ReadyKeeper"), 1);

    // While the keeper bowls, the gloves stay with whoever had them.
    fielders.NewBall(keeper, keeper, *Control().batter1);
    EXPECT_EQ(fielders.fielders.front().cricketer->intID, *other);
    EXPECT_EQ(fielders.fielders.back().cricketer->intID, keeper);
    stances();

    // Figures beyond a short side keep the look they had.
    const auto shortSide = std::make_shared<ZBTeam>(*team);
    // Of six players one bowls and one has the gloves, which leaves four for the field. They fill
    // the places 1 to 4, and 5 to 9 get no cricketer.
    shortSide->players.resize(6);
    ZBGameFieldersParent few(Control());
    few.SetTeam(shortSide);
    few.NewBall(shortSide->players[0], shortSide->players[1], *Control().batter1);
    for (int index = 1; index < 10; ++index)
        EXPECT_EQ(few.fielders[index].cricketer != nullptr, index <= 4) << index;
}

TEST_F(MatchPlay, RunningByHandEndsWithAThrowAndCanEndInARunOut)
{
    Open();
    Control().Debug_ToggleManualRunning();
    const auto tapIntoTheField = [this] {
        ASSERT_TRUE(player.AwaitDelivery());
        player.Swing(-100, false);
        // The swing only makes the stroke count as played. This gives the ball a gentle, level
        // path, so a fielder can gather it.
        Ball().HitBall({-1, 0, 0}, 7);
    };

    tapIntoTheField();
    ASSERT_TRUE(robot.Until([] { return BallsPlayed() == 1; }));
    EXPECT_EQ(Match().BattingTeam().GetScoreWicketsText(), "0-0");

    tapIntoTheField();
    // Each poll sends the batters off again, so they keep running until a throw catches one short.
    ASSERT_TRUE(robot.Until([] {
        Control().gameBatter->StartRunning();
        return BallsPlayed() == 2;
    }));
    const ZBBatter& out = Match().BattingTeam().LastBatterOut();
    EXPECT_EQ(out.outStatus, ZBBatter::HowOut::RunOut);
    EXPECT_EQ(out.GetWhoOutedMe(), "");
    EXPECT_TRUE(Bat(Skill::idle, 1));
}

TEST_F(MatchPlay, AForfeitDropsTheOpponentsBallAndShowsItsPopup)
{
    User().matchesPlayed = 3;
    Open({.matchType = Type::pvpHighestScore, .balls = 6});
    HitSix();
    robot.Wait(0.4f);
    LeaveFor(15);
    ASSERT_FALSE(Control().HasEnded());
    // The first 15 seconds away must leave the match going. Another 15.1 after them must forfeit
    // it.
    LeaveFor(15.1f);
    ASSERT_EQ(Match().matchResult, Result::Team1Forfeit);

    robot.Wait(0.5f);
    EXPECT_TRUE(drive::Robot::Sees("#ZBUIGamePopup_PVPDisconnected"));
    // Keeps the match alive to be examined after its scene has given way to the lobby.
    const std::shared_ptr<ZBMatch> match = Control().match;
    EXPECT_TRUE(robot.Until([] { return Scenes::ActiveName() == SceneLoader::lobbyScene; }, 6));
    // The six had already gone to the opponent, whose answer could still arrive. These seconds
    // give it time to, and the innings must stay empty.
    robot.Wait(3);
    EXPECT_EQ(match->matchResult, Result::Team1Forfeit);
    EXPECT_TRUE(match->innings.back().ballsPlayed.empty());
}

TEST_F(MatchPlay, BeingAwayAfterAHeadToHeadForfeitsNothing)
{
    User().matchesPlayed = 3;
    Open({.matchType = Type::pvpHighestScore, .balls = 1});
    ASSERT_TRUE(Bat(Skill::perfect));
    const Result result = Match().matchResult;
    LeaveFor(60);
    robot.Wait(6);
    EXPECT_EQ(Match().matchResult, result);
    EXPECT_TRUE(drive::Robot::Sees("#ZBUIGameOverPanel"));
}

TEST_F(MatchPlay, LosingFocusPausesAChase)
{
    Open();
    ASSERT_TRUE(player.AwaitDelivery());
    const Vec3 position = Ball().Position();
    LeaveFor(60);
    // Focus is back by now, yet the ball must not have moved: the pause has to outlast the return.
    robot.Wait(1);
    EXPECT_EQ(Ball().Position(), position);
    EXPECT_FALSE(Control().HasEnded());
}

TEST_F(MatchPlay, WithoutAMatchItGoesBackToTheMenus)
{
    LogCapture log;
    SceneLoader::LoadLevelMatch();
    robot.Step(3);
    EXPECT_EQ(Scenes::ActiveName(), SceneLoader::lobbyScene);
    EXPECT_TRUE(log.Has("There is no match to play"));
}

// The ground seen from the intro camera stays behind the match's details until play starts.
TEST_F(MatchPlay, TheIntroCameraLastsUntilPlayStarts)
{
    Open();
    const auto introShown = [] { return Control().cameraIntro->GetNode().IsActive(); };
    const auto shown = [] {
        return Control().uiControl->Panel() && Control().uiControl->Panel()->IsActive()
                   ? Control().uiControl->Panel()->name
                   : "";
    };
    ASSERT_TRUE(robot.Until([&] { return shown() == "ZBUIIntroMatchOpponentPanel"; }));
    EXPECT_TRUE(introShown());
    robot.Wait(1);
    ASSERT_TRUE(robot.Tap("#ZBUIIntroMatchOpponentPanel/#button"));
    ASSERT_TRUE(robot.Until([&] { return shown() == "ZBUIGamePopup_MatchDetails"; }));
    robot.Wait(1);
    EXPECT_TRUE(introShown());
    // Only one of the two cameras may be on at a time, and they change places together.
    EXPECT_FALSE(Control().mainCamera->IsActiveInHierarchy());
    ASSERT_TRUE(player.AwaitDelivery());
    EXPECT_FALSE(introShown());
    EXPECT_TRUE(Control().mainCamera->IsActiveInHierarchy());
}

// A catch and a bowled ball are watched through the angles the match always uses, the follow view and the cutscenes.
TEST_F(MatchPlay, AWicketAsksOnlyForTheMatchsOwnAngles)
{
    using Key = ZBGameCamera;
    const std::set<std::string, std::less<>> asked{"",
                                                   std::string(Key::A_RunningIn),
                                                   std::string(Key::A_Waiting),
                                                   std::string(Key::A_AfterBall),
                                                   std::string(Key::A_AfterBall_FollowBall),
                                                   std::string(Key::A_EndOfOver),
                                                   std::string(Key::A_BatterCloseUp),
                                                   std::string(Key::A_SetupMatchRequirement)};
    std::set<std::string, std::less<>> seen;
    // Set up before the match opens, so the angles of the introduction are recorded too. The
    // control is checked on each frame because the scene may not have one yet.
    Scope watching;
    watching.EveryStep([&] {
        if (const ZBGameControl* control = drive::FindMatch(); control && control->gameCamera)
            seen.emplace(control->gameCamera->CurrentAngle());
        return true;
    });
    Open({.balls = 60});
    const auto lastOut = [] {
        const ZBBattingTeam& side = Match().BattingTeam();
        return side.EitherBatterOut() ? std::optional(side.LastBatterOut().outStatus) : std::nullopt;
    };
    // Nobody being out gives no value, which differs from Caught, so the loop goes on. It stops at
    // 40 balls, which leaves some of the 60 for the bowled wicket.
    for (int ball = 0; ball < 40 && lastOut() != ZBBatter::HowOut::Caught; ++ball)
        ASSERT_TRUE(Bat(Skill::novice, 1));
    ASSERT_EQ(lastOut(), ZBBatter::HowOut::Caught);
    // One more ball is played after each wicket, so the views on the way to the next delivery are
    // recorded as well.
    ASSERT_TRUE(Bat(Skill::idle, 1));
    BowlHim();
    ASSERT_EQ(lastOut(), ZBBatter::HowOut::Bowled);
    ASSERT_TRUE(Bat(Skill::idle, 1));
    for (const std::string& angle : seen)
        EXPECT_TRUE(asked.contains(angle)) << "the angle \"" << angle << "\"";
}

TEST_F(MatchPlay, EveryAngleIsFoundByItsOwnKey)
{
    using Key = ZBGameCamera;
    Open();
    ASSERT_TRUE(player.AwaitDelivery());
    for (const auto key : {Key::A_Waiting, Key::A_BowlerCloseUp, Key::A_BatterCloseUp, Key::A_Bowled, Key::A_AfterBall,
                           Key::A_AfterBall_FollowBall, Key::A_EndOfOver, Key::A_SetupMatchRequirement,
                           Key::A_BatterOut, Key::A_BatterOutFar, Key::A_EndOfMatch}) {
        // The logic is run by hand and no frame is stepped, so the camera has to stand at the node
        // named by the key at once. A key that led to another node would leave it elsewhere.
        Control().gameCamera->SetAngle(key, true);
        Control().gameCamera->UpdateLogic();
        const Vec3 wanted = Control().cameraAnglesParent->Find(key)->Position();
        EXPECT_LT(glm::distance(Control().mainCamera->GetNode().Position(), wanted), 0.01f) << key;
    }
}

} // namespace
} // namespace luminars
