/*
 * Steps a ball through its own logic on a bare ground and checks how each delivery, hit or catch
 * ends. The fixture's callbacks write the ending as a word into one shared string, which the
 * stepping loop both waits on and returns. The later tests need no scene: they check timing bands,
 * shot zones and the pause of the clock.
 */
#include "art/figure/cricketer_creator.h"
#include "engine/base/reset.h"
#include "engine/scene/scenes.h"
#include "gameplay/time_manager.h"
#include "gameplay/zb_game_ball.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_bowler.h"
#include "gameplay/zb_game_fielder.h"
#include "services/zb_server_settings.h"

#include <gtest/gtest.h>

namespace luminars {
namespace {

using BallStatus = ZBGameBall::BallStatus;

// A ball and its stumps on an empty ground.
class BallTest : public testing::Test {
protected:
    BallTest()
    {
        ZBGameBall::Parts parts = ZBGameBall::AddTo(Scenes::Root());
        parts.stumps = Scenes::Root().CreateChild("stumps");
        parts.stumps->SetPosition({0, 0, 9});
        ball.emplace(parts,
                     ZBGameBall::Callbacks{
                         .OutOfBounds = [this](float value) { outcome = value == ZBGameBall::hitSix ? "six" : "four"; },
                         .Fielded = [this](float) { outcome = "fielded"; },
                         .Caught = [this](float, auto, auto) { outcome = "caught"; },
                         .Bowled = [this] { outcome = "bowled"; }});
    }

    ~BallTest() override
    {
        // The ball is built on nodes of the scene, so it goes before they do.
        ball.reset();
        Scenes::Clear();
        ResetGlobals();
    }

    static ZBGameFielder FielderAt(Vec3 position)
    {
        Node& root = Scenes::Root().CreateChild("fielder");
        root.SetPosition(position);
        Node& playerParent = root.CreateChild("playerParent");
        return ZBGameFielder(root, playerParent, CricketerCreator::AddTo(playerParent), false);
    }

    // Clears the last outcome first, or the loop would end at once. A ball that never finishes
    // gives an empty string after 1200 steps, so the test fails instead of hanging.
    std::string PlayOut(ZBGameFielder* chaser = nullptr)
    {
        outcome.clear();
        for (int step = 0; step < 1200 && outcome.empty(); ++step) {
            if (chaser) {
                chaser->SetRunTarget(ball->GetPredictedLandingSpot(), false);
                chaser->RunAndField(*ball, 0, {});
            }
            ball->UpdateLogic();
        }
        return outcome;
    }

    std::string Bowl(Vec3 from, float speed)
    {
        ball->Freeze();
        ball->SetPosition(from);
        ball->BowlBall(from + worldForward, speed, {}, 1, 1, 0);
        return PlayOut();
    }

