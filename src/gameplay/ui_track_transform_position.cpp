/*
 * Places labels in the 3D scene and keeps them on a tracked node. The plain label is put straight
 * on its node in each LateUpdate, while the legacy one eases a stored position towards it. Both
 * use Place for offset, scale and rotation. The legacy label also listens for new balls, hits and
 * waiting: a hit makes it trail slowly, waiting makes it keep up again, and a new ball decides
 * whether it shows stamina or a change in confidence. Its bars are drawn from the ZBBatter given
 * to SetBatter, and its panel is refreshed after changes to the widgets.
 */
#include "gameplay/ui_track_transform_position.h"

#include "art/theme.h"
#include "gameplay/zb_game_batter.h"
#include "gameplay/zb_game_control.h"
#include "services/zb_server_settings.h"
#include "widgets/world_panel.h"

#include <fmt/format.h>

namespace luminars {
namespace {

// At the default scale a label is about two metres wide.
constexpr float unitsPerPixel = 0.15f;
// Keeps a sliver of the bar visible even when the stamina is nearly gone.
constexpr float leastStaminaFill = 0.1f;
constexpr float fullConfidence = 100;
// The confidence at which each blob lights up. A value of 70 lights the first three.
constexpr float blobConfidences[] = {0, 50, 70, 90};

float TiredThreshold()
{
    return ZBServerSettings::GetFloat(ZBServerSettings::STAMINA_TIRED_THRESHOLD);
}

// The share runs from 0 to 1, so 0.4 gives gold. The mixed colour covers the band from the tired
// threshold up to 0.33, and that band is empty if the server sets the threshold at 0.33 or more.
Color StaminaColor(float share)
{
    using namespace theme::color;
    if (share >= 1)
        return good;
    if (share >= 0.5f)
        return cash;
    if (share >= 0.33f)
        return gold;
    return share >= TiredThreshold() ? Lerp(gold, danger, 0.5f) : danger;
}

ui::Piece<ui::Bar> Gauge()
{
    return ui::Make<ui::Bar>().Height(20).Grow().Box({.color = theme::color::deep}).Tint(theme::color::gold);
}

} // namespace

void UITrackTransformPosition::SetText(std::string newText)
{
    text->SetText(std::move(newText));
    panel->Refresh();
}

void UITrackTransformPosition::Present(std::unique_ptr<ui::Element> content, glm::ivec2 pixels)
{
    // A label of 384 by 72 pixels becomes 57.6 by 10.8 units. Place then scales it, and at the
    // smallest default factor, 0.035, it is about 2 units wide.
    panel = GetNode().AddComponent<WorldPanel>(std::move(content), pixels, Vec2(pixels) * unitsPerPixel);
    panel->material.depth = gfx::Depth::OnTop;
}

void UITrackTransformPosition::Place(Vec3 position, Vec3 baseScale)
{
    Node& node = GetNode();
    // The lift follows the camera's up and not the world's, so the label sits above its node on
    // screen from whatever angle. The distance below is measured from this new position.
    node.SetPosition(position + uiCamera->Up() * vUp);
    const float distance = glm::distance(uiCamera->Position(), node.Position());
    // The factor runs from half of `maxScale` to one and a half times it. With the defaults it is
    // 0.0385 at a distance of 100 and stops growing at 2000, where it is 0.105.
    node.SetLocalScale(baseScale * (maxScale * 0.5f + maxScale * Clamp01(scaleScale * distance * 0.5f)));
    // Uses the camera's direction, not the line to the camera, so labels lie parallel to the
    // screen even near its edges.
    node.SetRotation(LookRotation(uiCamera->Forward()));
}

void UITrackTransformPosition::OnAttach()
{
    Present(ui::Stack(theme::Heading().CenterText().TextShadow().BIND(text)).Take(), {384, 72});
}

void UITrackTransformPosition::LateUpdate()
{
    if (tracker && uiCamera)
        Place(tracker->Position(), Vec3(1));
}

void UITrackTransformPositionLegacy::Setup()
{
    // Read the node's own scale before Place writes over it. Until this is set it is zero, which
    // gives the label no size.
    startingScale = GetNode().LocalScale();
    batter = nullptr;
    for (const auto& element : {nervous, confident, tired, confidenceParent, confidenceUp, confidenceDown})
        element->SetActive(false);
    txtConfidence->SetText("");
    trackLerp = trackLerpBeforeBall;
    panel->Refresh();
}

void UITrackTransformPositionLegacy::SetBatter(const ZBBatter& b)
{
    batter = &b;
    ToggleStaminaBar(true);
    SetStaminaBar();
    txtStamina->SetText(fmt::format("{}/{}", std::lround(b.stamina), b.GetMaxStamina()));
}

void UITrackTransformPositionLegacy::ToggleStaminaBar(bool isShown)
{
    staminaParent->SetActive(isShown);
    panel->Refresh();
}

void UITrackTransformPositionLegacy::SetStaminaBar()
{
    if (!batter)
        return;
    const float share = batter->GetStaminaPerc();
    // The floor is applied after the reversal, so a share of 0.05, or of 0.95 when reversed, fills
    // 0.1. The colour below still goes by the true share.
    staminaBarFill->SetFillAmount(std::max(reverseStaminaFill ? 1 - share : share, leastStaminaFill));
    staminaBarFill->SetColor(StaminaColor(share));
    panel->Refresh();
}

// The number and the blobs follow `value`, but the bar reads the batter's own confidence out of
// 100. Without a batter its share counts as 0.
void UITrackTransformPositionLegacy::SetConfidenceText(float value)
{
    txtConfidence->SetText(std::to_string(ToInt(value)));
    const float share = batter ? batter->confidence / fullConfidence : 0;
    imgConfidence->SetFillAmount(reverseConfidenceFill ? 1 - share : share);
    for (int i = 0; i < Count(blobConfidences); ++i)
        confidenceBarBlobs[i]->SetActive(value >= blobConfidences[i]);
    panel->Refresh();
}

void UITrackTransformPositionLegacy::ShowConfidenceChangeAnim(float change)
{
    confidenceUp->SetActive(change > 0);
    confidenceDown->SetActive(change < 0);
    // A negative number brings its own sign, so 5 gives "+5" and -5 gives "-5". Zero gives "+0"
    // with both arrows hidden.
    txtConfidenceChange->SetText(fmt::format("{}{}", change >= 0 ? "+" : "", ToInt(change)));
    if (batter)
        SetConfidenceText(batter->confidence);
    panel->Refresh();
}

void UITrackTransformPositionLegacy::OnAttach()
{
    using namespace theme::color;
    constexpr float iconSize = 40;
    auto blobs = ui::Row().Gap(4);
    // One blob for each threshold, in the same order, since SetConfidenceText uses one index for
    // both lists.
    for (int i = 0; i < Count(blobConfidences); ++i)
        blobs->Add(ui::Box({.color = gold, .radius = 7}).Size(14).BIND(confidenceBarBlobs));
    Present(ui::Column(ui::Row(theme::Subheading().TextShadow().Grow().BIND(this->text),
                               ui::Icon("sentiment_dissatisfied", iconSize, danger).BIND(nervous),
                               ui::Icon("whatshot", iconSize, gold).BIND(confident),
                               ui::Icon("battery_alert", iconSize, danger).BIND(tired),
                               ui::Icon("arrow_upward", iconSize, good).BIND(confidenceUp),
                               ui::Icon("arrow_downward", iconSize, danger).BIND(confidenceDown),
                               theme::Subheading().TextShadow().BIND(txtConfidenceChange))
                           .Gap(4),
                       ui::Row(Gauge().BIND(imgConfidence), std::move(blobs),
                               theme::Subheading().TextShadow().BIND(txtConfidence))
                           .Gap(theme::smallGap)
                           .BIND(confidenceParent),
                       ui::Row(Gauge().BIND(staminaBarFill), theme::Subheading().TextShadow().BIND(txtStamina))
                           .Gap(theme::smallGap)
                           .BIND(staminaParent))
                .Gap(0)
                .Take(),
            {384, 168});
}

void UITrackTransformPositionLegacy::OnEnable()
{
    ZBGameBatter::OnBatNewBall.Subscribe(whileEnabled, [this](const EvtBatNewBall& ball) { OnNewBall(ball); });
    ZBGameBatter::OnHitBall.Subscribe(whileEnabled, [this](const StructHitBall& hit) { OnHitBall(hit); });
    ZBGameControl::OnWaiting.Subscribe(whileEnabled, [this] { OnWaiting(); });
}

void UITrackTransformPositionLegacy::LateUpdate()
{
    if (!tracker || !uiCamera)
        return;
    Place(targetPos, startingScale);
    // The factor is the part of the remaining gap closed in this frame. With a step of 0.02 s, a
    // `trackLerp` of 50 closes it completely and 1 closes a fiftieth, which makes the label lag
    // behind a running batter.
    targetPos = Lerp(targetPos, tracker->Position(), trackLerp * Clock::step);
}

void UITrackTransformPositionLegacy::OnNewBall(const EvtBatNewBall& ball)
{
    nervous->SetActive(false);
    // Hidden first for everyone, then shown again below if this label's batter is the one facing.
    ToggleStaminaBar(false);
    if (!batter)
        return;
    if (!lastBatter)
        SetConfidenceText(batter->confidence);

    if (ball.batter == batter) {
        // The threshold is a share of the maximum: at 0.2 and a maximum of 50, he is tired below
        // 10.
        tired->SetActive(batter->stamina < TiredThreshold() * batter->GetMaxStamina());
        ToggleStaminaBar(true);
        SetStaminaBar();
        return;
    }
    // Reached when someone else is facing. A change is announced if there was one and this batter
    // is not already recorded as `lastBatter`; otherwise the plain value is shown.
    if (batter->confidence == batter->lastConfidence || batter == lastBatter)
        SetConfidenceText(batter->confidence);
    else
        ShowConfidenceChangeAnim(batter->confidence - batter->lastConfidence);
    lastBatter = batter;
    confidence = batter->confidence;
}

void UITrackTransformPositionLegacy::OnWaiting()
{
    // Undoes the slow trailing that OnHitBall set, so the label is back with the batter before the
    // next ball.
    trackLerp = trackLerpBeforeBall;
    ToggleStaminaBar(true);
    SetStaminaBar();
}

void UITrackTransformPositionLegacy::OnHitBall(const StructHitBall& hit)
{
    if (!batter || hit.batter != batter)
        return;
    if (hit.confidenceChange != 0)
        txtConfidenceChange->SetText("");
    // Recording him here makes the next OnNewBall show his plain confidence, without the change,
    // if he is then not facing.
    lastBatter = batter;
    confidence = batter->confidence - hit.confidenceChange;
    trackLerp = trackLerpAfterBall;
    panel->Refresh();
}

} // namespace luminars
