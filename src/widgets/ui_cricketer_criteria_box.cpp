/*
 * Fills one row of a match's requirements: a picture for the kind of criterion, its text, how many
 * of the given cricketers meet it, and a check mark once there are enough. The constructor lays
 * the row out, and Set can then be called again for another criterion. Set asks Illustrate for the
 * picture and an extra line of text, then counts the matches and colours the figures by the
 * result.
 */
#include "widgets/ui_cricketer_criteria_box.h"

#include "art/pictures/picture_names.h"
#include "core/cricketer_criteria.h"
#include "core/zb_player_card_types.h"
#include "data/sheet_storage.h"
#include "engine/ui/pictures.h"

#include <fmt/format.h>

namespace luminars {
namespace {

struct Illustration {
    std::string picture;
    std::string detail;
};

Illustration Illustrate(const CricketerCriteria& criteria)
{
    using enum CricketerCriteria::CriteriaTypeEnum;
    const auto& storage = ZBData::storage;
    const std::string& value = criteria.criteriaValueString;
    switch (criteria.typeEnum) {
    case Batter:
    case Women:
        return {storage.Icons().Picture("bat")};
    case Bowler:
        return {storage.Icons().Picture("ball")};
    case Keeper:
        return {storage.Icons().Picture("keeper")};
    case Nationality:
        return {storage.Flags().Picture(value), value};
    case Level:
        return {art::picture::goldStar, "Level " + value};
    case CardType:
        // A tier that cannot be found gives neither picture nor detail, and the row falls back on
        // the criterion's own text.
        if (const ZBPlayerCardTypes* tier = criteria.GetCardValue())
            return {storage.Cards().Picture(tier->assetName), tier->name};
        return {};
    case SpecificPlayer:
        return {art::picture::Emblem("helmet"), value};
    default:
        return {};
    }
}

} // namespace

UICricketerCriteriaBox::UICricketerCriteriaBox()
{
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Gap(16)
        .Padding({16, 8})
        .MinHeight(theme::tapSize)
        .Box(theme::ListRow()->box)
        .Add(ui::Picture(art::picture::Emblem("crossed-bats")).Size(60).BIND(icon),
             theme::Body().TextSize(27).Plain().Grow().BIND(txtName), theme::Subheading().BIND(txtValue),
             ui::Stack(theme::IconDisc("check", theme::color::good, 44).Hidden().BIND(toggleCompleted))
                 .Size(44)
                 .Box({.color = theme::color::deep, .radius = 22}));
}

void UICricketerCriteriaBox::Set(const CricketerCriteria& criteria, const CricketerList& cricketers)
{
    const auto [picture, detail] = Illustrate(criteria);
    // With no known picture the icon stays as it was, so a reused row may keep the one from its
    // last criterion.
    if (ui::Pictures::Has(picture))
        icon->SetPicture(picture);
    txtName->SetText(detail.empty() ? criteria.nameCopy : criteria.nameCopy + "\n" + detail);

    const int matching = criteria.GetMatchingCricketers(cricketers);
    // More than enough also counts as met: 4 matching where 3 are asked prints "4/3" in green with
    // the check mark.
    const bool isMet = matching >= criteria.criteriaCount;
    txtValue->SetText(fmt::format("{}/{}", matching, criteria.criteriaCount));
    txtValue->SetColor(isMet ? theme::color::good : theme::color::text);
    toggleCompleted->SetActive(isMet);
}

} // namespace luminars
