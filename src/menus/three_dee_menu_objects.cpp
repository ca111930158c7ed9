/*
 * Builds the sets of the 3D menu world once, with their cameras, and switches them on and off. The
 * constructor ends with everything hidden. ShowIntro, ShowMainHub, ShowMySquad and
 * ShowSeriesMapCharacters hide the rest before they activate their own set, while ShowStadium and
 * ShowCustomiseTeam hide nothing and are undone by Hide methods of their own. Figures get their
 * cricketer when a set is shown, and delayed calls through a scope put some of them out of step.
 */
#include "menus/three_dee_menu_objects.h"

#include "art/figure/cricketer_creator.h"
#include "art/ground/scenery_motion.h"
#include "art/ground/stadium.h"
#include "art/pictures/picture_names.h"
#include "core/master_cricketer_list.h"
#include "core/zb_squad.h"
#include "engine/base/random.h"
#include "engine/gfx/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace luminars {
namespace {

using Team = ThreeDeeBase::Team;
using Trigger = CricketerCreator::eAnimationTrigger;

constexpr art::Venue venue = art::Venue::Night;
constexpr Vec3 closeUp{0, 1.3f, -4.2f};
constexpr int seriesMapFigures = 5;
// The figure behind moves more slowly and starts later, so that the two are not in step.
constexpr float backFigureSpeed = 0.8f;
constexpr float opponentDelay = 0.2f;
constexpr float teamMateDelay = 0.1f;
// The wait for figure 2 is 0.30 to 0.55 seconds and for figure 3 0.45 to 0.70, so neighbours may
// start in either order.
constexpr float seriesMapStagger = 0.15f;
constexpr float seriesMapJitter = 0.25f;

// The default target takes worldUp as a point, one metre above the origin. From closeUp that is
// 0.3 metres down over 4.2, a tilt of about 4 degrees.
gfx::Camera& AddCamera(Node& parent, Vec3 position, Vec3 target = worldUp)
{
    Node& eye = parent.CreateChild("camera");
    eye.SetLocalPosition(position);
    eye.SetLocalRotation(LookRotation(target - position));
    auto& camera = eye.AddComponent<gfx::Camera>();
    camera.fieldOfView = 36;
    camera.environment = art::Stadium::Lighting(venue);
    return camera;
}

CricketerCreator& AddFigure(Node& parent, Vec3 position = {})
{
    CricketerCreator& figure = CricketerCreator::AddTo(parent);
    figure.GetNode().SetLocalPosition(position);
    figure.GetNode().SetLocalRotation(Euler(0, 180, 0));
    return figure;
}

} // namespace

ThreeDeeCharacterSetup::ThreeDeeCharacterSetup() : Node("ThreeDeeCharacterSetup")
{
    cricketer = AddFigure(*this);
    cam = AddCamera(*this, closeUp);
}

void ThreeDeeCharacterSetup::SetCricketer(const Cricketer* c, Team team)
{
    cricketer->Create(c, std::move(team), Equipment::CapOnly());
}

ThreeDeePair::ThreeDeePair(std::string name) : Node(std::move(name))
{
    stage = CreateChild("stage");
    mySquadCamera = AddCamera(*this, closeUp);
    mySquadCricketer = AddFigure(*stage, {-0.5f, 0, 0});
    // At z 1 it is 5.2 metres in front of the camera against 4.2 for the other, so it looks about
    // a fifth smaller.
    mySquadCricketerBack = AddFigure(*stage, {0.7f, 0, 1});
    HideAll();
}

void ThreeDeePair::HideAll()
{
    mySquadCamera->SetEnabled(false);
    stage->SetActive(false);
}

void ThreeDeePair::ShowStage()
{
    HideAll();
    // The node itself may be off too, as ThreeDeeMenuObjects::HideAll switches off the whole match
    // setup.
    SetActive(true);
    stage->SetActive(true);
    mySquadCamera->SetEnabled(true);
}

