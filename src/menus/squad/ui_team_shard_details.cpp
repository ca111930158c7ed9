/*
 * Fills a full-screen panel about one team shard and runs its upgrade. Show writes the whole panel
 * from the shard and serves again as the refresh after an upgrade. A press goes from
 * UpgradeClicked through the purchase to Celebrate, which swaps the page for the prize stage and
 * leaves two timers, one to reveal the new rating and one to return to Show. Those timers share
 * one scope with the closing fade, so clearing it cancels whatever is still to come.
 */
#include "menus/squad/ui_team_shard_details.h"

#include "art/figure/cricketer_creator.h"
#include "art/pictures/picture_names.h"
#include "core/master_cricketer_list.h"
#include "core/zb_team.h"
#include "data/sheet_storage.h"
#include "data/sheet_team_collections.h"
#include "data/sheet_team_gacha.h"
#include "engine/base/text.h"
#include "menus/squad/squad_page.h"
#include "menus/squad/ui_pack_showoff.h"
#include "menus/three_dee_controller.h"
#include "meta/zb_team_shard.h"
#include "widgets/ui_currency_button.h"
#include "widgets/ui_player_card.h"
#include "widgets/zb_menu_audio.h"

namespace luminars {
namespace {

using ui::Align;
namespace color = theme::color;

constexpr float fadeSeconds = 0.5f;
constexpr float flashSeconds = 0.3f;
constexpr float buildUpSeconds = 0.8f;
// Counted from the same moment as the build-up, so the new rating stays in view for 2.6 - 0.8 =
// 1.8 seconds.
constexpr float celebrationSeconds = 2.6f;

} // namespace

UITeamShardDetails::UITeamShardDetails()
{
    const auto fact = [](ui::Piece<ui::Image> picture, const char* title, ui::Child value) {
        return ui::Row(picture.Size(96),
                       ui::Column(theme::Caption(title).OneLine(), value).Gap(0).Justify(Align::Center).Grow())
            .Gap(16);
    };
    auto upgrade = theme::Panel(
        ui::Row(ui::Make<UIPlayerCard>().Width(300).BIND(card),
                ui::Column(fact(ui::Picture().BIND(collectionLogo), "Collection",
                                theme::Subheading().Wrap(2).BIND(txtCollectionName)),
                           fact(ui::Picture().BIND(raritySprite), "Rarity", theme::Subheading().BIND(txtRarityName)),
                           fact(ui::Picture(art::picture::teamShard), "Shards", theme::Subheading().BIND(txtShards)))
                    .Justify(Align::Center)
                    .Grow())
            .Grow(),
        theme::Well(theme::Subheading("Overall").Tint(color::quiet).Grow(),
                    theme::Title().Tint(color::gold).BIND(txtUpgradePoints))
            .Flow(ui::Flow::Row)
            .Padding({theme::panelPadding, theme::smallGap}),
        ui::Make<UIButtonCurrency>("Upgrade").Add(theme::Badge().BIND(upgradeReady)).BIND(btnUpgrade));
    // The stack in the middle stays empty: it is the rectangle where the 3D figure is made to
    // stand, and it takes the width that the columns of 780 and 440 leave.
    ui::Edit(*this).Cover().Hidden().Add(
        squad_page::TitleShade(),
        theme::Page("", ui::Row(upgrade.Width(780).AlignSelf(Align::Stretch), ui::Stack().Grow().BIND(figureArea),
                                theme::Panel(theme::Heading("First XI"), theme::Divider(),
                                             theme::Body().Plain().TopText().Grow().BIND(txtTeamPlayers))
                                    .Gap(16)
                                    .Width(440)
                                    .AlignSelf(Align::Stretch)))
            .BIND(page),
        ui::Make<UIPrizeStage>().BlockPointer().Hidden().BIND(animCelebrateUpgrade));
    animCelebrateUpgrade->content->Add(
        ui::Column(ui::Make<UIPlayerCard>().Width(400).BIND(celebratedCard),
                   ui::Row(theme::Callout().BIND(txtUpgradeOvrStart), ui::Icon("arrow_forward", 96, color::good),
                           theme::Callout({}, color::gold).BIND(txtUpgradeOvrEnd)))
            .CenterItems()
            .Cover()
            .Margin({0, theme::topBarHeight, 0, 0}));
    ui::Edit(*page->btnBack).Name("btnClose").OnClick([this] { CloseMe(); });
    ui::Edit(*page->txtTitle).Plain().TextShadow();
}

void UITeamShardDetails::Show(std::shared_ptr<ZBTeamShard> shard, Action refresh, bool upgraded)
{
    // A null shard, or one without a team, leaves the panel just as it was.
    const auto team = shard ? shard->GetUpgradedTeam() : nullptr;
    if (!team)
        return;
    scTeamShard = shard;
    onRefresh = std::move(refresh);
    // A close may still be fading, and its timer would switch the panel off up to half a second
    // after this call.
    pending.Clear();
    animCelebrateUpgrade->SetActive(false);
    page->SetActive(true);
    ignoresPointer = false;
    ui::FadeIn(*this, fadeSeconds);

    card->SetTeamShard(shard, true, true);
    page->txtTitle->SetText(team->GetName());
    txtTeamPlayers->SetText(team->GetPlayersListFirstXI());
    const std::string& rarity = ZBData::teamGacha.ForRarity(team->rarity).rarityName;
    txtRarityName->SetText(rarity);
    raritySprite->SetPicture(ZBData::storage.Cards().Picture("Team/card-bg-" + ToLower(rarity)));
    const auto* collection = ZBData::teamCollections.Find(team->collection);
    txtCollectionName->SetText(collection ? collection->name : "");
    collectionLogo->SetPicture(collection ? ZBData::storage.SeriesLogos().Picture(collection->logo) : "");

    const int level = shard->upgradeLevel;
    const bool isLast = shard->IsFullyUpgraded();
    // The next level is read only when there is one. Ratings of 80 now and 83 next show as "80 >
    // 83", and at the last level 83 shows as "83 (max)".
    txtUpgradePoints->SetText(isLast ? fmt::format("{} (max)", team->GetOvr(level))
                                     : fmt::format("{} > {}", team->GetOvr(level), team->GetOvr(level + 1)));
    txtShards->SetText(isLast ? std::to_string(shard->count)
                              : fmt::format("{}/{}", shard->count, shard->GetShardsToUpgrade()));
    btnUpgrade->Set(CurrencyType::CR, shard->GetUpgradeCost(), [this] { UpgradeClicked(); });
    // When no upgrade is possible the button turns quiet but still takes presses, and
    // UpgradeClicked then shows what is lacking.
    btnUpgrade->box = theme::ButtonBox(shard->CanUpgrade() ? color::good : color::quiet);
    btnUpgrade->SetActive(!isLast);
    upgradeReady->SetActive(shard->CanUpgrade());

    const Cricketer* opener =
        team->players.empty() ? nullptr : MasterCricketerList::GetCricketer(team->players.front());
    auto& scene = Menus().threeDee->Show<ThreeDeeCharacterOne>(opener, team, true);
    // This has to follow the scene's Show, which forgets any area set before. Show also puts the
    // figure back to idle, so the trigger below comes after it too.
    scene.StandIn(*figureArea);
    if (upgraded && opener && scene.cricketer)
        scene.cricketer->SetAnimationTrigger(CricketerCreator::eAnimationTrigger::CelebrateWin);
}

void UITeamShardDetails::CloseMe()
{
    // A second press during the fade does nothing, so OnClose is raised once for a close. A
    // celebration can't be closed either: its last timer calls Show, which would bring the panel
    // back.
    if (!IsOpen() || animCelebrateUpgrade->IsActive())
        return;
    OnClose.Raise();
    // IsOpen turns false here, although the element stays active until the fade is over.
    ignoresPointer = true;
    ui::FadeTo(*this, 0, fadeSeconds).SetEase(Ease::OutExpo);
    pending.After(fadeSeconds, [this] { SetActive(false); });
}

// It does not come back with its screen.
void UITeamShardDetails::OnDisable()
{
    // Otherwise a celebration cut short by leaving the screen would still call Show later.
    pending.Clear();
    ignoresPointer = true;
}

void UITeamShardDetails::UpgradeClicked()
{
    if (!scTeamShard->CanUpgrade()) {
        ZBMenuAudio::Negative();
        btnUpgrade->txtCurrencyAmount->SetColor(color::dangerOnBright);
        ui::ColorTo(*btnUpgrade->txtCurrencyAmount, color::onBright, flashSeconds);
        // The shake points at the shortage: the shard count if there are too few, otherwise the
        // price.
        ui::Shake(scTeamShard->HasEnoughShardsToUpgrade() ? *btnUpgrade->txtCurrencyAmount : *txtShards);
        return;
    }
    // It is booked before it is celebrated, so leaving in the middle loses nothing.
    celebratedCard->SetTeamShard(scTeamShard, true, false);
    // The old rating is captured while the request is being built, before `give` raises the level.
    // Celebrate reads the new one itself.
    Menus().Buy({
        .price = scTeamShard->GetUpgradeCost(),
        .asksFirst = false,
        .give = [this] { scTeamShard->UpgradeNow(); },
        .onComplete = [this, before = scTeamShard->GetUpgradedOvr()] { Celebrate(before); },
    });
}

void UITeamShardDetails::Celebrate(int ovrBefore)
{
    ZBMenuAudio::Upgrade();
    page->SetActive(false);
    ui::FadeIn(*animCelebrateUpgrade);
    animCelebrateUpgrade->SetLight(color::info);
    ui::Shake(*celebratedCard, 10, buildUpSeconds);
    txtUpgradeOvrStart->SetText(std::to_string(ovrBefore));
    txtUpgradeOvrEnd->SetText(std::to_string(scTeamShard->GetUpgradedOvr()));
    txtUpgradeOvrEnd->alpha = 0;

    pending.After(buildUpSeconds, [this] {
        ZBMenuAudio::UpgradeSuccess();
        animCelebrateUpgrade->SetLight(color::gold);
        animCelebrateUpgrade->Burst(Thrill::Rare);
        celebratedCard->SetTeamShard(scTeamShard, true, false);
        celebratedCard->AnimateEnter();
        txtUpgradeOvrEnd->alpha = 1;
        ui::Punch(*txtUpgradeOvrEnd, 0.4f);
    });
    pending.After(celebrationSeconds, [this] {
        Invoke(onRefresh);
        // Show brings back the page and hides the stage. It takes both arguments by value, so it
        // can overwrite the members they came from.
        Show(scTeamShard, onRefresh, false);
    });
}

} // namespace luminars
