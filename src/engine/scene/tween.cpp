/*
 * Works out what a tween shows from the time it is given, rather than from what it showed before.
 * A job on the owner's scope counts steps and passes the time to State::Seek, which begins the
 * tween, applies its eased progress and ends it. A sequence takes over its parts by cancelling
 * their jobs, then seeks them with its own time less their start. The job's function or the
 * sequence keeps a State alive, while a Tween handle refers to it weakly.
 */
#include "engine/scene/tween.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <limits>

namespace luminars {

namespace {

constexpr std::string_view positionChannel = "position";
constexpr std::string_view scaleChannel = "scale";

// Adding up steps leaves the time a hair short of a round duration.
constexpr float tolerance = 1e-4f;
constexpr float endOfTime = std::numeric_limits<float>::infinity();

float DyingSwing(float t, int swings)
{
    return std::sin(t * pi * static_cast<float>(swings)) * (1 - t) * (1 - t);
}

} // namespace

struct Tween::State : std::enable_shared_from_this<State> {
    struct Part {
        float start = 0;
        std::shared_ptr<State> tween;
    };

    bool IsAlive() const { return !isOver && owner.IsAlive(); }
    // A tween that loops forever counts as one pass here, so a sequence reserves only that much
    // time for it.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    void Begin();
    void Show(float timeInLoop, bool isBackwards);
    void Seek(float time);
    void Kill();
    void Rearm();

    Lifetime owner;
    Handle<Node> node;
    std::string channel;
    Job job;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    std::function<void(float)> apply;
    std::vector<Part> parts;
    // Where With puts the next part.
    float lastStart = 0;
    Event<> OnBegin;
    Event<> OnComplete;

