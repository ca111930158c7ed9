#pragma once

#include "art/sound/sounds.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <map>

namespace luminars {

struct StructHitBall;
struct ZBEventOut;

// Plays the sounds of a match as its events happen, and raises the crowd with the excitement.
class ZBGameAudio : public Component {
public:
    static constexpr float crowdVolumeLowest = 0.7f;
    static constexpr float crowdVolumeHighest = 1;
    static constexpr int crowdVolumeHighestBoundaries = 5;

    // Adds a child node with the component and its sources.
    static ZBGameAudio& AddTo(Node& parent);

    static void ToggleMute(bool gameSettingsIsMuteSfx) { OnToggleMute.Raise(gameSettingsIsMuteSfx); }
    // For what no event tells, such as a tap, an energy drink or the result. It does nothing outside a match.
    static void Play(art::Sfx sfx);
    // The ball meets the ground, coming down at that speed: the harder, the louder, but always well under the bat.
    static void Bounce(float landingSpeed);

    float CrowdVolume() const;

    static inline Event<bool> OnToggleMute;

private:
    void OnAttach() override;
    void OnEnable() override;

    audio::AudioSource& Source(art::Sfx sfx);
    void HitBall(const StructHitBall& hit);
    void Runs(int runs);
    void Out(const ZBEventOut& out);
    // `share` of the crowd's present volume.
    void Answer(art::Sfx sfx, float share = 1);
    void RaiseCrowd();
    void FadeIntro();
    void SetMuted(bool mute);

    std::map<art::Sfx, Handle<audio::AudioSource>> sources;
    // Boundaries, and wickets other than catches.
    int boundariesHit = 0;
    bool isMuted = false;
};

} // namespace luminars
