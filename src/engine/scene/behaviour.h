#pragma once

#include "engine/base/scope.h"

#include <cassert>
#include <concepts>

namespace luminars {

// What nodes and components have in common: a lifetime, and the callbacks of the step loop.
class Behaviour {
public:
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour();

    // Switched on, under active nodes only, and in a loaded scene.
    bool IsActiveInHierarchy() const { return isRunning; }
    // True from Destroy on. The memory stays until the end of the step, so a handler may finish what it was doing.
    bool IsDestroyed() const { return isDestroyed; }

    // Ends when this is destroyed.
    Scope scope;
    // Also ends each time this stops being active in the hierarchy. Subscribe with it in OnEnable.
    Scope whileEnabled;

protected:
    Behaviour() = default;
    // A copy starts a life of its own.
    Behaviour(const Behaviour&) {}

    // Each time it becomes, or stops being, active in the hierarchy.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, in the first step in which it is active, before its first Update.
    virtual void Start() {}
    // At Destroy, after OnDisable and while the children are still there.
    virtual void OnDestroy() {}
    // The window lost the player's attention, or has it back.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}

private:
    friend class Component;
    friend class Node;
    friend class Scenes;
    template <class>
    friend class Handle;

    // Once a step while active, in the order of enabling. These two defaults take the behaviour off the list, so
    // that a step visits only those with work to do.
    virtual void Update() { hasUpdate = false; }
    virtual void LateUpdate() { hasLateUpdate = false; }

    void SetRunning(bool running);
    void End();

    Scope memory;
    bool isRunning = false;
    bool isDestroyed = false;
    bool hasEnded = false;
    bool hasStarted = false;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
    bool isListed = false;
};

// A weak reference to a node or a component. It tests false once that is destroyed; `->` still works for the rest of
// that step.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : Handle(&object) {}

    Handle(T* object) : object(object), behaviour(object)
    {
        if (behaviour)
            memory = behaviour->memory.GetLifetime();
    }

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get())
    {
    }

    T* Get() const { return memory.IsAlive() && !behaviour->isDestroyed ? object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const
    {
        assert(memory.IsAlive());
        return object;
    }

    T& operator*() const { return *operator->(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object = nullptr;
    // Kept apart so that a handle works where T is only declared.
    Behaviour* behaviour = nullptr;
    Lifetime memory;
};

} // namespace luminars
