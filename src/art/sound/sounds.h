#pragma once

#include "engine/audio/sound.h"
#include "engine/base/enums.h"

namespace luminars {
class Node;
}

namespace luminars::audio {
class AudioSource;
}

namespace luminars::art {

// Every sound of the game. Each is already as loud as it should be beside the others.
enum class Sfx {
    // The match.
    BatSoft,
    BatHard,
    Bounce,
    RunUp,
    Stumps,
    Catch,
    Boundary,
    Six,
    CrowdLoop,
    CrowdRoar,
    CrowdWicket,
    CrowdGroan,
    CrowdApplause,
    CrowdSettle,
    MatchIntro,
    Victory,
    Defeat,
    // The menus.
    MenuMusic,
    Welcome,
    Tap,
    Positive,
    Negative,
    Forward,
    Backward,
    StartMatch,
    Unlock,
    Coins,
    Star,
    NewCard,
    KnownCard,
    CardSelect,
    CardFlip,
    DrawerOpen,
    DrawerClose,
    WindUp,
    PageOpen,
    PageClose,
    Pick,
    Charge,
    LevelUp,
    PackLand,
    PackTear,
    Fanfare,
};
NAMED_ENUM(Sfx, BatSoft, BatHard, Bounce, RunUp, Stumps, Catch, Boundary, Six, CrowdLoop, CrowdRoar, CrowdWicket,
           CrowdGroan, CrowdApplause, CrowdSettle, MatchIntro, Victory, Defeat, MenuMusic, Welcome, Tap, Positive,
           Negative, Forward, Backward, StartMatch, Unlock, Coins, Star, NewCard, KnownCard, CardSelect, CardFlip,
           DrawerOpen, DrawerClose, WindUp, PageOpen, PageClose, Pick, Charge, LevelUp, PackLand, PackTear, Fanfare)

// It is named after its enumerator.
const audio::SoundPtr& GetSound(Sfx sfx);
bool IsLoop(Sfx sfx);
// Those of the menus, with the crowd's roar for a rare card.
std::vector<Sfx> MenuSounds();

// A source on a new child node, which fades as suits its sound. Its samples are made in the background meanwhile.
audio::AudioSource& AddSoundSource(Node& parent, Sfx sfx, float volume = 1);
// Has every sound made in the background, the menu's music first, so that none starts late when first played.
void PrepareSounds();

} // namespace luminars::art
