#pragma once

#include "engine/scene/behaviour.h"

#include <memory>

namespace luminars {

class Node;

// Something that a node does or shows. Add it with Node::AddComponent.
class Component : public Behaviour {
public:
    // Not yet known in the constructor: use OnAttach.
    Node& GetNode() const { return *node; }

    void SetEnabled(bool enabled);
    void Destroy();

protected:
    Component() = default;
    Component(const Component& other) : Behaviour(other), isEnabled(other.isEnabled) {}

    // Once, as soon as it is on its node, active or not.
    virtual void OnAttach() {}
    // What a clone of the node gets. By default it gets nothing.
    virtual std::unique_ptr<Component> CloneSelf() const { return nullptr; }

private:
    friend class Node;

    void RefreshRunning();

    Node* node = nullptr;
    bool isEnabled = true;
};

} // namespace luminars
