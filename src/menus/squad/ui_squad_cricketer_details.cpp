/*
 * Shows one cricketer in a panel with three tabs, and carries out the upgrades, refills and
 * absorptions started there. SetCricketer stores the pointer and fills the panel, and the Show
 * methods read the game state afresh each time. A purchase hands Menus().Buy a test, a change and
 * a completion, and the completion ends in Celebrate, which fills the panel again and tells the
 * owner. Absorbing is a mode whose state is the held cricketer and the active flag of
 * absorbPlayerCardParent; the pick comes in through AbsorbSelectCricketer.
 */
#include "menus/squad/ui_squad_cricketer_details.h"

#include "art/ground/celebrations.h"
#include "art/pictures/picture_names.h"
#include "core/zb_main_data.h"
#include "data/sheet_nationality.h"
#include "data/sheet_storage.h"
#include "engine/base/text.h"
#include "menus/menu_system_controller.h"
#include "menus/menu_top_bar.h"
#include "menus/squad/ui_cricketer_xp_upgrade_dialog.h"
#include "services/zb_server_settings.h"
#include "widgets/ui_currency_button.h"
#include "widgets/ui_player_card.h"
#include "widgets/ui_progressbar.h"
#include "widgets/zb_menu_audio.h"

#include <algorithm>

namespace luminars {
namespace {

using ui::Align;
using Kind = CricketerUpgrades::Kind;
namespace color = theme::color;

constexpr float tightGap = 8;
constexpr float rowHeight = 96;
constexpr float hintSeconds = 4;
constexpr float glowSeconds = 1.6f;

using save::User;

std::string Number(int value)
{
    return FormatNumber(value, "N0");
}

std::string Matches(int count)
{
    return Number(count) + " " + CountWord(count, "matches");
}

// A bubble over its parent that explains something for a moment.
ui::Piece<ui::Label> Hint(std::string text = {})
{
    return theme::Caption(std::move(text))
        .Tint(color::onBright)
        .CenterText()
        .Box({.color = color::gold, .radius = theme::radius})
        .Padding({theme::gap, 0})
        .Cover()
        .IgnorePointer()
        .Hidden();
}

void ShowHint(ui::Label& hint)
{
    // Drops the hide timer of an earlier tap. Without this, a second tap after 3 seconds would
    // lose its hint 1 second later instead of after the full 4.
    hint.scope.Clear();
    ui::PopIn(hint);
    hint.scope.After(hintSeconds, [&hint] { hint.SetActive(false); });
}

// Builds only the face. The price, the availability and the action come from SetPrice each time
// ShowPrices runs.
ui::Piece<UIButtonCurrency> PriceButton(std::string caption, Color face = color::good)
{
    auto button = ui::Make<UIButtonCurrency>(std::move(caption), face).Height(rowHeight).Padding({16, 0, 16, 8}).Gap(4);
    ui::Edit(*button->txtCaption).TextSize(theme::style::subheading.size);
    ui::Edit(*button->txtCurrencyAmount).TextSize(theme::style::subheading.size);
    ui::Edit(*button->imgCurrency).Size(48);
    return button;
}

// Two separate signals: isOffered decides whether the button is available, while a balance below
// the price only changes the colour of the amount.
void SetPrice(UIButtonCurrency& button, int price, bool isOffered, Action buy)
{
    button.Set(CurrencyType::CR, price, std::move(buy));
    button.SetAvailable(isOffered);
    button.txtCurrencyAmount->SetColor(User().Has(CurrencyType::CR, price) ? color::onBright : color::dangerOnBright);
}

ui::Piece<ui::Button> SmallButton(ui::Piece<ui::Button> button)
{
    ui::Edit(*button->GetLabel()).TextSize(theme::style::subheading.size);
    return button.Height(rowHeight).MinWidth(0).Padding({theme::gap, 0, theme::gap, 8});
}

} // namespace

// One kind of improvement: its value now and next, and a pip for each step.
class UICharacterUpgradeItem : public ui::Element {
public:
    UICharacterUpgradeItem(const Kind& kind, Action onUpgrade) : kind(kind)
    {
        ui::Edit(*this)
            .Flow(ui::Flow::Row)
            .Gap(theme::smallGap)
            .Height(rowHeight)
            .Box({.color = color::deep.WithAlpha(0.5f), .radius = theme::radius})
            .Padding({theme::smallGap, 0, 0, 0})
            .Add(ui::Picture(ZBData::storage.UpgradeIcons().Picture(kind.icon)).Size(68),
                 ui::Column(ui::Row(theme::Subheading(kind.name).Grow(), theme::Subheading().BIND(txtScore),
                                    theme::Subheading().Tint(color::good).BIND(txtNew),
                                    theme::Pill("Max", color::gold).BIND(animMaxLevel))
                                .Gap(tightGap),
                            ui::Row().Gap(4).Height(14).BIND(upgradePips))
                     .Gap(4)
                     .Justify(Align::Center)
                     .Grow(),
                 // A confidence upgrade spends its own token, so the player is never offered this.
                 theme::IconButton("add").Hidden().Name("btnUpgradeStat").OnClick(std::move(onUpgrade)),
                 theme::BareIconButton("info").Name("btnInfo").OnClick([this] { ShowHint(*txtDescription); }),
                 Hint(kind.description).BIND(txtDescription));
    }