    std::optional<ZBGameBall> ball;
    std::string outcome;
};

TEST_F(BallTest, NoPaceCarriesItThroughTheStumps)
{
    // A fast ball covers much ground in one step. The uneven increment shifts where the steps fall
    // around the stumps, to catch a speed at which the ball would jump past them.
    for (float speed = 10; speed < 40; speed += 0.37f)
        ASSERT_EQ(Bowl({0.4f, 0.5f, -8}, speed), "bowled") << speed;

    EXPECT_EQ(Bowl({0.5f, 0.5f, -8}, 23), "four") << "the edge of the wicket is not part of it";
    EXPECT_EQ(Bowl({0, 1, -8}, 23), "four");
    ball->invincible = true;
    EXPECT_EQ(Bowl({0, 0.5f, -8}, 23), "four");
}

TEST_F(BallTest, ClearsTheRopeWhereItWasPredictedToOrBouncesToIt)
{
    ball->SetPosition({0, 0.5f, 7});
    ball->HitBall({1, 0.8f, 0}, 25);
    EXPECT_TRUE(ball->IsGoingToBoundary());
    EXPECT_EQ(PlayOut(), "six");

    ball->SetPosition({0, 0.5f, 7});
    ball->HitBall({1, 0.01f, 0}, 30);
    // The prediction speaks only of clearing the rope on the full: this flat hit is faster and
    // still gets there, but as a four.
    EXPECT_FALSE(ball->IsGoingToBoundary());
    EXPECT_EQ(PlayOut(), "four");
}

TEST_F(BallTest, StopsListeningWhenItIsGone)
{
    // The event is static and outlives the ball, so a handler left behind would be called on a
    // destroyed object.
    EXPECT_TRUE(ZBGameBatter::OnHitBall.HasHandlers());
    ball.reset();
    EXPECT_FALSE(ZBGameBatter::OnHitBall.HasHandlers());
}

TEST_F(BallTest, AFielderAtTheRopeStillFetchesABallThatStopsInside)
{
    for (const Vec3 restingPlace : {Vec3(40, 0.14f, 0), Vec3(48.7f, 0.14f, 4)}) {
        ZBGameFielder fielder = FielderAt({48.6f, 0, 0});
        ball->SetPosition(restingPlace);
        // Set by hand, as no shot was played: the ball lies still but counts as hit and bounced.
        ball->ballStatus = BallStatus::HitBounced;
        EXPECT_EQ(PlayOut(&fielder), "fielded") << restingPlace.x;
    }
}

TEST_F(BallTest, ACatchIsHeldOrDroppedByChance)
{
    // 0 holds every catch and 1 drops every one, which takes luck out of the test. The dropped
    // ball is then picked up, hence "fielded".
    for (const auto& [dropChance, expected] : {std::pair("0", "caught"), std::pair("1", "fielded")}) {
        ZBServerSettings::Override(ZBServerSettings::CATCH_DROPPED_PERCENT, dropChance);
        ZBGameFielder fielder = FielderAt({12, 0, 0});
        ball->SetPosition({0, 0.5f, 7});
        ball->HitBall({0.4f, 1.2f, -0.2f}, 12);
        EXPECT_EQ(PlayOut(&fielder), expected);
    }
}

TEST(Batting, BandsWidenWithEase)
{
    // Distance, ease, expected band. Without ease the full 1 is already lost at 0.05, while at
    // ease 1 a distance of 0.19 still earns it.
    const std::tuple<float, float, float> cases[] = {
        {0.04f, 0, 1}, {0.05f, 0, 0.9f}, {0.1f, 0, 0.7f}, {0.79f, 0, 0.5f}, {1.5f, 0, 0},
        {0.19f, 1, 1}, {0.99f, 1, 0.9f}, {1.5f, 1, 0.7f}, {4.4f, 1, 0.5f},  {4.9f, 100, 0.2f},
    };
    for (const auto& [distance, ease, band] : cases)
        EXPECT_EQ(ZBGameBatter::TimingBand(distance, ease), band) << distance << " at " << ease;
}

TEST(Batting, ZonesGoRoundTheStrikerAndMirrorForALeftHander)
{
    using enum ShotPlaces;
    // 19 and 21 degrees lie on either side of a zone's edge. Mirroring swaps left and right, keeps
    // the row and leaves Illegal alone.
    const std::tuple<float, ShotPlaces, ShotPlaces> cases[] = {
        {19, Illegal, Illegal},          {21, RightTop, LeftTop},  {81, RightMiddle, LeftMiddle},
        {121, RightBottom, LeftBottom},  {-79, LeftTop, RightTop}, {-119, LeftMiddle, RightMiddle},
        {-179, LeftBottom, RightBottom},
    };
    for (const auto& [degrees, zone, forLeftHander] : cases) {
        EXPECT_EQ(ZBGameBatter::GetShotFromDirection(Euler(0, degrees, 0) * worldForward), zone) << degrees;
        EXPECT_EQ(ZBGameBatter::GetShotAdjustedForHand(zone, false), forLeftHander) << degrees;
    }
}

TEST(TimeManager, APauseKeepsSlowMotionForAfterwards)
{
    TimeManager::SetTimeMultiplier(0.1f);
    TimeManager::Pause();
    EXPECT_EQ(TimeManager::DeltaTime(), 0);
    TimeManager::Unpause();
    EXPECT_FLOAT_EQ(TimeManager::TimeMultiplier(), 0.1f);
    // The multiplier is static, and this test has no fixture to put it back.
    TimeManager::Reset();
}

} // namespace
} // namespace luminars