void ThreeDeeMatchSetup::Show(const Cricketer* c, const Cricketer* d, Team team, Team opponent)
{
    ShowStage();
    mySquadCricketer->Create(c, std::move(team), Equipment::CapOnly());
    mySquadCricketer->SetAnimationTrigger(Trigger::MatchSetupIdle2);
    if (d)
        LoadOpponent(d, std::move(opponent));
    else
        mySquadCricketerBack->GetNode().SetActive(false);
}

void ThreeDeeMatchSetup::LoadOpponent(const Cricketer* c, Team team)
{
    // Show without an opponent switches this figure off, so one loaded later has to switch it on.
    mySquadCricketerBack->GetNode().SetActive(true);
    mySquadCricketerBack->Create(c, std::move(team), Equipment::CapOnly());
    // At 0.8 it falls a full second behind a figure at speed 1 within five seconds.
    scope.After(opponentDelay, [this] { mySquadCricketerBack->GetAnimator().speed = backFigureSpeed; });
}

void ThreeDeeTeamCollectionDetails::Show(const Cricketer* c, const Cricketer* d, Team team)
{
    ShowStage();
    mySquadCricketer->Create(c, team, Equipment::Bare());
    mySquadCricketer->SetAnimationTrigger(Trigger::Idle);
    mySquadCricketerBack->Create(d, team, Equipment::Bare());
    scope.After(teamMateDelay, [this] {
        // A trigger resets the speed, so it comes first.
        mySquadCricketerBack->SetAnimationTrigger(Trigger::Idle);
        mySquadCricketerBack->GetAnimator().speed = backFigureSpeed;
    });
}

void ThreeDeeTeamCollectionDetails::Celebrate()
{
    mySquadCricketer->SetAnimationTrigger(Trigger::Fistpump);
    // The trigger resets the speed, so the back figure gives up its slower rate here.
    mySquadCricketerBack->SetAnimationTrigger(Trigger::Fistpump);
}

ThreeDeeMenuObjects::ThreeDeeMenuObjects() : Node("ThreeDeeMenuObjects")
{
    stadium = art::Stadium::AddTo(*this, venue, false).GetNode();
    cameraParentMenus = CreateChild("cameraParentMenus");
    AddCamera(*cameraParentMenus, {0, 6, -35}, {0, 8, 50}).order = -1;

    intro = CreateChild("intro");
    // The camera is a child of the turning node, so it circles the origin from 45 metres away.
    intro->AddComponent<KeepRotating>().speed = 4;
    AddCamera(*intro, {0, 14, -45}, {0, 6, 0});
    // The canvas hangs on the root and not on the turning node, so it has to be shown and hidden
    // by itself.
    auto& canvas = CreateChild<ui::Canvas>("gameIntroCanvas");
    canvas.Add(ui::Picture(art::picture::wordmark).Width(900).At(ui::anchor::center));
    gameIntroCanvas = canvas;

    mainHub = CreateChild<ThreeDeeCharacterSetup>();

    customiseParent = CreateChild("customiseParent");
    customiseCricketer = AddFigure(*customiseParent);
    // It shares the figure's origin, so turning it carries the camera round the figure.
    customiseCameraPivot = customiseParent->CreateChild("customiseCameraPivot");
    AddCamera(*customiseCameraPivot, closeUp);

    mySquad = CreateChild("mySquad");
    mySquadCricketer = AddFigure(*mySquad);
    AddCamera(*mySquad, closeUp);

    seriesMap = CreateChild("seriesMap");
    for (int i = 0; i < seriesMapFigures; ++i) {
        // A wedge, with the first at its point.
        const float rank = (i + 1) / 2;
        // The whole-number division gives ranks 0, 1, 1, 2, 2. Figures 1 and 2 stand at x -0.9 and
        // 0.9 with z 0.7, and 3 and 4 at twice those distances.
        cricketersSeriesMap.push_back(AddFigure(*seriesMap, {(i % 2 ? -0.9f : 0.9f) * rank, 0, 0.7f * rank}));
    }
    AddCamera(*seriesMap, closeUp);

    matchSetup = CreateChild<ThreeDeeMatchSetup>();
    HideAll();
}