    int loopsShown = 0;
    bool endsAtRest = false;
    bool hasBegun = false;
    bool isOver = false;
    // Kept apart from isOver so that Rearm revives a part that finished, but not one that was
    // killed.
    bool isKilled = false;
};

void Tween::State::Begin()
{
    if (node && !channel.empty()) {
        // A copy, since the callbacks below may start tweens on this node. This tween skips itself
        // because hasBegun is still false.
        for (const Tween& tween : std::vector(node->tweens)) {
            const auto other = tween.state.lock();
            if (!other || !other->hasBegun || !other->IsAlive() || other->channel != channel)
                continue;
            // A swing finishes the change that is under way, or it would freeze it halfway.
            if (endsAtRest)
                other->Seek(endOfTime);
            else
                other->Kill();
        }
    }
    // OnBegin comes after the takeover, so a start value read there is the one the earlier tween
    // left, such as the rest value of a killed swing.
    hasBegun = true;
    OnBegin.Raise();
}

void Tween::State::Show(float timeInLoop, bool isBackwards)
{
    if (apply) {
        const float progress = duration > 0 ? timeInLoop / duration : 1;
        apply(Eased(ease, isBackwards ? 1 - progress : progress));
    }
    // A callback may add parts or kill the sequence, hence the index, the copied part and the
    // repeated IsAlive.
    for (size_t index = 0; index < parts.size() && IsAlive(); ++index) {
        const Part part = parts[index];
        part.tween->Seek(timeInLoop - part.start);
    }
}

// `time` includes the delay. With delay 0.1, duration 0.5 and 3 loops, time 0.8 is 0.7 played:
// loop 1, 0.2 in, so progress 0.4, or 0.6 on the way back of a Yoyo.
void Tween::State::Seek(float time)
{
    // A callback may drop the last other reference to this state.
    const auto keptAlive = shared_from_this();
    if (!IsAlive() || time < delay - tolerance)
        return;
    if (!hasBegun)
        Begin();
    if (!IsAlive())
        return;

    const bool isFinished = time == endOfTime || (loops != forever && time >= Length() - tolerance);
    const float played = std::max(time - delay, 0.0f);
    const int index = isFinished || duration <= 0 ? std::max(loops, 1) - 1 : ToInt(played / duration);
    // Parts first run to their end, so their OnComplete is not lost when a step crosses into the
    // next loop.
    if (std::exchange(loopsShown, index) != index && !parts.empty()) {
        Show(endOfTime, false);
        for (const Part& part : parts)
            part.tween->Rearm();
    }
    Show(isFinished ? endOfTime : played - static_cast<float>(index) * duration, loop == Loop::Yoyo && index % 2 == 1);

    if (isFinished && IsAlive()) {
        isOver = true;
        OnComplete.Raise();
    }
}

void Tween::State::Kill()
{
    // Before it begins, a swing has not read its rest value, and applying would set the node to 0.
    if (IsAlive() && hasBegun && endsAtRest)
        apply(1);
    isOver = isKilled = true;
    for (const Part& part : parts)
        part.tween->Kill();
}

// hasBegun stays set, so a later pass raises no OnBegin and reuses the start values of the first.
void Tween::State::Rearm()
{
    isOver = isKilled;
    loopsShown = 0;
    for (const Part& part : parts)
        part.tween->Rearm();
}

template <class Change>
Tween Tween::Changed(Change change)
{
    if (const auto tween = state.lock())
        change(*tween);
    return *this;
}

Tween Tween::Run(Scope& owner, float seconds, std::function<void(float)> apply)
{
    const auto tween = std::make_shared<State>();
    tween->owner = owner.GetLifetime();
    tween->duration = std::max(seconds, 0.0f);
    tween->apply = std::move(apply);
    tween->job = owner.EveryStep([tween, steps = 0]() mutable {
        // Dividing a step count avoids the error that a running sum would gather.
        tween->Seek(static_cast<float>(++steps) / Clock::stepsPerSecond);
        return tween->IsAlive();
    });
    return Tween(tween);
}

Tween Tween::Run(Node& owner, float seconds, std::function<void(float)> apply, std::string_view channel)
{
    std::erase_if(owner.tweens, [](const Tween& tween) { return tween.state.expired(); });
    owner.tweens.push_back(Run(owner.scope, seconds, std::move(apply)));
    return Tween(owner.tweens.back()).Changed([&](State& tween) {
        tween.node = owner;
        tween.channel = channel;
    });
}

Tween Tween::Move(Node& node, Vec3 position, float seconds)
{
    return To(
        node, positionChannel, [&node] { return node.LocalPosition(); },
        [&node](Vec3 value) { node.SetLocalPosition(value); }, position, seconds);
}

Tween Tween::Scale(Node& node, Vec3 scale, float seconds)
{
    return To(
        node, scaleChannel, [&node] { return node.LocalScale(); }, [&node](Vec3 value) { node.SetLocalScale(value); },
        scale, seconds);
}

Tween Tween::Swing(Node& node, std::string_view channel, Vec3 (Node::*get)() const, void (Node::*set)(Vec3),
                   float seconds, std::function<Vec3(float)> offset)
{
    // Shared, because OnBegin fills it in after `apply` has been made.
    const auto rest = std::make_shared<Vec3>(0);
    const auto apply = [&node, set, rest, offset](float t) { (node.*set)(t == 1 ? *rest : *rest + offset(t)); };
    return Run(node, seconds, apply, channel)
        .SetEase(Ease::Linear)
        .OnBegin([&node, get, rest] { *rest = (node.*get)(); })
        .Changed([](State& tween) { tween.endsAtRest = true; });
}

Tween Tween::PunchScale(Node& node, float amount, float seconds, int swings)
{
    return Swing(node, scaleChannel, &Node::LocalScale, &Node::SetLocalScale, seconds,
                 [=](float t) { return Vec3(amount * DyingSwing(t, swings)); });
}

Tween Tween::Shake(Node& node, Vec3 strength, float seconds)
{
    return Swing(node, positionChannel, &Node::LocalPosition, &Node::SetLocalPosition, seconds, [=](float t) {
        const auto wobble = [] { return Random::Cosmetic().Range(-1.0f, 1.0f); };
        return strength * Vec3{wobble(), wobble(), wobble()} * (1 - t);
    });
}

Tween Tween::Sequence(Scope& owner)
{
    return Run(owner, 0, nullptr);
}

Tween Tween::Sequence(Node& owner)
{
    return Run(owner, 0, nullptr);
}

// The length is read now, so set the part's delay and loops before adding it.
Tween Tween::At(float seconds, Tween other)
{
    return Changed([&](State& sequence) {
        if (const auto part = other.state.lock()) {
            // The job's function held the state too; `part` keeps it alive until the sequence has
            // it.
            part->job.Cancel();
            sequence.parts.push_back({seconds, part});
            sequence.duration = std::max(sequence.duration, seconds + part->Length());
            sequence.lastStart = seconds;
        }
    });
}

Tween Tween::Then(Tween next)
{
    return Changed([&](State& sequence) { At(sequence.duration, next); });
}

Tween Tween::With(Tween other)
{
    return Changed([&](State& sequence) { At(sequence.lastStart, other); });
}

// After Then(0.3 s) and With(0.5 s), Wait(1) moves the end from 0.5 to 1.5, and a following With
// starts there.
Tween Tween::Wait(float seconds)
{
    return Changed([&](State& sequence) { sequence.lastStart = sequence.duration += seconds; });
}

// A part of no length finishes as soon as it is reached, and again in each loop of the sequence.
Tween Tween::Call(Action action)
{
    // The sequence reaches its parts only while it is alive itself, so this part needs no owner of its own.
    return Then(Run(Scope::Process(), 0, nullptr).OnComplete(std::move(action)));
}

Tween Tween::SetEase(Ease ease)
{
    return Changed([&](State& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds)
{
    return Changed([&](State& tween) { tween.delay = std::max(seconds, 0.0f); });
}

// A count below 1 plays once, except `forever`.
Tween Tween::SetLoops(int count, Loop loop)
{
    return Changed([&](State& tween) {
        tween.loops = count;
        tween.loop = loop;
    });
}

Tween Tween::OnBegin(Action action)
{
    return Changed([&](State& tween) { tween.OnBegin.Add(std::move(action)); });
}

Tween Tween::OnComplete(Action action)
{
    return Changed([&](State& tween) { tween.OnComplete.Add(std::move(action)); });
}

// True during the delay as well.
bool Tween::IsRunning() const
{
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

void Tween::Kill()
{
    Changed([](State& tween) { tween.Kill(); });
}

// Also begins a tween that is still waiting, and ends one that loops forever.
void Tween::Complete()
{
    Changed([](State& tween) { tween.Seek(endOfTime); });
}

} // namespace luminars
