#pragma once

#include "engine/scene/node.h"

#include <memory>
#include <optional>
#include <typeinfo>

namespace luminars {

class Animation;
class Cricketer;
class CricketerCreator;
struct ZBKit;
struct ZBLogo;
struct ZBTeam;

namespace gfx {
class Camera;
}
namespace ui {
class Element;
}

// The cricketer who stands for a side. Null without a side, or for an empty one.
const Cricketer* OpenerOf(const ZBTeam* team);

// A 3D scene behind the menus: figures under the floodlights, with a camera that fills the window. A screen that wants
// it seen paints no background.
class ThreeDeeBase : public Node {
public:
    using Team = std::shared_ptr<const ZBTeam>;

    // Keeps the figures standing in that part of a screen, from head to foot, whatever the window's shape. The scene is
    // then drawn only while that element is active. It holds until the next Show, which puts them in the middle.
    void StandIn(ui::Element& newArea);
    void Hide() { SetActive(false); }

protected:
    explicit ThreeDeeBase(std::string name);

    void Show();

    // The camera hangs on the rig, which the scene's animation moves, and the rig on the pivot.
    Handle<Node> cameraPivot;
    Handle<Node> cameraRig;
    Handle<gfx::Camera> camera;

    // Told in every step how many metres wide the area is where the figures stand.
    virtual void Arrange(float /*width*/) {}

private:
    void LateUpdate() override;

    std::optional<Handle<ui::Element>> area;
};

// One figure.
class ThreeDeeCharacterOne : public ThreeDeeBase {
public:
    ThreeDeeCharacterOne();

    // With `animate` the camera swings in.
    void Show(const Cricketer* c, Team team, bool animate);
    void SetCricketer(const Cricketer* c, Team team);
    void SetCricketerBatter();
    void ChangeKit(const ZBKit* kit, const ZBLogo* logo);
    // Takes the camera round the figure.
    void CustomiseRotate(float degrees);

    Handle<CricketerCreator> cricketer;

private:
    Handle<Animation> animat;
};

// Two figures, the first on the left. They stand a quarter of the area's width from its sides.
class ThreeDeeCharacterTwo : public ThreeDeeBase {
public:
    ThreeDeeCharacterTwo();

    // A figure without both a cricketer and a team is hidden.
    void Show(const Cricketer* c1, Team t1, const Cricketer* c2 = nullptr, Team t2 = {});
    void SetCricketer1(const Cricketer* c1, Team t1);
    void SetCricketer2(const Cricketer* c2, Team t2);

    Handle<CricketerCreator> cricketer1;
    Handle<CricketerCreator> cricketer2;

private:
    void Arrange(float width) override;
};

// Shows one 3D scene at a time in the menus' stadium. Each is made when it is first asked for.
//
//     threeDee->Show<ThreeDeeCharacterOne>(cricketer, team, true).StandIn(*figureArea);
class ThreeDeeController : public Component {
public:
    // Adds a child node with the component and the stadium. It belongs in the scene's root, not on a canvas.
    static ThreeDeeController& AddTo(Node& parent);

    template <std::derived_from<ThreeDeeBase> Scene, class... Data>
    Scene& Show(Data&&... data)
    {
        if (currentlyShowing)
            currentlyShowing->Hide();
        Scene& scene = GetPanel<Scene>();
        scene.Show(std::forward<Data>(data)...);
        currentlyShowing = scene;
        return scene;
    }

    template <std::derived_from<ThreeDeeBase> Scene>
    Scene& GetPanel()
    {
        for (Node* item : GetNode().Children()) {
            if (typeid(*item) == typeid(Scene))
                return static_cast<Scene&>(*item);
        }
        return GetNode().template CreateChild<Scene>();
    }

    template <std::derived_from<ThreeDeeBase> Scene>
    void Hide()
    {
        GetPanel<Scene>().Hide();
    }

private:
    Handle<ThreeDeeBase> currentlyShowing;
};

} // namespace luminars
