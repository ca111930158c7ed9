#pragma once

#include "engine/scene/node.h"

namespace luminars {

struct StructHitBall;

// Shows the effects of a hit until the ball is dead. Any of them may be missing.
class ZBVFX : public Component {
public:
    // Adds a child node with the component and its bursts. The other effects go under what is seen of the ball and
    // under the striker.
    static ZBVFX& AddTo(Node& parent, Node& ballModel, Node& striker);

    Handle<Node> explosionPerfect;
    Handle<Node> explosionGreat;
    Handle<Node> explosionStandard;
    Handle<Node> onFire;
    Handle<Node> ballFire;
    Handle<Node> ballGreat;

private:
    void OnEnable() override;

    void HideAll();
    void HitBall(const StructHitBall& hit);
};

} // namespace luminars
