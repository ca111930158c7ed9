/*
 * Sets up a small studio away from the ground and poses two match figures in it for a picture.
 * AddTo builds the marks and a camera that draws into a texture, Setup moves the figures onto the
 * marks and turns the camera on, and OnlyShowBatter then leaves just the winning side's figure.
 * The figures are the match's own and not copies, so posing them takes them off the field. A
 * separate component draws one frame on request.
 */
#include "gameplay/game_over_character_layout_logic.h"

#include "engine/gfx/camera.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_bowler.h"
#include "gameplay/zb_game_control.h"
#include "match/zb_match.h"

namespace luminars {
namespace {

// Beyond the sky of any stadium.
constexpr Vec3 studioPosition{0, 0, -1500};
constexpr int pictureSide = 512;
constexpr float outOfView = 50;

// A player's root is put on the mark, and the child that turns the figure is straightened.
void Stand(Node& player, Node& playerParent, const Node& mark)
{
    player.SetPosition(mark.Position());
    player.SetLocalRotation(mark.LocalRotation());
    playerParent.SetLocalRotation(noRotation);
}

} // namespace

GameOverCharacterLayoutLogic& GameOverCharacterLayoutLogic::AddTo(Node& parent)
{
    Node& studio = parent.CreateChild("gameOverLayout");
    studio.SetLocalPosition(studioPosition);
    auto& layout = studio.AddComponent<GameOverCharacterLayoutLogic>();

    const auto addMark = [&](const char* name, Vec3 position, float facing) -> Node& {
        Node& mark = studio.CreateChild(name);
        mark.SetLocalPosition(position);
        mark.SetLocalRotation(Euler(0, facing, 0));
        return mark;
    };
    layout.winnerPos = addMark("winnerPos", {0, 0, 0}, 170);
    layout.loserPos = addMark("loserPos", {1, 0, 1.6f}, 205);

    Node& eye = studio.CreateChild("characterCamera");
    eye.SetLocalPosition({0, 1.5f, -6});
    eye.SetLocalRotation(Euler(2.4f, 0, 0));
    auto& camera = eye.AddComponent<gfx::Camera>();
    // It stays off until Setup, so that the studio is not drawn during play.
    camera.SetEnabled(false);
    camera.fieldOfView = 27;
    // The marks are 6 and 7.6 in front of the camera along z, well within this range, while the
    // ground lies far beyond it.
    camera.farPlane = 20;
    camera.target = gfx::RenderTarget::Make({pictureSide, pictureSide});
    layout.renderTextureCharacterCamera = camera;
    return layout;
}

gfx::TexturePtr GameOverCharacterLayoutLogic::Picture() const
{
    return renderTextureCharacterCamera->target->GetTexture();
}

void GameOverCharacterLayoutLogic::Setup(ZBGameControl& control)
{
    gameControl = control;
    ShowRenderTextureCamera();
    Stand(*control.batter1, *control.batter1PlayerParent, *winnerPos);
    Stand(*control.bowler, *control.bowlerPlayerParent, *loserPos);
    if (control.match->matchResult != ZBMatch::Result::BowlingTeamWon)
        return;
    const auto best = control.GetPlayerOfTheMatch();
    // The best player may be of another kind, which makes `get_if` return null, or the bowler
    // pointer held may itself be null. In both cases the bowler's figure stays as it is.
    if (const ZBBowler* const* bowler = std::get_if<const ZBBowler*>(&best); bowler && *bowler)
        control.gameBowler->SetBowler(**bowler);
}

void GameOverCharacterLayoutLogic::OnlyShowBatter()
{
    if (!gameControl)
        return;
    ZBGameControl& control = *gameControl;
    const Vec3 hidden = loserPos->Position() - worldUp * outOfView;
    // The two sides are equal when the user batted and won, or bowled and did not win. Both mean
    // that the batting side's figure is to be kept.
    if (control.match->IsUserBatting() == control.match->DidPlayerWinMatch()) {
        Stand(*control.batter1, *control.batter1PlayerParent, *winnerPos);
        control.bowler->SetPosition(hidden);
        control.gameBatter->Anim_Generic_Idle();
    } else {
        // Setup stood the bowler on the loser's mark, so he has to be moved to the winner's.
        Stand(*control.bowler, *control.bowlerPlayerParent, *winnerPos);
        control.batter1->SetPosition(hidden);
        control.gameBowler->Anim_Generic_Idle();
    }
}

void GameOverCharacterLayoutLogic::ShowRenderTextureCamera()
{
    renderTextureCharacterCamera->SetEnabled(true);
}

void GameOverCharacterLayoutLogic::OnEnable()
{
    // AddTo sets this handle last, so it can still be empty here. Enabling the layout again turns
    // the camera off until ShowRenderTextureCamera is called.
    if (renderTextureCharacterCamera)
        renderTextureCharacterCamera->SetEnabled(false);
}

void ZBUIRenderTexture::Capture()
{
    // The node has to be active for the drawing, and goes back to inactive afterwards so that the
    // camera draws no further frames.
    GetNode().SetActive(true);
    // A step may pass without a frame, so the one frame is drawn here.
    if (gfx::Camera* camera = GetNode().Get<gfx::Camera>())
        camera->RenderNow();
    GetNode().SetActive(false);
}

} // namespace luminars
