#include "gameplay/zb_game_audio.h"

#include "core/zb_main_data.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/tween.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_bowler.h"
#include "gameplay/zb_game_control.h"

namespace luminars {
namespace {

using art::Sfx;

constexpr float introFadeSeconds = 3;
constexpr int mostRunsWithoutBoundary = 3;
constexpr int six = 6;
// For a single: each run more is clearly heard.
constexpr float quietestApplause = 0.8f;
// A ball that comes down this fast, or faster, lands at the bounce's full level; a gentler one, down to the quietest.
constexpr float hardLandingSpeed = 5;
constexpr float quietestBounce = 0.6f;

Handle<ZBGameAudio> current;

} // namespace

ZBGameAudio& ZBGameAudio::AddTo(Node& parent)
{
    return parent.CreateChild("audio").AddComponent<ZBGameAudio>();
}

void ZBGameAudio::Play(Sfx sfx)
{
    if (current)
        current->Source(sfx).Play();
}

void ZBGameAudio::Bounce(float landingSpeed)
{
    if (!current)
        return;
    audio::AudioSource& bounce = current->Source(Sfx::Bounce);
    bounce.SetVolume(std::clamp(landingSpeed / hardLandingSpeed, quietestBounce, 1.0f));
    bounce.Play();
}

float ZBGameAudio::CrowdVolume() const
{
    return sources.at(Sfx::CrowdLoop)->Volume();
}

void ZBGameAudio::OnAttach()
{
    current = this;
    for (const Sfx sfx : {Sfx::MatchIntro, Sfx::CrowdLoop, Sfx::RunUp, Sfx::Bounce, Sfx::BatSoft, Sfx::BatHard,
                          Sfx::CrowdRoar, Sfx::Boundary, Sfx::Six, Sfx::Stumps, Sfx::Catch, Sfx::CrowdWicket,
                          Sfx::CrowdGroan, Sfx::CrowdApplause, Sfx::CrowdSettle, Sfx::Victory, Sfx::Defeat})
        Source(sfx);
    // The crowd starts, and starts again, whenever the sound is switched on.
    audio::AudioSource& crowdLoop = Source(Sfx::CrowdLoop);
    crowdLoop.SetEnabled(false);
    crowdLoop.playsOnEnable = true;
    crowdLoop.SetVolume(crowdVolumeLowest);
}

void ZBGameAudio::OnEnable()
{
    ZBGameControl::OnEventIntro.Subscribe(whileEnabled,
                                          [this](const ZBEventIntro&) { Source(Sfx::MatchIntro).Play(); });
    ZBGameControl::OnEventFirstBall.Subscribe(whileEnabled, [this](const ZBEventFirstBall&) { FadeIntro(); });
    ZBGameBowler::OnEventBowled.Subscribe(whileEnabled, [this](const ZBEventBowled&) { Source(Sfx::RunUp).Play(); });
    ZBGameBatter::OnHitBall.Subscribe(whileEnabled, [this](const StructHitBall& hit) { HitBall(hit); });
    ZBGameBatter::OnMissedBall.Subscribe(whileEnabled, [this] { Answer(Sfx::CrowdGroan); });
    ZBGameControl::OnEventRuns.Subscribe(whileEnabled, [this](const ZBEventRuns& runs) { Runs(runs.score); });
    ZBGameControl::OnEventOut.Subscribe(whileEnabled, [this](const ZBEventOut& out) { Out(out); });
    ZBGameControl::OnEventCaught.Subscribe(whileEnabled, [this] { Answer(Sfx::CrowdWicket); });
    OnToggleMute.Subscribe(whileEnabled, [this](bool mute) { SetMuted(mute); });

    ToggleMute(ZBMainData::file && ZBMainData::file->userData.gameSettings.isMuteSFX);
}

audio::AudioSource& ZBGameAudio::Source(Sfx sfx)
{
    Handle<audio::AudioSource>& source = sources[sfx];
    if (!source) {
        source = art::AddSoundSource(GetNode(), sfx);
        source->SetEnabled(!isMuted);
    }
    return *source;
}

void ZBGameAudio::HitBall(const StructHitBall& hit)
{
    const bool isClean = hit.hitTiming == HitTiming::Perfect || (hit.hitTiming == HitTiming::Good && hit.isLofted);
    Source(isClean ? Sfx::BatHard : Sfx::BatSoft).Play();
    if (isClean)
        Source(Sfx::CrowdRoar).Play();
}

// Besides the boundaries, the crowd answers every ball that ends with its runs: a ripple of applause that grows with
// them, or a murmur that settles.
void ZBGameAudio::Runs(int runs)
{
    if (runs > mostRunsWithoutBoundary) {
        RaiseCrowd();
        Answer(runs >= six ? Sfx::Six : Sfx::Boundary);
    } else if (runs == 0) {
        Answer(Sfx::CrowdSettle);
    } else {
        Answer(Sfx::CrowdApplause, Lerp(quietestApplause, 1.0f, (runs - 1.0f) / (mostRunsWithoutBoundary - 1)));
    }
}

// The crowd answers as loud as it has grown, so that a dot is still heard over its murmur and a four still stands as
// far above a dot however excited it is.
void ZBGameAudio::Answer(Sfx sfx, float share)
{
    audio::AudioSource& answer = Source(sfx);
    // The answer before, if it still rings, is not turned up or down. The cheer that went up with a clean hit gives way
    // to the answer, which says what came of it.
    answer.Stop();
    Source(Sfx::CrowdRoar).Stop();
    answer.SetVolume(share * CrowdVolume() / crowdVolumeHighest);
    answer.Play();
}

void ZBGameAudio::Out(const ZBEventOut& out)
{
    // The crowd has cheered a catch already, when it was taken.
    if (out.howout == ZBBatter::HowOut::Caught) {
        Source(Sfx::Catch).Play();
        return;
    }
    if (out.howout == ZBBatter::HowOut::Bowled)
        Source(Sfx::Stumps).Play();
    RaiseCrowd();
    Answer(Sfx::CrowdWicket);
}

void ZBGameAudio::RaiseCrowd()
{
    const float excitement = static_cast<float>(++boundariesHit) / crowdVolumeHighestBoundaries;
    Source(Sfx::CrowdLoop).SetVolume(Lerp(crowdVolumeLowest, crowdVolumeHighest, excitement));
}

void ZBGameAudio::FadeIntro()
{
    audio::AudioSource& music = Source(Sfx::MatchIntro);
    Tween::Run(scope, introFadeSeconds, [&music, from = music.Volume()](float t) { music.SetVolume(from * (1 - t)); });
}

void ZBGameAudio::SetMuted(bool mute)
{
    isMuted = mute;
    for (const auto& [sfx, source] : sources) {
        if (mute)
            source->StopAtOnce();
        source->SetEnabled(!mute);
    }
}

} // namespace luminars
