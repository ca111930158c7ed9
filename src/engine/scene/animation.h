#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <deque>
#include <string>
#include <string_view>

namespace luminars {

// Named clips for a panel or a prop, of which one plays at a time, on real time, while the node is active. A clip is a
// function that poses things for a moment, usually from Curves.
class Animation : public Component {
public:
    struct Clip {
        std::string name;
        float length = 0;
        std::function<void(float time)> pose;
        bool isLooping = false;
    };

    // The first clip added is the default one.
    Animation& Add(Clip clip);
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // An empty name means the default clip, here and below. An unknown clip has no length.
    float Length(std::string_view name = {}) const;
    const std::deque<Clip>& Clips() const { return clips; }

    // Starts from the beginning and poses that at once. An unknown clip is logged and changes nothing.
    void Play(std::string_view name = {});
    // Leaves things as they are posed.
    void Stop();
    // Puts the time back to the beginning; Sample shows it.
    void Rewind() { time = 0; }
    void SetTime(float seconds) { time = seconds; }
    // Poses the clip played last, or else the default one, at the present time.
    void Sample();
    // Poses a clip at a moment without playing it.
    void Sample(std::string_view name, float seconds);

    bool IsPlaying() const { return isPlaying; }
    bool IsPlaying(std::string_view name) const { return isPlaying && current == Find(name); }
    float Time() const { return time; }

    float speed = 1;
    // Whether the default clip starts each time the node becomes active.
    bool playsOnEnable = false;
    // When a clip that does not loop reaches its end, with its name.
    Event<const std::string&> OnFinished;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    const Clip* Find(std::string_view name) const;

    std::deque<Clip> clips;
    const Clip* current = nullptr;
    float time = 0;
    bool isPlaying = false;
};

} // namespace luminars
