/*
 * Two screens that lead into a tournament. The first lists the built-in tournaments and either
 * opens the one clicked or names the one that must be completed before it. The second needs a
 * tournament in its parameters, gathers a team, a number of overs and a difficulty in its fields,
 * and hands them to TournamentLogic when the player presses Start. It then moves on to the new
 * tournament and closes itself.
 */
#include "art/ground/celebrations.h"
#include "core/zb_main_data.h"
#include "data/sheet_international_tournaments.h"
#include "engine/base/text.h"
#include "menus/match_difficulty_select_event.h"
#include "menus/menu_system_controller.h"
#include "menus/modes/ui_tournament_item.h"
#include "meta/tournament_logic.h"
#include "services/zb_backend.h"
#include "widgets/ui_player_card.h"
#include "widgets/zb_menu_audio.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars {
namespace {

using Difficulty = ZBMatchData::Difficulty;
using ui::Align;

using save::Progress;

// The built-in tournaments, with those that are running first.
class Menu_TournamentSelect : public MenuGroup {
public:
    void Build() override { Add(theme::Page("Tournaments", ui::Grid().Columns(4).BIND(group))); }

    void Focus() override
    {
        // Done on every focus rather than once in Build, so the order is up to date when the
        // player comes back from starting or ending a tournament.
        SetTournamentButtons();
        MenuGroup::Focus();
    }

private:
    void SetTournamentButtons()
    {
        // Pointers, so that sorting leaves the data table itself in its own order.
        std::vector<const ZBTournamentData*> tournaments;
        for (const ZBTournamentData& row : ZBData::internationalTournaments)
            tournaments.push_back(&row);
        // Stable, so both halves keep the order of the table. If only C of A, B, C, D is running,
        // the list reads C, A, B, D.
        std::ranges::stable_partition(tournaments, [](auto* row) { return !!Progress().GetCurrentTournament(*row); });

        group->DestroyChildren();
        for (const ZBTournamentData* row : tournaments)
            group->Add(ui::Make<UITournamentSelectButton>().Grow().Name(row->id)).Set(*row, OnClickTournament);
    }

    static void OnClickTournament(const ZBTournamentData& definition)
    {
        if (Progress().CanAccessTournament(definition)) {
            Menus().GoToTournament(definition);
            return;
        }
        const std::string& id = definition.requiredTournamentID;
        // The required tournament may not be in the table. The message then falls back to its bare
        // id.
        const ZBTournamentData* required = ZBData::internationalTournaments.Find(id);
        Menus().Tell("Tournament locked", "Complete " + (required ? required->title : id) + " to qualify");
    }

    Handle<ui::Element> group;
};

// Starts a tournament: the player picks a team, the length of the matches and the difficulty.
class Menu_TournamentTeamSelect : public MenuWith<TournamentDataParameters> {
public:
    void Build() override;
    void Open() override;
    std::optional<ScreenType> PreviousScreenFallback() const override { return ScreenType::Menu_TournamentSelect; }

private:
    // Used when the tournament lists no overs to choose from.
    static constexpr int defaultOvers = 5;

    void SetTournamentButtons();
    void OnClickTeamSelect(std::shared_ptr<ZBTeamShard> shard);
    void ToggleOvers();
    void SetDifficulty(Difficulty difficulty);
    void OnSelectDifficulty();
    void OnClickTournamentStart();

    Handle<ui::Image> scenery;
    Handle<theme::PageView> page;
    Handle<ui::Element> group;
    // One for each child of group, in the same order. Both are emptied together in
    // SetTournamentButtons.
    std::vector<Handle<UIPlayerCard>> cards;
    Handle<ui::Label> txtHint;
    Handle<art::Radiance> light;
    Handle<UIPlayerCard> selectedTeamCard;
    Handle<ui::Button> btnOvers;
    Handle<ui::Button> btnSelectDifficulty;
    Handle<ui::Button> btnContinue;

