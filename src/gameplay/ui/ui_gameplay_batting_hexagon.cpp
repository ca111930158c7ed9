/*
 * Draws the batting aids: zones, arrow and rings on the ground round the striker, the marker where
 * the ball will pitch, the sight at the finger and the dots of a drag. They get their news from
 * events of the batter, the bowler, the game control and the input, and the marker and the drag
 * dots then move a step in each Update. The marks on the ground are built once in the
 * constructors, and later just recoloured, moved, turned, scaled or switched on and off. The zones
 * take their angles from the batter's own constants, so that the picture agrees with them.
 */
#include "gameplay/ui/ui_gameplay_batting_hexagon.h"

#include "art/pictures/picture_names.h"
#include "core/cricketer.h"
#include "engine/base/random.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/shapes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/world_anchor.h"
#include "gameplay/time_manager.h"
#include "gameplay/ui/ball_clearance.h"
#include "gameplay/ui/broadcast.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_bowler.h"
#include "gameplay/zb_game_control.h"
#include "gameplay/zb_game_input.h"

namespace luminars {
namespace {

using gfx::MeshBuilder;
namespace color = theme::color;

// Later ones lie over earlier ones.
enum Order { zoneOrder = 10, outlineOrder, ringOrder, arrowOrder };

constexpr float zoneInnerRadius = 0.7f;
constexpr float zoneRadius = 5;
constexpr float outlineWidth = 0.07f;
constexpr float arrowShortest = 0.3f;
// Its length for each second of the hold.
constexpr float arrowGrowth = 32;
// A swipe's ring lies at this many times the aim vector from the striker.
constexpr float circleAimDist = 5;
// A squared distance.
constexpr float powerArea = 5;
constexpr float circleLift = 0.1f;

// Seconds from a new target until the marker moves.
constexpr float markerDelay = 0.5f;
constexpr float markerRate = 10;
constexpr float markerMinScale = 0.6f;
const Vec3 markerRunIn{0, 0, -5};
const Vec3 outOfSight{0, -10, 0};

constexpr int trailDots = 12;
constexpr float timePerSpawn = 0.02f;
constexpr float dotShrinkRate = 4;

// In degrees from +z towards +x, exactly as the batter tells the zones apart.
gfx::Arc ArcOf(ShotPlaces zone)
{
    constexpr std::array<float, 4> edges{ZBGameBatter::topZoneAngle, ZBGameBatter::middleZoneAngle,
                                         ZBGameBatter::bottomZoneAngle, 180};
    // The remainder picks the row within a side, top to bottom, and the edges at row and row + 1
    // bound it. This relies on the enumerators running top, middle, bottom for the right side and
    // then the same for the left.
    const int row = static_cast<int>(zone) % 3;
    // The left side mirrors the right, with the edges negated and swapped so that the smaller
    // angle still comes first. The bottom row runs from bottomZoneAngle to 180 on the right, and
    // from -180 to -bottomZoneAngle on the left.
    return zone < ShotPlaces::LeftTop ? gfx::Arc{edges[row], edges[row + 1]} : gfx::Arc{-edges[row + 1], -edges[row]};
}

// 0 degrees gives +z, 90 gives +x and 180 gives -z.
Vec3 Heading(float degrees)
{
    return {std::sin(Radians(degrees)), 0, std::cos(Radians(degrees))};
}

// The corners go once round the edge (inner, outer, outer, inner), the order in which Outline
// joins them. The rim is a straight line between the two outer corners, not an arc.
std::vector<Vec3> CornersOf(ShotPlaces zone)
{
    const auto [from, to] = ArcOf(zone);
    return {Heading(from) * zoneInnerRadius, Heading(from) * zoneRadius, Heading(to) * zoneRadius,
            Heading(to) * zoneInnerRadius};
}

MeshBuilder Outline(const std::vector<Vec3>& corners, float width)
{
    MeshBuilder lines;
    // Each edge becomes a quad of its own, and the remainder joins the last corner back to the
    // first.
    for (int corner = 0; corner < Count(corners); ++corner) {
        const Vec3 from = corners[corner];
        const Vec3 to = corners[(corner + 1) % Count(corners)];
        // The cross product with up lies flat on the ground at right angles to the edge, and half
        // the width goes to either side. Neighbouring corners must differ, or the edge has no
        // direction to normalise.
        const Vec3 side = glm::cross(Normalized(to - from), worldUp) * (width / 2);
        lines.Add(gfx::Polygon({from - side, from + side, to + side, to - side}));
    }
    return lines;
}

// One unit long, pointing along -z.
MeshBuilder Arrow()
{
    // The shaft widens from 0.2 to 0.72 over the first 0.78 of the length, then the head narrows
    // from 1.9 to the tip at 1. The unit length lets OnAimShot set the arrow's length through the
    // z scale alone.
    return gfx::Polygon({{-0.1f, 0, 0}, {0.1f, 0, 0}, {0.36f, 0, -0.78f}, {-0.36f, 0, -0.78f}})
        .Add(gfx::Polygon({{-0.95f, 0, -0.78f}, {0.95f, 0, -0.78f}, {0, 0, -1}}));
}

gfx::MeshRenderer& AddMark(Node& parent, std::string name, const MeshBuilder& shape, Color tint, Order order)
{
    // The marks lie at the same height or nearly so, which is why the order has to settle which
    // one covers which.
    return gfx::AddMesh(parent, std::move(name), shape,
                        {.color = tint,
                         .lit = false,
                         .blend = gfx::Blend::Alpha,
                         .depth = gfx::Depth::Decal,
                         .doubleSided = true,
                         .order = order});
}

// The radius is the outer edge and the width goes inwards from it.
Node& AddRing(Node& parent, std::string name, float radius, float width, Color tint)
{
    return AddMark(parent, std::move(name), gfx::Ring(radius - width, radius, 48), tint, ringOrder).GetNode();
}

// Centred on the top left corner, so that UIFingerControl can hand a canvas position straight to
// SetOffset.
ui::Piece<ui::Element> Dot(float size, float opacity)
{
    return ui::Box({.color = color::text.WithAlpha(opacity), .radius = broadcast::round})
        .Size(size)
        .CenterOn(ui::anchor::topLeft);
}

} // namespace

UIGameplayBattingHexagon::UIGameplayBattingHexagon() : Node("UIGameplayBattingHexagon")
{
    // Faint at the striker's feet and strong at the rim, so that the pitch and the ball show through.
    const auto fade = [](const gfx::Vertex& vertex) {
        // At the inner radius the share is 0.7 / 5 = 0.14, so the opacity is 0.57, and at the
        // outer corners it is 1. It is painted into the vertices, so SetSuitability can change the
        // material's colour without touching it.
        return color::text.WithAlpha(Lerp(0.5f, 1.0f, glm::length(vertex.position) / zoneRadius));
    };
    // optionTriangles keeps the order of zones, and SetSuitability relies on one index fitting
    // both.
    for (int index = 0; index < Count(zones); ++index) {
        const auto corners = CornersOf(zones[index]);
        Node& node = CreateChild(std::string(EnumName(zones[index])));
        optionTriangles[index] = {node, AddMark(node, "fill", gfx::Polygon(corners).Paint(fade), good, zoneOrder),
                                  AddMark(node, "outline", Outline(corners, outlineWidth), color::text, outlineOrder)};
    }

    imgFill = AddMark(*this, "uiBattingHexagonAim", Arrow(), color::text, arrowOrder);
    uiBattingHexagonAim = imgFill->GetNode();
    circleRange = AddRing(*this, "circleRange", zoneRadius + 0.5f, 0.08f, color::text.WithAlpha(0.7f));
    circleRangeSlog = AddRing(*this, "circleRangeSlog", zoneRadius + 1.5f, 0.2f, color::info);
    imgCircle = AddRing(*this, "imgCircle", 0.3f, 0.06f, color::text);
    imgCircleSlog = AddRing(*this, "imgCircleSlog", 0.45f, 0.12f, color::info);
    // A child of imgCircle, so it moves and hides with it. The root is taken because powerArea is
    // squared: the ring's radius is about 2.24.
    circleAimPowerAreaActive =
        AddRing(*imgCircle, "circleAimPowerAreaActive", std::sqrt(powerArea), 0.04f, color::text.WithAlpha(0.4f));
    ClearOptions();
}

Vec3 UIGameplayBattingHexagon::MiddleOf(ShotPlaces zone)
{
    // The mean of the two edge angles, 0.78 * 5 = 3.9 units out. It works for the bottom left zone
    // because ArcOf starts that one at -180; with +180 the mean would fall on the wrong side.
    const auto [from, to] = ArcOf(zone);
    return Heading((from + to) / 2) * (zoneRadius * 0.78f);
}

void UIGameplayBattingHexagon::OnEnable()
{
    // The ball is not owned. Until this event has come, the bowled handler below does nothing.
    ZBGameControl::OnEventFirstBall.Subscribe(whileEnabled, [this](const ZBEventFirstBall& evt) { ball = evt.ball; });
    ZBGameBatter::OnBatNewBall.Subscribe(whileEnabled, [this](const EvtBatNewBall& evt) { OnNewBall(evt); });
    ZBGameBatter::OnStartAimShot.Subscribe(whileEnabled, [this] { ClearOptions(); });
    ZBGameBatter::OnAimShot.Subscribe(whileEnabled, [this](const OnAimShotEvent& evt) { OnAimShot(evt); });
    ZBGameBatter::OnBatOver.Subscribe(whileEnabled, [this] { ClearOptions(); });
    // For a ball that goes by without a swing.
    ZBGameControl::OnPlayedBall.Subscribe(whileEnabled, [this] { ClearOptions(); });
    ZBGameControl::OnBallDead.Subscribe(whileEnabled, [this] { ClearOptions(); });

    ZBGameBatter::OnFinishPoweringUp.Subscribe(whileEnabled, [this](const PowerUp& powerup) {
        if (!powerup.showHexagons || !powerup.ball)
            return;
        // Stays on until the next new ball sets it again, so the aiming that follows keeps the
        // zones active.
        showAssists = true;
        SetSuitability(*powerup.ball, powerup.shotPlacement, powerup.isRightHanded);
    });
    ZBGameBowler::OnEventBowledComplete.Subscribe(whileEnabled, [this](const ZBEventBowledComplete&) {
        if (!ball)
            return;
        // The placement given here has no lasting effect: ShowZones follows and switches all the
        // zones on or off together, whatever SetSuitability chose.
        SetSuitability(*ball, ShotPlaces::RightTop, isRightHanded);
        ShowZones(showAssists);
    });
}

void UIGameplayBattingHexagon::OnNewBall(const EvtBatNewBall& evt)
{
    uiBattingHexagonAim->SetActive(false);
    showAssists = evt.showAssistsHex;
    // Without a batter or his cricketer, the hand of the ball before is kept.
    if (const Cricketer* cricketer = evt.batter ? evt.batter->GetCricketer() : nullptr)
        isRightHanded = cricketer->GetInfoBool(CricketerInfoType::BattingRightHanded);
    // The product drops the height, so that the marks lie at ground level under the batter.
    if (evt.gameBatter)
        SetPosition(evt.gameBatter->transform->Position() * Vec3(1, 0, 1));
}

void UIGameplayBattingHexagon::OnAimShot(const OnAimShotEvent& evt)
{
    // The arrow's mesh points along -z. A shot towards -z gives -90 + 90 = 0 and no turn; one
    // towards +x gives 0 + 90 = 90, and the turn by -90 about up carries -z to +x.
    const float angle = Degrees(std::atan2(evt.normalisedDirection.z, evt.normalisedDirection.x)) + 90;
    // Capped, so that the arrow stops growing and the colour's share never passes 1.
    const float held = std::min(evt.touchTime, ZBGameBatter::POWER_HOLD_TIME_MAX);
    uiBattingHexagonAim->SetActive(true);
    uiBattingHexagonAim->SetLocalRotation(AngleAxis(-angle, worldUp));
    // A hold of 0.05 seconds, if below the cap, gives 0.05 * 32 + 0.3 = 1.9 units, and a press
    // that has just begun still shows 0.3.
    uiBattingHexagonAim->SetLocalScale({1, 1, held * arrowGrowth + arrowShortest});
    imgFill->material.color = Lerp(color::text, color::info, held / ZBGameBatter::POWER_HOLD_TIME_MAX);
    ShowZones(showAssists);

    circleRange->SetActive(!evt.isLofted);
    circleRangeSlog->SetActive(evt.isLofted);
    imgCircle->SetActive(!evt.isLofted);
    imgCircleSlog->SetActive(evt.isLofted);
    // A swipe is marked at a distance from the striker along its aim; another press is marked
    // where it began, lifted a little off the ground.
    imgCircle->SetPosition(evt.isSwipe ? Position() + evt.worldPosition * circleAimDist
                                       : evt.origin + worldUp * circleLift);
    // Both rings get the place, so that a change between ground and lofted in the middle of an aim
    // swaps them on the spot.
    imgCircleSlog->SetPosition(imgCircle->Position());
    // Shown once the aim vector is longer than about 2.24, and then just for a ground shot, since
    // its parent is hidden for a lofted one.
    circleAimPowerAreaActive->SetActive(SquaredLength(evt.worldPosition) > powerArea);
}

// Switches the nodes alone. A zone is seen when its node is active and its meshes are enabled too,
// so after ClearOptions nothing appears until SetSuitability has enabled the meshes again.
void UIGameplayBattingHexagon::ShowZones(bool areShown)
{
    for (const Triangle& triangle : optionTriangles)
        triangle.node->SetActive(areShown);
}

void UIGameplayBattingHexagon::SetSuitability(const ZBGameBall& delivery, ShotPlaces chosenPlacement,
                                              bool isForRightHander)
{
    for (int index = 0; index < Count(zones); ++index) {
        const float suitability = ZBGameBatter::GetShotSuitabilityAdjustHand(delivery, zones[index], isForRightHander);
        const Triangle& triangle = optionTriangles[index];
        // Good needs the exact value of perfectShot, anything else from badShot upwards is okay,
        // and what lies below is bad.
        triangle.fill->material.color = suitability == ZBGameBatter::perfectShot ? good
                                        : suitability >= ZBGameBatter::badShot   ? okay
                                                                                 : bad;
        triangle.fill->SetEnabled(true);
        triangle.outline->SetEnabled(true);
        triangle.node->SetActive(!onlyShowMyChoiceColour || zones[index] == chosenPlacement);
    }
}

void UIGameplayBattingHexagon::ClearOptions()
{
    for (const Triangle& triangle : optionTriangles) {
        triangle.fill->SetEnabled(false);
        triangle.outline->SetEnabled(false);
    }
    // circleAimPowerAreaActive is not listed because it goes with its parent, imgCircle.
    for (const Handle<Node>& mark : {uiBattingHexagonAim, imgCircle, imgCircleSlog, circleRange, circleRangeSlog})
        mark->SetActive(false);
}

UIGameplayBallMarker::UIGameplayBallMarker() : Node("UIGameplayBallMarker"), target(outOfSight)
{
    // The rim runs from 0.6 to 0.72 and the ring from 0.48 to 0.6, so they meet without a gap or
    // an overlap.
    constexpr float radius = 0.6f;
    constexpr float width = 0.12f;
    // A dark rim round the white one keeps it sharp on the pale pitch, and the dot in the middle marks the spot.
    AddRing(*this, "rim", radius + width, width, color::deep.WithAlpha(0.7f));
    AddRing(*this, "ring", radius, width, color::text);
    AddMark(*this, "imgFill", gfx::Disc(radius), color::info.WithAlpha(0.55f), outlineOrder);
    AddMark(*this, "spot", gfx::Disc(width), color::text, ringOrder);
    // A scale of zero hides the marker and also tells Update that its run has not begun.
    SetLocalScale(0);
}

void UIGameplayBallMarker::OnEnable()
{
    ZBGameBatter::OnBatNewBall.Subscribe(whileEnabled, [this](const EvtBatNewBall&) {
        target = outOfSight;
        SetPosition(target + markerRunIn);
        SetLocalScale(0);
        // Drawn once for each ball, between 0.6 and 1, and held back until the bowled event makes
        // it the target scale.
        scaleRandom = Random::Cosmetic().Range(markerMinScale, 1.0f);
        targetScale = 1;
        wait = 0;
    });
    // It would lie about in the close-ups of a wicket.
    ZBGameControl::OnBallDead.Subscribe(whileEnabled, [this] { SetPosition(target = outOfSight); });
    // The wait starts again, but the scale is left alone: a marker that has already appeared
    // slides on from where it is.
    ZBGameBowler::OnEventBowled.Subscribe(whileEnabled, [this](const ZBEventBowled& evt) {
        target = evt.ballLandingPoint;
        targetScale = scaleRandom;
        wait = 0;
    });
}

void UIGameplayBallMarker::Update()
{
    if (wait >= markerDelay) {
        // The first step past the delay: the marker appears at full size, five units from the
        // target along -z, and slides in from there.
        if (LocalScale().x == 0) {
            SetLocalScale(1);
            SetPosition(target + markerRunIn);
        }
        // At 60 steps a second this is 10 / 60, a sixth of what is left, so the marker starts fast
        // and settles slowly.
        const float share = markerRate * TimeManager::DeltaTime();
        SetPosition(Lerp(Position(), target, share));
        SetLocalScale(Lerp(LocalScale().x, targetScale, share));
    }
    wait += TimeManager::DeltaTime();
}

HUDMarkerBatting::HUDMarkerBatting()
{
    ui::Edit(*this).Size(84).Add(
        ui::Stack(
            ui::Picture()
                .Box({.color = color::info.WithAlpha(0.6f), .radius = broadcast::round})
                .With([](ui::Image& pie) {
                    pie.fill = {ui::FillMode::Clockwise, 0};
                })
                .BIND(imgFillBar),
            ui::Stack(ui::Picture(art::picture::Emblem("bat")).Size(44).CenterOn(ui::anchor::topRight)).BIND(flipper))
            .Box({.radius = broadcast::round, .outline = color::text, .outlineWidth = 4})
            .Hidden()
            .BIND(powerMeter));
}

// Keeps a pointer, so the batter must outlive the sight. The events are not tied to him by the
// subscription, and OnAimShot asks him whether to take any notice.
void HUDMarkerBatting::Setup(const ZBGameBatter& shownBatter)
{
    batter = &shownBatter;
    ZBGameBatter::OnAimShot.Subscribe(scope, [this](const OnAimShotEvent& evt) { OnAimShot(evt); });
    ZBGameBatter::OnAimToggleUI.Subscribe(scope, [this](bool isOn) { OnAimToggleUI(isOn); });
    ZBGameBatter::OnBatOver.Subscribe(scope, [this] { OnAimToggleUI(false); });
    ZBGameBatter::OnBatNewBall.Subscribe(scope, [this](const EvtBatNewBall&) { OnAimToggleUI(false); });
    ZBGameControl::OnPlayedBall.Subscribe(scope, [this] { OnAimToggleUI(false); });
    OnAimToggleUI(false);
}

void HUDMarkerBatting::OnAimShot(const OnAimShotEvent& evt)
{
    if (batter->isAI)
        return;
    // The opacity is worked out after each placing, because it depends on where the meter then
    // lies against the ball.
    ui::Follow(*this, evt.rawPosition).whenPlaced = [this] { alpha = ShareClearOfBall(*powerMeter, ball.Get()); };
    // Mirrors the wrapper, and the bat in its corner with it, when the aim goes towards -x.
    flipper->SetLocalScale({evt.worldPosition.x < 0 ? -1 : 1, 1, 1});
    imgFillBar->SetFillAmount(evt.powerPercent);
}

UIFingerControl::UIFingerControl()
{
    ui::Edit(*this).Cover().Add(ui::Stack().Cover().Alpha(0).BIND(spawnParent),
                                Dot(20, 0.5f).Hidden().BIND(fingerStart), Dot(28, 0.8f).Hidden().BIND(fingerCurrent));
    // These dots are reused in turn by Update, and no others are made later.
    for (int dot = 0; dot < trailDots; ++dot)
        spawnParent->Add(Dot(22, 0.35f).BIND(spawnedList));
}

void UIFingerControl::OnEnable()
{
    ZBGameInput::OnStartDrag.Subscribe(whileEnabled, [this](Vec2 pixel) {
        // Both ends begin on the same spot, so no line from an earlier drag is left between them.
        current = start = ui::Canvas::FromPixels(pixel);
        isFingerTouching = true;
    });
    ZBGameInput::OnContinueDrag.Subscribe(whileEnabled, [this](Vec2 pixel) {
        current = ui::Canvas::FromPixels(pixel);
        isFingerTouching = true;
    });
    ZBGameInput::OnEndDrag.Subscribe(whileEnabled, [this](Vec2) { isFingerTouching = false; });
}

void UIFingerControl::Update()
{
    fingerCurrent->SetOffset(current);
    fingerStart->SetOffset(start);
    fingerCurrent->SetActive(isFingerTouching);
    fingerStart->SetActive(isFingerTouching);
    for (const Handle<ui::Element>& dot : {fingerCurrent, fingerStart})
        dot->alpha = ShareClearOfBall(*dot, ball.Get());
    // A rate of 4 a second takes the whole trail in or out within a quarter of a second.
    spawnParent->alpha = MoveTowards(spawnParent->alpha, isFingerTouching ? 1 : 0, dotShrinkRate * Clock::step);

    for (const auto& dot : spawnedList)
        dot->SetLocalScale(MoveTowards(dot->LocalScale().x, 0, dotShrinkRate * Clock::step));
    // Goes on without a touch too, unseen once the parent has faded. A dot shrinks away in 0.25
    // seconds, and the twelve take at least 12 * 0.02 = 0.24 to come round, so each is almost gone
    // when it is used again.
    if (Clock::Time() - lastSpawnTime > timePerSpawn) {
        spawnedList[index]->SetOffset(current);
        spawnedList[index]->SetLocalScale(1);
        lastSpawnTime = Clock::Time();
        index = (index + 1) % Count(spawnedList);
    }
}

} // namespace luminars
