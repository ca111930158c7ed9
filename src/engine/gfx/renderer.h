#pragma once

#include "engine/base/clock.h"
#include "engine/scene/node.h"

#include <functional>
#include <vector>

namespace luminars::gfx {

class DrawList;

// Says how many seconds pass in this step, so that a thing can follow the match's clock. An empty one is real time.
using TimeSource = std::function<float()>;

inline float StepOf(const TimeSource& source)
{
    return source ? source() : Clock::step;
}

// Puts its node and everything under it on one layer, from 0 to 31. Anything else is on layer 0.
class Layer : public Component {
public:
    explicit Layer(int index) : index(index) {}

    // The bit that stands for a layer in Camera::layers.
    static constexpr uint32_t Mask(int layer) { return 1u << layer; }

    int index;

private:
    std::unique_ptr<Component> CloneSelf() const override { return std::make_unique<Layer>(*this); }
};

// Something that cameras see while it is active.
class Renderer : public Component {
public:
    ~Renderer() override;

    static const std::vector<Renderer*>& Active();
    int LayerIndex() const;

    // Adds what one camera should draw. It must not change the game, since frames come and go as they please.
    virtual void Submit(DrawList& list) = 0;

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace luminars::gfx
