/*
 * Builds the card that shows a cricketer, a currency, a pack, a kit, a logo, a season pass or a
 * team, with the portrait and the row of stars that lie on it. New contents start with Begin,
 * which empties the card and forgets what it showed, so the setters record their subject only
 * afterwards. The body holds the contents with the card's back above them, and the badges of an
 * owned cricketer form a layer that can be replaced alone. Animations scale the body, while the
 * card itself paints the selection ring.
 */
#include "widgets/ui_player_card.h"

#include "art/figure/render_kit_icon.h"
#include "art/figure/zb_logo_creator.h"
#include "art/pictures/picture_names.h"
#include "art/pictures/portrait.h"
#include "core/zb_kit.h"
#include "core/zb_logo.h"
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "data/sheet_character_customisation.h"
#include "data/sheet_currency_drop_items.h"
#include "data/sheet_player_card_type.h"
#include "data/sheet_storage.h"
#include "data/sheet_team.h"
#include "data/sheet_team_collections.h"
#include "data/sheet_team_gacha.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/ui/painter.h"
#include "engine/ui/pictures.h"
#include "meta/zb_battlepass_progress.h"
#include "meta/zb_pack.h"
#include "meta/zb_reward_data.h"
#include "services/zb_backend.h"
#include "widgets/ui_player_card_drag.h"
#include "widgets/ui_progressbar.h"
#include "widgets/ui_timer_label.h"
#include "widgets/zb_menu_audio.h"

#include <fmt/format.h>