    // The texts use display values, but the pips and the Max mark count raw improvement steps, so
    // the number shown need not equal the number of lit pips.
    void SetScoreText(const CricketerModified& cricketer)
    {
        constexpr int mostPips = 30;
        const int value = cricketer.upgrades.GetImprovementValue(kind);
        const int cap = ZBServerSettings::GetInt(ZBServerSettings::STATS_UPGRADE_MAX_LEVEL);
        txtScore->SetText(Number(cricketer.upgrades.GetUpgradeDisplayValue(kind)));
        txtNew->SetActive(cricketer.CanUpgradeConfidenceLevel());
        txtNew->SetText(">" + Number(cricketer.upgrades.GetUpgradeNextDisplayValue(kind)));
        animMaxLevel->SetActive(value >= cap);

        const auto makePip = [] { return ui::Box({.radius = 4}).Grow(); };
        int index = 0;
        // The server's cap is clamped for drawing only: a cap of 50 gives 30 pips and a negative
        // one gives none, while the Max mark above still compares with the full cap.
        for (ui::Element* pip :
             ui::PopulateUIList(*upgradePips, std::clamp(cap, 0, mostPips), makePip, ui::Existing::Reuse)) {
            // With a value of 3 and five pips, pips 0 to 2 are good, pip 3 is quiet as the next
            // step and pip 4 is outline. Each pip is coloured on every call, since a reused one
            // may still have the colour of the last cricketer.
            pip->SetColor(index < value ? color::good : index == value ? color::quiet : color::outline);
            ++index;
        }
    }

