/*
 * Raises the game's static events directly and checks what a player then hears and sees, with no
 * match being played. Each test first adds the component under test to the scene, so that it is
 * there to react. Sounds that start are caught through Mixer::OnPlay, while Mixer::Audible tells
 * what is still playing later. Where a result takes time, the test steps the scene or the
 * scheduler before it looks.
 */
#include "art/ground/stadium.h"
#include "engine/audio/mixer.h"
#include "engine/gfx/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "gameplay/game_over_character_layout_logic.h"
#include "gameplay/ui_track_transform_position.h"
#include "gameplay/zb_game_audio.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_control.h"
#include "gameplay/zb_stadium_environment_manager.h"
#include "gameplay/zb_vfx.h"
#include "support/rules_fixture.h"

#include <gmock/gmock.h>

namespace luminars {
namespace {

using audio::Mixer;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using HowOut = ZBBatter::HowOut;

class MatchPresentationTest : public RulesFixture {
protected:
    // Returns the sounds started while event runs, in playing order. The handler writes to the
    // local names, so its Scope is declared after names and is destroyed first.
    static std::vector<std::string> SoundsOf(const Action& event)
    {
        std::vector<std::string> names;
        Scope listening;
        Mixer::OnPlay.Subscribe(listening, [&](const audio::Sound& sound) { names.push_back(sound.Name()); });
        event();
        return names;
    }

