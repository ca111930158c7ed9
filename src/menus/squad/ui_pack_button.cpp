/*
 * Builds a shop button for a pack, on top of a general buy button whose own goods and price it
 * hides at first. Setting an offer runs the base setter, then the plain pack setter, and then lays
 * the offer's price, name and end time over the result. That order matters, since the pack setter
 * hides the price, resets the timer and writes the pack's own name. The preview cards are filled
 * from a sample roll each time a pack is set, unless they have been dropped.
 */
#include "menus/squad/ui_pack_button.h"

#include "art/pictures/picture_names.h"
#include "core/game_flow.h"
#include "engine/base/random.h"
#include "engine/ui/pictures.h"
#include "meta/zb_gacha.h"
#include "meta/zb_pack.h"
#include "services/store_item_data.h"
#include "services/zb_backend.h"
#include "widgets/ui_player_card.h"
#include "widgets/ui_timer_label.h"

namespace luminars {
namespace {

constexpr float longestSheenDelay = 0.95f;
constexpr float sheenSeconds = 0.9f;
constexpr int previewCount = 3;
// As small as a card can be and still be read, so that the pack keeps what room is left.
constexpr float previewWidth = 140;

} // namespace

UIPackButton::UIPackButton(theme::Hue hue) : UIBuyCurrencyButton(hue)
{
    for (ui::Element* part : std::vector(goods->Items()))
        part->SetActive(false);
    currency->SetActive(false);
    ui::Edit(*this).MinWidth(380).MinHeight(480);
    Add(ui::Picture().Fit(ui::Fit::Cover).Cover().Margin(2).Hidden().BIND(backgroundBundleImage)).SetAsFirstSibling();
    backgroundBundleImage->cornerRadius = specialBg->cornerRadius;

    const auto preview = [this] {
        return ui::Make<UIPlayerCard>(UIPlayerCard::Detail::Plain).MaxWidth(previewWidth).Hidden().BIND(previewCards);
    };
    // The height follows from the card's proportions, so a card at its full preview width just
    // fits the row.
    auto row = ui::Row().Gap(8).Justify(ui::Align::Center).Height(previewWidth * art::card::size.y / art::card::size.x);
    // A sample roll of the pack, which may come out otherwise at each look.
    row->isLive = true;
    for (int i = 0; i < previewCount; ++i)
        row->Add(preview());
    ui::Edit(*goods).Gap(6).Add(
        theme::Heading().TextSize(50).CenterText().TextShadow().Plain().BIND(txtPackName),
        ui::Stack(theme::Glow(theme::color::text), ui::Picture().Cover().BIND(packImage),
                  ui::Picture(art::picture::sparkle).Size(110).CenterOn({0.62f, 0.2f}).Alpha(0).BIND(sheen),
                  ui::Make<UITimerLabel>().At(ui::anchor::bottom).BIND(timerExpire))
            .Grow(),
        theme::Subheading().TextSize(32).CenterText().BIND(txtContains), std::move(row).BIND(previews));
}

void UIPackButton::DropPreviews()
{
    // Emptying the list matters as much as destroying the row: a later Set finds no cards, skips
    // the sample roll and leaves the destroyed cards alone.
    previews->SetActive(false);
    previews->Destroy();
    previewCards.clear();
}

void UIPackButton::OnEnable()
{
    // Keeps the sparkle unseen during the delay, and clears what a glint cut short may have left.
    sheen->alpha = 0;
    const auto glint = [this](float progress) {
        // Half a sine wave: nothing at progress 0, full size and brightness at 0.5 with an angle
        // of 45, and nothing again at 1.
        sheen->alpha = std::sin(Radians(180 * progress));
        sheen->SetLocalScale(sheen->alpha);
        sheen->SetAngle(90 * progress);
    };
    // So that the packs of one list shine at different moments.
    Tween::Run(whileEnabled, sheenSeconds, glint).SetDelay(Random::Range(0.0f, longestSheenDelay));
}

void UIPackButton::Set(const StoreItemData& data, int amount, const std::string& price, Action action)
{
    UIBuyCurrencyButton::Set(data, amount, price, action);
    Set(ZBBackend::GetPack(data.id), std::move(action));
    currency->SetActive(showsPrice);
    for (const auto& [code, cost] : data.virtualPrices) {
        // These codes must also be names of CurrencyType values, because the parsed result is used
        // unchecked. If several prices match, the last one visited gives the picture.
        if (code == ZBBackend::CashCode || code == ZBBackend::GoldCode || code == ZBBackend::EventCurrency)
            currency->imgCurrency->SetPicture(art::picture::Currency(*ParseEnum<CurrencyType>(code)));
    }
    if (const platform::CatalogItem* item = data.GetCatalogItem(); item && !item->displayName.empty())
        txtPackName->SetText(item->displayName);
    // A default DateTime stands for an offer with no end, which gets no countdown.
    if (data.expireTime != DateTime{})
        timerExpire->SetTimeExpire(data.expireTime, [] { GameFlow::Current().RefreshScreen(); });
}

void UIPackButton::Set(const ZBPack* shownPack, Action action)
{
    pack = shownPack;
    timerExpire->Reset();
    currency->SetActive(false);
    // A null pack hides the whole button, so the old name and picture may stay in it unseen.
    SetActive(pack != nullptr);
    if (!pack)
        return;

    loading->SetActive(false);
    txtPackName->SetText(pack->name);
    packImage->SetPicture(PackPicture(*pack));
    txtContains->SetText(pack->GetPackItemCount());
    GetPotentialItemsAndSet(*pack, previewCards);
    SetOnClick(std::move(action));

    const std::string background = pack->GetSpecialBundleTexture();
    backgroundBundleImage->SetActive(pack->isSpecialBundle && ui::Pictures::Has(background));
    if (backgroundBundleImage->IsActive())
        backgroundBundleImage->SetPicture(background);
}

void UIPackButton::GetPotentialItemsAndSet(const ZBPack& pack, const std::vector<Handle<UIPlayerCard>>& cards)
{
    if (cards.empty())
        return;
    const std::vector<ZBReward> rewards = ZBGacha::OpenGacha(pack, ZBGacha::previewRoll);
    // With two rewards and three cards, indexes 0 and 1 are filled and the card at 2 is hidden.
    for (int i = 0; i < Count(cards); ++i) {
        cards[i]->SetActive(HasIndex(rewards, i));
        if (HasIndex(rewards, i))
            cards[i]->SetReward(rewards[i]);
    }
}

} // namespace luminars
