#include "gameplay/match_scene.h"

#include "art/figure/cricketer_creator.h"
#include "art/ground/ground_layout.h"
#include "art/theme.h"
#include "gameplay/autoplay_screen.h"
#include "gameplay/match_cameras.h"
#include "gameplay/scene_start.h"
#include "gameplay/ui/zb_ui_control.h"
#include "gameplay/zb_game_audio.h"
#include "gameplay/zb_game_control.h"
#include "gameplay/zb_stadium_environment_manager.h"
#include "gameplay/zb_vfx.h"

namespace luminars {
namespace {

// The off side of a right-hander is -x. The tutorial keeps some of these free by their number. With more
// spots near the bat than on the rope, a field drawn by chance leaves gaps in which two or three can be run.
const std::vector<Vec3> fieldSpots{
    {0, 0, 12.4f},     // keeper
    {-3.4f, 0, 14.5f}, // slip
    {6, 0, 16},        // leg slip
    {-19, 0, 9},       // point
    {-18, 0, -4},      // cover
    {13, 0, -10},      // midwicket
    {-9, 0, -19},      // mid-off
    {9, 0, -19},       // mid-on
    {-26, 0, 34},      // third man
    {-42, 0, 6},       // deep point
    {9, 0, 10},        // short square leg
    {24, 0, 36},       // fine leg
    {37, 0, -22},      // deep midwicket
    {-37, 0, -22},     // deep cover
    {-14, 0, -41},     // long-off
    {14, 0, -41},      // long-on
    {42, 0, 9},        // deep square leg
    {-12, 0, 18},      // gully
    {-5.8f, 0, 13.6f}, // second slip
    {-12, 0, -9},      // short extra cover
    {-28, 0, -8},      // sweeper
};

void PlaceMarks(ZBGameControl& control)
{
    control.fielderPositions = fieldSpots;
    // The length of the run-up also sets its pace: this one takes a second and a half.
    control.bowlingStart = {-1.1f, 0, -17.6f};
    control.bowlingEnd = {-0.75f, 0, -8};
    control.batter1StartPos = {0.3f, 0, 8};
    control.batter2StartPos = {1.5f, 0, -8.1f};
    control.batter1RunTo = {-1.2f, 0, -8};
    control.batter2RunTo = {1.5f, 0, 8};
}

void AddPlayer(Node& root, std::string name, float heading, Handle<Node>& player, Handle<Node>& playerParent,
               Handle<CricketerCreator>& figure)
{
    player = root.CreateChild(std::move(name));
    player->SetLocalRotation(Euler(0, heading, 0));
    playerParent = player->CreateChild("playerParent");
    figure = CricketerCreator::AddTo(*playerParent);
}

void AddFrameRate(Node& root, SceneStart& start)
{
    root.CreateChild<ui::Canvas>("frameRate", 1)
        .Add(theme::Caption().OneLine().TextShadow().At(ui::anchor::top).Hidden().BIND(start.fpsCounter));
}

} // namespace

void BuildMatchScene(Node& root)
{
    // First, so that the others find the match when they start.
    auto& start = root.AddComponent<SceneStart>();
    auto& control = root.AddComponent<ZBGameControl>();
    start.gameControl = control;

    control.stadiumManager = ZBStadiumEnvironmentManager::AddTo(root);
    control.stumpsBatter = ZBStumps::AddTo(root, "stumps1", {0, 0, art::ground::stumpsZ});
    control.stumps1 = control.stumpsBatter->GetNode();
    control.stumps2 = ZBStumps::AddTo(root, "stumps2", {0, 0, -art::ground::stumpsZ}).GetNode();
    control.ballParts = ZBGameBall::AddTo(root);

    PlaceMarks(control);
    AddPlayer(root, "bowler", 0, control.bowler, control.bowlerPlayerParent, control.creatorBowler);
    AddPlayer(root, "batter1", 180, control.batter1, control.batter1PlayerParent, control.creatorBatter1);
    AddPlayer(root, "batter2", 0, control.batter2, control.batter2PlayerParent, control.creatorBatter2);
    control.fieldersParent = root.CreateChild("fielders");

    AddMatchCameras(root, control);
    ZBGameAudio::AddTo(root);
    ZBVFX::AddTo(root, *control.ballParts.model, *control.batter1);
    control.uiControl = ZBUIControl::AddTo(root);
    AddFrameRate(root, start);
}

void BuildAutoplayScene(Node& root)
{
    auto& start = root.AddComponent<SceneStart>();
    start.testMatch.target = 40;
    start.testMatch.balls = 30;
    start.autoplay = root.CreateChild<AutoplayScreen>();
}

} // namespace luminars