void ThreeDeeMenuObjects::HideAll()
{
    // A set left out here and below would stay on under the next one shown.
    for (const auto& node : {cameraParentMenus, intro, mySquad, gameIntroCanvas, seriesMap, stadium, customiseParent})
        node->SetActive(false);
    matchSetup->SetActive(false);
    mainHub->SetActive(false);
}

void ThreeDeeMenuObjects::ShowStadium()
{
    stadium->SetActive(true);
    cameraParentMenus->SetActive(true);
}

void ThreeDeeMenuObjects::HideStadium()
{
    stadium->SetActive(false);
    cameraParentMenus->SetActive(false);
}

void ThreeDeeMenuObjects::ShowIntro()
{
    HideAll();
    // The menu camera stays off, as the intro has its own.
    for (const auto& node : {intro, gameIntroCanvas, stadium})
        node->SetActive(true);
}

void ThreeDeeMenuObjects::ShowMainHub(const Cricketer* c, Team team)
{
    HideAll();
    mainHub->SetActive(true);
    mainHub->SetCricketer(c, std::move(team));
    mainHub->cricketer->PlayAnimation(CricketerCreator::eAnimation::SuperIdle);
}

void ThreeDeeMenuObjects::ShowMySquad(const Cricketer* c, Team team)
{
    HideAll();
    mySquad->SetActive(true);
    mySquadCricketer->Create(c, std::move(team), Equipment::Bare());
    // Speed 0 holds the figure still.
    mySquadCricketer->GetAnimator().speed = 0;
}

void ThreeDeeMenuObjects::ShowSeriesMapCharacters(std::span<const int> players, Team team)
{
    HideAll();
    seriesMap->SetActive(true);
    // The shorter list decides: of seven players the first five are used.
    for (int i = 0; i < std::min(Count(players), Count(cricketersSeriesMap)); ++i) {
        const Handle<CricketerCreator> figure = cricketersSeriesMap[i];
        figure->Create(MasterCricketerList::GetCricketer(players[i]), team, Equipment::Bare());
        // The handle is captured by value, as the loop is over when the timer fires.
        scope.After(i * seriesMapStagger + Random::Cosmetic().Range(0.0f, seriesMapJitter),
                    [figure] { figure->PlayAnimation(CricketerCreator::eAnimation::SuperIdle); });
    }
}

void ThreeDeeMenuObjects::ShowCustomiseTeam(const Cricketer* c, ZBSquad& squad)
{
    // This comes on beside whatever is showing, and the pivot keeps the angle it was last turned
    // to.
    customiseParent->SetActive(true);
    customiseCricketer->Create(c, squad.GetTeam(true), Equipment::CapOnly());
}

void ThreeDeeMenuObjects::HideCustomiseTeam()
{
    customiseParent->SetActive(false);
}

void ThreeDeeMenuObjects::CustomiseRefresh()
{
    customiseCricketer->kitCreator.RefreshKit();
}

void ThreeDeeMenuObjects::CustomiseRotate(float degrees)
{
    // Multiplied on the left, the turn is added to the one before: 30 degrees and then -10 leave
    // 20.
    const Quat turn = AngleAxis(degrees, customiseCricketer->GetNode().Up());
    customiseCameraPivot->SetRotation(turn * customiseCameraPivot->Rotation());
}

void ThreeDeeMenuObjects::ChangeKit(const ZBKit* kit, const ZBLogo* logo)
{
    // Create is not called, so the cricketer chosen in ShowCustomiseTeam stays.
    customiseCricketer->SetKitTexture(kit);
    customiseCricketer->kitCreator.ChangeKit(kit, logo);
}

} // namespace luminars
