#pragma once

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/scene/easing.h"

#include <memory>
#include <string_view>

namespace luminars {

class Node;

// A handle to a change that is spread over real time. It starts on the next step and belongs to a node or a scope.
// Dropping the handle does not stop it; a default handle, or one whose tween is over, does nothing.
//
//     Tween::Scale(card, 1.2f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([this] { Next(); });
//     Tween::Sequence(*this).Then(Tween::Move(a, ...)).With(Tween::Scale(a, ...)).Wait(1).Call([this] { Close(); });
class Tween {
public:
    static constexpr int forever = -1;
    enum class Loop { Restart, Yoyo };

    Tween() = default;

    // Calls `apply` with the eased progress from 0 to 1. The default ease is OutQuad.
    static Tween Run(Scope& owner, float seconds, std::function<void(float)> apply);
    // When one with a channel begins, it takes over from the node's running tween on that channel.
    static Tween Run(Node& owner, float seconds, std::function<void(float)> apply, std::string_view channel = {});

    // From the value that `get` gives when it begins, to `target`. For numbers, vectors and colours.
    template <class T, class Getter, class Setter>
    static Tween To(Node& owner, std::string_view channel, Getter get, Setter set, T target, float seconds)
    {
        const auto from = std::make_shared<T>(target);
        const auto apply = [=](float t) { set(t == 1 ? target : *from + (target - *from) * t); };
        return Run(owner, seconds, apply, channel).OnBegin([=] { *from = get(); });
    }

    // These change the node's local transform.
    static Tween Move(Node& node, Vec3 position, float seconds);
    static Tween Scale(Node& node, Vec3 scale, float seconds);
    static Tween Scale(Node& node, float scale, float seconds) { return Scale(node, Vec3(scale), seconds); }
    // These swing about the present value and end on it, even when they are killed.
    static Tween PunchScale(Node& node, float amount, float seconds, int swings = 3);
    static Tween Shake(Node& node, Vec3 strength, float seconds);

    // An empty sequence. It takes over the timing of the tweens that are put into it.
    static Tween Sequence(Scope& owner);
    static Tween Sequence(Node& owner);
    // After everything so far.
    Tween Then(Tween next);
    // Together with the one added last.
    Tween With(Tween other);
    Tween At(float seconds, Tween other);
    Tween Wait(float seconds);
    Tween Call(Action action);

    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    // How many times it plays. A sequence always restarts.
    Tween SetLoops(int count, Loop loop = Loop::Restart);
    Tween OnBegin(Action action);
    Tween OnComplete(Action action);

    bool IsRunning() const;
    // Stops where it is, without OnComplete.
    void Kill();
    // Jumps to the end, with OnComplete.
    void Complete();

private:
    struct State;
    explicit Tween(std::weak_ptr<State> state) : state(std::move(state)) {}

    static Tween Swing(Node& node, std::string_view channel, Vec3 (Node::*get)() const, void (Node::*set)(Vec3),
                       float seconds, std::function<Vec3(float)> offset);
    template <class Change>
    Tween Changed(Change change);

    std::weak_ptr<State> state;
};

} // namespace luminars
