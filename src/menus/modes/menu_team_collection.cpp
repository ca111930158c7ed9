/*
 * Shows the teams the player has collected as shards and lets one be picked, on two screens that
 * both start from CollectedTeams. The first sorts them by collection, and a tap opens the details
 * or, if the opener passed onSelectedTeam, hands the shard back. The second is a popup before a
 * match: it keeps the teams the match allows, selects the highest rated and passes the final
 * choice to onComplete. Both go back before they call the opener, so the callback starts from the
 * screen beneath.
 */
#include "core/zb_main_data.h"
#include "data/sheet_series.h"
#include "data/sheet_team.h"
#include "data/sheet_team_collections.h"
#include "engine/base/text.h"
#include "match/zb_match_data.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_corner_team_collection.h"
#include "menus/squad/ui_team_collection_grid.h"
#include "menus/squad/ui_team_shard_details.h"
#include "services/zb_backend.h"
#include "widgets/ui_player_card.h"
#include "widgets/zb_menu_audio.h"
#include "widgets/zb_ui_team.h"

namespace luminars {
namespace {

using Shard = std::shared_ptr<ZBTeamShard>;

std::vector<Shard> CollectedTeams()
{
    // Returned by value, so a caller may filter and sort the list as EligibleTeams does.
    return ZBMainData::file->progressData.teamShardProgress.GetSortedTeams();
}

// The player's teams by collection: to look at and upgrade, or to pick one for another screen.
class Menu_TeamCollection : public MenuWith<TeamCollectionParameters> {
public:
    void Build() override;
    void Open() override;
    void Focus() override;
    void PressBackButton() override;

private:
    void LoadCollections();
    void OpenDetails(Shard shard);

    Handle<ui::Element> hub, collectionList, noTeams;
    Handle<theme::PageView> page;
    Handle<UITeamShardDetails> shardDetails;
};

void Menu_TeamCollection::Build()
{
    // The details stand in the 3D scene, so the list brings its own backdrop, which must not move.
    background = Background::ThreeDee;
    distanceOfTravel = 0;
    fadeIn = false;
    // The hub holds the backdrop as well as the page, so hiding this one element uncovers the
    // scene for the details.
    Add(ui::Stack(
            theme::Backdrop(),
            theme::Page(
                theme::PageOptions{.corner = ui::Make<UICornerTeamCollection>().BIND(cornerTeams)},
                ui::Stack(
                    ui::ScrollDown(ui::Column().BIND(collectionList)),
                    theme::EmptyNote("No teams yet. Their shards come in team packs.", "collections").BIND(noTeams)))
                .BIND(page))
            .Cover()
            .BIND(hub));
    // The handle is bound while the page is built, so the button can be fetched only after Add.
    // Closing the details shows the hub again, which undoes what OpenDetails hides.
    backButton = page->btnBack.Get();
    Add(ui::Make<UITeamShardDetails>().BIND(shardDetails)).OnClose.Add([this] { hub->SetActive(true); });
}

void Menu_TeamCollection::Open()
{
    constexpr float slideDistance = 1200;
    // The screen may have been left with the details up, so both parts go back to their starting
    // state before it opens.
    shardDetails->SetActive(false);
    hub->SetActive(true);
    page->txtTitle->SetText(parameters.onSelectedTeam ? "Pick a team" : "Teams");
    MenuGroup::Open();
    ui::SlideIn(*page, {slideDistance, 0}).SetEase(Ease::OutExpo);
}

void Menu_TeamCollection::Focus()
{
    MenuGroup::Focus();
    LoadCollections();
}

void Menu_TeamCollection::PressBackButton()
{
    // Back closes the details first. Their OnClose brings the list back, and the next press leaves
    // the screen.
    if (shardDetails->IsOpen())
        shardDetails->CloseMe();
    else
        MenuGroup::PressBackButton();
}

void Menu_TeamCollection::LoadCollections()
{
    const std::vector<Shard> shards = CollectedTeams();
    // Rebuilt from nothing on each focus and whenever the details report a change, so the old
    // grids must go first or they would appear twice.
    collectionList->DestroyChildren();
    for (const auto& collection : ZBData::teamCollections.All()) {
        const auto belongs = [&](const Shard& shard) {
            return ZBData::team.Get(shard->teamID).collection == collection.id;
        };
        // A collection without any of the player's teams gets no grid. A grid that is made
        // receives the full list of shards along with its collection.
        if (std::ranges::any_of(shards, belongs))
            collectionList->Add(ui::Make<UITeamCollectionGrid>()).Set(shards, collection, [this](Shard shard) {
                OpenDetails(shard);
            });
    }
    // Goes by the grids that were made, so the note also appears when no shard belongs to a listed
    // collection.
    noTeams->SetActive(collectionList->Items().empty());
    cornerTeams->Refresh();
}

void Menu_TeamCollection::OpenDetails(Shard shard)
{
    ZBMenuAudio::TeamDetails();
    // The callback is copied, and the shard is held by value, because going back may change this
    // screen's parameters and contents before the call.
    if (const OnShardPicked onSelectTeam = parameters.onSelectedTeam) {
        Menus().GoBack();
        onSelectTeam(shard);
        return;
    }
    hub->SetActive(false);
    shardDetails->Show(
        shard, [this] { LoadCollections(); }, false);
}

// Before a match that is played with a collected team: which of them it is to be.
class Menu_PopupMatchDetails_TeamCollection : public MenuWith<TeamCollectionMatchParameters> {
public:
    void Build() override;
    void Open() override;

private:
    std::vector<Shard> EligibleTeams() const;
    void SetSelectedTeam(Shard shard);
    void OnClickPlay();

