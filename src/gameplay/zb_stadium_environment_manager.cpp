/*
 * Builds the surroundings of a match and makes them respond to it. The manager creates one stadium
 * per venue, shows a single one of them and lights the cameras to match. Its event handlers then
 * look up the stadium on show and have it celebrate. The stumps pair an animator with a burst of
 * splinters, and the two team screens are built when their component is attached and filled in
 * when it starts.
 */
#include "gameplay/zb_stadium_environment_manager.h"

#include "art/figure/zb_logo_creator.h"
#include "art/ground/effects.h"
#include "art/ground/ground_layout.h"
#include "art/ground/props.h"
#include "art/ground/stadium.h"
#include "art/theme.h"
#include "core/zb_team.h"
#include "engine/base/random.h"
#include "engine/gfx/camera.h"
#include "gameplay/zb_game_control.h"
#include "match/zb_match.h"
#include "match/zb_match_tracker.h"
#include "widgets/world_panel.h"

namespace luminars {
namespace {

constexpr float cheerSeconds = 3;
constexpr int fourRuns = 4;
constexpr int sixRuns = 6;
// These names have to match the triggers of the stumps' animator.
constexpr const char* bowledTrigger = "Bowled_OffStump";
constexpr const char* resetTrigger = "Reset";

// Binding stores handles to the widgets in the board while the layout is built. The panel then
// takes over the content, and those handles are how Present reaches the texts and the logo later.
UIMatchGroundPresentation::Board AddBoard(Node& parent, float side)
{
    using art::Stadium;
    UIMatchGroundPresentation::Board board;
    auto content = ui::Row(ui::Make<ZBLogoCreator>().Size(180, 180).BIND(board.logo),
                           ui::Column(ui::Text("Luminars", theme::style::title).BIND(board.txtTitle),
                                      ui::Text("Cricket", theme::style::heading).BIND(board.txtSubtitle))
                               .Gap(0)
                               .Grow(),
                           // Bare, the rating would be taken for a score.
                           ui::Column(ui::Text("OVR", theme::style::heading).Tint(theme::color::quiet),
                                      ui::Text("", theme::style::display).BIND(board.txtOvr))
                               .Gap(0)
                               .CenterItems())
                       .Padding(24)
                       .Gap(20)
                       .Take();
    content->box = {.color = theme::color::panelTop.Lighter(0.08f), .gradient = theme::color::background};
    board.txtOvr->SetColor(theme::color::gold);

    Node& screen = parent.CreateChild("teamScreen");
    screen.SetLocalRotation(Euler(0, side * Stadium::screenDegrees, 0));
    // The turned offset puts the screen on a circle around the parent, and side mirrors it to the
    // left or right. With 30 degrees and a radius of 100, for example, side 1 gives x = 50 and z =
    // 86.6, and side -1 gives x = -50.
    screen.SetLocalPosition(screen.LocalRotation() * Vec3(0, Stadium::screenHeight, Stadium::screenRadius));
    board.panel = screen.AddComponent<WorldPanel>(std::move(content), glm::ivec2(640, 256), Stadium::screenSize);
    return board;
}

void Present(const UIMatchGroundPresentation::Board& board, const ZBTeam& team)
{
    board.logo->SetLogo(team);
    board.txtTitle->SetText(team.name1);
    board.txtSubtitle->SetText(team.name2);
    board.txtOvr->SetText(std::to_string(team.GetOvr()));
    // Comes last, so that the panel is refreshed with the logo and all the texts in place.
    board.panel->Refresh();
}

} // namespace

ZBStadiumEnvironmentManager& ZBStadiumEnvironmentManager::AddTo(Node& parent)
{
    Node& node = parent.CreateChild("stadiumManager");
    auto& manager = node.AddComponent<ZBStadiumEnvironmentManager>();
    for (const art::Venue venue : {art::Venue::Day, art::Venue::Dusk, art::Venue::Night})
        manager.stadiums.push_back(art::Stadium::AddTo(node, venue, false));
    node.CreateChild("groundPresentation").AddComponent<UIMatchGroundPresentation>();
    return manager;
}

// Can be called again to draw another stadium, since each call sets the active state of them all.
// Without stadiums it changes nothing.
void ZBStadiumEnvironmentManager::SetupStadium()
{
    if (stadiums.empty())
        return;
    const Handle<art::Stadium> chosen = Random::Cosmetic().Pick(stadiums);
    for (const auto& stadium : stadiums)
        stadium->GetNode().SetActive(stadium == chosen);

    // The cameras need not be below this node, so the search starts from the top of the scene.
    Node* root = &GetNode();
    while (root->Parent())
        root = root->Parent();
    for (gfx::Camera* camera : root->GetAllInChildren<gfx::Camera>()) {
        if (!camera->target)
            camera->environment = art::Stadium::Lighting(chosen->GetVenue());
    }
}

// Nothing stores the choice. It is read from the nodes' active state, so switching a stadium's
// node on or off elsewhere changes the answer too.
art::Stadium* ZBStadiumEnvironmentManager::Current() const
{
    for (const auto& stadium : stadiums) {
        if (stadium && stadium->GetNode().IsActive())
            return stadium.Get();
    }
    return nullptr;
}

// The stadium is looked up when an event arrives, so a later SetupStadium needs no new
// subscription. A score of 3 does nothing, 4 brings the cheer and the fountains, and 6 adds
// fireworks. A wicket brings the cheer alone.
void ZBStadiumEnvironmentManager::OnEnable()
{
    ZBGameControl::OnEventRuns.Subscribe(whileEnabled, [this](const ZBEventRuns& runs) {
        art::Stadium* stadium = Current();
        if (!stadium || runs.score < fourRuns)
            return;
        stadium->Cheer(cheerSeconds);
        stadium->FireFountains();
        if (runs.score >= sixRuns)
            stadium->LaunchFireworks();
    });
    ZBGameControl::OnEventOut.Subscribe(whileEnabled, [this](const ZBEventOut&) {
        if (art::Stadium* stadium = Current())
            stadium->Cheer(cheerSeconds);
    });
}

ZBStumps& ZBStumps::AddTo(Node& parent, std::string name, Vec3 position)
{
    gfx::Animator& animator = art::AddStumps(parent, std::move(name));
    Node& node = animator.GetNode();
    node.SetLocalPosition(position);
    auto& stumps = node.AddComponent<ZBStumps>();
    stumps.animator = animator;
    // The splinters hang from the stumps' own node and so follow it. They start at 70 percent of
    // the stumps' height, and Bowled sets them off.
    Node& top = node.CreateChild("splinters");
    top.SetLocalPosition({0, art::ground::stumpsHeight * 0.7f, 0});
    stumps.splinters = top.AddComponent<gfx::Particles>(art::effect::Splinters(), false);
    return stumps;
}

void ZBStumps::Bowled()
{
    // A Reset trigger still waiting in the animator would put the stumps up again, so it is
    // withdrawn first.
    animator->ResetTrigger(resetTrigger);
    animator->SetTrigger(bowledTrigger);
    // Copied on every call and before Play, so that the splinters run on the same clock as the
    // stumps even if the animator was given another one since.
    splinters->timeSource = animator->timeSource;
    splinters->Play();
}

// The mirror of Bowled: a pending Bowled trigger is withdrawn so that it cannot knock down the
// stumps just put back.
void ZBStumps::Reset()
{
    animator->ResetTrigger(bowledTrigger);
    animator->SetTrigger(resetTrigger);
}

// The boards have to exist before Start, which writes to them through their handles.
void UIMatchGroundPresentation::OnAttach()
{
    team1 = AddBoard(GetNode(), -1);
    team2 = AddBoard(GetNode(), 1);
}

void UIMatchGroundPresentation::Start()
{
    const std::shared_ptr<ZBMatch> match = ZBMatchTracker::CurrentStaticMatch();
    // Without a match the boards keep the texts they were built with and an empty rating.
    if (!match)
        return;
    Present(team1, *match->GetBattingTeam());
    Present(team2, *match->GetBowlingTeam());
}

} // namespace luminars
