#pragma once

#include "art/sound/sounds.h"
#include "engine/scene/component.h"

#include <map>

namespace luminars {

// The music and sounds of the menus. Any screen or widget plays one with a line such as `ZBMenuAudio::Positive()`,
// which does nothing in a scene without this component. Every button ticks by itself.
class ZBMenuAudio : public Component {
public:
    // Adds a child node with the component, which starts the music with every sound muted; the start-up flow then
    // applies the saved setting.
    static ZBMenuAudio& AddTo(Node& parent);
    // The one made last, or null.
    static ZBMenuAudio* Instance();

    // Covers the music too.
    void OnToggleMuteHappened(bool isMute);

    // From its start. This is also for the sounds that have no operation below.
    static void Play(art::Sfx sfx);

    static void Music() { Play(art::Sfx::MenuMusic); }
    static void Intro() { Play(art::Sfx::Welcome); }
    static void GoForward() { Play(art::Sfx::Forward); }
    static void GoBack() { Play(art::Sfx::Backward); }
    static void StartMatch() { Play(art::Sfx::StartMatch); }
    static void StartUnlockSeries() { Play(art::Sfx::Unlock); }
    static void GainCurrency() { Play(art::Sfx::Coins); }
    static void UnlockNewCard() { Play(art::Sfx::NewCard); }
    static void UnlockOldCard() { Play(art::Sfx::KnownCard); }
    static void Positive() { Play(art::Sfx::Positive); }
    static void Negative() { Play(art::Sfx::Negative); }
    static void BagOpenDetails() { Play(art::Sfx::DrawerOpen); }
    static void BagCloseDetails() { Play(art::Sfx::DrawerClose); }
    static void BagStartUnlock() { Play(art::Sfx::WindUp); }
    static void TeamSelectCard() { Play(art::Sfx::CardSelect); }
    static void SeriesOpen() { Play(art::Sfx::PageOpen); }
    static void SeriesClose() { Play(art::Sfx::PageClose); }
    static void SeriesSelectMatch() { Play(art::Sfx::Pick); }
    static void TeamDetails() { Play(art::Sfx::PageOpen); }
    static void Upgrade() { Play(art::Sfx::Charge); }
    static void UpgradeSuccess() { Play(art::Sfx::LevelUp); }
    static void PackIntro() { Play(art::Sfx::PackLand); }
    static void PackOpenBegin() { Play(art::Sfx::PackTear); }
    static void PackShowoff() { Play(art::Sfx::CardFlip); }
    static void PackCelebrate() { Play(art::Sfx::Fanfare); }

private:
    void OnAttach() override;
    void OnEnable() override;

    std::map<art::Sfx, Handle<audio::AudioSource>> sources;
};

} // namespace luminars
