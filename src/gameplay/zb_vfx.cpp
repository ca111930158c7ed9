/*
 * Builds the bursts, ball wakes and striker's flames as inactive nodes, then switches them on and
 * off with the events of a match. AddTo creates the nodes and fills the handles that the other
 * methods work through. OnEnable subscribes to the batter and the game control: a hit leads, after
 * a pause, to HitBall, and a dead ball leads to HideAll.
 */
#include "gameplay/zb_vfx.h"

#include "art/ground/effects.h"
#include "art/ground/ground_layout.h"
#include "art/theme.h"
#include "gameplay/time_manager.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_control.h"

namespace luminars {
namespace {

namespace effect = art::effect;

Node& AddHidden(Node& parent, std::string name)
{
    Node& node = parent.CreateChild(std::move(name));
    node.SetActive(false);
    return node;
}

gfx::Particles& AddParticles(Node& node, gfx::ParticleStyle style)
{
    auto& particles = node.AddComponent<gfx::Particles>(std::move(style));
    // Passing the function, not its current value, lets the particles ask TimeManager for the time
    // step themselves.
    particles.timeSource = TimeManager::DeltaTime;
    return particles;
}

Node& AddBurst(Node& parent, std::string name, Color color, float strength)
{
    Node& burst = AddHidden(parent, std::move(name));
    AddParticles(burst, effect::HitFlash(color, strength));
    AddParticles(burst, effect::HitSparks(color, strength));
    return burst;
}

Node& AddWake(Node& ball, std::string name, gfx::TrailStyle streak, gfx::ParticleStyle particles)
{
    Node& wake = AddHidden(ball, std::move(name));
    wake.AddComponent<gfx::Trail>(streak).timeSource = TimeManager::DeltaTime;
    AddParticles(wake, std::move(particles));
    return wake;
}

// An empty handle is skipped, so HideAll and HitBall need no checks of their own before calling
// this.
void Show(const Handle<Node>& node, bool isShown)
{
    if (node)
        node->SetActive(isShown);
}

} // namespace

ZBVFX& ZBVFX::AddTo(Node& parent, Node& ballModel, Node& striker)
{
    using namespace theme::color;
    Node& node = parent.CreateChild("vfx");
    auto& vfx = node.AddComponent<ZBVFX>();
    vfx.explosionPerfect = AddBurst(node, "explosionPerfect", gold, 1);
    vfx.explosionGreat = AddBurst(node, "explosionGreat", info, 0.55f);
    vfx.explosionStandard = AddBurst(node, "explosionStandard", text, 0);
    // The wakes hang from the ball's model so that they travel with it. The bursts hang from the
    // component's own node and are placed at each hit.
    vfx.ballFire =
        AddWake(ballModel, "ballFire", effect::Streak(gold, danger), effect::Flames(art::ground::ballRadius));
    vfx.ballGreat = AddWake(ballModel, "ballGreat", effect::Streak(info.Lighter(0.4f), info), effect::Glitter(info));
    vfx.onFire = AddHidden(striker, "onFire");
    AddParticles(*vfx.onFire, effect::Flames(0.5f));
    return vfx;
}

void ZBVFX::OnEnable()
{
    ZBGameControl::OnMatchLoaded.Subscribe(whileEnabled, [this] { HideAll(); });
    ZBGameControl::OnEventIntro.Subscribe(whileEnabled, [this](const ZBEventIntro&) { HideAll(); });
    ZBGameControl::OnBallDead.Subscribe(whileEnabled, [this] { HideAll(); });
    // A new ball clears only these two. The bursts and ballGreat wait for one of the HideAll
    // events above.
    ZBGameBatter::OnBatNewBall.Subscribe(whileEnabled, [this](const EvtBatNewBall&) {
        Show(onFire, false);
        Show(ballFire, false);
    });
    ZBGameBatter::OnHitBall.Subscribe(whileEnabled, [this](const StructHitBall& hit) {
        // Any sooner, and the burst would hide the bat as it comes down.
        whileEnabled.After(ZBGameBatter::secondsToContact, [this, hit] { HitBall(hit); });
    });
}

void ZBVFX::HideAll()
{
    for (const auto& node : {explosionPerfect, explosionGreat, explosionStandard, onFire, ballFire, ballGreat})
        Show(node, false);
}

// The nice hit is tested first, so a hit that passes both tests gets ballGreat and explosionGreat.
// One that passes neither shows explosionStandard and no wake.
void ZBVFX::HitBall(const StructHitBall& hit)
{
    Handle<Node> burst = explosionStandard;
    if (hit.IsNiceHit()) {
        Show(ballGreat, true);
        burst = explosionGreat;
    } else if (hit.IsPerfectShot()) {
        Show(ballFire, true);
        burst = explosionPerfect;
    }
    // The burst is moved before it is shown, or it could appear where the last hit left it.
    if (burst)
        burst->SetPosition(hit.ballPosition);
    Show(burst, true);
}

} // namespace luminars
