/*
 * Draws one prize as a picture over a caption. Set finds which part of the reward's data is filled
 * in, builds a picture to suit and passes it to Show, which replaces the old picture and puts the
 * caption style back to normal. Show also clears the claimed look, so SetClaimed has to come after
 * Set.
 */
#include "widgets/ui_reward_tile.h"

#include "art/figure/zb_logo_creator.h"
#include "art/pictures/picture_names.h"
#include "core/cricketer_modified.h"
#include "core/zb_kit.h"
#include "core/zb_logo.h"
#include "core/zb_team.h"
#include "engine/base/text.h"
#include "engine/ui/pictures.h"
#include "meta/zb_battlepass_progress.h"
#include "meta/zb_pack.h"
#include "meta/zb_reward_data.h"
#include "meta/zb_tournament_data.h"
#include "services/zb_backend.h"
#include "widgets/ui_player_card.h"

namespace luminars {
namespace {

constexpr float claimedAlpha = 0.4f;
constexpr float amountSize = 50;
constexpr float nameSize = 34;
constexpr float smallestName = 22;

ui::Piece<ui::Image> PictureOrGift(const std::string& picture)
{
    // A name that is not among the pictures gives the gift, so a prize without art still has a
    // tile.
    return ui::Picture(ui::Pictures::Has(picture) ? picture : art::picture::gift).Cover();
}

} // namespace

UIRewardTile::UIRewardTile()
{
    ui::BoxStyle well = theme::Well()->box;
    well.radius = theme::radius;
    // The tick sits over the art and not the tile's middle: 0.38 of 220 is about 84, and the art
    // runs from 12 to 152.
    ui::Edit(*this).DesignSize(200, 220).Box(well).Add(
        theme::Glow().Place(10, 0, 180, 160), ui::Stack().Place(20, 12, 160, 140).BIND(art),
        theme::Subheading().Wrap(2).CenterText().Plain().Place(8, 154, 184, 60).BIND(txtName),
        theme::IconDisc("check", theme::color::good, 72).CenterOn({0.5f, 0.38f}).Hidden().BIND(tick));
}

UIRewardTile::UIRewardTile(const ZBReward& reward) : UIRewardTile()
{
    Set(reward);
}

void UIRewardTile::Show(ui::Child picture, std::string_view caption)
{
    art->DestroyChildren();
    picture.AddTo(*art);
    txtName->SetText(caption);
    // Put back each time, because a tile that showed an amount before would otherwise keep the
    // larger size for a name.
    txtName->EditStyle().size = nameSize;
    txtName->EditStyle().minSize = smallestName;
    SetClaimed(false);
}

void UIRewardTile::Set(const ZBReward& reward)
{
    const ZBRewardData data = reward.GetData();
    // A modified cricketer takes precedence over the plain one. If neither gives a cricketer, the
    // later kinds are tried.
    const Cricketer* cricketer = data.cricketerModified ? data.cricketerModified->GetCricketer() : data.cricketer;
    // The first kind that is present wins, so the order of these branches decides what a reward
    // with several parts shows.
    if (data.currency) {
        Set(data.currency->currency, data.currency->amount);
    } else if (data.xp) {
        Set(CurrencyType::XP, data.xp->amount);
    } else if (data.pack) {
        Set(*data.pack);
    } else if (cricketer) {
        auto card = ui::Make<UIPlayerCard>(UIPlayerCard::Detail::Plain).Cover();
        card->SetReward(reward);
        // The tile names the player under it.
        card->ShowAsToken();
        Show(std::move(card), cricketer->PrefName());
    } else if (data.teamShard) {
        auto crest = ui::Make<ZBLogoCreator>().Cover();
        crest->SetLogo(ZBBackend::GetTeam(data.teamShard->teamID));
        Show(std::move(crest), reward.GetName());
    } else if (data.kit) {
        auto figure = ui::Picture().Cover();
        ShowKit(*figure, *data.kit);
        Show(std::move(figure), reward.GetName());
    } else if (data.logo) {
        Show(PictureOrGift(data.logo->GetTexture()), reward.GetName());
    } else if (data.battlepassId) {
        Show(PictureOrGift(ZBBattlepassProgress::GetBattlepassLogoCleanTexture(*data.battlepassId)), "Season pass");
    } else if (data.tournament) {
        Show(PictureOrGift(data.tournament->GetLogo()).With([](ui::Image& image) { image.printIsRepeat = true; }),
             data.tournament->title);
    } else {
        Show(PictureOrGift({}), reward.GetName());
    }
}

void UIRewardTile::Set(const ZBPack& pack)
{
    // Its name stands under it.
    Show(ui::Picture(PackPicture(pack)).Cover().With([](ui::Image& image) { image.printIsRepeat = true; }), pack.name);
}

void UIRewardTile::Set(CurrencyType type, int amount)
{
    Show(PictureOrGift(art::picture::Currency(type)).Margin(10), FormatNumber(amount, "N0"));
    // Has to follow Show, which sets the size back to 34.
    txtName->EditStyle().size = amountSize;
}

void UIRewardTile::SetClaimed(bool isClaimed)
{
    // Only the picture and the caption fade; the tick over them stays at full strength.
    art->alpha = txtName->alpha = isClaimed ? claimedAlpha : 1;
    tick->SetActive(isClaimed);
}

void UIRewardTile::Fill(ui::Element& list, const std::vector<ZBReward>& rewards, float tileWidth)
{
    list.DestroyChildren();
    for (const ZBReward& reward : rewards)
        list.Add(ui::Make<UIRewardTile>(reward).Width(tileWidth));
}

} // namespace luminars
