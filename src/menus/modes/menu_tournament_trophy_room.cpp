/*
 * Shows the player's tournament trophies on two screens, both read from the progress data in
 * ZBMainData::file. The trophy room lays out one cup for each tournament won, and a click on a cup
 * hands its tournament to the menu controller. The details popup takes a tournament as its
 * parameter, groups the finished runs by difficulty, and redraws its crests and tally when a
 * difficulty tab loads. In both, Build makes the fixed layout, while Focus or Open fills in the
 * data.
 */
#include "art/figure/zb_logo_creator.h"
#include "art/pictures/picture_names.h"
#include "core/zb_main_data.h"
#include "menus/menu_system_controller.h"
#include "menus/modes/ui_tournament_item.h"
#include "services/zb_backend.h"
#include "widgets/ui_tab_group.h"

#include <fmt/format.h>
#include <set>

namespace luminars {
namespace {

using Difficulty = ZBMatchData::Difficulty;
using ui::Align;

constexpr float unwonOpacity = 0.4f;

std::vector<TournamentCompleteData> WonTournaments()
{
    return ZBMainData::file->progressData.GetWonTournaments();
}

// A cup for each tournament that the player has won.
class Menu_TournamentTrophyRoom : public MenuGroup {
public:
    void Build() override
    {
        distanceOfTravel = 0;
        Add(ui::Picture(art::picture::stadium).Fit(ui::Fit::Cover).Tint(theme::color::quiet).Cover());
        Add(theme::Page(
            "Trophy room",
            ui::Stack(ui::Row(ui::ScrollAcross(
                                  ui::Row().Gap(theme::margin).Padding({theme::margin, 0}).CenterItems().BIND(group)))
                          .Justify(Align::Center),
                      ui::Column(ui::Picture(art::picture::silverCup).Size(380).Alpha(0.5f),
                                 theme::Heading("The cabinet is empty"),
                                 theme::Body("Win a tournament, and its cup will stand here."))
                          .CenterItems()
                          .BIND(emptyNote))));
    }

    void Focus() override
    {
        // The old cups go first, since Focus can run more than once; without this the whole row
        // would be added again each time.
        group->DestroyChildren();
        std::set<std::string> shown;
        // insert().second is true only for an ID that is not yet in the set, so records for A, B,
        // A give two cups, and A's cup carries its first record.
        for (const TournamentCompleteData& record : WonTournaments()) {
            if (shown.insert(record.tournamentID).second)
                group->Add(ui::Make<UITournamentTrophyItem>()).Set(record, OnClickTournament);
        }
        emptyNote->SetActive(shown.empty());
        MenuGroup::Focus();
    }

private:
    static void OnClickTournament(const ZBTournamentData& definition) { Menus().GoToTournamentTrophyItem(definition); }

    Handle<ui::Element> group;
    Handle<ui::Element> emptyNote;
};

// The teams of a tournament. Those that the player has finished it with, at the chosen difficulty, are lit.
class Menu_TournamentTrophyDetailsPopup : public MenuWith<TournamentDataParameters> {
public:
    void Build() override
    {
        SetAsPopup();
        Add(theme::Popup(theme::PopupOptions{.title = "Roll of honour", .width = 1300},
                         ui::Make<UITournamentItem>().Justify(Align::Center).BIND(tournament),
                         ui::Make<UITabGroup>().Gap(0).BIND(tabGroup),
                         theme::Well(ui::ScrollDown(ui::Grid().Justify(Align::Center).BIND(teamLogoParent))),
                         theme::Caption().CenterText().BIND(txtTally)));
        // Each tab keeps its own copy of level, because the loop variable is gone by the time a
        // tab loads. The order matters too: Open uses a difficulty's number as an index into these
        // tabs.
        for (const Difficulty level : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Harder})
            tabGroup->AddTab(std::string(EnumName(level)), {}).onLoad = [this, level] { OnDifficultyShown(level); };
    }

