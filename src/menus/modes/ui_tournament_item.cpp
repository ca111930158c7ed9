/*
 * Builds the tiles that stand for a tournament or a team, and finds the pictures for them. Each
 * tile lays out its parts once in its constructor and binds them to handles, which Set then fills,
 * so a tile can be set again for another subject. Click handlers carry their own copy of the
 * definition or team. A tournament's pictures go through PictureOr, which puts a stock picture in
 * place of one that does not exist, and a tournament known only by its id goes through
 * DefinitionOf first.
 */
#include "menus/modes/ui_tournament_item.h"

#include "art/figure/zb_logo_creator.h"
#include "art/pictures/picture_names.h"
#include "core/zb_main_data.h"
#include "data/sheet_international_tournaments.h"
#include "engine/base/text.h"
#include "engine/ui/pictures.h"
#include "meta/zb_special_event.h"
#include "widgets/zb_ui_team.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars {
namespace {

namespace color = theme::color;
using ui::Align;

constexpr int difficultyCount = 4;

using save::Progress;

std::string PictureOr(std::string picture, const char* fallback)
{
    return ui::Pictures::Has(picture) ? picture : fallback;
}

// The record of an event's cup outlives the event, and then only its id, its title and the player's teams are known.
ZBTournamentData DefinitionOf(const std::string& id, const std::string& title = {})
{
    // The sheet is asked first, then the events; only after both fail is a definition put together
    // from the player's progress.
    if (const ZBTournamentData* row = ZBData::internationalTournaments.Find(id))
        return *row;
    if (const auto evt = Progress().specialEventProgressData.FindTournamentEvent(id))
        return evt->tournamentData;
    // A record from before titles were kept has only its id.
    ZBTournamentData unknown{.id = id, .title = title.empty() ? id : title};
    // A team that won this cup more than once is listed once, in the order of first appearance: A,
    // B, A gives A, B.
    for (const std::string& team : Progress().GetTeamsWonTournamentWith(unknown)) {
        if (std::ranges::count(unknown.teams, team) == 0)
            unknown.teams.push_back(team);
    }
    return unknown;
}

// A dark strip across the head of a poster.
ui::Piece<ui::Element> Ribbon(ui::Child mark, std::string text, Color tint)
{
    return ui::Row(mark, theme::Subheading(std::move(text)).TextSize(32).Tint(tint))
        .Gap(8)
        .Padding({14, 0})
        .Height(60)
        .Box({.color = color::deep.WithAlpha(0.9f), .radius = 14})
        .At(ui::anchor::topLeft, {12, 12});
}

} // namespace

std::string TournamentLogo(const ZBTournamentData& tournament)
{
    return PictureOr(tournament.GetLogo(), art::picture::gameMark);
}

std::string TournamentCup(const ZBTournamentData& tournament)
{
    return PictureOr(art::picture::TournamentTrophy(tournament.iconResource), art::picture::goldCup);
}

// The arms alone, for a mark too small for the name on the logo: they match the logo on the tournament's own poster.
std::string TournamentArms(const ZBTournamentData& tournament)
{
    return PictureOr(art::picture::TournamentArms(tournament.iconResource), art::picture::gameMark);
}

std::string TournamentScenery(const ZBTournamentData& tournament)
{
    return PictureOr(tournament.GetBG(), art::picture::stadium);
}

UITournamentItem::UITournamentItem()
{
    ui::Edit(*this).Flow(ui::Flow::Row).Add(ui::Picture().Size(120).BIND(icon), theme::Title().Plain().BIND(txtName));
    // The name beside it says which tournament it is.
    icon->printIsRepeat = true;
}

void UITournamentItem::Set(const ZBTournamentData& definition, OnTournamentClick onPicked)
{
    icon->SetPicture(TournamentLogo(definition));
    txtName->SetText(definition.title);
    // Without a callback an empty action goes to SetClick, which leaves no handler, and IsControl
    // then answers false. The capture copies the definition, so the caller's may be short-lived,
    // as the local one in the trophy tile's Set is.
    SetClick(onPicked ? Action([=] { onPicked(definition); }) : Action());
}

void UITournamentItem::SetClick(Action action)
{
    // Clearing first keeps a tile that is set repeatedly from gathering handlers and answering one
    // tap several times.
    onClick.Clear();
    if (action)
        onClick.Add(std::move(action));
}

// The Unbuilt base constructor adds nothing, so this one has to bind icon and txtName itself: the
// inherited Set writes to both.
UITournamentTrophyItem::UITournamentTrophyItem() : UITournamentItem(Unbuilt{})
{
    auto stars = ui::Row().Gap(4).Justify(Align::Center);
    for (int value = 0; value < difficultyCount; ++value) {
        const std::string difficulty(EnumName(static_cast<ZBMatchData::Difficulty>(value)));
        // The gold star lies over the empty one, and Set shows or hides just the gold. Binding in
        // loop order makes the index in difficultyStars equal to the difficulty's value.
        stars->Add(ui::Column(ui::Stack(ui::Picture(art::picture::emptyStar),
                                        ui::Picture(art::picture::goldStar).BIND(difficultyStars).Name("star"))
                                  .Size(56),
                              theme::Subheading(difficulty).TextSize(28).Tint(color::quiet).CenterText())
                       .Gap(0)
                       .Width(92));
    }
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Gap(0)
        .Width(460)
        .Add(ui::Stack(theme::Glow(color::gold).Size(520).CenterOn(ui::anchor::center),
                       ui::Picture().Size(420).BIND(cup)),
             theme::Panel(
                 ui::Row(ui::Picture().Size(104).BIND(icon), theme::Subheading().Plain().Wrap(2).Grow().BIND(txtName))
                     .Gap(16),
                 theme::Divider(), stars)
                 .Gap(theme::smallGap)
                 .Padding(theme::gap));
    icon->printIsRepeat = true;
}