    // Null until a card is clicked.
    std::shared_ptr<ZBTeamShard> selectedTeam;
    // An index into oversAvailable. It is -1 before the first step, so that ToggleOvers lands on
    // entry 0.
    int selectedOverIndex = -1;
    int overs = defaultOvers;
    Difficulty selectedDifficulty = Difficulty::Medium;
};

void Menu_TournamentTeamSelect::Build()
{
    distanceOfTravel = 0;
    Add(ui::Picture().Fit(ui::Fit::Cover).Tint(theme::color::quiet).Cover().BIND(scenery));
    // The light is 800 across in a panel 620 wide, so the panel clips it. It comes before the card
    // in the stack and lies behind it. The texts on the overs and difficulty buttons are replaced
    // each time Open runs with a tournament.
    Add(theme::Page(
            "Choose your team",
            ui::Row(
                ui::Column(ui::Column(ui::ScrollDown(ui::Grid().Gap(16).Padding(16).Justify(Align::Center).BIND(group)))
                               .Justify(Align::Center)
                               .Grow(),
                           theme::Well(theme::Body().CenterText().BIND(txtHint)).Padding(16))
                    .Gap(theme::smallGap)
                    .Grow(),
                theme::Panel(
                    ui::Stack(
                        ui::Make<art::Radiance>(theme::color::gold).Size(800).CenterOn(ui::anchor::center).BIND(light),
                        ui::Make<UIPlayerCard>().Size(330, 462).BIND(selectedTeamCard))
                        .Grow(),
                    theme::ButtonRow(
                        theme::SecondaryButton("5 overs", "loop").BIND(btnOvers).OnClick([this] { ToggleOvers(); }),
                        theme::SecondaryButton("Hard", "tune").BIND(btnSelectDifficulty).OnClick([this] {
                            OnSelectDifficulty();
                        })),
                    theme::PrimaryButton("Start").BIND(btnContinue).OnClick([this] { OnClickTournamentStart(); }))
                    .Gap(16)
                    .Padding(theme::gap)
                    .Clip()
                    .Width(620)))
            .BIND(page));
}

void Menu_TournamentTeamSelect::Open()
{
    // Everything below reads the tournament, so without one the screen leaves before it sets
    // anything up.
    if (!parameters.tournament) {
        Menus().GoBack();
        return;
    }
    MenuGroup::Open();
    scenery->SetPicture(TournamentScenery(*parameters.tournament));
    page->txtSubtitle->SetPlainText(parameters.tournament->title);
    SetTournamentButtons();
    // Restarts the cycle: the toggle that follows steps from -1 to the first length on offer and
    // writes it on the button.
    selectedOverIndex = -1;
    ToggleOvers();
    SetDifficulty(Difficulty::Hard);
    selectedTeamCard->HideEverything();
    light->SetActive(false);
    // Start stays off until OnClickTeamSelect turns it on.
    btnContinue->SetInteractable(false);
}

void Menu_TournamentTeamSelect::SetTournamentButtons()
{
    const ZBTournamentData& tournament = *parameters.tournament;
    const bool needsOwning = !tournament.freeTeams;
    const int count = Count(tournament.teams);
    // Fewer teams get larger cards: 3 teams are 340 wide, 8 are 220, 10 are 205 and 11 or more are
    // 175. The height is 1.4 times the width, so 220 gives 308.
    const float width = count <= 3 ? 340 : count <= 8 ? 220 : count <= 10 ? 205 : 175;

    group->DestroyChildren();
    cards.clear();
    bool canEnter = false;
    for (const std::string& id : tournament.teams) {
        const auto owned = Progress().teamShardProgress.FindShard(id);
        const auto shard = owned ? owned : std::make_shared<ZBTeamShard>(ZBTeamShard{.teamID = id});
        UIPlayerCard& card = group->Add(ui::Make<UIPlayerCard>().Size(width, width * 1.4f).BIND(cards));
        card.SetTeamShard(shard, needsOwning, needsOwning);
        card.SetInteractive(true);
        card.name = owned || !needsOwning ? "teamCard" : "lockedTeamCard";
        // A locked card is shown but gets no handler, so it can never become the selected team.
        // The handler shares ownership of the shard, which therefore lives as long as the card can
        // be clicked.
        if (owned || !needsOwning) {
            card.onClick.Add([this, shard] { OnClickTeamSelect(shard); });
            canEnter = true;
        }
    }
    // The last text appears only when teams must be owned and none of the listed ones is.
    txtHint->SetText(!needsOwning ? "Lead any of these teams."
                     : canEnter   ? "Lead a team that you have collected."
                                  : "You have none of these teams yet. Find them in packs and daily rewards.");
}

void Menu_TournamentTeamSelect::OnClickTeamSelect(std::shared_ptr<ZBTeamShard> shard)
{
    selectedTeam = std::move(shard);
    // Finds the card by the shard object itself and not by team id. This works because each card
    // and its handler were given the same shard.
    for (const auto& card : cards)
        card->SetSelected(card->teamShard == selectedTeam);
    btnContinue->SetInteractable(true);
    const bool needsOwning = !parameters.tournament->freeTeams;
    selectedTeamCard->SetTeamShard(selectedTeam, needsOwning, needsOwning);
    selectedTeamCard->AnimateEnter();
    ui::PopIn(*light);
    ZBMenuAudio::TeamSelectCard();
}

void Menu_TournamentTeamSelect::ToggleOvers()
{
    // Steps through the lengths and wraps around: with 5, 10 and 20 the index goes 0, 1, 2, 0. An
    // empty list leaves the index at -1, which is then never used to look anything up.
    const std::vector<int>& available = parameters.tournament->oversAvailable;
    if (!available.empty())
        selectedOverIndex = (selectedOverIndex + 1) % Count(available);
    overs = available.empty() ? defaultOvers : available[selectedOverIndex];
    btnOvers->SetText(Counted(overs, "overs"));
}

void Menu_TournamentTeamSelect::SetDifficulty(Difficulty difficulty)
{
    // The value and the button's text change together here, so the button shows what a start would
    // use.
    selectedDifficulty = difficulty;
    btnSelectDifficulty->SetText(EnumName(difficulty));
}

void Menu_TournamentTeamSelect::OnSelectDifficulty()
{
    // The picker opens on what the button shows, which is what a start would use.
    Menus().PopupDifficulty([this](const MatchDifficultySelectEvent& answer) { SetDifficulty(answer.difficulty); },
                            selectedDifficulty);
}

void Menu_TournamentTeamSelect::OnClickTournamentStart()
{
    // Start does nothing when no team is selected or the backend does not know its id.
    const ZBTeam* team = selectedTeam ? ZBBackend::GetTeam(selectedTeam->teamID) : nullptr;
    if (!team)
        return;
    // The tournament gets a copy of the team, not the backend's own object.
    const auto started =
        TournamentLogic::CreateNewTournament(*parameters.tournament, team->Copy(), overs, selectedDifficulty);
    // If no tournament was created, the player stays here with the choices intact.
    if (!started)
        return;
    // Opens the tournament first and closes this screen after it, so the picker does not stay open
    // behind a tournament that is already under way.
    Menus().GoToTournament(started, nullptr);
    Menus().menuSystem->CloseMenu(Type());
}

// Both classes are local to this file, so other code cannot name them and reaches them through
// this registration.
REGISTER_SCREEN(Menu_TournamentSelect);
REGISTER_SCREEN(Menu_TournamentTeamSelect);

} // namespace
} // namespace luminars
