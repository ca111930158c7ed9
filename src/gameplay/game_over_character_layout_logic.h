#pragma once

#include "engine/gfx/texture.h"
#include "engine/scene/node.h"

namespace luminars {

class ZBGameControl;

namespace gfx {
class Camera;
}

// Stands the striker and the bowler before a camera of their own, for the picture on the game-over panel.
class GameOverCharacterLayoutLogic : public Component {
public:
    // Adds a child node with the camera and the marks, far from the ground. It belongs in the 3D scene, not on a
    // canvas.
    static GameOverCharacterLayoutLogic& AddTo(Node& parent);

    // For a ui::Image. It is square and transparent, with the winner in the middle from head to foot.
    gfx::TexturePtr Picture() const;

    void Setup(ZBGameControl& control);
    // Keeps only the winning side's figure in the picture.
    void OnlyShowBatter();
    void ShowRenderTextureCamera();

private:
    void OnEnable() override;

    Handle<gfx::Camera> renderTextureCharacterCamera;
    Handle<Node> winnerPos;
    Handle<Node> loserPos;
    Handle<ZBGameControl> gameControl;
};

// Takes a single frame with the camera on its node, which draws into a texture and is otherwise inactive.
class ZBUIRenderTexture : public Component {
public:
    void Capture();
};

} // namespace luminars