    // The menus wait for it, so a double tap buys one upgrade.
    void UpgradeComplete()
    {
        constexpr float delay = 0.1f, seconds = 0.4f, blockShare = 1.2f;
        ui::Punch(*this, 0.08f, seconds).SetDelay(delay);
        // Blocks for 0.1 + 1.2 * 0.4 = 0.58 seconds, a little longer than the punch, which ends at
        // 0.5.
        Menus().DelayBlock(delay + blockShare * seconds);
    }

private:
    // A reference and not a copy, so the entry in ZBData::cricketerUpgrades has to stay in place
    // for as long as this row exists.
    const Kind& kind;
    Handle<ui::Label> txtScore, txtNew, txtDescription;
    Handle<ui::Element> animMaxLevel, upgradePips;
};

// Layout.

UISquadCricketerDetails::UISquadCricketerDetails(Owner owner, ui::Child corner, ui::Child actions)
    : owner(std::move(owner))
{
    ui::Edit(*this)
        .Box(theme::PanelBox())
        .BlockPointer()
        .Padding(theme::gap)
        .Add(ui::Column(Identity(std::move(corner)),
                        theme::Tabs({"Confidence", "Contract", "Career"})
                            .OnChanged([this](int index) { ShowTab(static_cast<Tab>(index)); })
                            .BIND(tabs),
                        ui::Stack(ConfidencePage().Bind(pages[0], "pageConfidence"),
                                  ContractPage().Bind(pages[1], "pageContract"),
                                  CareerPage().Bind(pages[2], "pageCareer"))
                            .Grow(),
                        actions)
                 .Gap(16)
                 .BIND(content),
             ui::Make<UICricketerXPUpgradeDialog>().Hidden().BIND(xpUpgradeDialog));
    // Without a minimum width the tabs can shrink and share the width of the panel evenly.
    for (const auto& tab : tabs->tabs) {
        ui::Edit(*tab).MinWidth(0).Padding({theme::smallGap, 0}).Grow();
        ui::Edit(*tab->GetLabel()).TextSize(40);
    }
    // Both calls use handles that Identity and the pages bind, so they follow the layout.
    // Absorbing is switched off first; otherwise ShowTab could find it active and call the owner's
    // onAbsorbFinish during construction.
    DisableAbsorbMode();
    ShowTab(Tab::Confidence);
}

ui::Piece<ui::Element> UISquadCricketerDetails::Identity(ui::Child corner)
{
    const auto rating = [](std::string title, ui::Child value) {
        return ui::Row(theme::Subheading(std::move(title)).TextSize(32).Tint(color::quiet), value).Gap(tightGap);
    };
    // The glow is added before the card so that it lies behind it, and at 420 it reaches well past
    // the card's 180 by 252.
    return ui::Row(
        ui::Stack(ui::Make<art::Radiance>(color::gold).Size(420).CenterOn({0.5f, 0.5f}).Hidden().BIND(animUpgrade),
                  ui::Make<UIPlayerCard>().BIND(card))
            .Size(180, 252),
        ui::Column(
            ui::Row(theme::Heading().TextSize(52).Plain().Grow().BIND(txtName), corner).Gap(tightGap).Height(112),
            ui::Row(theme::Caption().OneLine().Tint(color::text).BIND(txtNumber),
                    theme::Caption().OneLine().Plain().BIND(txtNationality))
                .Gap(theme::smallGap),
            ui::Row(ui::Picture().Size(32).Tint(color::quiet).BIND(imgBatBowl),
                    theme::Caption().OneLine().BIND(txtBatBowl))
                .Gap(tightGap),
            ui::Row(rating("BAT", theme::Heading().BIND(txtOvrBat)), rating("BWL", theme::Heading().BIND(txtOvrBowl))))
            .Gap(0)
            .Grow());
}

ui::Piece<ui::Element> UISquadCricketerDetails::ConfidencePage()
{
    auto items = ui::Column().Gap(tightGap);
    // The rows are bound in the order of ZBData::cricketerUpgrades, so one index fits both lists.
    // UpgradeStat depends on that.
    for (int index = 0; index < ZBData::cricketerUpgrades.Length(); ++index) {
        // The index is captured by value because the action runs long after the loop has moved on.
        // This path does not go through Menus().Buy, so it writes the save itself before it
        // celebrates.
        const Action upgrade = [this, index] {
            UpgradeStat(index);
            ZBMainData::SaveFile();
            Celebrate();
        };
        items->Add(ui::Make<UICharacterUpgradeItem>(ZBData::cricketerUpgrades[index], upgrade).BIND(upgradeItems));
    }
    // The Upgrade and Locked buttons share one place in the bottom row, and SetConfidenceUpgrades
    // shows exactly one of them, depending on whether there is enough meta XP.
    return ui::Column(ui::Column(ui::Row(theme::Subheading("Confidence"),
                                         theme::Subheading().Tint(color::gold).BIND(upgradeLevel), ui::Spacer(),
                                         ui::Make<UIPlayerStarRating>().BIND(starRating))
                                     .Gap(theme::smallGap),
                                 ui::Make<UILevelProgress>().BIND(upgradeConfidenceProgress),
                                 Hint().BIND(popitNotEnoughMetaXP))
                          .Gap(tightGap),
                      items, ui::Spacer(),
                      ui::Row(SmallButton(theme::SecondaryButton("Add XP"))
                                  .Add(theme::Badge("+").BIND(enoughFodderToAddXp))
                                  .Width(200)
                                  .BIND(btnXPUpgradeOpen)
                                  .OnClick([this] { OpenXPUpgradeDialog(); }),
                              PriceButton("Upgrade").Grow().BIND(btnUpgradeConfidence),
                              SmallButton(theme::GoldButton("Locked", "lock"))
                                  .Grow()
                                  .BIND(btnUpgradeConfidenceNotEnoughMetaXP)
                                  .OnClick([this] { ShowHint(*popitNotEnoughMetaXP); }))
                          .Gap(16))
        .Gap(16);
}

ui::Piece<ui::Element> UISquadCricketerDetails::ContractPage()
{
    const auto term = [](const char* title, ui::Child matches, ui::Child end) {
        return ui::Row(ui::Picture(art::picture::contract).Size(68),
                       ui::Column(theme::Caption(title).OneLine(), matches).Gap(0).Justify(Align::Center).Grow(), end)
            .Gap(theme::smallGap)
            .Height(rowHeight);
    };
    // The parts for all cases are built once, and ShowContract picks among them. A loan shows
    // loanParent and loanNote; an owned cricketer shows levelParent, and contractParent too unless
    // absorbing is on.
    return ui::Column(
               term("Contract", theme::Subheading().BIND(txtContractMatches),
                    PriceButton("Refill", color::gold).BIND(btnMaxEnergy))
                   .BIND(contractParent),
               term("On loan", theme::Subheading().BIND(txtLoanMatches),
                    theme::Pill("Expired", color::danger).AlignSelf(Align::Center).BIND(loanExpired))
                   .BIND(loanParent),
               theme::Well(theme::Caption("A player on loan cannot be upgraded.").CenterText())
                   .Justify(Align::Center)
                   .Grow()
                   .BIND(loanNote),
               ui::Column(
                   ui::Row(theme::Subheading().BIND(txtLevel), ui::Spacer(),
                           theme::Caption("Raises the contract cap").OneLine(),
                           theme::Subheading().BIND(txtUpgradeDetails))
                       .Gap(theme::smallGap),
                   ui::Make<UILevelProgress>(color::rare).BIND(upgradeProgress), ui::Spacer(),
                   ui::Row(
                       SmallButton(theme::SecondaryButton("Absorb")).Width(200).BIND(btnAbsorbStart).OnClick([this] {
                           StartAbsorbingCricketer();
                       }),
                       PriceButton("Level up").Grow().BIND(btnUpgrade),
                       PriceButton("Level up").Grow().BIND(btnXPUpgrade))
                       .Gap(16)
                       .BIND(levelButtons),
                   ui::Row(ui::Make<UIPlayerCard>().Width(150).BIND(absorbPlayerCard),
                           ui::Column(theme::Title().Tint(color::good).CenterText().BIND(txtUpgradeIncreasePotentially),
                                      SmallButton(theme::PrimaryButton("Absorb")).BIND(btnAbsorbFinish).OnClick([this] {
                                          FinishAbsorbing();
                                      }))
                               .Gap(tightGap)
                               .Justify(Align::End)
                               .Grow())
                       .BIND(absorbPlayerCardParent))
                   .Gap(tightGap)
                   .Grow()
                   .BIND(levelParent))
        .Gap(16);
}

ui::Piece<ui::Element> UISquadCricketerDetails::CareerPage()
{
    return theme::Well(theme::Subheading().Tint(color::gold).Plain().CenterText().BIND(txtCardType),
                       theme::Caption().Tint(color::text).CenterText().BIND(txtStats))
        .Padding({theme::gap, tightGap})
        .Gap(4)
        .Justify(Align::Center);
}

// What it shows.

void UISquadCricketerDetails::OnEnable()
{
    // Prices are in CR, so other currencies leave them alone. The panel can be enabled before it
    // has a cricketer, and ShowPrices would then dereference null.
    ZBUserData::OnValueChanged.Subscribe(whileEnabled, [this](CurrencyType type, int, int) {
        if (type == CurrencyType::CR && cricketerModified)
            ShowPrices();
    });
    // A card's own countdown renews contracts for free, also under an open panel.
    CricketerModified::OnContractRenewed.Subscribe(whileEnabled, [this](const CricketerModified& renewed) {
        // The event can concern another cricketer, so the address is compared. This also covers an
        // empty panel: its pointer is null and never equals the address of a real object, so the
        // calls below are not reached.
        if (&renewed != cricketerModified.get())
            return;
        ShowIdentity();
        ShowContract();
        // A renewal can fill the contract, which hides the refill button, and can change which of
        // the two level buttons applies.
        ShowPrices();
    });
}

void UISquadCricketerDetails::ShowTab(Tab tab)
{
    // Leaving the Contract tab gives up absorbing and tells the owner. Choosing Contract again
    // keeps the mode and the cricketer who is held.
    if (tab != Tab::Contract && absorbPlayerCardParent->IsActive()) {
        DisableAbsorbMode();
        Invoke(owner.onAbsorbFinish);
    }
    // The Tab value doubles as the index of the tab and of its page, so the enum has to follow the
    // order of the labels and the pages array in the constructor.
    tabs->Select(static_cast<int>(tab));
    for (int index = 0; index < Count(pages); ++index)
        pages[index]->SetActive(index == static_cast<int>(tab));
}

void UISquadCricketerDetails::SetCricketer(CricketerPtr cricketer)
{
    // A missing cricketer changes nothing, so the one shown before stays. The Show methods
    // dereference both pointers without a test and rely on this check.
    if (!cricketer || !cricketer->GetCricketer())
        return;
    // std::exchange returns the former pointer, so isOther is true only when a different cricketer
    // arrives. Celebrate passes the same one again, and resetBar is then false.
    const bool isOther = std::exchange(cricketerModified, cricketer) != cricketer;
    ShowIdentity();
    SetConfidenceUpgrades(isOther);
    ShowPrices();
    // This also fills the contract page, since RefreshAbsorbCricketerListUI ends in ShowContract.
    // Removing the call would leave the previous cricketer's contract on the screen.
    DisableAbsorbMode();
}

void UISquadCricketerDetails::ShowIdentity()
{
    const Cricketer& cricketer = *cricketerModified->GetCricketer();
    card->SetCharacter(cricketerModified);
    // A line for each word of the name.
    std::string fullName = cricketer.FullName();
    std::ranges::replace(fullName, ' ', '\n');
    txtName->SetText(fullName);
    txtNumber->SetText("#" + cricketer.GetInfo(CricketerInfoType::KitNumber));
    const std::string nation = cricketer.GetInfo(CricketerInfoType::Nationality);
    // The table is searched with the name in lower case. A nationality that it does not list is
    // shown as the cricketer's data has it.
    const auto* nationRow = ZBData::nationality.Find(ToLower(nation));
    txtNationality->SetText(nationRow ? nationRow->name : nation);
    txtCardType->SetText(cricketer.GetCardType() ? cricketer.GetCardType()->name : "");
    txtOvrBat->SetText(Number(cricketer.GetBattingOvr()));
    txtOvrBowl->SetText(Number(cricketer.GetBowlingOvr()));
    imgBatBowl->SetPicture(cricketer.GetBatBowlSprite());
    txtBatBowl->SetText(cricketer.GetBatBowlText());
    txtStats->SetText(cricketerModified->GetStatsText());
}

void UISquadCricketerDetails::SetConfidenceUpgrades(bool resetBar)
{
    const CricketerModified& c = *cricketerModified;
    for (const auto& item : upgradeItems)
        item->SetScoreText(c);
    upgradeConfidenceProgress->SetDiscreteProgress(c, resetBar);
    // The number shown is one below the stored level, so a stored 1 reads as 0. The stars get the
    // stored level itself.
    upgradeLevel->SetText(Number(c.upgradeConfidenceLevel - 1));
    starRating->SetLevel(c.upgradeConfidenceLevel);
    // A loan can never spend the points.
    btnXPUpgradeOpen->SetInteractable(!c.loaner);
    enoughFodderToAddXp->SetActive(!c.loaner && c.HasXpFarmableBenchPlayers());

    // One is added for display: a requirement of 4 reads as level 5, both on the button and in the
    // hint.
    const int levelRequired = c.GetMetaLevelRequiredToUpgrade() + 1;
    btnUpgradeConfidence->SetActive(c.IsMetaXPEnoughToUpgrade());
    btnUpgradeConfidenceNotEnoughMetaXP->SetActive(!c.IsMetaXPEnoughToUpgrade());
    btnUpgradeConfidenceNotEnoughMetaXP->SetText(fmt::format("Needs level {}", levelRequired));
    // Hides a hint that may still be open from the last tap, as its text is about to change.
    popitNotEnoughMetaXP->SetActive(false);
    popitNotEnoughMetaXP->SetText(
        fmt::format("Upgrade other players to reach level {}. Your XP: {}", levelRequired, User().GetLevelXPNumbers()));
}

void UISquadCricketerDetails::ShowContract()
{
    const CricketerModified& c = *cricketerModified;
    // The mode is read from the active flag, so a caller that switches absorbing on or off has to
    // set the flag before it gets here.
    const bool isAbsorbing = absorbPlayerCardParent->IsActive();

    contractParent->SetActive(!c.loaner && !isAbsorbing);
    txtContractMatches->SetText(Matches(c.contractMatchesLeft));
    txtContractMatches->SetColor(c.IsContractExpired() ? color::danger : color::text);
    loanParent->SetActive(c.loaner);
    // A count below zero is shown as 0 matches.
    txtLoanMatches->SetText(Matches(std::max(c.loansLeft, 0)));
    loanExpired->SetActive(c.IsContractExpired());

    loanNote->SetActive(c.loaner);
    // No league match requires contracts, so levels offered only while they are required would never show.
    levelParent->SetActive(!c.loaner);
    txtUpgradeDetails->SetActive(ZBMainData::file->progressData.IsContractsRequired());
    levelButtons->SetActive(!isAbsorbing);
    // The owner is the one that offers cricketers to absorb, so without its callback the button
    // has no use and is hidden.
    btnAbsorbStart->SetActive(owner.onAbsorbStart != nullptr);
    btnAbsorbStart->SetInteractable(ZBMainData::file->mySquad.HasCricketersInBench());
    txtLevel->SetText(fmt::format("Level {}", c.Level()));
    txtUpgradeDetails->SetText(fmt::format("{} > {}", c.GetMaxContracts(), c.GetMaxContractsAfterUpgrade()));
}

void UISquadCricketerDetails::ShowPrices()
{
    const CricketerModified& c = *cricketerModified;
    SetPrice(*btnUpgradeConfidence, c.GetConfidenceUpgradeCost(), c.CanUpgradeConfidenceLevel(),
             [this] { UpgradeWithCurrency(); });
    // Always offered, because the next line hides the button altogether once the contract is full.
    SetPrice(*btnMaxEnergy, c.GetRefillCost(), true, [this] { RefillContract(); });
    btnMaxEnergy->SetActive(!c.IsContractFull());

    // The two cost the same, so the one without a new contract is for a cricketer who has no use for it.
    const bool gainsMatches = c.contractMatchesLeft < c.GetMaxContractsAfterUpgrade();
    SetPrice(*btnUpgrade, c.GetUpgradeCost(), c.CanUpgradeLevel(), [this] { UpgradeLevel(false); });
    SetPrice(*btnXPUpgrade, c.GetUpgradeCost(), c.CanUpgradeLevel(), [this] { UpgradeLevel(true); });
    // With 10 matches left and a cap of 12 after the upgrade, gainsMatches is true and
    // btnXPUpgrade shows, which also renews the contract. With 12 left there is nothing to gain,
    // so btnUpgrade shows and only the level rises.
    btnUpgrade->SetActive(!gainsMatches);
    btnXPUpgrade->SetActive(gainsMatches);
}

void UISquadCricketerDetails::Celebrate()
{
    // Goes first so that the figures are already new when the animation starts and the owner is
    // told. It ends absorbing as well.
    SetCricketer(cricketerModified);
    ZBMenuAudio::UpgradeSuccess();
    ui::Punch(*card, 0.12f);
    animUpgrade->SetActive(true);
    // The fade below leaves the glow at 0, so each celebration has to bring it back to full before
    // it starts.
    animUpgrade->alpha = 1;
    animUpgrade->Flare();
    ui::FadeTo(*animUpgrade, 0, glowSeconds).SetEase(Ease::InQuad);
    Invoke(owner.onRefresh);
}

// What can be bought.

void UISquadCricketerDetails::UpgradeLevel(bool renewsContract)
{
    // The callbacks hold their own copy of the pointer, so the purchase stays with this cricketer
    // even if the panel is given another one before it completes.
    const CricketerPtr c = cricketerModified;
    Menus().Buy({
        .price = c->GetUpgradeCost(),
        .asksFirst = false,
        .isPossible = [c] { return c->CanUpgradeLevel(); },
        .give =
            [c, renewsContract] {
                c->UpgradeLevel();
                // The level has to rise first: GetMaxContracts then returns the new cap. If an
                // upgrade lifts the cap from 10 to 12, the contract is filled to 12, while the
                // opposite order would stop at 10.
                if (renewsContract)
                    User().PurchaseContractExtension(*c, c->GetMaxContracts());
            },
        .onComplete = [this] { Celebrate(); },
    });
}

void UISquadCricketerDetails::RefillContract()
{
    const CricketerPtr c = cricketerModified;
    // The contract can be renewed for free after the button was drawn, so isPossible tests again
    // whether there is still something to refill.
    Menus().Buy({
        .price = c->GetRefillCost(),
        .asksFirst = false,
        .isPossible = [c] { return !c->IsContractFull(); },
        .give = [c] { User().PurchaseContractExtension(*c, c->GetMaxContracts()); },
        .onComplete = [this] { Celebrate(); },
    });
}

void UISquadCricketerDetails::UpgradeWithCurrency()
{
    const CricketerPtr c = cricketerModified;
    // Worked out before the purchase, because giving the upgrade raises the level that picks the
    // row. At level 3 the row asked for is 2; after the upgrade it would be 3. The same amount is
    // then both credited and shown in the shower.
    const int metaXP = ToInt(ZBServerSettings::GetFloat(ZBServerSettings::META_LEVELXP_FROM_PLAYER) *
                             ZBData::leveling.Clamped(c->upgradeConfidenceLevel - 1).metaXPFromUpgrade);
    Menus().Buy({
        .price = c->GetConfidenceUpgradeCost(),
        .asksFirst = false,
        .isPossible = [c] { return c->CanUpgradeConfidenceLevel() && c->IsMetaXPEnoughToUpgrade(); },
        .give =
            [this, c, metaXP] {
                c->UpgradeConfidenceLevel();
                // A confidence upgrade also adds one step to the first entry of
                // ZBData::cricketerUpgrades, and UpgradeStat animates that row.
                UpgradeStat(0);
                User().AddCurrency(CurrencyType::MetaXP, metaXP);
            },
        .onComplete =
            [this, metaXP] {
                // Runs before Celebrate, which may hide btnUpgradeConfidence if the next level
                // needs more meta XP, so the start position is read while the button is still in
                // place. Without an xpCounter from the owner, the shower ends at the top bar.
                Menus().Shower(CurrencyType::MetaXP, metaXP, btnUpgradeConfidence->CanvasPosition(),
                               owner.xpCounter ? owner.xpCounter->CanvasPosition()
                                               : Menus().topBar->PositionOf(CurrencyType::MetaXP));
                Celebrate();
            },
    });
}

// The index has to be valid in both ZBData::cricketerUpgrades and upgradeItems. Nothing is saved
// or redrawn here; the callers see to that.
void UISquadCricketerDetails::UpgradeStat(int index)
{
    cricketerModified->upgrades.AddImprovement(ZBData::cricketerUpgrades[index].upgradeType, 1);
    upgradeItems[index]->UpgradeComplete();
}

// Absorbing.

void UISquadCricketerDetails::StartAbsorbingCricketer()
{
    // A cricketer is already held, so the mode is on and starting again would only repeat the call
    // to the owner.
    if (held)
        return;
    // Set before the refresh, because ShowContract reads this flag to hide the contract row and
    // the level buttons.
    absorbPlayerCardParent->SetActive(true);
    RefreshAbsorbCricketerListUI();
    Invoke(owner.onAbsorbStart);
}

void UISquadCricketerDetails::AbsorbSelectCricketer(CricketerPtr cricketer)
{
    // A cricketer cannot be absorbed into himself: finishing would remove from the bench the very
    // one that gained the points.
    if (cricketer == cricketerModified)
        return;
    held = std::move(cricketer);
    RefreshAbsorbCricketerListUI();
    absorbPlayerCard->AnimateEnter();
}

void UISquadCricketerDetails::ReturnHeldCricketer()
{
    // Only the pick is dropped. The mode stays on, so the player can choose someone else.
    held = nullptr;
    RefreshAbsorbCricketerListUI();
    Invoke(owner.onReturnAbsorbPlayer);
}

void UISquadCricketerDetails::RefreshAbsorbCricketerListUI()
{
    if (held) {
        absorbPlayerCard->SetCharacter(held);
        absorbPlayerCard->SetInteractive(true);
        absorbPlayerCard->SetOnClick([this] { ReturnHeldCricketer(); });
    } else {
        absorbPlayerCard->HideEverything();
    }
    const int gain = held ? held->GetUpgradePointsIncreaseFromAbsorption() : 0;
    txtUpgradeIncreasePotentially->SetText("+" + Number(gain));
    btnAbsorbFinish->SetInteractable(held != nullptr);
    // The constructor gets here through DisableAbsorbMode before any cricketer is set, and the
    // rest needs one.
    if (!cricketerModified)
        return;
    // A preview only: with 30 points of 100 and a gain of 20 the bar is given 50, while the stored
    // points stay at 30 until FinishAbsorbing. The saturating sum keeps a huge gain from wrapping
    // round to a negative number.
    upgradeProgress->SetDiscreteProgress(SaturatingAdd(cricketerModified->upgradePoints, gain),
                                         cricketerModified->GetNextUpgradePoints());
    ShowContract();
}

// Does not tell the owner, since SetCricketer and the constructor use it too. ShowTab and
// FinishAbsorbing call onAbsorbFinish themselves.
void UISquadCricketerDetails::DisableAbsorbMode()
{
    held = nullptr;
    absorbPlayerCardParent->SetActive(false);
    RefreshAbsorbCricketerListUI();
}

void UISquadCricketerDetails::FinishAbsorbing()
{
    ZBSquad& squad = ZBMainData::file->mySquad;
    // The bench may have changed since the pick, and a cricketer who is no longer on it gives no
    // points.
    if (!luminars::Contains(squad.cricketersBenchList, held))
        return;
    // The points come first, since a change to the bench may save.
    cricketerModified->UpgradeFromOtherCricketer(*held);
    squad.RemoveCricketersFromBench(CricketerList{held});
    ZBMainData::SaveFile();

    // This clears held, so anything that needs the absorbed cricketer has to come before it.
    DisableAbsorbMode();
    Invoke(owner.onAbsorbFinish);
    Celebrate();
    // Offers another round while the level still lacks points and the bench has someone left. It
    // has to follow Celebrate, which switches absorbing off through SetCricketer.
    if (!cricketerModified->CanUpgradeLevel() && squad.HasCricketersInBench())
        StartAbsorbingCricketer();
}

// The experience dialog.

void UISquadCricketerDetails::OpenXPUpgradeDialog()
{
    // The dialog takes the place of the content instead of lying over it, and CloseXPDialog swaps
    // them back.
    content->SetActive(false);
    ui::FadeIn(*xpUpgradeDialog);
    xpUpgradeDialog->Set(cricketerModified, [this](bool didUpgrade) { CloseXPDialog(didUpgrade); });
}

void UISquadCricketerDetails::CloseXPDialog(bool didUpgrade)
{
    // Makes a second close harmless: PressBackButton calls this whether or not the dialog is open,
    // and without the test the content would fade in again each time.
    if (!xpUpgradeDialog->IsActive())
        return;
    xpUpgradeDialog->SetActive(false);
    ui::FadeIn(*content);
    if (!didUpgrade)
        return;
    ZBMainData::SaveFile();
    Celebrate();
}

bool UISquadCricketerDetails::PressBackButton()
{
    // Read before closing, which clears the flag. The result tells the caller whether the press
    // was used up by the dialog.
    const bool wasOpen = xpUpgradeDialog->IsActive();
    CloseXPDialog(false);
    return wasOpen;
}

} // namespace luminars