namespace luminars {
namespace {

namespace card = art::card;
namespace color = theme::color;
using ui::Piece;
using ui::Rect;

constexpr float ratingSize = 90;
constexpr float nameSize = 54;
constexpr float statsSize = 50;
// A card is often drawn at half its size or less, so no print on it is smaller than this, nor shrinks below the
// floor: its capitals stay readable on a card 140 units wide.
constexpr float leastPrint = 50;
constexpr float shrinkFloor = 46;
// How far the ring of a selected card reaches past each edge.
constexpr float selectionWidth = 10;
constexpr float translucentAlpha = 0.1f;
// A currency card starts its count at this share of the amount, so 1000 counts up from 700.
constexpr float countUpFrom = 0.7f;
constexpr float countUpSeconds = 1;
constexpr int starsPerMetal = 3;

// Where the badges go. They keep clear of one another, since a card may wear them all.
const Rect attentionPlace{{-6, -10}, {56, 56}};
const Vec2 cornerChipOffset{2, -6};
const Rect chemistryPlace{{236, 152}, {66, 54}};
const Rect renewalPlace{{92, 200}, {192, 50}};
const Rect thinBarPlace{{40, 251}, {220, 12}};
// Confidence and contract bars share this place. They cannot meet, as the first is drawn only with
// showUpgrades and the second only without it.
const Rect thickBarPlace{{96, 206}, {188, 48}};
// Below the rarity tag, which names the team's rarity in `stats`.
const Rect footBarPlace{{50, 360}, {200, 56}};

template <class T>
Piece<T> At(const Rect& place, Piece<T> piece)
{
    return piece.Place(place.position.x, place.position.y, place.size.x, place.size.y);
}

Piece<ui::Label> Print(std::string text, float size, Color ink = color::text)
{
    // Sizes below the least are raised to it, so a caller that asks for 32 gets 50. Long text may
    // then shrink, but no further than the floor of 46.
    size = std::max(size, leastPrint);
    return ui::Text(std::move(text), {.face = ui::Face::Heading, .size = size, .minSize = shrinkFloor, .color = ink})
        .CenterText();
}

ui::BoxStyle ChipBox(Color fill)
{
    return {.color = fill, .radius = 30, .outline = color::text, .outlineWidth = 3};
}

// On the top right corner.
Piece<ui::Element> CornerChip(Color fill, ui::Child mark, ui::Child value)
{
    return ui::Row(mark, value)
        .Gap(6)
        .Padding({14, 0, 16, 0})
        .Height(50)
        .Box(ChipBox(fill))
        .At(ui::anchor::topRight, cornerChipOffset);
}

Piece<ui::Image> Shade(float alpha)
{
    return ui::Picture(card::silhouette).Tint(color::deep.WithAlpha(alpha)).Cover();
}

std::string Grouped(int amount)
{
    return FormatNumber(amount, "N0");
}

std::string CardPicture(std::string_view name)
{
    return ZBData::storage.Cards().Picture(name);
}

// The raster size is separate from the place, so that a picture whose drawn size changes from
// frame to frame can keep using one raster. A name without a texture draws nothing.
void PaintPicture(ui::Painter& painter, std::string_view name, const Rect& place, Vec2 rasterSize, Color tint)
{
    if (const auto texture = painter.CataloguePicture(name, glm::round(rasterSize * painter.RasterScale())))
        painter.Picture(place, texture, {.tint = tint});
}

// The glints of a precious card. They follow from the time, so a card that is out of view costs nothing.
void PaintSparkles(ui::Painter& painter, int seed)
{
    constexpr int count = 5;
    constexpr float period = 2.2f, largest = 46, goldenStep = 0.618f, otherStep = 0.755f;
    for (int i = 0; i < count; ++i) {
        // The five glints are a fifth of a period apart, and the seed shifts them so that two
        // cards do not glint in step. The fraction of the age is how far a glint has lived, and
        // the whole part counts its lives.
        const double age = Clock::Time() / period + static_cast<double>(i) / count + seed % 97 * goldenStep;
        const float life = static_cast<float>(glm::fract(age));
        // This number changes only when a life ends, so the glint moves to its new spot while its
        // size is zero.
        const float draw = static_cast<float>(static_cast<int64_t>(age) % 101 * count + i);
        // Up either side, clear of the face and the figures.
        const float side = glm::fract(draw * goldenStep), height = glm::fract(draw * otherStep);
        const Vec2 middle{side < 0.5f ? 104 + side * 40 : 232 + side * 44, 44 + height * 190 - life * 20};
        // The squared sine grows from nothing and shrinks back to it: a quarter of the way
        // through, the glint is 46 * 0.5 = 23 units wide, and halfway it is the full 46.
        const Vec2 size(largest * std::pow(std::sin(Radians(180 * life)), 2.0f));
        PaintPicture(painter, art::picture::sparkle, {middle - size / 2.0f, size}, Vec2(largest), color::text);
    }
}

// A bar on a card, with its figures as large as the card's other print.
UILevelProgress& AddBar(ui::Element& parent, const Rect& place, Color fill)
{
    auto& bar = parent.Add(At(place, ui::Make<UILevelProgress>(fill, place.size.y)));
    ui::TextStyle& figures = bar.txtDiscreteProgress->EditStyle();
    // A long figure, such as a contract's points, may shrink as far as the bar's own look lets it.
    figures.size = leastPrint;
    return bar;
}

bool IsAnyOf(const ZBPlayerCardTypes* tier, std::initializer_list<const ZBPlayerCardTypes*> tiers)
{
    // Tiers are compared by address, so both sides must point at the entries of the same table. A
    // null tier matches nothing.
    return std::ranges::find(tiers, tier) != tiers.end();
}

} // namespace

UICharacterSprite::UICharacterSprite()
{
    EditLayout().aspect = 1;
}

void UICharacterSprite::SetCharacter(const Cricketer& cricketer)
{
    // Only the picture is kept, not the cricketer, so a later change of looks needs another call.
    picture = art::Portrait::Of(cricketer).Picture();
}

void UICharacterSprite::SetCharacterSprite(const ZBCharacterCustomisation& skin,
                                           const ZBCharacterCustomisation& hairColour, std::string_view shirtColour,
                                           std::string_view hatColour)
{
    const art::Portrait portrait{.skin = skin.GetColor(),
                                 .hairColor = hairColour.GetColor(),
                                 .shirt = ZBUtil::GetColorFromHex(shirtColour),
                                 .cap = ZBUtil::GetColorFromHex(hatColour)};
    picture = portrait.Picture();
}

std::unique_ptr<Node> UICharacterSprite::CloneSelf() const
{
    return std::make_unique<UICharacterSprite>(*this);
}

void UICharacterSprite::Paint(ui::Painter& painter)
{
    // Before layout there may be no area to draw in, and no raster is asked for then.
    if (!picture.empty() && !Bounds().IsEmpty())
        PaintPicture(painter, picture, Bounds(), Bounds().size, Color::White());
}

UIPlayerStarRating::UIPlayerStarRating(float starSize)
{
    ui::Edit(*this).Flow(ui::Flow::Row).Gap(0).Justify(ui::Align::Center).Height(starSize);
    // The same three pictures serve for every metal. They stay hidden until a level is set.
    for (int i = 0; i < starsPerMetal; ++i)
        Add(ui::Picture().Size(starSize).Hidden().BIND(stars));
}

void UIPlayerStarRating::SetLevel(int level)
{
    constexpr std::array metals{art::picture::bronzeStar, art::picture::silverStar, art::picture::goldStar,
                                art::picture::luminarStar};
    // Every card starts at level 1, which earns no star.
    const int earned = Clamp(level - 1, 0, Count(metals) * starsPerMetal);
    // One is taken off so that a full set of three stays in its own metal. Level 4 has earned 3
    // and shows three bronze stars; level 5 has earned 4, which gives metal 3 / 3 = 1 and 4 - 3 =
    // 1 silver star.
    const int metal = std::max(0, earned - 1) / starsPerMetal;
    for (int i = 0; i < Count(stars); ++i) {
        stars[i]->SetActive(i < earned - metal * starsPerMetal);
        if (stars[i]->IsActive())
            stars[i]->SetPicture(metals[metal]);
    }
}

UIPlayerCard::UIPlayerCard(Detail detail) : detail(detail)
{
    // The card starts out deaf to the pointer. Contents and back are separate children of the
    // body, so that a reveal can swap one for the other while the body turns.
    ui::Edit(*this).DesignSize(card::size.x, card::size.y).IgnorePointer();
    Add(ui::Stack(ui::Stack().Cover().BIND(cardParent), ui::Picture(card::back).Cover().BIND(cardCover))
            .Cover()
            .BIND(body));
}

// What the card shows.

bool UIPlayerCard::SetReward(const ZBReward& newReward, bool additionToTeamShard)
{
    // The argument may be this card's own reward, which emptying the card drops.
    const ZBReward shown = newReward;
    // The branches below take the first kind of content that is present, and the result says
    // whether the reward counts as new.
    const ZBRewardData data = shown.GetData();
    bool isNew = false;
    if (data.currency) {
        SetCurrency(*data.currency);
    } else if (data.pack) {
        SetPack(*data.pack);
    } else if (data.cricketer) {
        const bool isLoan = shown.rewardSubtype == ZBReward::loanSubtype;
        SetCharacter(*data.cricketer);
        // The roster cricketer is drawn above without badges. A loan then gets a temporary record
        // of its own, which carries the matches left and brings up the loan chip.
        if (isLoan) {
            const auto loan = std::make_shared<CricketerModified>(*data.cricketer);
            loan->loaner = true;
            loan->loansLeft = shown.rewardSubtypeValue;
            SetCharacter(loan);
        }
        // This reads the cricketer on the card, so it has to follow SetCharacter. A loan counts as
        // new whatever its tier.
        isNew = SetIfNewReward(isLoan);
    } else if (data.teamShard) {
        const auto collected = additionToTeamShard
                                   ? ZBMainData::file->progressData.teamShardProgress.FindShard(data.teamShard->teamID)
                                   : nullptr;
        // SetTeam tells an owned team by the address of its shard, so the collected one is passed
        // itself and not a copy. A reward's own shard shows the team as locked.
        SetTeam(collected ? *collected : *data.teamShard, true, true);
        teamShard = std::make_shared<ZBTeamShard>(*data.teamShard);
        // If the collection holds exactly what this reward gave and was never upgraded, nothing
        // was there before. With 10 given, a count of 10 at level 0 is new, and 25 is not.
        isNew = !collected || (collected->count == data.teamShard->count && collected->upgradeLevel == 0);
    } else if (data.kit) {
        SetCustomisation(*data.kit);
    } else if (data.logo) {
        SetCustomisation(*data.logo);
    } else if (data.xp) {
        SetXP(*data.xp);
    } else if (data.cricketerModified) {
        SetCharacter(data.cricketerModified);
        isNew = SetIfNewReward(false);
    } else if (data.battlepassId) {
        SetBattlepass(*data.battlepassId);
    } else if (shown.rewardType != ZBReward::eRewardType::tournament) {
        // A reward with no content we know is shown face down. A tournament reward leaves the
        // card's contents as they were.
        HideEverything();
    }
    // This comes last, because the setters above go through Begin, which drops the reward.
    reward = shown;
    return isNew;
}

bool UIPlayerCard::SetIfNewReward(bool isNewReward) const
{
    // Without a cricketer to judge, the caller's answer stands.
    if (!cricketer)
        return isNewReward;
    const auto& tiers = ZBData::playerCardType;
    const ZBPlayerCardTypes* tier = cricketer->GetCardType();
    // These tiers count as new however good the cricketer is.
    if (IsAnyOf(tier,
                {&tiers.Legendary(), &tiers.Luminar(), &tiers.GoldRare(), &tiers.SilverRare(), &tiers.BronzeRare()}))
        return true;
    // Another cricketer is news if it is not plain bronze and its rating reaches the team's: with
    // a team of 70, a silver card of 70 counts and one of 69 does not. The caller's answer is
    // tested first, so a true one needs no loaded squad.
    return isNewReward ||
           (tier != &tiers.Bronze() && cricketer->GetOvr() >= ZBMainData::file->mySquad.GetTeam(true)->GetOvr());
}

void UIPlayerCard::HideEverything()
{
    // Begin takes the back off, so the cover can only go on after it.
    Begin({});
    ShowCover();
}

// The common start of the setters. It drops what the card holds, so an argument that may belong to
// the card has to be copied before the call, and new contents have to be recorded after it. An
// empty frame name adds no frame.
void UIPlayerCard::Begin(const std::string& frame)
{
    reward.reset();
    currency.reset();
    cricketer = nullptr;
    cricketerModified = nullptr;
    pack = nullptr;
    teamShard = nullptr;

    // The upgrade panel and the attention mark hang on the body, so emptying cardParent would not
    // remove them. This call also ends the selection.
    HideButtonsAll();
    cardParent->DestroyChildren();
    if (!frame.empty())
        cardParent->Add(ui::Picture(frame).Cover().Name("cardUI"));
    SetAttention(false);
    // Whoever wants the card to answer taps has to say so again after filling it.
    SetInteractive(false);
    HideCover();
}

void UIPlayerCard::SetCharacter(const Cricketer& rosterCricketer)
{
    Begin(CardPicture(rosterCricketer.GetCardAssetName()));
    // Only a pointer is kept, so the roster's cricketer must outlive its time on the card.
    cricketer = &rosterCricketer;

    const ZBPlayerCardTypes* tier = cricketer->GetCardType();
    // A cricketer without a tier is printed in the default colour.
    const Color ink = tier ? ZBUtil::GetColorFromHex(tier->colorText) : color::text;
    const Color nameInk = tier ? ZBUtil::GetColorFromHex(tier->colorName) : color::text;
    const int overall = cricketer->GetOvr();
    const std::string flag = ZBData::storage.Flags().Picture(cricketer->GetInfo(CricketerInfoType::Nationality));
    const std::string stats = fmt::format("BAT {}  BWL {}", cricketer->GetBattingOvr(), cricketer->GetBowlingOvr());

    cardParent->Add(At(card::portrait, ui::Make<UICharacterSprite>())).SetCharacter(*cricketer);
    // The glints need a tier that allows them and a rating at or above the threshold of that tier.
    if (tier && tier->useParticles && overall >= tier->lowOvrThreshold) {
        const auto paint = [seed = cricketer->intID](ui::Painter& painter, Vec2) { PaintSparkles(painter, seed); };
        cardParent->Add(ui::Drawing(paint).Cover().Name("particles"));
    }
    // Pictures first and then all the text, which is drawn in one go.
    ui::Edit(*cardParent)
        .Add(At(card::roleIcon, ui::Picture(cricketer->GetBatBowlSprite()).Tint(ink).Name("batBall")),
             At(card::flag, ui::Picture(flag).Name("flag")),
             At(card::rating, Print(std::to_string(overall), ratingSize, ink).Name("overall")),
             At(card::name,
                Print(ToUpper(cricketer->PrefName()), nameSize, nameInk).Plain().MayShorten().Name("nameText")),
             At(card::stats, Print(stats, statsSize, nameInk).Name("stats")));
    // A card can be drawn before a save is loaded; the batting order is then left out.
    if (ZBMainData::file && ZBMainData::file->progressData.IsChemistryActive()) {
        const std::string order(EnumName(cricketer->info.GetBattingOrder()));
        cardParent->Add(At(card::battingOrder, Print(order, leastPrint, ink).Name("txtBattingOrder")));
    }
}

void UIPlayerCard::SetCharacter(Owned owned)
{
    // A missing record and one whose cricketer is not found both turn the card face down.
    const Cricketer* rosterCricketer = owned ? owned->GetCricketer() : nullptr;
    if (!rosterCricketer) {
        HideEverything();
        return;
    }
    // Redrawing the same cricketer leaves the card selected and interactive.
    if (rosterCricketer != cricketer)
        SetCharacter(*rosterCricketer);
    // Begin clears this field, so it is set after the drawing. The argument holds its own share,
    // which lets the card be redrawn from its own record.
    cricketerModified = std::move(owned);

    // When the same cricketer is drawn again the old badges are still there, and the new ones
    // would lie on top of them.
    if (ownedBadges)
        ownedBadges->Destroy();
    cardParent->Add(ui::Stack().Cover().BIND(ownedBadges));
    if (cricketerModified->loaner) {
        ShowLoan();
    } else {
        ShowConfidence();
        ShowContract();
    }
}

void UIPlayerCard::ShowLoan()
{
    // A loan that is over says so in words, on a red chip, in place of the number of matches left.
    const bool isOver = cricketerModified->IsContractExpired();
    ownedBadges->Add(
        CornerChip(isOver ? color::danger : color::rare, Print("Loan", 32, color::onBright),
                   Print(isOver ? "over" : Grouped(cricketerModified->loansLeft), isOver ? 32 : 40, color::onBright)
                       .Name(isOver ? "loanExpired" : "txtLoanPeriod"))
            .Name("loanParent"));
}

void UIPlayerCard::ShowConfidence()
{
    const CricketerModified& owned = *cricketerModified;
    const int level = owned.upgradeConfidenceLevel;
    // Level 1 earns no star, and the plate would be empty.
    if (level > 1) {
        // On a dark plate, since the stars are of the same metals as the frames.
        ownedBadges
            ->Add(ui::Make<UIPlayerStarRating>(card::foot.size.y)
                      .Height(card::foot.size.y + 6)
                      .Padding({8, 0})
                      .Box({.color = color::deep.WithAlpha(0.85f), .radius = card::foot.size.y})
                      .CenterOn(ui::anchor::topLeft, card::foot.Center() + Vec2(0, 3)))
            .SetLevel(level);
    }

    // With upgrades shown, the thick bar carries the figures and the level. Otherwise only a squad
    // card gets the thin bar, and only while contracts are required.
    if (showUpgrades && level > 0) {
        auto& bar = AddBar(*ownedBadges, thickBarPlace, color::info);
        bar.SetDiscreteProgress(owned, true);
        bar.Add(theme::NumberDisc(std::to_string(level), color::info, 44)
                    .CenterOn(ui::anchor::right, {-8, -34})
                    .Name("txtUpgradeLevel"));
    } else if (detail == Detail::Squad && ZBMainData::file->progressData.IsContractsRequired()) {
        // The colour goes by the raw share and the length by the clamped one, so a share of 1.2
        // gives a full green bar.
        const float fill = owned.GetConfidenceUpgradePerc();
        ownedBadges->Add(At(thinBarPlace, theme::ProgressBar(fill >= 1 ? color::good : color::info))
                             .FillAmount(UILevelProgress::GetPercentageClamped(fill))
                             .Name("levelProgress"));
    }
}

void UIPlayerCard::ShowContract()
{
    if (detail == Detail::Plain)
        return;
    const CricketerModified& owned = *cricketerModified;
    const int left = owned.contractMatchesLeft;
    const Color ink = left > 0 ? color::text : color::onBright;
    // The count may fall below zero, and is then printed as 0 on the red chip.
    ownedBadges->Add(CornerChip(left > 0 ? color::panelBottom : color::danger, ui::Icon("description", 30, ink),
                                Print(Grouped(std::max(left, 0)), 40, ink).Name("txtContractPeriod"))
                         .Name(left > 0 ? "contractBox" : "contractExpiredBox"));
    // An expired contract also shows the time until its free renewal, and renews itself when that
    // time comes.
    if (left <= 0) {
        auto& timer = ownedBadges->Add(At(renewalPlace, ui::Make<UITimerLabel>(UITimerLabel::Look::Bare))
                                           .Box(ChipBox(color::danger))
                                           .Padding({10, 0})
                                           .Name("contractTimer"));
        timer.txtTimer->SetColor(ink);
        timer.txtTimer->EditStyle().size = leastPrint;
        // A step later, as the renewal wants its time to have passed.
        timer.SetTimeExpire(owned.GetTimeWhenFreeRenew(),
                            [this] { ownedBadges->scope.OnNextStep([this] { RenewContract(); }); });
    }

    // From here on is the contract's own bar, which would lie where the confidence bar does when
    // upgrades are shown.
    if (detail != Detail::Contract || showUpgrades)
        return;
    auto& bar = AddBar(*ownedBadges, thickBarPlace, color::cash);
    bar.progressColorChange = true;
    bar.SetDiscreteProgress(left, owned.GetMaxContracts());
    // The price of a refill is shown only while there is something to refill.
    if (!owned.IsContractFull()) {
        ownedBadges->Add(ui::Row(ui::Picture(art::picture::Currency(CurrencyType::CR)).Size(36),
                                 Print(Grouped(owned.ContractRefillCost()), 34).Name("txtEnergiseCost"))
                             .Gap(6)
                             .Padding({12, 0, 16, 0})
                             .Height(46)
                             .Box(ChipBox(color::panelBottom))
                             .At(ui::anchor::bottom, {0, 22}));
    }
}

// Redrawing the badges destroys the timer that led here, so this must not run inside that timer's
// own callback. The renewal covers the squad and is saved before the card is drawn again from the
// same record.
void UIPlayerCard::RenewContract()
{
    ZBMainData::file->mySquad.CheckAndRenewContracts();
    ZBMainData::SaveFile();
    SetCharacter(cricketerModified);
}

void UIPlayerCard::ShowAmount(const std::string& frame, int amount)
{
    Begin(CardPicture(frame));
    // This is the only label that an amount card starts with, and SetCurrency finds it by its type
    // to run the count on it.
    cardParent->Add(At(card::name, Print(Grouped(amount), nameSize + 6).Name("txtCurrencyAmount")));
}

void UIPlayerCard::SetCurrency(const ZBCurrency& amount)
{
    // The argument may be this card's own currency, which Begin resets.
    const ZBCurrency shown = amount;
    ShowAmount(fmt::format("card_currency_{}", EnumName(shown.currency)), shown.amount);
    currency = shown;
    ui::CountTo(*cardParent->GetInChildren<ui::Label>(), std::llround(countUpFrom * shown.amount), shown.amount,
                countUpSeconds);
}

void UIPlayerCard::SetXP(const ZBXP& xp)
{
    const auto& drops = ZBData::currencyDropItems;
    // The drop table sets the steps, tested from the largest down, and an amount below both takes
    // the frame without a suffix.
    const char* size = xp.amount >= drops.XP_Level_05().amount   ? "_large"
                       : xp.amount >= drops.XP_Level_03().amount ? "_med"
                                                                 : "";
    ShowAmount(fmt::format("card_currency_xp{}", size), xp.amount);
}

// Shared by season passes, kits and logos. The picture and the title are read after Begin has
// emptied the card, so neither may live in the card's own contents. The image is returned so that
// the caller can replace its picture later.
ui::Image& UIPlayerCard::ShowItem(const char* frame, const std::string& picture, std::string_view title,
                                  std::string kind)
{
    Begin(frame);
    // The picture may be one that the backend names and we do not have.
    auto& image = cardParent->Add(At(card::item, ui::Picture(ui::Pictures::Has(picture) ? picture : "")));
    ui::Edit(*cardParent)
        .Add(At(card::name, Print(std::string(title), nameSize).Plain().Name("txtCustomisationName")),
             At(card::stats, Print(std::move(kind), statsSize)));
    return image;
}

void UIPlayerCard::SetBattlepass(const std::string& passId)
{
    const auto progress = ZBMainData::file->progressData.battlepass.GetPass(passId);
    // A pass that the player has no progress for keeps its frame and text, without a logo.
    ShowItem(card::seasonPass, progress ? progress->GetBattlepassCleanLogoTexture() : "", "Season pass", "Premium");
}

void UIPlayerCard::SetCustomisation(const ZBKit& kit)
{
    // The image starts empty because ShowKit fills it, perhaps only after a render. A kit without
    // a name is called "kit".
    ShowKit(ShowItem(card::customisation, {}, kit.name.empty() ? "kit" : kit.name, "Club kit"), kit);
}

void UIPlayerCard::SetCustomisation(const ZBLogo& logo)
{
    ShowItem(card::customisation, logo.GetTexture(), logo.name.empty() ? "logo" : logo.name, "Club logo");
}

void UIPlayerCard::SetPack(const ZBPack& shownPack)
{
    Begin(PackPicture(shownPack));
    // The pack is not copied, so it must live as long as the card refers to it.
    pack = &shownPack;
}

void UIPlayerCard::SetTeam(const ZBTeamShard& givenShard, bool showBlockedIfNotOwned, bool showUpgradeProgress)
{
    // The argument may be this card's own shard, which emptying the card drops.
    const ZBTeamShard shard = givenShard;
    // Ownership is a matter of identity: the shard must be the very object in the player's
    // progress. That is why the argument's address is compared and not the copy's, and why it is
    // done before Begin.
    const bool isOwned = ZBMainData::file->progressData.teamShardProgress.FindShard(shard.teamID).get() == &givenShard;
    const ZBTeam* team = ZBData::team.Find(shard.teamID);
    const ZBPlayerCardTypes* tier = team ? ZBBackend::GetPlayerCardType(ToLower(team->collection)) : nullptr;
    // An unknown team gets the plain team frame and nothing else.
    Begin(tier ? CardPicture(tier->assetName) : card::team);
    if (!team)
        return;

    const Color ink = tier ? ZBUtil::GetColorFromHex(tier->colorText) : color::text;
    const Color nameInk = tier ? ZBUtil::GetColorFromHex(tier->colorName) : color::text;
    const std::string rarity = ToLower(ZBData::teamGacha.ForRarity(team->rarity).rarityName);
    cardParent->Add(At(card::rarityBackground, ui::Picture(CardPicture("Team/card-bg-" + rarity))));
    cardParent->Add(At(card::crest, ui::Make<ZBLogoCreator>())).SetLogo(*team);
    if (const auto* collection = ZBData::teamCollections.Find(team->collection))
        cardParent->Add(At(card::collectionLogo, ui::Picture(ZBData::storage.SeriesLogos().Picture(collection->logo))));
    ui::Edit(*cardParent)
        .Add(At(card::rarityTag, ui::Picture(CardPicture("Team/card-rarity-" + rarity))),
             At(card::rating,
                Print(std::to_string(team->GetOvr(shard.upgradeLevel)), ratingSize, ink).Name("txtTeamOverall")),
             At(card::name, Print(team->GetName(), nameSize, nameInk).Name("txtTeamName")));

    // The shade goes on after the team's pictures and print, so that it dims them, and before the
    // level chip, which stays bright.
    if (showBlockedIfNotOwned && !isOwned) {
        cardParent->Add(ui::Stack(Shade(0.4f), At(chemistryPlace, theme::IconDisc("lock", color::quiet, 54)).Width(54))
                            .Cover()
                            .Name("teamShardLocked"));
    }
    // Upgrade levels count from 0 but are printed from 1, so a fresh shard reads "Lv 1".
    cardParent->Add(CornerChip(color::panelBottom, Print("Lv", 30, color::quiet),
                               Print(std::to_string(shard.upgradeLevel + 1), 40).Name("txtSeriesName")));
    if (!showUpgradeProgress)
        return;

    auto& bar = AddBar(*cardParent, footBarPlace, color::info);
    bar.SetDiscreteProgress(shard.count, shard.GetShardsToUpgrade());
    // This replaces the figures that the line above has just written, so it has to follow it.
    if (shard.IsFullyUpgraded())
        bar.txtDiscreteProgress->SetText("Max");
    if (shard.HasEnoughShardsToUpgrade())
        bar.Add(theme::IconDisc("arrow_upward", color::good, 48).CenterOn(ui::anchor::right).Name("upgradeReady"));
}

void UIPlayerCard::SetTeamShard(std::shared_ptr<ZBTeamShard> shard, bool showBlockedIfNotOwned,
                                bool showUpgradeProgress)
{
    if (!shard) {
        HideEverything();
        return;
    }
    // The team is drawn while the pointer is still held here. Begin clears the teamShard field, so
    // it is filled only afterwards.
    SetTeam(*shard, showBlockedIfNotOwned, showUpgradeProgress);
    teamShard = std::move(shard);
}

// What lies on it.

void UIPlayerCard::ShowCover(float coverAlpha)
{
    // A cover at alpha 0.5 lets the contents show through, while one at 1 takes them out of sight
    // altogether.
    cardCover->alpha = coverAlpha;
    cardCover->SetActive(true);
    // Badges hang over the edge, and would give the card away.
    cardParent->SetActive(coverAlpha < 1);
}

void UIPlayerCard::HideCover()
{
    // The cover must go first, since SetTranslucent looks at it and would leave the contents
    // hidden under an opaque one.
    cardCover->SetActive(false);
    SetTranslucent(false);
}

bool UIPlayerCard::IsCovered() const
{
    return cardCover->IsActive();
}

void UIPlayerCard::SetTranslucent(bool isTranslucent)
{
    // Contents are out of sight while the card is translucent. When that ends they come back,
    // unless an opaque cover still lies over them.
    cardParent->SetActive(!isTranslucent && !(IsCovered() && cardCover->alpha >= 1));
    alpha = isTranslucent ? translucentAlpha : 1;
}

void UIPlayerCard::SetDraggable(bool isDraggable)
{
    // The component is added the first time it is wanted, and after that only switched on and off.
    if (isDraggable && !drag)
        drag = AddComponent<UIPlayerCardDrag>(*this);
    if (drag)
        drag->SetDraggable(isDraggable);
}

void UIPlayerCard::SetAttention(bool needsAttention)
{
    // The old mark goes first, so repeated calls never stack two. It hangs on the body and not on
    // the contents, which keeps it in sight on a covered card.
    if (attention)
        attention->Destroy();
    if (needsAttention)
        body->Add(At(attentionPlace, Print("!", 46, color::onBright)).Box(ChipBox(color::danger)).BIND(attention));
}

void UIPlayerCard::MarkPrintAsRepeat()
{
    // Only labels that are there now are marked. Filling the card again makes new ones, so this
    // has to be called after that.
    for (ui::Label* print : cardParent->GetAllInChildren<ui::Label>())
        print->EditStyle().isRepeat = true;
}

void UIPlayerCard::MarkPictureAsNamed()
{
    // As with the print, this reaches only the images now on the card.
    for (ui::Image* picture : cardParent->GetAllInChildren<ui::Image>())
        picture->printIsRepeat = true;
}

void UIPlayerCard::ShowAsToken()
{
    // The name only repeats the title beside the card, and the rating stays big enough to read. The rest of the print
    // would be too small, and a figure that nobody can read is better left off.
    for (ui::Label* print : cardParent->GetAllInChildren<ui::Label>()) {
        if (print->name == "nameText") {
            print->EditStyle().isRepeat = true;
            continue;
        }
        if (print->name == "overall")
            continue;
        // Climbs from the label to the piece that lies directly on the contents or on the badge
        // layer, so that a chip goes with its box and icon. For the contract's count that piece is
        // the whole chip, not just the number.
        Node* piece = print;
        while (piece->Parent() && piece->Parent() != cardParent.Get() && piece->Parent() != ownedBadges.Get())
            piece = piece->Parent();
        if (auto* element = dynamic_cast<ui::Element*>(piece))
            element->SetActive(false);
    }
}

void UIPlayerCard::ShowChemistry(const ZBTeam& team)
{
    if (chemObject)
        chemObject->Destroy();
    // No cricketer, or one without chemistry in this team, leaves the card without a chip.
    if (const int chemistry = cricketer ? team.GetChemistryForPlayer(*cricketer) : 0; chemistry != 0) {
        cardParent->Add(At(chemistryPlace, Print(fmt::format("+{}", chemistry), 40, color::onBright))
                            .Box(ChipBox(color::good))
                            .BIND(chemObject));
    }
}

void UIPlayerCard::ShowButtons(OwnedAction onUpgrade)
{
    // A second call replaces the panel, along with the action it held.
    if (upgradeParent)
        upgradeParent->Destroy();
    // The record is read at the tap, so the action gets the one on the card at that time. Hiding
    // comes last because it destroys the panel with the very button that is being handled.
    const auto upgrade = [this, onUpgrade = std::move(onUpgrade)] {
        Invoke(onUpgrade, cricketerModified);
        ZBMenuAudio::TeamSelectCard();
        HideButtonsAll();
    };
    // Tall, so that it can be tapped on a small card.
    body->Add(ui::Stack(Shade(0.6f), theme::PrimaryButton("Upgrade").Size(260, 140).Name("btnUpgrade").OnClick(upgrade))
                  .Cover()
                  .BIND(upgradeParent));
}

void UIPlayerCard::HideButtonsAll()
{
    if (upgradeParent)
        upgradeParent->Destroy();
    // The panel and the selection go together, so this also takes the ring away.
    SetSelected(false);
}

// How it moves.

void UIPlayerCard::AnimateReveal()
{
    constexpr float swell = 0.14f;
    // A running animation is brought to its end first, so the new one does not start from a
    // half-finished scale.
    animation.Complete();
    // The contents have to be set before this call, because filling the card would take the cover
    // off again.
    ShowCover();
    // The width follows the cosine, so the card is edge on at progress 0.5, and the back comes off
    // there unseen. The sine swells it on the way: at 0.25 the height is 1 + 0.14 * 0.707 = 1.10
    // and the width 1.10 * 0.707 = 0.78. The end is set to exactly 1, so no rounding stays in the
    // scale.
    const auto turn = [this](float progress) {
        if (progress >= 0.5f && IsCovered())
            HideCover();
        const float size = 1 + swell * std::sin(Radians(180 * progress));
        body->SetLocalScale(progress < 1 ? Vec3(size * std::abs(std::cos(Radians(180 * progress))), size, 1) : Vec3(1));
    };
    animation = Tween::Run(*body, revealSeconds, turn).SetEase(Ease::InOutSine);
}

void UIPlayerCard::AnimateEnter()
{
    animation.Complete();
    animation = ui::PopIn(*body, enterSeconds);
}

void UIPlayerCard::AnimateClicked()
{
    animation.Complete();
    animation = ui::Punch(*body, 0.07f, 0.3f);
    ZBMenuAudio::TeamSelectCard();
}

void UIPlayerCard::Paint(ui::Painter& painter)
{
    Button::Paint(painter);
    if (IsSelected()) {
        // A negative inset makes the shape larger than the card by 10 units on each side. It is
        // painted by the card and not by the body, so the ring does not turn or swell with an
        // animation.
        const Rect ring = Bounds().Inset(-selectionWidth);
        PaintPicture(painter, card::silhouette, ring, card::size, color::good);
    }
}

void UIPlayerCard::OnTap()
{
    // The feedback starts before the click is raised, as a handler may go on to change the card.
    AnimateClicked();
    Click();
}

bool UIPlayerCard::WantsDrag(Vec2 setOff, bool wasHeld) const
{
    if (!Button::WantsDrag(setOff, wasHeld))
        return false;
    // A card that was held first can be dragged any way, so no list is looked for.
    const auto* list = wasHeld ? nullptr : Parent()->GetInParents<ui::ScrollView>();
    // Outside a list, or in one with nothing to scroll, there is no scrolling to compete with.
    if (!list || list->MaxScroll() <= 0)
        return true;
    const bool isAcross = std::abs(setOff.x) > std::abs(setOff.y);
    // A move along the list is left to scrolling and a move against it drags the card. In a list
    // that runs across, an offset of (12, 5) scrolls and (5, 12) drags. Equal parts count as up or
    // down.
    return isAcross != (list->GetDirection() == ui::ScrollView::Direction::Across);
}

void ShowKit(ui::Image& image, const ZBKit& kit)
{
    // A finished render is the best choice and ends the search.
    if (const std::string render = kit.LoadTextureFromResources(); ui::Pictures::Has(render)) {
        image.SetPicture(render);
        return;
    }
    // The bare pattern fills the place until the render arrives, and stays if none does.
    if (const std::string pattern = kit.GetTexturePattern(); ui::Pictures::Has(pattern))
        image.SetPicture(pattern);
    // The renderer is a component of the image that its callback refers to, so the image must
    // still be there when the icon is delivered.
    image.AddComponent<RenderKitIcon>().RenderKit(kit, [&image](gfx::TexturePtr icon, const ZBKit&) {
        if (icon)
            image.SetTexture(std::move(icon));
    });
}

std::string PackPicture(const ZBPack& pack)
{
    const std::string picture = pack.GetPackTexture();
    // Packs can name a picture that is not in the catalogue, and the gift stands in for it.
    return ui::Pictures::Has(picture) ? picture : art::picture::gift;
}

std::string PlainPackPicture(const ZBPack& pack)
{
    // The plain pictures sit in a folder of their own under the same names, so a path of "gold"
    // becomes "Packs/plain/gold".
    const std::string picture = pack.GetPackImagePath().empty() ? "" : "Packs/plain/" + pack.GetPackImagePath();
    return ui::Pictures::Has(picture) ? picture : art::picture::gift;
}

} // namespace luminars
