#include "widgets/zb_menu_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"

namespace luminars {
namespace {

using art::Sfx;

Handle<ZBMenuAudio> instance;
// The crowd that cheers a rare card is further off than in a match, and the music goes on over it.
constexpr float distantCrowd = 0.5f;

} // namespace

ZBMenuAudio& ZBMenuAudio::AddTo(Node& parent)
{
    return parent.CreateChild("menuAudio").AddComponent<ZBMenuAudio>();
}

ZBMenuAudio* ZBMenuAudio::Instance()
{
    return instance.Get();
}

void ZBMenuAudio::OnToggleMuteHappened(bool isMute)
{
    for (const auto& [sfx, source] : sources)
        source->SetMuted(isMute);
}

void ZBMenuAudio::Play(Sfx sfx)
{
    if (instance && instance->sources.contains(sfx))
        instance->sources[sfx]->Play();
}

void ZBMenuAudio::OnAttach()
{
    instance = this;
    for (const Sfx sfx : art::MenuSounds())
        sources[sfx] = art::AddSoundSource(GetNode(), sfx, sfx == Sfx::CrowdRoar ? distantCrowd : 1);
    // Silent until the start-up flow applies the saved setting.
    OnToggleMuteHappened(true);
    sources[Sfx::MenuMusic]->playsOnEnable = true;
    Music();
}

void ZBMenuAudio::OnEnable()
{
    ui::Button::OnAnyClick.Subscribe(whileEnabled, [](ui::Button&) { Play(Sfx::Tap); });
}

} // namespace luminars