    Handle<ZBUITeam> myTeam, theirTeam;
    Handle<ui::Element> grid, txtNoTeams;
    Handle<ui::Button> btnPlay;
    std::vector<UIPlayerCard*> teamSelectCards;
    // Set by SetSelectedTeam and handed over by OnClickPlay. The play button is off while no team
    // is eligible.
    Shard selectedTeamShard;
};

void Menu_PopupMatchDetails_TeamCollection::Build()
{
    constexpr float crestSize = 150, sideWidth = 660;
    SetAsPopup();
    Add(theme::Popup(
        theme::PopupOptions{.title = "Choose your team", .width = 1560},
        ui::Row(ui::Make<ZBUITeam>(ZBUITeam::Look::Row, crestSize, "Your team").Width(sideWidth).BIND(myTeam),
                theme::Title("VS").Tint(theme::color::gold),
                ui::Make<ZBUITeam>(ZBUITeam::Look::RowReversed, crestSize).Width(sideWidth).BIND(theirTeam))
            .Justify(ui::Align::Center),
        theme::Well(ui::ScrollAcross(ui::Row().Justify(ui::Align::Center).Padding(theme::gap).BIND(grid)).Grow(),
                    theme::EmptyNote("You have no team that can play this match.", "collections").BIND(txtNoTeams))
            .Padding(0)
            .Height(340),
        theme::PrimaryButton("Play").Width(480).BIND(btnPlay).OnClick([this] { OnClickPlay(); })));
}

void Menu_PopupMatchDetails_TeamCollection::Open()
{
    MenuGroup::Open();
    if (const auto opponent = parameters.matchData ? parameters.matchData->GetOpponentTeam() : nullptr)
        theirTeam->Set(*opponent);

    const std::vector<Shard> eligible = EligibleTeams();
    teamSelectCards =
        ui::PopulateUIList(*grid, Count(eligible), [] { return ui::Make<UIPlayerCard>().Width(200).Name("teamCard"); });
    // One card was asked for per eligible team, so the same index serves both lists.
    for (int index = 0; index < Count(eligible); ++index) {
        UIPlayerCard& card = *teamSelectCards[index];
        card.SetTeamShard(eligible[index], true, true);
        card.SetInteractive(true);
        // The shard is captured by value, since the local list is gone by the time of a tap.
        card.SetOnClick([this, shard = eligible[index]] { SetSelectedTeam(shard); });
    }
    txtNoTeams->SetActive(eligible.empty());
    btnPlay->SetInteractable(!eligible.empty());
    if (eligible.empty()) {
        myTeam->Clear();
        return;
    }
    // The list is sorted from the highest rating down, so the front is the strongest team.
    SetSelectedTeam(eligible.front());
    const ZBSeries* series = parameters.series ? parameters.series->GetSeries() : nullptr;
    // With a single team there is nothing to choose, so the match starts at once if no series was
    // given or the series is S0101. In another series the popup stays up even for one team.
    if (eligible.size() == 1 && (!parameters.series || (series && series->id == ZBData::series.S0101().id)))
        OnClickPlay();
}

std::vector<Shard> Menu_PopupMatchDetails_TeamCollection::EligibleTeams() const
{
    if (!parameters.matchData)
        return {};
    std::vector<Shard> shards = CollectedTeams();
    // An empty requirement admits every team. Otherwise a team stays if its id contains one of the
    // comma-separated pieces: "AB,CD" keeps an id such as "T_CD_1".
    if (!parameters.matchData->requiredTeams.empty()) {
        const std::vector<std::string> pieces = Split(parameters.matchData->requiredTeams, ',');
        std::erase_if(shards, [&](const Shard& shard) {
            return std::ranges::none_of(
                pieces, [&](const std::string& piece) { return shard->teamID.find(piece) != std::string::npos; });
        });
    }
    // Stable, so teams of equal rating keep the order of CollectedTeams and the first choice does
    // not change between openings.
    std::ranges::stable_sort(shards, std::greater(), &ZBTeamShard::GetUpgradedOvr);
    return shards;
}

void Menu_PopupMatchDetails_TeamCollection::SetSelectedTeam(Shard shard)
{
    selectedTeamShard = shard;
    if (const ZBTeam* team = ZBBackend::GetTeam(shard->teamID))
        myTeam->Set(*team);
    for (UIPlayerCard* card : teamSelectCards)
        card->SetSelected(card->teamShard == shard);
}

void Menu_PopupMatchDetails_TeamCollection::OnClickPlay()
{
    // The popup and the screen are closed before the callback, so whatever the callback opens is
    // not closed again by GoBack.
    Menus().menuSystem->ClosePopupMenu(false);
    Menus().GoBack();
    Invoke(parameters.onComplete, selectedTeamShard);
}

REGISTER_SCREEN(Menu_TeamCollection);
REGISTER_SCREEN(Menu_PopupMatchDetails_TeamCollection);

} // namespace
} // namespace luminars
