#include "engine/audio/mixer.h"
#include "engine/scene/scenes.h"
#include "support/rules_fixture.h"
#include "widgets/zb_menu_audio.h"

#include <gmock/gmock.h>

namespace luminars {
namespace {

using audio::Mixer;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using MenuAudioTest = RulesFixture;

// The menu is silent, music included, until the start-up flow applies the saved setting.
TEST_F(MenuAudioTest, StartsSilentThenFollowsTheSavedSettingAndIsHarmlessWhenAbsent)
{
    Node& first = ZBMenuAudio::AddTo(Scenes::Root()).GetNode();
    ZBMenuAudio::GainCurrency();
    EXPECT_THAT(Mixer::Audible(), IsEmpty());
    ZBMenuAudio::Instance()->OnToggleMuteHappened(User().gameSettings.isMuteSFX);
    EXPECT_THAT(Mixer::Audible(), UnorderedElementsAre("MenuMusic", "Coins"));

    // A short sound is heard out after its scene has gone, and then nothing plays.
    first.Destroy();
    EXPECT_THAT(Mixer::Audible(), UnorderedElementsAre("Coins"));
    Scenes::Step(60);
    ZBMenuAudio::Positive();
    EXPECT_THAT(Mixer::Audible(), IsEmpty());

    User().gameSettings.isMuteSFX = true;
    ZBMenuAudio::AddTo(Scenes::Root());
    ZBMenuAudio::Positive();
    EXPECT_THAT(Mixer::Audible(), IsEmpty());
    Scenes::Step(60);
    ZBMenuAudio::Instance()->OnToggleMuteHappened(false);
    EXPECT_THAT(Mixer::Audible(), UnorderedElementsAre("MenuMusic"));
}

TEST_F(MenuAudioTest, TheCrowdRoarsForARareCard)
{
    ZBMenuAudio::AddTo(Scenes::Root()).OnToggleMuteHappened(false);
    Scenes::Step(60);
    ZBMenuAudio::Play(art::Sfx::CrowdRoar);
    EXPECT_THAT(Mixer::Audible(), UnorderedElementsAre("MenuMusic", "CrowdRoar"));
}

} // namespace
} // namespace luminars