void UITournamentTrophyItem::Set(const TournamentCompleteData& record, OnTournamentClick onPicked)
{
    const ZBTournamentData definition = DefinitionOf(record.tournamentID, record.title);
    Set(definition, std::move(onPicked));
    cup->SetPicture(TournamentCup(definition));

    // The stars cover all the wins of this tournament, not just the record at hand: wins at
    // difficulties 0 and 2 light the first and third star, whichever of the two records was
    // passed.
    const std::vector<TournamentCompleteData> won = Progress().GetWonTournaments();
    for (int value = 0; value < Count(difficultyStars); ++value) {
        difficultyStars[value]->SetActive(std::ranges::any_of(won, [&](const TournamentCompleteData& each) {
            return each.tournamentID == record.tournamentID && static_cast<int>(each.difficulty) == value;
        }));
    }
}

UITournamentSelectButton::UITournamentSelectButton()
{
    const auto rounded = [](ui::Image& image) { image.cornerRadius = theme::radius; };
    ui::Edit(*this)
        .Box(theme::PanelBox())
        .Add(ui::Picture().Fit(ui::Fit::Cover).With(rounded).Cover().BIND(card),
             ui::Column(ui::Stack(ui::Picture().Cover().BIND(icon)).Margin({theme::gap, 16, theme::gap, 0}).Grow(),
                        ui::Column(theme::Subheading().Plain().CenterText().BIND(txtName),
                                   theme::Caption().OneLine().CenterText().BIND(txtFormat))
                            .Gap(0)
                            .Padding({16, 10})
                            .Margin(8)
                            .Box({.color = color::deep.WithAlpha(0.85f), .radius = 14}))
                 .Gap(0),
             Ribbon(ui::Make<ZBLogoCreator>().Size(48).BIND(teamLogo), "In progress", color::good).BIND(running),
             Ribbon(ui::Picture().Size(52).BIND(reqTourmamentLogo), "Qualify first", color::gold).BIND(reqTournament),
             Ribbon(ui::Icon("lock", 36, color::quiet), "Locked", color::quiet).BIND(locked));
}

// A poster has three grades. A visible tournament that may be entered is shown in full light; a
// visible one that still needs a qualification is dimmed and ribboned but stays interactable; one
// that is not visible is dimmed, marked as locked and not interactable.
void UITournamentSelectButton::Set(const ZBTournamentData& definition, OnTournamentClick onPicked)
{
    card->SetPicture(PictureOr(definition.GetCard(), art::picture::stadium));
    icon->SetPicture(TournamentLogo(definition));
    txtName->SetText(definition.title);
    txtFormat->SetText(Counted(Count(definition.teams), "teams"));
    onClick.Clear();
    if (onPicked)
        onClick.Add([=] { onPicked(definition); });

    const auto progress = Progress().GetCurrentTournament(definition);
    running->SetActive(progress != nullptr);
    if (progress)
        teamLogo->SetLogo(progress->playerTeam.get());

    // Asking for visible here keeps the "Qualify first" and "Locked" ribbons, which share one
    // corner, from showing together.
    const bool mustQualify = definition.visible && !Progress().CanAccessTournament(definition);
    reqTournament->SetActive(mustQualify);
    // Only the id of the required tournament is at hand, and DefinitionOf finds it even if it is
    // an event's cup.
    if (mustQualify)
        reqTourmamentLogo->SetPicture(TournamentArms(DefinitionOf(definition.requiredTournamentID)));
    locked->SetActive(!definition.visible);
    SetInteractable(definition.visible);

    const Color light = definition.visible && !mustQualify ? Color::White() : color::quiet.Darker(0.3f);
    card->SetColor(light);
    icon->SetColor(light);
}

UITournamentTeamSelectButton::UITournamentTeamSelectButton()
{
    ui::Edit(*this).Box(theme::PanelBox()).Padding(theme::gap).Add(ui::Make<ZBUITeam>().BIND(team));
}

void UITournamentTeamSelectButton::Set(const ZBTeam& shownTeam, std::function<void(const ZBTeam&)> onPicked)
{
    team->Set(shownTeam);
    SetOnClick([=] { Invoke(onPicked, shownTeam); });
    // The collection is read when the tile is set, so a team gained afterwards needs another Set
    // before it can be picked.
    SetInteractable(Progress().teamShardProgress.HasTeam(shownTeam));
}

} // namespace luminars
