#pragma once

#include "engine/scene/node.h"

namespace luminars {

namespace art {
class Stadium;
}
namespace gfx {
class Animator;
class Particles;
} // namespace gfx
namespace ui {
class Label;
}
class WorldPanel;
class ZBLogoCreator;
struct ZBTeam;

// Chooses where a match is played, and has that stadium celebrate boundaries and wickets.
class ZBStadiumEnvironmentManager : public Component {
public:
    // Adds a child node with every stadium and the boards that present the teams, but no stumps.
    static ZBStadiumEnvironmentManager& AddTo(Node& parent);

    // Shows one at random, and gives its light to the scene's cameras that draw on the screen.
    void SetupStadium();
    // Null until one is shown.
    art::Stadium* Current() const;

    std::vector<Handle<art::Stadium>> stadiums;

private:
    void OnEnable() override;
};

// A wicket that can be broken.
class ZBStumps : public Component {
public:
    // Adds a child node with stumps at that place. Their animator runs on real time.
    static ZBStumps& AddTo(Node& parent, std::string name, Vec3 position);

    void Bowled();
    void Reset();

    Handle<gfx::Animator> animator;

private:
    Handle<gfx::Particles> splinters;
};

// The two big screens that present the teams, the batting side's first.
class UIMatchGroundPresentation : public Component {
public:
    struct Board {
        Handle<WorldPanel> panel;
        Handle<ui::Label> txtTitle;
        Handle<ui::Label> txtSubtitle;
        Handle<ui::Label> txtOvr;
        Handle<ZBLogoCreator> logo;
    };

    Board team1;
    Board team2;

private:
    void OnAttach() override;
    void Start() override;
};

} // namespace luminars
