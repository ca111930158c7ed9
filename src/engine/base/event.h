#pragma once

#include "engine/base/scope.h"

#include <functional>
#include <memory>
#include <vector>

namespace luminars {

// A list of handlers, called in the order they subscribed. Each lasts as long as the scope it was given.
// A handler may subscribe, end scopes, or destroy the event itself; one added during a raise waits for the next.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(Scope& owner, Handler handler)
    {
        std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->owner.IsAlive(); });
        if (handler)
            subscriptions.push_back(std::make_shared<Subscription>(owner.GetLifetime(), std::move(handler)));
    }

    // For a handler that may stay as long as the event does, such as a screen's handler on its own button.
    void Add(Handler handler) { Subscribe(Scope::Process(), std::move(handler)); }

    void Raise(Args... args) const
    {
        const auto called = subscriptions;
        for (const auto& subscription : called) {
            if (subscription->owner.IsAlive())
                subscription->handler(args...);
        }
    }

    bool HasHandlers() const
    {
        for (const auto& subscription : subscriptions) {
            if (subscription->owner.IsAlive())
                return true;
        }
        return false;
    }

    // A raise that is under way still calls the handlers it started with.
    void Clear() { subscriptions.clear(); }

private:
    struct Subscription {
        Subscription(Lifetime owner, Handler handler) : owner(std::move(owner)), handler(std::move(handler)) {}

        Lifetime owner;
        Handler handler;
    };

    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

using Action = std::function<void()>;

// Calls a callback that may be empty. It is copied first, so it may overwrite the field that holds it.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

} // namespace luminars
