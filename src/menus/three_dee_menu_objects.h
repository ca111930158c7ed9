#pragma once

#include "menus/three_dee_controller.h"

#include <span>

// The older 3D stages of the menus, which no screen opens. Each is a node that brings its own figures and camera.

namespace luminars {

class ZBSquad;

// One figure.
class ThreeDeeCharacterSetup : public Node {
public:
    ThreeDeeCharacterSetup();

    void SetCricketer(const Cricketer* c, ThreeDeeBase::Team team);

    Handle<CricketerCreator> cricketer;
    Handle<gfx::Camera> cam;
};

// A figure in front, and another behind him.
class ThreeDeePair : public Node {
public:
    void HideAll();

    Handle<gfx::Camera> mySquadCamera;
    Handle<CricketerCreator> mySquadCricketer;
    Handle<CricketerCreator> mySquadCricketerBack;

protected:
    explicit ThreeDeePair(std::string name);

    void ShowStage();

private:
    Handle<Node> stage;
};

// The captains before a match.
class ThreeDeeMatchSetup : public ThreeDeePair {
public:
    ThreeDeeMatchSetup() : ThreeDeePair("ThreeDeeMatchSetup") {}

    // The opponent may be left out, and come later.
    void Show(const Cricketer* c, const Cricketer* d, ThreeDeeBase::Team team, ThreeDeeBase::Team opponent);
    void LoadOpponent(const Cricketer* c, ThreeDeeBase::Team team);
};

// Two cricketers of a collected team.
class ThreeDeeTeamCollectionDetails : public ThreeDeePair {
public:
    ThreeDeeTeamCollectionDetails() : ThreeDeePair("ThreeDeeTeamCollectionDetails") {}

    void Show(const Cricketer* c, const Cricketer* d, ThreeDeeBase::Team team);
    void Celebrate();
};

// A stage for each of several screens. All start hidden, and showing one hides the rest, except for the stadium and the
// customising stage.
class ThreeDeeMenuObjects : public Node {
public:
    ThreeDeeMenuObjects();

    void HideAll();
    void ShowStadium();
    void HideStadium();
    void ShowIntro();
    void ShowMainHub(const Cricketer* c, ThreeDeeBase::Team team);
    void ShowMySquad(const Cricketer* c, ThreeDeeBase::Team team);
    // As many of these roster ids as there are figures.
    void ShowSeriesMapCharacters(std::span<const int> players, ThreeDeeBase::Team team);
    void ShowCustomiseTeam(const Cricketer* c, ZBSquad& squad);
    void HideCustomiseTeam();
    void CustomiseRefresh();
    void CustomiseRotate(float degrees);
    void ChangeKit(const ZBKit* kit, const ZBLogo* logo);

    Handle<ThreeDeeCharacterSetup> mainHub;
    Handle<CricketerCreator> customiseCricketer;
    Handle<CricketerCreator> mySquadCricketer;
    std::vector<Handle<CricketerCreator>> cricketersSeriesMap;
    Handle<ThreeDeeMatchSetup> matchSetup;

private:
    Handle<Node> stadium;
    Handle<Node> cameraParentMenus;
    // Each of these holds its camera.
    Handle<Node> intro;
    Handle<Node> customiseParent;
    Handle<Node> mySquad;
    Handle<Node> seriesMap;
    Handle<Node> gameIntroCanvas;
    Handle<Node> customiseCameraPivot;
};

} // namespace luminars