    static Node& AddNode() { return Scenes::Root().CreateChild(); }
};

TEST_F(MatchPresentationTest, EachEventHasItsSoundAndTheCrowdRises)
{
    const ZBGameAudio& audio = ZBGameAudio::AddTo(Scenes::Root());
    const auto hit = [](HitTiming timing, bool isLofted) {
        return SoundsOf([=] { ZBGameBatter::OnHitBall.Raise({.isLofted = isLofted, .hitTiming = timing}); });
    };
    const auto runs = [](int score) { return SoundsOf([=] { ZBGameControl::OnEventRuns.Raise({score}); }); };
    const auto out = [](HowOut how) { return SoundsOf([=] { ZBGameControl::OnEventOut.Raise({how}); }); };

    // Good timing sounds hard only when lofted, Poor stays soft even then, and Perfect is hard
    // even along the ground.
    EXPECT_THAT(hit(HitTiming::Good, false), ElementsAre("BatSoft"));
    EXPECT_THAT(hit(HitTiming::Poor, true), ElementsAre("BatSoft"));
    EXPECT_THAT(hit(HitTiming::Good, true), ElementsAre("BatHard", "CrowdRoar"));
    EXPECT_THAT(hit(HitTiming::Perfect, false), ElementsAre("BatHard", "CrowdRoar"));
    // The crowd answers every ball: a dot settles it, and runs are clapped.
    EXPECT_THAT(runs(0), ElementsAre("CrowdSettle"));
    EXPECT_THAT(runs(3), ElementsAre("CrowdApplause"));
    // A catch is spread over two events: the crowd answers OnEventCaught, so the out that names
    // Caught adds only the catch itself and the crowd is not heard twice.
    EXPECT_THAT(SoundsOf([] { ZBGameControl::OnEventCaught.Raise(); }), ElementsAre("CrowdWicket"));
    EXPECT_THAT(out(HowOut::Caught), ElementsAre("Catch"));
    EXPECT_FLOAT_EQ(audio.CrowdVolume(), 0.7f);

    EXPECT_THAT(runs(4), ElementsAre("Boundary"));
    EXPECT_THAT(out(HowOut::Bowled), ElementsAre("Stumps", "CrowdWicket"));
    EXPECT_THAT(out(HowOut::RunOut), ElementsAre("CrowdWicket"));
    // The boundary and the two wickets since the last check have raised the volume by 0.18.
    EXPECT_FLOAT_EQ(audio.CrowdVolume(), 0.88f);
    // A six has a bigger answer of its own.
    EXPECT_THAT(runs(6), ElementsAre("Six"));
    for (int i = 0; i < 2; ++i)
        runs(6);
    EXPECT_FLOAT_EQ(audio.CrowdVolume(), 1);
}

// The cheer that goes up with a clean hit gives way to the crowd's answer to what came of it, so that the two never
// add up to more than the answer alone.
TEST_F(MatchPresentationTest, TheCheerForACleanHitGivesWayToTheAnswer)
{
    ZBGameAudio::AddTo(Scenes::Root());
    ZBGameAudio::ToggleMute(false);
    for (const int score : {0, 2, 4, 6}) {
        SCOPED_TRACE(score);
        ZBGameBatter::OnHitBall.Raise({.isLofted = true, .hitTiming = HitTiming::Perfect});
        // The roar must still be audible after these steps, which shows that it does not simply
        // run out before the answer comes.
        Scenes::Step(60);
        EXPECT_THAT(Mixer::Audible(), Contains("CrowdRoar"));
        ZBGameControl::OnEventRuns.Raise({score});
        Scenes::Step(60);
        EXPECT_THAT(Mixer::Audible(), Not(Contains("CrowdRoar")));
    }
    ZBGameBatter::OnHitBall.Raise({.isLofted = true, .hitTiming = HitTiming::Perfect});
    Scenes::Step(60);
    // A catch reaches the crowd through its own event, not through OnEventRuns, so it has to end
    // the roar separately.
    ZBGameControl::OnEventCaught.Raise();
    Scenes::Step(60);
    EXPECT_THAT(Mixer::Audible(), Not(Contains("CrowdRoar")));
}

TEST_F(MatchPresentationTest, MutingStopsEverythingAndOnlyTheCrowdComesBack)
{
    // Set before the audio is added, so that the component starts out muted.
    User().gameSettings.isMuteSFX = true;
    ZBGameAudio::AddTo(Scenes::Root());
    ZBGameAudio::Play(art::Sfx::Star);
    EXPECT_THAT(Mixer::Audible(), IsEmpty());

    ZBGameAudio::ToggleMute(false);
    ZBGameControl::OnEventIntro.Raise({});
    EXPECT_THAT(Mixer::Audible(), UnorderedElementsAre("CrowdLoop", "MatchIntro"));
    ZBGameAudio::ToggleMute(true);
    EXPECT_THAT(Mixer::Audible(), IsEmpty());
    // The intro was cut off by the mute and does not resume; the loop is the one sound that
    // returns.
    ZBGameAudio::ToggleMute(false);
    EXPECT_THAT(Mixer::Audible(), ElementsAre("CrowdLoop"));

    ZBGameControl::OnEventIntro.Raise({});
    ZBGameControl::OnEventFirstBall.Raise({});
    Scenes::Step(185);
    EXPECT_THAT(Mixer::Audible(), ElementsAre("CrowdLoop"));
}

TEST_F(MatchPresentationTest, AHitShowsTheEffectsOfItsTimingUntilTheBallIsDead)
{
    ZBVFX& vfx = ZBVFX::AddTo(Scenes::Root(), AddNode(), AddNode());
    vfx.onFire->Destroy();
    const auto shownBy = [&](float timing) {
        // Clears the effects of the call before; otherwise those of a perfect hit would still be
        // counted for the next timing.
        ZBGameControl::OnBallDead.Raise();
        ZBGameBatter::OnHitBall.Raise({.timing = timing, .ballPosition = {1, 2, 3}});
        // The effects belong to the moment of contact, not to the event, so time runs one step
        // past it.
        Scheduler::StepFor(ZBGameBatter::secondsToContact + Clock::step);
        std::vector<std::string> names;
        // Names come out in the order of this list, which is what ElementsAre below relies on, not
        // in the order the effects appeared.
        for (const auto& effect :
             {vfx.explosionPerfect, vfx.explosionGreat, vfx.explosionStandard, vfx.ballFire, vfx.ballGreat}) {
            if (effect->IsActive())
                names.push_back(effect->name);
        }
        return names;
    };
    EXPECT_THAT(shownBy(1), ElementsAre("explosionPerfect", "ballFire"));
    EXPECT_THAT(shownBy(0.9f), ElementsAre("explosionGreat", "ballGreat"));
    EXPECT_THAT(shownBy(0.7f), ElementsAre("explosionStandard"));
    EXPECT_EQ(vfx.explosionStandard->Position(), Vec3(1, 2, 3));
}

TEST_F(MatchPresentationTest, OneStadiumIsShownAndLightsTheCamera)
{
    auto& manager = ZBStadiumEnvironmentManager::AddTo(Scenes::Root());
    const auto& camera = AddNode().AddComponent<gfx::Camera>();
    std::set<art::Venue> seen;
    // The choice varies between calls, so twenty are made to bring up every stadium at least once,
    // with exactly one active after each.
    for (int i = 0; i < 20; ++i) {
        manager.SetupStadium();
        ASSERT_EQ(std::ranges::count_if(manager.stadiums, [](const auto& one) { return one->IsActiveInHierarchy(); }),
                  1);
        seen.insert(manager.Current()->GetVenue());
        EXPECT_EQ(camera.environment.sunlight, art::Stadium::Lighting(manager.Current()->GetVenue()).sunlight);
    }
    // Holds only if no two stadiums share a venue, since seen collects venues.
    EXPECT_EQ(seen.size(), manager.stadiums.size());
}

TEST_F(MatchPresentationTest, ACaptureKeepsOneFrame)
{
    Node& node = AddNode();
    // Capture has to draw from an inactive node and leave it inactive.
    node.SetActive(false);
    auto& camera = node.AddComponent<gfx::Camera>();
    camera.target = gfx::RenderTarget::Make({4, 4});
    camera.environment.background = Color::White();
    node.AddComponent<ZBUIRenderTexture>().Capture();
    EXPECT_FALSE(node.IsActive());
    EXPECT_EQ(camera.target->Read().At(1, 1), gfx::Pixel::From(Color::White()));
}

TEST_F(MatchPresentationTest, LabelsFollowTheirNodeAndTheOlderOneShowsStamina)
{
    Node& target = AddNode();
    target.SetPosition({0, 0, 1000});
    auto& label = AddNode().AddComponent<UITrackTransformPosition>();
    auto& older = AddNode().AddComponent<UITrackTransformPositionLegacy>();
    label.tracker = older.tracker = target;
    label.uiCamera = older.uiCamera = AddNode();
    // Of the two labels, only the older one is given an explicit Setup before the scene runs.
    older.Setup();
    Scenes::Step(30);
    for (const Node* node : {&label.GetNode(), &older.GetNode()}) {
        EXPECT_LT(glm::distance(node->Position(), Vec3(0, 0.01f, 1000)), 0.001f);
        EXPECT_NEAR(node->LocalScale().x, 0.07f, 0.0001f);
    }

    GiveEleven();
    ZBBatter batter(Squad().cricketersList.front(), 12);
    batter.stamina = 1;
    older.SetBatter(batter);
    // The bar runs to ten: a stamina of 1 fills a tenth of it.
    EXPECT_FLOAT_EQ(older.staminaBarFill->FillAmount(), 0.1f);
    ZBGameBatter::OnBatNewBall.Raise({.batter = &batter});
    EXPECT_TRUE(older.tired->IsActive());

    batter.lastConfidence = 50;
    batter.confidence = 72.6f;
    // This event names no batter, yet the label shows values set after SetBatter. It therefore
    // reads the batter it already holds rather than a copy, and that batter must stay alive
    // meanwhile.
    ZBGameBatter::OnBatNewBall.Raise({});
    // The gain from 50 to 72.6 is cut to a whole number, not rounded to 23.
    EXPECT_EQ(older.txtConfidenceChange->ShownText(), "+22");
    EXPECT_TRUE(older.confidenceBarBlobs[2]->IsActive());
    EXPECT_FALSE(older.confidenceBarBlobs[3]->IsActive());
    EXPECT_FALSE(older.staminaParent->IsActive());
}

} // namespace
} // namespace luminars
