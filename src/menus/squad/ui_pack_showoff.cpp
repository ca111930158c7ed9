/*
 * Stages the handing over of one reward, with a lit ground behind and a large card in front. Play
 * rates the reward as a Thrill, fills in the texts and starts a single tween that feeds elapsed
 * seconds to Pose. Pose works out the card's place, size and light from that time alone, first
 * through the build-up and then through the settling after the turn. What must happen once, such
 * as the turn and each clue, is guarded by hasTurned and cluesGiven, which Play resets. The Thrill
 * sets the length, the colours and the strength of the effects.
 */
#include "menus/squad/ui_pack_showoff.h"

#include "art/ground/celebrations.h"
#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "core/cricketer_modified.h"
#include "core/zb_player_card_types.h"
#include "core/zb_team.h"
#include "data/sheet_player_card_type.h"
#include "data/sheet_storage.h"
#include "engine/base/text.h"
#include "meta/zb_reward_data.h"
#include "services/zb_backend.h"
#include "widgets/ui_player_card.h"
#include "widgets/zb_menu_audio.h"

#include <fmt/core.h>

namespace luminars {
namespace {

constexpr float lightSize = 1250;
constexpr Vec2 cardSize{480, 672};
constexpr float riseSeconds = 0.25f;
constexpr float halfTurnSeconds = 0.12f;
constexpr float settleSeconds = 0.45f;
// A new card is held up for this much longer.
constexpr float newCardSeconds = 0.3f;

float BuildUpSeconds(Thrill thrill)
{
    // One entry for each Thrill, in the order of the enum, so a new value needs an entry here and
    // in ColorOf.
    constexpr std::array seconds{0.05f, 0.35f, 1.4f, 2.1f, 2.8f};
    return seconds[static_cast<int>(thrill)];
}

Thrill ThrillOf(const Cricketer& cricketer)
{
    const auto reaches = [&](const char* tier) {
        return cricketer.IsCardTypeOrWorse(ZBData::playerCardType.Get(tier));
    };
    // Tried from the highest tier down, and the first that holds decides. In another order, a card
    // that passes several tests could get a lower thrill.
    return reaches("legendary") ? Thrill::Legendary
           : reaches("luminar") ? Thrill::Rare
           : reaches("gold")    ? Thrill::Great
           : reaches("silver")  ? Thrill::Good
                                : Thrill::Plain;
}

const char* KindOf(const ZBReward& reward)
{
    using enum ZBReward::eRewardType;
    switch (reward.rewardType) {
    case team:
        return "Team shards";
    case kit:
        return "Kit";
    case logo:
        return "Logo";
    case xp:
        return "Training";
    case battlepass:
        return "Season pass";
    default:
        return "Reward";
    }
}

// A reward's own name spells a currency by its code.
std::string NameOf(const ZBReward& reward)
{
    using enum CurrencyType;
    constexpr std::pair<CurrencyType, const char*> words[] = {
        {CR, "Cash"},        {GD, "Gold"},   {MetaXP, "Club XP"},  {QuestXP, "Season XP"},
        {EE, "Event coins"}, {EC, "Tokens"}, {MR, "Match energy"},
    };
    for (const auto& [type, word] : words) {
        // The type is tested first, so that only a currency reward is cast to one. A currency that
        // is not in the table falls through to the reward's own name.
        if (reward.rewardType == ZBReward::eRewardType::currency && reward.CastCurrencyType() == type)
            return FormatNumber(reward.value, "N0") + " " + CountWord(reward.value, word);
    }
    return reward.rewardType == ZBReward::eRewardType::battlepass ? "Premium" : reward.GetName();
}

} // namespace

Thrill ThrillOf(const ZBReward& reward)
{
    using enum ZBReward::eRewardType;
    // A cricketer in the reward settles the matter, whatever the reward's type.
    if (const Cricketer* drawn = reward.GetData().cricketer)
        return ThrillOf(*drawn);
    if (const ZBTeam* side = reward.rewardType == team ? ZBBackend::GetTeam(reward.rewardSubtype) : nullptr)
        return static_cast<Thrill>(Clamp(side->rarity - 1, 0, static_cast<int>(Thrill::Rare)));
    if (reward.rewardType == battlepass)
        return Thrill::Rare;
    return reward.rewardType == kit || reward.rewardType == logo ? Thrill::Good : Thrill::Plain;
}

Color ColorOf(Thrill thrill)
{
    using namespace theme::color;
    constexpr std::array colors{quiet, info, gold, rare, danger.Lighter(0.15f)};
    return colors[static_cast<int>(thrill)];
}

UIPrizeStage::UIPrizeStage()
{
    ui::Edit(*this).Cover().BlockPointer().Add(
        // It reaches past the screen, so that a shake shows no edge.
        ui::Picture(art::picture::stadium)
            .Fit(ui::Fit::Cover)
            .Tint(theme::color::quiet.Darker(0.2f))
            .Cover()
            .Margin(-theme::gap)
            .BIND(ground),
        ui::Make<art::Radiance>(theme::color::info).Size(lightSize).CenterOn(ui::anchor::center).BIND(light),
        ui::Stack().Cover().BIND(content), ui::Make<art::ConfettiCannon>().Cover().BIND(confetti),
        ui::Box({.color = theme::color::text}).Cover().Hidden().BIND(flash));
}

void UIPrizeStage::SetLight(Color color, float size)
{
    light->SetColor(color);
    light->SetLocalScale(size);
}

void UIPrizeStage::Burst(Thrill thrill)
{
    // Great, Rare and Legendary count as 2, 3 and 4, so the flash starts at 0.4, 0.6 or 0.8 and
    // the shake at 10, 15 or 20.
    const auto strength = static_cast<float>(thrill);
    light->Flare();
    if (thrill >= Thrill::Great) {
        flash->SetActive(true);
        flash->alpha = 0.2f * strength;
        ui::FadeTo(*flash, 0, 0.35f).OnComplete([this] { flash->SetActive(false); });
        ui::Shake(*ground, 5 * strength);
    }
    if (thrill >= Thrill::Rare)
        confetti->Fire();
}

UIPackShowoff::UIPackShowoff(UIPrizeStage& prizeStage) : stage(prizeStage)
{
    // Half the card's width is 240, so this is 570. The details then reach from 320 to 900 right
    // of the centre, over the places of the role and the rating, which is why TurnOver hides the
    // clues.
    constexpr float besideCard = cardSize.x / 2 + 330;
    ui::Edit(*this).Cover().IgnorePointer().Add(
        ui::Stack(ui::Make<UIPlayerCard>(UIPlayerCard::Detail::Plain).Cover().BIND(showoffCard),
                  theme::Heading("New!")
                      .Tint(theme::color::onBright)
                      .CenterText()
                      .Box(theme::ButtonBox(theme::color::good))
                      .Size(170, 88)
                      .Angle(-10)
                      .CenterOn(ui::anchor::topLeft, {8, 0})
                      .BIND(newItem))
            .Size(cardSize.x, cardSize.y)
            .CenterOn(ui::anchor::center)
            .BIND(cardHolder),
        ui::Stack(ui::Picture().BIND(clueFlag)).Size(300, 200).CenterOn(ui::anchor::center, {-besideCard, 0}),
        ui::Stack(ui::Picture().BIND(clueRole)).Size(200).CenterOn(ui::anchor::center, {besideCard - 110, 0}),
        ui::Stack(theme::Display().TextSize(240).CenterText().TextShadow().BIND(clueRating))
            .Size(280)
            .CenterOn(ui::anchor::center, {besideCard + 150, 0}),
        ui::Column(
            theme::Heading().Plain().TextShadow().BIND(txtKind),
            theme::Title().Plain().Wrap(3).TextShadow().BIND(txtRewardName),
            theme::Body().Plain().TextShadow().BIND(txtAbout),
            ui::Row(theme::Pill("Loan", theme::color::gold), theme::Subheading().TextShadow().BIND(txtLoanDuration))
                .Gap(theme::smallGap)
                .AlignItems(ui::Align::Center)
                .Margin({0, theme::smallGap, 0, 0})
                .BIND(choiceDetails))
            .Gap(4)
            .Width(580)
            .CenterOn(ui::anchor::center, {besideCard + 40, 0})
            .BIND(details));
    // The stacks around the pictures and the label are what gets shown and hidden. Their order
    // here is the order in which they are given away.
    clues = {clueFlag->ParentElement(), clueRole->ParentElement(), clueRating->ParentElement()};
}

void UIPackShowoff::Play(const ZBReward& reward, Action onEnd)
{
    // A run still under way would go on posing the card while it is set up for the next reward.
    animation.Kill();
    isNew = showoffCard->SetReward(reward, true);
    showoffCard->ShowCover();
    thrill = ThrillOf(reward);
    buildUpSeconds = BuildUpSeconds(thrill);
    hasTurned = false;
    cluesGiven = 0;
    // Needs the thrill already set, for the colour of the heading and for whether clues are given.
    Describe(reward);
    HideNewBadge();
    details->SetActive(false);
    for (const auto& clue : clues)
        clue->SetActive(false);
    if (thrill >= Thrill::Great)
        ZBMenuAudio::Play(art::Sfx::Charge);

    // A Legendary card takes 0.25 + 2.8 + 0.12 + 0.45 = 3.62 seconds, or 3.92 when it is new. A
    // Plain one takes 0.87.
    const float length = riseSeconds + buildUpSeconds + halfTurnSeconds + settleSeconds + (isNew ? newCardSeconds : 0);
    // Puts the card at its start at once, so that it isn't seen in the last pose of the reward
    // before.
    Pose(0);
    // Linear, because Pose reads the progress as real seconds and eases each part itself.
    animation = Tween::Run(*this, length, [this, length](float progress) { Pose(progress * length); })
                    .SetEase(Ease::Linear)
                    .OnComplete(std::move(onEnd));
}

void UIPackShowoff::Describe(const ZBReward& reward)
{
    const Cricketer* cricketer = reward.GetData().cricketer;
    const ZBPlayerCardTypes* tier = cricketer ? cricketer->GetCardType() : nullptr;
    txtKind->SetText(tier ? tier->name : KindOf(reward));
    txtKind->SetColor(ColorOf(thrill).Lighter(0.3f));
    txtRewardName->SetText(NameOf(reward));
    txtAbout->SetActive(cricketer);
    choiceDetails->SetActive(reward.rewardSubtype == ZBReward::loanSubtype);
    const int loanMatches = reward.rewardSubtypeValue;
    txtLoanDuration->SetText(Counted(loanMatches, "matches"));

    // Clues need a cricketer to describe, and a build-up long enough to give them in. For other
    // rewards the early return below leaves the old clues in place, but hidden.
    hasClues = cricketer && thrill >= Thrill::Great;
    if (!cricketer)
        return;
    txtAbout->SetText(cricketer->GetBatBowlText());
    clueFlag->SetPicture(ZBData::storage.Flags().Picture(cricketer->GetInfo(CricketerInfoType::Nationality)));
    clueRole->SetPicture(cricketer->GetBatBowlSprite());
    clueRating->SetText(std::to_string(cricketer->GetOvr()));
}

void UIPackShowoff::Pose(float time)
{
    constexpr float strainedScale = 0.8f;
    // The moment when the card is edge on: 3.17 seconds in for a Legendary card.
    const float turnTime = riseSeconds + buildUpSeconds + halfTurnSeconds;
    if (time < turnTime) {
        const float rise = Eased(Ease::OutCubic, time / riseSeconds);
        const float scale = Lerp(0.3f, strainedScale, rise);
        // Narrows the card to nothing over the last 0.12 seconds before the turn. With 0.06
        // seconds to go it has half its width.
        const float width = InverseLerp(turnTime, turnTime - halfTurnSeconds, time);
        cardHolder->SetLocalScale({scale * width, scale, 1});
        cardHolder->SetOffset({-620 * (1 - rise), 260 * (1 - rise)});
        PoseBuildUp(InverseLerp(riseSeconds, riseSeconds + buildUpSeconds, time), time);
        return;
    }

    // The first pose at or past the turn does this, however far the time has jumped, and hasTurned
    // keeps later poses from repeating it.
    if (!hasTurned)
        TurnOver();
    const float settled = (time - turnTime) / settleSeconds;
    // The bounce begins more slowly than time does: at settled 0.5 the ease gets 0.3 + 0.1 = 0.4,
    // and at 1 it gets 1. For a new card settled runs on past 1, which is the extra time it is
    // held up.
    const float scale = strainedScale + (1 - strainedScale) *
                                            Eased(Ease::OutElastic, settled * 0.6f + 0.4f * Clamp01(settled * settled));
    // The width opens again in the same 0.12 seconds that it took to close, now with the face
    // showing.
    cardHolder->SetLocalScale({scale * Clamp01((time - turnTime) / halfTurnSeconds), scale, 1});
    cardHolder->SetOffset({});
    cardHolder->SetAngle(0);
    const float fullSize = 1 + 0.16f * static_cast<float>(thrill);
    stage->SetLight(ColorOf(thrill), Lerp(0.85f, fullSize, Eased(Ease::OutCubic, settled)));
}

void UIPackShowoff::PoseBuildUp(float progress, float time)
{
    // The light climbs through the colours of the lesser cards, so the player can hope for the next one.
    const auto rank = static_cast<float>(thrill);
    // For a Legendary card, progress 0.5 gives 2.4, a colour 40 percent of the way from Great to
    // Rare. It reaches 4 at about 0.83 and stays there. Without the cap it would go on to 4.8, and
    // rounding up would read past the end of the colours.
    const float reached = std::min(progress * (rank + 0.8f), rank);
    const Color color =
        Lerp(ColorOf(Thrill(FloorToInt(reached))), ColorOf(Thrill(CeilToInt(reached))), reached - std::floor(reached));
    stage->SetLight(color, 0.85f + progress * rank * (0.1f + 0.015f * std::sin(time * 30)));
    // The shaking grows with the square of the progress, up to 5.2 either way for a Legendary
    // card. A Plain card has rank 0 and doesn't shake.
    cardHolder->SetAngle(std::sin(time * 55) * progress * progress * rank * 1.3f);

    // The three clues come just after progress 0.08, 0.42 and 0.75. It is a loop so that one long
    // frame can give away several that are due.
    while (hasClues && cluesGiven < Count(clues) && progress > (cluesGiven + 0.25f) / Count(clues)) {
        ui::PopIn(*clues[cluesGiven++], 0.25f);
        ZBMenuAudio::Play(art::Sfx::Star);
    }
}

void UIPackShowoff::TurnOver()
{
    hasTurned = true;
    showoffCard->HideCover();
    for (const auto& clue : clues)
        clue->SetActive(false);
    ui::SlideIn(*details, {-120, 0});
    ui::FadeIn(*details);
    stage->Burst(thrill);
    if (thrill >= Thrill::Rare)
        ZBMenuAudio::Play(art::Sfx::CrowdRoar);
    if (isNew) {
        // The card takes one half turn to open, so the badge comes one half turn after the face is
        // fully seen.
        ui::PopIn(*newItem).SetDelay(2 * halfTurnSeconds);
        ZBMenuAudio::UnlockNewCard();
    } else {
        ZBMenuAudio::UnlockOldCard();
    }
}

} // namespace luminars