    void Open() override
    {
        // The check comes before anything reads the parameter. OnDifficultyShown dereferences it
        // unchecked and relies on this.
        if (!parameters.tournament) {
            Menus().GoBack();
            return;
        }
        MenuGroup::Open();
        const ZBTournamentData& data = *parameters.tournament;
        tournament->Set(data, {});
        const float crestSize = data.teams.size() <= 4 ? 240 : 140;
        // The crests and the grouped runs below must both be ready before SwitchTab, since
        // OnDifficultyShown reads them.
        uiTeamsList = ui::PopulateUIList(*teamLogoParent, Count(data.teams),
                                         [=] { return ui::Make<ZBLogoCreator>().Size(crestSize); });

        // Every run that was played to its end counts, won or lost.
        allTeamsWonWith.clear();
        for (const TournamentCompleteData& record : ZBMainData::file->progressData.finishedTournaments) {
            if (record.tournamentID == data.id)
                allTeamsWonWith[record.difficulty].push_back(record.teamID);
        }
        // The map is sorted by difficulty, so its last key is the highest one finished: runs on
        // Easy and Hard open the Hard tab, and no runs open the first. As the number serves as a
        // tab index, Difficulty has to count up from 0 in tab order. The clamp holds a higher
        // value to the last tab.
        const int hardest = allTeamsWonWith.empty() ? 0 : static_cast<int>(allTeamsWonWith.rbegin()->first);
        tabGroup->Setup();
        tabGroup->SwitchTab(*tabGroup->boxes[std::clamp(hardest, 0, Count(tabGroup->boxes) - 1)]);
    }

private:
    void OnDifficultyShown(Difficulty difficulty)
    {
        const std::vector<std::string>& teams = parameters.tournament->teams;
        const std::vector<std::string> finishers = GetUniqueTeamsWonTournament(difficulty);
        int lit = 0;
        for (int index = 0; index < Count(uiTeamsList); ++index) {
            const bool finished = luminars::Contains(finishers, teams[index]);
            // A bool adds 1 or 0. The count goes over the tournament's teams, so 3 finishers among
            // 8 teams read as 3 of 8, and a finisher outside the list adds nothing.
            lit += finished;
            uiTeamsList[index]->SetLogo(ZBBackend::GetTeam(teams[index]));
            uiTeamsList[index]->SetOpacity(finished ? 1 : unwonOpacity);
        }
        txtTally->SetText(fmt::format("Finished with {} of {} teams on {}", lit, teams.size(), EnumName(difficulty)));
    }

    // Takes each team once, in the order of first finish: runs by A, B, A give A, B. Lost runs
    // count as well, whatever the name says, because Open gathers finished runs. A difficulty
    // without runs gives an empty list.
    std::vector<std::string> GetUniqueTeamsWonTournament(Difficulty difficulty) const
    {
        std::vector<std::string> unique;
        if (const auto found = allTeamsWonWith.find(difficulty); found != allTeamsWonWith.end()) {
            for (const std::string& team : found->second) {
                if (!luminars::Contains(unique, team))
                    unique.push_back(team);
            }
        }
        return unique;
    }

    Handle<UITournamentItem> tournament;
    Handle<UITabGroup> tabGroup;
    Handle<ui::Element> teamLogoParent;
    Handle<ui::Label> txtTally;
    // Filled anew by Open. Entry i is the crest of team i in the tournament's list, and
    // OnDifficultyShown relies on that match.
    std::vector<ZBLogoCreator*> uiTeamsList;
    // The team of each finished run, by difficulty, in finishing order.
    std::map<Difficulty, std::vector<std::string>> allTeamsWonWith;
};

REGISTER_SCREEN(Menu_TournamentTrophyRoom);
REGISTER_SCREEN(Menu_TournamentTrophyDetailsPopup);

} // namespace
} // namespace luminars
