/*
 * Shows a player's stamina and confidence, either flat inside a panel or as a marker that floats
 * beside the player in the world. Setup clears the widget, and SetBatter or SetBowler then fills
 * it; a marker also needs Track, which gives it a node to follow. While enabled, a marker listens
 * for hits and for the wait between balls, whereas the flat look relies on its owner's calls. Each
 * frame Update eases the marker after its player, and Fade sets its opacity once it is placed.
 * Most refreshes read the batter pointer, and do nothing or less when it is null.
 */
#include "gameplay/ui/ui_stamina_confidence_bar.h"

#include "art/pictures/picture_names.h"
#include "core/zb_main_data.h"
#include "data/sheet_leveling.h"
#include "engine/base/clock.h"
#include "engine/gfx/camera.h"
#include "engine/scene/curve.h"
#include "engine/ui/canvas.h"
#include "engine/ui/world_anchor.h"
#include "gameplay/ui/ball_clearance.h"
#include "gameplay/ui/broadcast.h"
#include "gameplay/ui/ui_batting_timing_meter.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_control.h"
#include "match/zb_match.h"
#include "services/zb_server_settings.h"

#include <fmt/core.h>

namespace luminars {
namespace {

using Look = UIStaminaConfidenceBar::Look;
using ui::Align;
namespace color = theme::color;

// An empty bar still shows a little.
constexpr float leastFill = 0.15f;
// A reversed bar grows as stamina falls and stops here, short of full.
constexpr float greatestReverseFill = 0.83f;
// These three are the lowest ratios of their colour bands. They must stay in falling order, as
// StaminaColor tests them from the top.
constexpr float stamMax = 0.95f;
constexpr float stamGood = 0.75f;
constexpr float stamOk = 0.5f;

constexpr int blobCount = 5;
// Five blobs of 20 add up to fullConfidence, so a change to one of the three numbers calls for a
// change to the others.
constexpr float confidencePerBlob = 20;
constexpr float fullConfidence = 100;

// It must stay above 1, as the opacity curve of the change holds until one second and ends here.
constexpr float changeSeconds = 1.3f;
// The shares of that after which the new value shows.
constexpr float confidenceRevealShare = 0.9f;
// With 1.3 seconds in all, confidence settles after 1.17 seconds and stamina after 0.78.
constexpr float staminaRevealShare = 0.6f;

// Shares of the remaining distance covered per second: before the ball the marker clings to the
// player, after a hit it trails behind.
constexpr float trackLerpBeforeBall = 50;
constexpr float trackLerpAfterBall = 1;
// A marker has half this scale close up, and grows with distance.
constexpr float maxScale = 2;
constexpr float scaleScale = 0.001f;
constexpr float headHeight = 1.55f;
// In canvas units.
constexpr float clearance = 72;
constexpr float chipGap = 6;

// A share of full stamina, on the same scale as stamOk, and read afresh at each call.
float TiredThreshold()
{
    return ZBServerSettings::GetFloat(ZBServerSettings::STAMINA_TIRED_THRESHOLD);
}

// False outside a match, too, since the match is tested before it is asked.
bool IsConfidenceInUse()
{
    const auto match = ZBMatchTracker::CurrentStaticMatch();
    return ZBMainData::file->userData.HasUnlockedConfidence() && match && match->useConfidence;
}

Color StaminaColor(float ratio)
{
    if (ratio >= stamMax)
        return color::cash;
    if (ratio >= stamGood)
        return color::good;
    if (ratio >= stamOk)
        return color::gold;
    return ratio >= TiredThreshold() ? Lerp(color::gold, color::danger, 0.5f) : color::danger;
}

// The marker gets an empty child, so the rows below can be built alike for both looks.
ui::Child Title(Look look, const char* title)
{
    return look == Look::Flat ? ui::Child(theme::Caption(title).OneLine().Width(170)) : ui::Child();
}

} // namespace

UIStaminaConfidenceBar::UIStaminaConfidenceBar(Look look) : hookAutomaticallyToGame(look == Look::Marker)
{
    ui::Edit(*this).Flow(ui::Flow::Column).Gap(look == Look::Flat ? 8 : 2);
    // The name, the score with its background and the tired badge exist only in a marker. In the
    // flat look their handles stay null, which is why other methods test txtName and tired first.
    if (look == Look::Marker) {
        ui::Edit(*this)
            .Box({.color = color::background.WithAlpha(0.88f),
                  .radius = 14,
                  .outline = color::quiet.WithAlpha(0.6f),
                  .outlineWidth = 2})
            .Padding({14, 4, 14, 8})
            // It widens for a long name, which is read whole.
            .MinWidth(230)

            .Add(ui::Row(theme::Subheading("PLAYER").TextSize(34).Grow().BIND(txtName),
                         ui::Stack(theme::Subheading().TextSize(34).Tint(color::gold).BIND(txtScore)).BIND(scoreBg))
                     .Gap(8),
                 theme::IconDisc("battery_alert", color::danger, 48).CenterOn(ui::anchor::topLeft).BIND(tired));
    }
    ui::Edit(*this).Add(BuildStamina(look), BuildConfidence(look));
    AddChangeAnimation(look);
}

ui::Piece<ui::Element> UIStaminaConfidenceBar::BuildStamina(Look look)
{
    const bool isFlat = look == Look::Flat;
    return ui::Row(Title(look, "Stamina"), ui::Picture(art::picture::Emblem("bolt")).Size(isFlat ? 40 : 26),
                   theme::ProgressBar().Height(isFlat ? 30 : 14).MinWidth(0).Grow().BIND(staminaBarFill),
                   theme::Subheading("TIRED").TextSize(isFlat ? 40 : 26).Tint(color::danger).Hidden().BIND(txtStamina))
        .Gap(8)
        .BIND(staminaParent);
}

// The gauge has nothing to show until it is given a number, which a bowler's never is.
ui::Piece<ui::Element> UIStaminaConfidenceBar::BuildConfidence(Look look)
{
    const bool isFlat = look == Look::Flat;
    const float iconSize = isFlat ? 40 : 26;
    auto blobs = ui::Row().Gap(4).Height(isFlat ? 30 : 14).Grow();
    // Only the bright inner box is bound, so a blob that goes out leaves its dark socket in place.
    for (int blob = 0; blob < blobCount; ++blob) {
        blobs.Add(ui::Stack(ui::Box({.color = color::info, .radius = 6}).BIND(confidenceBarBlobs))
                      .Box({.color = color::deep, .radius = 6})
                      .Grow());
    }
    // The tinted flame lies on a plain one and is filled from the bottom, so it seems to rise with
    // confidence.
    const std::string flame = art::picture::Emblem("flame");
    return ui::Stack(ui::Row(Title(look, "Confidence"),
                             ui::Stack(ui::Picture(flame), ui::Picture(flame).Tint(color::info).BIND(imgConfidence))
                                 .Size(iconSize),
                             blobs, broadcast::Numeral({}, iconSize).Width(iconSize * 1.4f).BIND(txtConfidence))
                         .Gap(8)
                         .BIND(confidenceGauge))
        .With([this](ui::Element&) { imgConfidence->fill.mode = ui::FillMode::FromBottom; })
        .BIND(confidenceParent);
}

void UIStaminaConfidenceBar::AddChangeAnimation(Look look)
{
    Add(ui::Row(ui::Icon("arrow_upward", 40, color::good).BIND(confidenceUp),
                ui::Icon("arrow_downward", 40, color::danger).BIND(confidenceDown),
                theme::Subheading().BIND(txtConfidenceChange))
            .Gap(4)
            .Box({.color = color::deep, .radius = broadcast::round})
            .Padding({16, 2})
            .CenterOn(ui::anchor::topRight, {look == Look::Flat ? -70 : 0, 0})
            .Hidden()
            .BIND(change));
    confidenceChangeAnim = change->AddComponent<Animation>();
    // The chip appears within 0.1 seconds, reaches full size at 0.25, and fades between 1 and 1.3
    // seconds. Canvas y grows downwards, so the negative offset lifts it by 36 units over the
    // first second.
    confidenceChangeAnim->Add({"Change", changeSeconds, [this](float time) {
                                   static const Curve<float> opacity{{0, 0}, {0.1f, 1}, {1, 1}, {changeSeconds, 0}};
                                   change->alpha = opacity(time);
                                   change->SetLocalScale(Eased(Ease::OutBack, time * 4));
                                   change->SetOffset({0, -36 * Eased(Ease::OutQuad, time)});
                               }});
    // The chip switches itself off at the end, so it has to be made active again before each Play.
    confidenceChangeAnim->OnFinished.Add([this](const std::string&) { change->SetActive(false); });
}

void UIStaminaConfidenceBar::OnEnable()
{
    // A change cut short when the widget was disabled must not reappear half done.
    change->SetActive(false);
    if (!hookAutomaticallyToGame)
        return;
    ZBGameBatter::OnHitBall.Subscribe(whileEnabled, [this](const StructHitBall& hit) { OnHitBall(hit); });
    ZBGameControl::OnWaiting.Subscribe(whileEnabled, [this] { OnWaiting(); });
    ToggleConfidenceBar(false);
    // Starting from where the player is now keeps the marker from gliding over from its old place.
    if (tracker)
        targetPos = tracker->Position();
}

// The anchor must exist before ChooseSide runs, as that writes its screen offset.
void UIStaminaConfidenceBar::Track(Node& player, bool isOutward)
{
    standsOutward = isOutward;
    tracker = player;
    targetPos = player.Position();
    anchor = ui::Follow(*this, targetPos);
    anchor->whenPlaced = [this] { Fade(); };
    ChooseSide();
}

// An outward tag stands on the side of the pitch's middle line its player is on, any other on the
// opposite side. At x = 3 an outward tag goes right, with its bottom left corner 72 units from the
// player; an inward one goes left by as much. SetBatter and SetBowler ask again, since the player
// may have moved across.
void UIStaminaConfidenceBar::ChooseSide()
{
    if (!tracker)
        return;
    const bool isOnRight = (tracker->Position().x > 0) == standsOutward;
    pivot = isOnRight ? ui::anchor::bottomLeft : ui::anchor::bottomRight;
    anchor->screenOffset = {isOnRight ? clearance : -clearance, 0};
    // The chip of a change stands at the outer end of the name, where it covers neither the name nor the score, and
    // keeps below the timing meter that a striker's tag runs up against.
    const Vec2 outerTop = isOnRight ? ui::anchor::topRight : ui::anchor::topLeft;
    // The chip's near corner is pinned to the tag's outer one, so it hangs wholly outside, 6 units
    // off.
    const Vec2 chipPivot = isOnRight ? ui::anchor::topLeft : ui::anchor::topRight;
    change->EditLayout().pin = ui::Pin{outerTop, outerTop, chipPivot, {isOnRight ? chipGap : -chipGap, 0}};
}

void UIStaminaConfidenceBar::Setup()
{
    // Without this, later balls and hits would still be matched against the last batter.
    batter = nullptr;
    if (tired)
        tired->SetActive(false);
    ToggleConfidenceBar(false);
    confidenceGauge->SetActive(false);
    confidenceUp->SetActive(false);
    confidenceDown->SetActive(false);
    txtConfidence->SetText({});
    trackLerp = trackLerpBeforeBall;
}

void UIStaminaConfidenceBar::SetBatter(const ZBBatter& shown)
{
    // Only the address is kept, so the batter has to outlive its use here. It is set first because
    // the calls below read it.
    batter = &shown;
    ChooseSide();
    ToggleStaminaBar(true);
    ToggleConfidenceBar(IsConfidenceInUse());
    SetStaminaBar();
    SetConfidenceText(shown.confidence);
    SetPlayerName();
}

// The bowler is not kept, so the bar holds the stamina of this call until the next one. Call Setup
// first if a batter was shown, or later refreshes will draw his stamina again.
void UIStaminaConfidenceBar::SetBowler(const ZBBowler& shown)
{
    ChooseSide();
    ToggleStaminaBar(true);
    SetStaminaBar(shown.stamina, shown.GetCricketerModified()->upgrades.GetStaminaLevel().staminaMax);
    ToggleConfidenceBar(IsConfidenceInUse());
    if (!txtName)
        return;
    txtName->SetText(broadcast::PrefName(shown.GetCricketer()));
    txtScore->SetText({});
    scoreBg->SetActive(false);
}

// A marker needs its batter set before this call, as he is not tested here.
void UIStaminaConfidenceBar::SetPlayerName()
{
    if (!txtName)
        return;
    txtName->SetText(broadcast::PrefName(batter->GetCricketer()));
    txtScore->SetText(std::to_string(batter->GetScore()));
    scoreBg->SetActive(true);
}

void UIStaminaConfidenceBar::SetStaminaBar()
{
    if (batter)
        SetStaminaBar(batter->stamina, batter->GetMaxStamina());
}

void UIStaminaConfidenceBar::SetStaminaBar(float stamina, float maxStamina)
{
    // A maximum of zero counts as an empty bar instead of dividing by it.
    const float ratio = maxStamina > 0 ? stamina / maxStamina : 0;
    // At 30 of 100 the bar fills to 0.3, or 0.7 reversed; at 5 of 100 the limits give 0.15 and
    // 0.83. The colour goes by the true ratio, not the limited one.
    staminaBarFill->SetFillAmount(reverseStaminaFill ? std::min(1 - ratio, greatestReverseFill)
                                                     : std::max(ratio, leastFill));
    staminaBarFill->SetColor(StaminaColor(ratio));

    const bool isTired = stamina < TiredThreshold() * maxStamina;
    txtStamina->SetActive(isTired);
    // The badge is only taken down here. OnNewBall puts it up, so it pops in at the start of a
    // ball and not in the middle of one.
    if (tired && !isTired)
        tired->SetActive(false);
}

void UIStaminaConfidenceBar::SetConfidenceText(float confidence)
{
    confidenceGauge->SetActive(true);
    txtConfidence->SetText(std::to_string(ToInt(confidence)));
    const float share = batter ? batter->confidence / fullConfidence : 0;
    imgConfidence->SetFillAmount(reverseConfidenceFill ? 1 - share : share);
    // A blob lights as soon as its range begins: 45 lights three, from 0, 20 and 40, and even 0
    // keeps the first one lit.
    for (int blob = 0; blob < blobCount; ++blob)
        confidenceBarBlobs[blob]->SetActive(confidence >= blob * confidencePerBlob);
}

void UIStaminaConfidenceBar::OnNewBall(const EvtBatNewBall& evt)
{
    // The event's batter is taken only when none is set; one already shown stays.
    if (!batter)
        batter = evt.batter;
    if (batter) {
        SetConfidenceText(batter->confidence);
        SetPlayerName();
    }

    const bool isInUse = IsConfidenceInUse();
    ToggleStaminaBar(isInUse);
    ToggleConfidenceBar(isInUse);
    if (!isInUse)
        return;
    // This comes before the badge because it switches the TIRED label, which the next test reads.
    SetStaminaBar();
    if (tired && batter && batter == evt.batter && txtStamina->IsActive())
        ui::PopIn(*tired);
}

void UIStaminaConfidenceBar::OnWaiting()
{
    // Ends the trailing that the last hit began.
    trackLerp = trackLerpBeforeBall;
    if (!IsConfidenceInUse())
        return;
    ToggleStaminaBar(true);
    ToggleConfidenceBar(true);
    SetStaminaBar();
}

void UIStaminaConfidenceBar::OnHitBall(const StructHitBall& hit)
{
    // The event reaches every marker, so each answers only for its own batter.
    if (!batter || batter != hit.batter)
        return;
    if (hit.confidenceChange != 0) {
        txtConfidenceChange->SetText({});
        if (hit.hitTiming == HitTiming::Perfect) {
            // The order matters: this call writes the new confidence, and the next puts the old
            // one back until the reveal.
            ShowConfidenceChangeAnim(hit.confidenceChange);
            PlayUpdatedConfidence(hit.confidenceChange);
        }
    }
    trackLerp = trackLerpAfterBall;
}

void UIStaminaConfidenceBar::ShowConfidenceChangeAnim(float amount)
{
    confidenceUp->SetActive(amount > 0);
    confidenceDown->SetActive(amount < 0);
    // Negative numbers bring their own sign, so 5 reads +5 and -3 reads -3.
    txtConfidenceChange->SetText(fmt::format("{}{}", amount >= 0 ? "+" : "", ToInt(amount)));
    SetConfidenceText(batter->confidence);
}

void UIStaminaConfidenceBar::PlayUpdatedConfidence(float confidenceChange)
{
    if (!batter)
        return;
    change->SetActive(true);
    confidenceChangeAnim->Play();
    // The batter already holds the new value, so the old one is worked out: at 60 after a gain of
    // 8 it shows 52, then 60 when the timer fires.
    SetConfidenceText(batter->confidence - confidenceChange);
    whileEnabled.After(confidenceRevealShare * changeSeconds, [this] {
        // Setup may have cleared the batter while the timer ran.
        if (batter)
            SetConfidenceText(batter->confidence);
    });
}

void UIStaminaConfidenceBar::PlayUpdatedStamina(float amount, float max)
{
    if (!batter)
        return;
    change->SetActive(true);
    confidenceChangeAnim->Play();
    ShowConfidenceChangeAnim(amount);
    // As with confidence, the change is already in the batter: at 40 after a loss of 10 the bar
    // shows 50 first, then drops to 40.
    SetStaminaBar(batter->stamina - amount, max);
    scope.After(staminaRevealShare * changeSeconds, [this] { SetStaminaBar(); });
}

void UIStaminaConfidenceBar::Update()
{
    if (!tracker)
        return;
    // With a step of 0.02 seconds, the rate of 50 covers the whole distance in one frame, and the
    // rate of 1 covers 2 percent of it.
    targetPos = Lerp(targetPos, tracker->Position(), trackLerp * Clock::step);
    anchor->offset = targetPos + worldUp * headHeight;
    if (const gfx::Camera* camera = gfx::Camera::Main()) {
        const float distance = glm::distance(camera->GetNode().Position(), anchor->offset);
        // The scale is 1 at the camera and 1.4 at a distance of 400, and stops growing at 3 from
        // 2000 on.
        SetLocalScale(maxScale * 0.5f + maxScale * Clamp01(scaleScale * distance * 0.5f));
    }
}

void UIStaminaConfidenceBar::KeepClearOf(UIBattingTimingMeter& meter)
{
    timingMeter = meter;
}

// Once it is placed for this frame, as the player will see it.
void UIStaminaConfidenceBar::Fade()
{
    // It fades away before it can slide under the score bar.
    const float roomBelow = ui::Canvas::CurrentSize().y - broadcast::footHeight - CanvasRect().End().y;
    // The lowest share wins: full with at least theme::margin of room above the score bar, nothing
    // once the tag touches it, and less if the ball is near.
    alpha = std::min(InverseLerp(0, theme::margin, roomBelow), ShareClearOfBall(*this, ball.Get()));
    // And before it can slide under the timing meter at the top, while that shows.
    if (const std::optional<ui::Rect> meter = timingMeter ? timingMeter->ShownRect() : std::nullopt) {
        const ui::Rect shown = CanvasRect();
        // On each axis this is the gap between the two, negative where they overlap. Being apart
        // on one axis is enough to be clear, so the larger gap counts: 30 across and -10 down
        // gives 30.
        const Vec2 apart = glm::max(meter->position - shown.End(), shown.position - meter->End());
        alpha = std::min(alpha, InverseLerp(0, theme::gap, std::max(apart.x, apart.y)));
    }
}

} // namespace luminars
