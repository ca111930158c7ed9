/*
 * Drives four match controls from game events: running, lofted shots, bowling and the field map.
 * The first three subscribe in OnEnable, and show themselves only for a batter or bowler whose
 * isAI is false. Input goes the other way, through button callbacks that call straight into the
 * batter or bowler from the latest event. The map needs Setup before use, and then redraws when
 * the fielding raises one of its two events. All four build their elements once, in the
 * constructor, and later only show, hide or alter them.
 */
#include "gameplay/ui/match_controls.h"

#include "art/ground/ground_layout.h"
#include "art/pictures/picture_names.h"
#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "gameplay/ui/broadcast.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_bowler.h"
#include "gameplay/zb_game_control.h"
#include "gameplay/zb_game_fielders_parent.h"
#include "services/zb_server_settings.h"

namespace luminars {
namespace {

using broadcast::round;
using ui::Align;
namespace color = theme::color;

// Over the score bar, under the right thumb.
const Vec2 thumbCorner{-theme::margin, -broadcast::footHeight - theme::gap};

// Where along the slider the needle should stop, as a share of its width. The coloured bands are
// centred here and the timing error is measured from here, so the two agree.
constexpr float perfectSpot = 0.7f;
// Sweeps a second.
constexpr float animationSpeed = 0.8f;
constexpr float sliderWidth = 420;
constexpr float feedbackSeconds = 1;

constexpr float mapSize = 220;
// The rope lies 102 units from the middle of a map whose half width is 110, which leaves 8 for the
// rim.
constexpr float mapScale = (mapSize / 2 - 8) / art::ground::ropeRadius;

ui::Piece<ui::Element> Disc(float size, const ui::BoxStyle& box)
{
    return ui::Box(box)
        .With([](ui::Element& disc) { disc.box.radius = round; })
        .Size(size)
        .CenterOn(ui::anchor::center);
}

ui::Piece<ui::Element> SmashFace(const char* state, Color face, Color ink)
{
    return ui::Column(ui::Picture(art::picture::Emblem("rocket")).Size(52).Tint(ink),
                      theme::Subheading(state).TextSize(30).Tint(ink))
        .Gap(2)
        .CenterItems()
        .Box({.color = face, .radius = round})
        .Margin(12);
}

} // namespace

UIRunControl::UIRunControl()
{
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Width(320)
        .At(ui::anchor::bottomRight, thumbCorner)
        .Add(theme::PrimaryButton("Run", "directions_run").BIND(btnRun),
             broadcast::Plate()
                 .Flow(ui::Flow::Column)
                 .Gap(theme::smallGap)
                 .BIND(sliders)
                 .Add(theme::ProgressBar().BIND(sliderIndicator),
                      theme::ProgressBar(color::info).Angle(180).BIND(sliderIndicator2)));
    Hide();
}

void UIRunControl::OnEnable()
{
    ZBGameBatter::OnRunningAble.Subscribe(whileEnabled, [this](ZBGameBatter& batter) { Show(batter); });
    ZBGameBatter::OnRunningDisable.Subscribe(whileEnabled, [this] { Hide(); });
    ZBGameBatter::OnRunning.Subscribe(whileEnabled, [this](float percentage) { Running(percentage); });
}

// An AI batter leaves the controls as they are. Otherwise the click handler keeps a reference to
// this batter, who must therefore stay alive for as long as the button can be pressed.
void UIRunControl::Show(ZBGameBatter& batter)
{
    if (batter.isAI)
        return;
    btnRun->SetActive(true);
    btnRun->SetOnClick([this, &batter] {
        batter.StartRunning();
        btnRun->SetActive(false);
    });
    sliders->SetActive(true);
}

void UIRunControl::Hide()
{
    btnRun->SetActive(false);
    Running(0);
    sliders->SetActive(false);
}

// Both bars get the same share. The second is turned by 180 degrees, so it fills from the opposite
// end, as the batters cross.
void UIRunControl::Running(float percentage)
{
    sliderIndicator->SetFillAmount(percentage);
    sliderIndicator2->SetFillAmount(percentage);
}

UISmashControl::UISmashControl()
{
    ui::Edit(*this)
        .At(ui::anchor::bottomRight, thumbCorner)
        .Add(ui::Tappable(ui::Picture()
                              .Box({.radius = round, .outline = color::info, .outlineWidth = 8})
                              .With([](ui::Image& ring) { ring.fill.mode = ui::FillMode::Clockwise; })
                              .BIND(confidencePerc),
                          SmashFace("Smash on", color::gold, color::onBright).BIND(activated),
                          SmashFace("Smash off", color::panelTop, color::text).BIND(deactivated),
                          theme::IconDisc("lock", color::danger, 52).At(ui::anchor::topRight).BIND(smashImpossible))
                 .Box({.color = color::deep, .radius = round})
                 .Size(168)
                 .Hidden()
                 .BIND(btnSmash));
}

void UISmashControl::OnEnable()
{
    ZBGameControl::OnEventIntro.Subscribe(whileEnabled, [this](const ZBEventIntro&) {
        // With a setting of 3, a player with 2 matches behind them does not get the button, and
        // one with 3 does. Until the first intro event the default, true, holds.
        shouldShow = ZBMainData::file->userData.matchesPlayed >=
                     ZBServerSettings::GetInt(ZBServerSettings::SMASH_CONTROL_MATCHES_BEFORE);
        Hide();
    });
    ZBGameBatter::OnBatNewBall.Subscribe(whileEnabled, [this](const EvtBatNewBall& evt) {
        if (shouldShow && evt.gameBatter && !evt.gameBatter->isAI)
            Show(*evt.gameBatter);
        else
            Hide();
    });
    for (Event<>* event : {&ZBGameControl::OnMatchLoaded, &ZBGameControl::OnBallDead, &ZBGameControl::OnPlayedBall})
        event->Subscribe(whileEnabled, [this] { Hide(); });
}

void UISmashControl::Show(ZBGameBatter& batter)
{
    btnSmash->SetActive(true);
    btnSmash->SetOnClick([this, &batter] {
        batter.SmashModeToggle();
        SetObjects(batter);
    });
    SetObjects(batter);
}

// The two faces are opposites, so just one shows. A batter with the mode on but without the
// confidence gets the off face, with the lock.
void UISmashControl::SetObjects(const ZBGameBatter& batter)
{
    activated->SetActive(batter.smashModeActive && batter.smashModePossible);
    deactivated->SetActive(!activated->IsActive());
    smashImpossible->SetActive(!batter.smashModePossible);
    const float needed = batter.confidenceNervousStopSmash;
    const ZBBatter* striker = batter.BatterData();
    // The ring fills as confidence nears the level needed: 0.3 against a need of 0.6 fills half.
    // With no striker, or a need of 0, which cannot be divided by, it is full.
    confidencePerc->SetFillAmount(striker && needed > 0 ? Clamp01(striker->ConfidencePerc() / needed) : 1);
}

UIGameplayBowlingTiming::UIGameplayBowlingTiming()
{
    // Widths are shares of the slider. The gold band of 0.4 is 168 units and reaches from 0.5 to
    // 0.9; the band of 0.12 within it reaches from 0.64 to 0.76.
    const auto band = [](float width, Color tint) {
        return ui::Box({.color = tint, .radius = 8}).Size(width * sliderWidth, 36).CenterOn({perfectSpot, 0.5f});
    };
    ui::Edit(*this)
        .At(ui::anchor::bottomRight, thumbCorner)
        .Add(broadcast::Plate()
                 .Flow(ui::Flow::Column)
                 .Padding(theme::gap)
                 .Hidden()
                 .BIND(parent)
                 .Add(ui::Row(theme::Caption("Stop it on the green").OneLine().Grow(),
                              theme::Subheading().Tint(color::gold).BIND(txtFeedback))
                          .Height(48),
                      ui::Stack(band(0.4f, color::gold), band(0.12f, color::cash),
                                ui::Box({.color = color::text, .radius = 6, .outline = color::deep, .outlineWidth = 3})
                                    .Size(16, 60)
                                    .CenterOn(ui::anchor::left)
                                    .BIND(needle))
                          .Box({.color = color::deep, .radius = 8})
                          .Size(sliderWidth, 36),
                      theme::PrimaryButton("Bowl").BIND(btnBowl)));

    // The moment that counts is the press, not the release.
    btnBowl->onHold.Add([this](bool isDown) {
        if (isDown)
            OnButtonBowl();
    });
}

void UIGameplayBowlingTiming::OnEnable()
{
    ZBGameBowler::OnBowlNewBall.Subscribe(whileEnabled, [this](const EvtBowlNewBall& evt) { OnNewBall(evt); });
}

void UIGameplayBowlingTiming::OnNewBall(const EvtBowlNewBall& evt)
{
    gameBowler = evt.gameBowler;
    isBowling = gameBowler && !gameBowler->isAI;
    // A fade still running from the last ball would hide the panel when it ended, so it is stopped
    // before the panel is shown again.
    feedback.Kill();
    txtFeedback->SetText({});
    btnBowl->SetInteractable(true);
    parent->SetActive(isBowling);
}

void UIGameplayBowlingTiming::Update()
{
    if (!isBowling)
        return;
    // At 0.8 sweeps a second the needle crosses in 1.25 seconds, then jumps back to the start
    // rather than turning round.
    animVal += Clock::step * animationSpeed;
    if (animVal > 1)
        animVal = 0;
    needle->SetOffset({animVal * sliderWidth, 0});
}

void UIGameplayBowlingTiming::OnButtonBowl()
{
    // Clearing the flag first stops the needle and makes a second press do nothing. While it is
    // set, gameBowler is not null, since OnNewBall tests both together.
    if (!std::exchange(isBowling, false))
        return;
    // Stopping at 0.62 gives 0.08, as does 0.78, and a perfect stop gives 0.
    const float timing = std::abs(animVal - perfectSpot);
    gameBowler->BowlerPickDelivery(true, timing, 1);
    btnBowl->SetInteractable(false);
    txtFeedback->SetText(FormatNumber(timing, "0.00"));
    txtFeedback->alpha = 1;
    feedback = ui::FadeTo(*txtFeedback, 0, feedbackSeconds).SetEase(Ease::InQuad).OnComplete([this] {
        parent->SetActive(false);
    });
}

UIGameplayFieldMap::UIGameplayFieldMap()
{
    namespace ground = art::ground;
    const ui::BoxStyle turf = theme::PanelBox(theme::Hue::Green);
    ui::Edit(*this)
        .Size(mapSize)
        .Box({.color = turf.color.Darker(0.2f),
              .gradient = turf.gradient,
              .radius = round,
              .outline = color::text,
              .outlineWidth = 4,
              .shadow = turf.shadow,
              .shadowDrop = turf.shadowDrop})
        .Add(Disc(2 * ground::innerRingRadius * mapScale, {.outline = color::text.WithAlpha(0.35f), .outlineWidth = 2}),
             ui::Box({.color = color::gold.Lighter(0.5f), .radius = 2})
                 .Size(10, 2 * ground::pitchHalfLength * mapScale)
                 .CenterOn(ui::anchor::center));
    for (int dot = 0; dot < ZBGameFieldersParent::fielderCount; ++dot)
        Add(Disc(16, {.color = color::text, .outline = color::deep, .outlineWidth = 2}).Hidden().BIND(listImages));
    Add(Disc(14, {.color = color::danger, .outline = color::text, .outlineWidth = 2}).BIND(imgBall));
}

// Has to run before the dots can move: SetField reads fielderParent, and the subscriptions made
// here are what calls it. The map stays hidden until Show.
void UIGameplayFieldMap::Setup(ZBGameFieldersParent& fielding)
{
    fielderParent = &fielding;
    fielding.onFieldLogic.Subscribe(scope, [this] { SetField(); });
    fielding.onFieldReset.Subscribe(scope, [this] { SetField(); });
    Hide();
}

Vec2 UIGameplayFieldMap::TranslateWorldToUI(Vec3 worldPosition)
{
    // Canvas y grows downwards, so a larger world z lands higher on the map. Height is ignored.
    return Vec2(worldPosition.x, -worldPosition.z) * mapScale;
}

void UIGameplayFieldMap::SetField()
{
    const auto& fielders = fielderParent->fielders;
    for (int index = 0; index < Count(listImages); ++index) {
        listImages[index]->SetActive(HasIndex(fielders, index));
        if (HasIndex(fielders, index))
            listImages[index]->SetOffset(TranslateWorldToUI(fielders[index].transform->LocalPosition()));
    }
    // A six stops at the rim.
    const Vec3 ball = fielderParent->GetBallPosition() * Vec3(1, 0, 1);
    // MoveTowards goes from the middle towards the ball by the rope's radius at most, so a ball
    // inside the rope is placed exactly. Height was taken out above, or a high ball would use up
    // part of that distance in the air.
    imgBall->SetOffset(TranslateWorldToUI(MoveTowards(Vec3(0), ball, art::ground::ropeRadius)));
}

} // namespace luminars
