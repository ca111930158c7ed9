/*
 * Runs a tournament from its screen: it shows the table or the knockout rounds, cycles the news,
 * simulates the other sides' fixtures, starts the player's match and hands out the prize. Refresh
 * is the centre, redrawing from progressData and then deciding whether to report the last match,
 * wait for the player or simulate. Simulation and the closing of a report both lead back to
 * Refresh. OnPlay leaves the tournament and fixture in shared trackers for the match, and Focus
 * clears them on return. Progress is saved right after the steps that change it.
 */
#include "menus/modes/menu_tournament.h"

#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "engine/scene/animation.h"
#include "menus/menu_system_controller.h"
#include "menus/modes/ui_event_tokens.h"
#include "menus/modes/ui_tournament_item.h"
#include "menus/modes/ui_tournament_news_item.h"
#include "menus/modes/ui_tournament_standings.h"
#include "menus/squad/ui_event_currency_purchase_panel.h"
#include "menus/squad/ui_pack_showoff.h"
#include "menus/three_dee_controller.h"
#include "meta/tournament_logic.h"
#include "meta/zb_special_event.h"
#include "services/zb_backend.h"
#include "widgets/ui_currency_button.h"
#include "widgets/ui_tab_group.h"
#include "widgets/zb_menu_audio.h"
#include "widgets/zb_ui_team.h"

#include <algorithm>

namespace luminars {

REGISTER_SCREEN(Menu_Tournament);

namespace {

using Genre = ZBMatchTracker::ZBMatchGenre;

constexpr float newsSeconds = 5;
// The news holds at most this many results, and fewer while the group has played fewer.
constexpr size_t newsResultCount = 4;
constexpr float reportDelay = 0.3f;
// Before the other fixtures are simulated, and again after.
constexpr float simulationPause = 1;

using save::Progress;
using save::User;

void PlayBanner(Animation& banner)
{
    // Open hides the banners, so the node has to be shown before its animation can be seen.
    banner.GetNode().SetActive(true);
    banner.Play();
}

} // namespace

void Menu_Tournament::Open()
{
    // Opening without a tournament keeps the one from before.
    if (parameters.progress)
        progressData = parameters.progress;
    // Taken out of the parameters, so that opening the screen again does not report the same match
    // twice.
    if (parameters.match)
        lastMatch = std::exchange(parameters.match, nullptr);
    if (!progressData || !progressData->playerTeam) {
        Menus().GoBack();
        return;
    }

    // The fade covers the page until Refresh finds that the player has something to read or do. If
    // fixtures of other sides come first, it stays up for the simulation.
    ShowSimulationFade();
    timeSinceNewsCycle = 0;
    isReporting = false;
    afterMatchNewsObject->SetActive(false);
    stageCompleteAnimation->GetNode().SetActive(false);
    eliminatedAnimation->GetNode().SetActive(false);
    tabGroup->SwitchTab(*tabGroup->boxes.front());

    const auto& team = progressData->playerTeam;
    Menus().threeDee->Show<ThreeDeeCharacterOne>(OpenerOf(team.get()), team, false).StandIn(*figureArea);
    MenuGroup::Open();
}

void Menu_Tournament::Focus()
{
    MenuGroup::Focus();
    // The player is back from a tournament match, and the trackers still hold what OnPlay put
    // there. They are emptied and saved, so that the match no longer counts as under way. This
    // screen keeps the tournament through its own pointer.
    if (ZBMatchTracker::Genre() == Genre::Tournament) {
        ZBMatchTracker::ClearCurrentGenre();
        ZBMatchTracker::currentMatchTrackerData.tournamentMatchData.reset();
        TournamentLogic::progress.reset();
        ZBMainData::SaveFile();
    }
    // Hidden before Refresh, which shows it again if the tournament is complete.
    championView->SetActive(false);
    for (const auto& logo : logos)
        logo->SetPicture(TournamentLogo(progressData->setup));
    txtHeading->SetText(progressData->setup.title);
    myTeam->Set(*progressData->playerTeam);
    Refresh();
}

void Menu_Tournament::PressBackButton()
{
    // On the champion view, back does the same as the finish button, so a pack that was won is
    // presented on that way out too.
    if (!championView->IsActive())
        MenuGroup::PressBackButton();
    else if (!IsBackBlocked())
        OnFinishTournamentClick();
}

void Menu_Tournament::Update()
{
    MenuGroup::Update();
    // Zero means that the cycle stands still. The time is counted down only while it is positive,
    // and TriggerNewsCycle either winds it up again or leaves it at zero.
    if (timeSinceNewsCycle > 0 && (timeSinceNewsCycle -= Clock::step) <= 0)
        TriggerNewsCycle(nextMatchData);
}

// What is shown.

void Menu_Tournament::Refresh()
{
    const TournamentProgressData::Stage& groups = progressData->GetCurrentGroups();
    if (groups.empty()) {
        OnFinishTournamentClick();
        return;
    }
    currentEvent = Progress().specialEventProgressData.FindTournamentEvent(progressData->setup.id);
    RefreshGroupTabs();
    // The table opens on the player's group. Once the side is out there is no such group, the
    // search finds nothing and the first group is shown.
    const auto mine = std::ranges::find(groups, progressData->GetMyGroup());
    RefreshTable(mine == groups.end() ? 0 : static_cast<int>(mine - groups.begin()));

    const Fixture next = progressData->GetNextMatch();
    // Has to come before RefreshTokens, which shows the price of a match only while btnContinue is
    // active.
    ShowNextFixture(next);
    // False means that one of the latest results is unresolved. The tournament is then removed
    // without a question and the screen left.
    if (!RefreshNews(next)) {
        CompleteDelete();
        return;
    }

    const bool isKnockout = progressData->IsKnockoutStages();
    knockoutUI->SetActive(isKnockout);
    tableUI->SetActive(!isKnockout);
    RefreshTokens();
    // CloseTournament comes first because it fills the prize, and the champion view words its
    // button by whether there is a pack.
    if (progressData->IsTournamentComplete()) {
        CloseTournament();
        TournamentCompleteUI();
        return;
    }

    if (isKnockout)
        knockoutUI->SetKnockoutStages(*progressData);
    else
        fixtures->Set(*progressData);
    // Sets isReporting, so the choice below does not simulate behind the report. Closing the
    // report calls Refresh again, which then moves on.
    if (lastMatch)
        ReportLastMatch();
    if (isReporting || !next || progressData->IsMyMatchNext())
        HideSimulationFade();
    else if (!isSimulating)
        OnSimulate();
}

void Menu_Tournament::RefreshGroupTabs()
{
    const TournamentProgressData::Stage& groups = progressData->GetCurrentGroups();
    // Tabs serve to switch between groups, so a knockout stage or a single group has none.
    const bool hasTabs = !progressData->IsKnockoutStages() && groups.size() > 1;
    for (int index = 0; index < Count(tabsGroups); ++index) {
        tabsGroups[index]->SetActive(hasTabs && index < Count(groups));
        if (index < Count(groups))
            tabsGroups[index]->SetText(groups[index]->id);
    }
}

void Menu_Tournament::RefreshTable(int groupIndex)
{
    // The index must be that of an existing group. Refresh has already left if there are none, so
    // 0 is valid there.
    const TournamentGroupData& group = *progressData->GetCurrentGroups()[groupIndex];
    table->SetTable(*progressData, group);
    txtGroupheading->SetText(group.id);
    for (int index = 0; index < Count(tabsGroups); ++index)
        tabsGroups[index]->SetSelected(index == groupIndex);
}

void Menu_Tournament::ShowNextFixture(const Fixture& next)
{
    const TournamentProgressData::Stage& groups = progressData->GetCurrentGroups();
    // Stages of four or two groups have a title of their own. For other numbers it is empty, and
    // the label reads "Knockout".
    const std::string round = KnockoutStageTitle(Count(groups));
    txtStage->SetText(!progressData->IsKnockoutStages() ? "Group stage" : round.empty() ? "Knockout" : round);

    btnSimulate->SetActive(false);
    btnContinue->SetActive(progressData->IsMyMatchNext());
    btnFinish->SetActive(!next);
    nextFixture->SetActive(next != nullptr);
    txtStanding->SetActive(!next);
    if (next) {
        teamA->Set(*next->teamA.GetTeam());
        teamB->Set(*next->teamB.GetTeam());
        return;
    }
    // Having no next fixture does not yet mean that the stage is over, as another group may still
    // have matches left. The button then simulates those, and a later press finishes the stage.
    const bool isStageOver = std::ranges::none_of(groups, [](const auto& group) { return !!group->GetNextMatch(); });
    txtStanding->SetText(isStageOver                  ? "Every match of this stage has been played"
                         : progressData->GetMyGroup() ? "The other sides still have matches to play"
                                                      : "Your side is out. See who lifts the cup");
    btnFinish->SetText(isStageOver ? "Finish stage" : "Simulate the rest");
}

bool Menu_Tournament::RefreshNews(const Fixture& next)
{
    lastNewsItemIndex = 0;
    const bool isMine = progressData->IsMyMatchNext();
    // The player's group is dereferenced only when the next match is the player's, since a side
    // that is out has no group.
    const TournamentGroupData& group = isMine ? *progressData->GetMyGroup() : *progressData->GetCurrentGroups()[0];
    const std::vector<ZBMatchResult>& results = group.matchDatas;
    const auto latest = [&] {
        // Newest first, and never past the beginning of the results: with six played it gives the
        // 6th, 5th, 4th and 3rd, with two the 2nd and 1st.
        return std::vector(results.rbegin(), results.rbegin() + std::min(newsResultCount, results.size()));
    };
    if (!isMine || results.empty()) {
        // Only a fixture still to come is previewed. A group that has played them all has its results to tell.
        if (const Fixture coming = group.GetNextMatch()) {
            latestNewsItem->Set(*coming);
        } else if (!results.empty()) {
            lastNewsMatches = latest();
            TriggerNewsCycle(nullptr);
        }
        return true;
    }

    lastNewsMatches = latest();
    if (std::ranges::count(lastNewsMatches, ZBMatchData::ZBMatchResult::Unresolved, &ZBMatchResult::result) > 0)
        return false;
    // Starts at the last entry, the oldest of the chosen results. With four, index 3 is shown
    // first, then the coming fixture, and after that the cycle runs from index 0, the newest.
    lastNewsItemIndex = Count(lastNewsMatches) - 1;
    TriggerNewsCycle(next);
    return true;
}

void Menu_Tournament::TriggerNewsCycle(Fixture next)
{
    // A fixture that has been played since the cycle began is no longer news to come.
    if (next && next->IsDecided())
        next = nullptr;
    if (HasIndex(lastNewsMatches, lastNewsItemIndex)) {
        latestNewsItem->Set(lastNewsMatches[lastNewsItemIndex++]);
    } else if (next) {
        latestNewsItem->Set(*next);
        lastNewsItemIndex = 0;
    } else if (lastNewsMatches.size() > 1) {
        // Nothing is to come, so the results go round again.
        latestNewsItem->Set(lastNewsMatches.front());
        // The front has just been shown, so the next turn goes on with the second result.
        lastNewsItemIndex = 1;
    } else {
        // With one result at most and no fixture there is nothing to change to. The item stays as
        // it is, and the zero stops Update from calling again.
        timeSinceNewsCycle = 0;
        return;
    }
    // Update passes this back on the next turn, so a fixture dropped above as already played stays
    // dropped.
    nextMatchData = std::move(next);
    timeSinceNewsCycle = newsSeconds;
}

void Menu_Tournament::ReportLastMatch()
{
    // The exchange empties lastMatch, so later calls of Refresh do not report it again.
    afterMatchNewsItem->Set(TournamentProgressData::GetMatchResultFromMatch(*std::exchange(lastMatch, nullptr)));
    isReporting = true;
    const Action show = whileEnabled.Guard([this] {
        ui::FadeIn(*afterMatchNewsObject);
        ui::PopIn(*afterMatchNewsItem);
        ZBMenuAudio::SeriesOpen();
    });
    // While the intro plays, the report waits for its full length and a little more. The guard
    // drops it if the screen is disabled by then.
    if (introAnimation->IsPlaying())
        Menus().DelayBlock(introAnimation->Length() + reportDelay, show);
    else
        show();
}

void Menu_Tournament::OnClickNewsAfterMatch()
{
    // Must be cleared before Refresh, which would otherwise take the report to be still open and
    // not simulate.
    isReporting = false;
    afterMatchNewsObject->SetActive(false);
    Refresh();
}

// Moving the tournament on.

void Menu_Tournament::OnSimulateButtonClicked()
{
    if (!isSimulating)
        OnSimulate();
}

void Menu_Tournament::OnSimulate()
{
    // Set at once, so that a Refresh or a button press during the pauses does not start a second
    // run. Both timers count from now: the fixtures are played after one pause, and the page
    // returns after two.
    isSimulating = true;
    ShowSimulationFade();
    Menus().Loading("Loading..", "Please wait...");
    scope.After(simulationPause, [this] {
        SimulateUntilMyMatch();
        // The results stand once they are played, also if the game is closed before the fade ends.
        ZBMainData::SaveFile();
    });
    scope.After(2 * simulationPause, [this] {
        isSimulating = false;
        Menus().LoadingEnd();
        ZBMainData::SaveFile();
        // The player may have left during the pauses. The loading cover has to go in any case, but
        // only an open screen is redrawn.
        if (IsOpen())
            Refresh();
    });
}

// The other groups keep pace with the player's.
void Menu_Tournament::SimulateUntilMyMatch()
{
    // Each round plays one fixture in every group that has one left, and the conditions are tested
    // between rounds. If two fixtures precede the player's, the other groups move on by up to two
    // as well.
    while (progressData->GetNextMatch() && !progressData->IsMyMatchNext()) {
        for (const auto& group : progressData->GetCurrentGroups()) {
            if (const Fixture fixture = group->GetNextMatch())
                progressData->SimulateCompletedMatch(*fixture);
        }
    }
}

void Menu_Tournament::OnPlay()
{
    const Fixture fixture = progressData->GetNextMatch();
    if (!fixture)
        return;
    // The event can end while the screen is open, so this is tested on the press. A tournament
    // without an event passes.
    if (currentEvent && !currentEvent->IsHappeningNow()) {
        Menus().Tell("Event closed", "This event is not running any more");
        return;
    }
    const MatchDataPtr definition = progressData->CreateMatchData(*fixture);
    definition->costEnergy = GetMatchEnergyCost();
    if (!User().Has(CurrencyType::EC, definition->costEnergy)) {
        Menus().Question("Not enough Tokens!", "Wait for Tokens to refill, or get more.", [this] { OpenShop(); });
        return;
    }

    // Captures what it needs by value and not the screen, because it may run later, from the
    // backend's answer. The trackers are filled before PlayMatch, so the match starts with its
    // genre and fixture known.
    const Action start = [tournament = progressData, fixture, definition] {
        Menus().LoadingEnd();
        TournamentLogic::progress = tournament;
        ZBMatchTracker::SetCurrentGenre(Genre::Tournament);
        ZBMatchTracker::currentMatchTrackerData.tournamentMatchData = fixture;
        Menus().PlayMatch(*definition, false, false);
    };
    // A free match has nothing to spend and does not wait for the backend.
    if (definition->costEnergy <= 0) {
        start();
        return;
    }
    Menus().Loading("", "");
    ZBBackend::SpendEnergyOnMatch(definition->costEnergy, scope.Guard(start), whileEnabled.Guard([] {
        Menus().LoadingEnd();
        Menus().GoBack();
    }));
}

void Menu_Tournament::OnFinish()
{
    // One press does one thing. If there were matches left to simulate, the stage stays and
    // Refresh shows the results. If not, the tournament moves to the next stage.
    if (progressData->SimulateAllCurrentGroups()) {
        ZBMainData::SaveFile();
    } else {
        progressData->GroupProgressToNext();
        ZBMainData::SaveFile();
        // After the last stage there is nothing to announce, as Refresh goes on to the champion
        // view.
        if (!progressData->IsTournamentComplete())
            AnnounceStage();
    }
    Refresh();
}

void Menu_Tournament::AnnounceStage()
{
    // A stage of any number of groups but four or two is announced as the final.
    const std::string round = KnockoutStageTitle(Count(progressData->GetCurrentGroups()));
    txtStageComplete->SetText(round.empty() ? "FINAL" : round);
    PlayBanner(*stageCompleteAnimation);
    ZBMenuAudio::StartUnlockSeries();
    // The groups are already those of the new stage, so having none means that the side did not
    // get through. That banner waits until the first has played.
    if (progressData->GetMyGroup())
        return;
    Menus().DelayBlock(stageCompleteAnimation->Length(), whileEnabled.Guard([this] {
        PlayBanner(*eliminatedAnimation);
        ZBMenuAudio::Negative();
    }));
}

// The pack is saved together with the record, so no way of leaving loses it.
void Menu_Tournament::CloseTournament()
{
    // FinishTournament is asked first, so a lost tournament is recorded too. The pack depends on
    // its answer as well as on the win, because Refresh can come here again for the same
    // tournament.
    if (Progress().FinishTournament(*progressData) && progressData->DidPlayerWinTournament()) {
        if (const ZBPack* pack = ZBBackend::GetPack(progressData->setup.packInRotation))
            prize = {pack, MenuSystemController::GrantPack(*pack)};
    }
    ZBMainData::SaveFile();
}

void Menu_Tournament::TournamentCompleteUI()
{
    const bool didWin = progressData->DidPlayerWinTournament();
    championTeam->Set(*progressData->GetWinner()->GetTeam());
    championCup->SetPicture(TournamentCup(progressData->setup));
    txtVerdict->SetText(didWin ? "The cup is yours!" : "Not your year. Enter again to win it");
    btnChampionFinish->SetText(prize.pack ? "Open your pack" : "Finish");

    ToggleTopBar(false);
    ui::FadeIn(*championView);
    ui::PopIn(*championCup, 0.7f);
    championView->SetLight(didWin ? theme::color::gold : theme::color::info);
    championView->Burst(didWin ? Thrill::Legendary : Thrill::Plain);
    if (didWin)
        ZBMenuAudio::PackCelebrate();
}

void Menu_Tournament::OnFinishTournamentClick()
{
    ZBMainData::SaveFile();
    Menus().GoBack();
    // The exchange empties the prize, so the pack is presented once. GoBack comes first, which
    // puts the pack over the screen that the player returns to.
    if (Prize won = std::exchange(prize, {}); won.pack) {
        ZBBackend::ShareSaveFile();
        Menus().PresentPack(*won.pack, std::move(won.rewards), {}, true, false);
    }
}

void Menu_Tournament::OnDeleteTournament()
{
    Menus().Question("Delete progress?", "Do you really want to delete all progress in this tournament?",
                     [this] { CompleteDelete(); });
}

// Reached after the player's consent, and also straight from Refresh when the news holds an
// unresolved result.
void Menu_Tournament::CompleteDelete()
{
    Progress().RemoveTournament(*progressData);
    Menus().GoBack();
    ZBMainData::SaveFile();
}

// Event tokens.

int Menu_Tournament::GetMatchEnergyCost() const
{
    // Without an event or tiers a match costs nothing. The check also protects the line below,
    // where size() - 1 of an empty list would wrap round to a huge number.
    if (!currentEvent || currentEvent->format.tiers.empty())
        return 0;
    const auto& tiers = currentEvent->format.tiers;
    // The tier follows the number of stages already behind, and the last one serves for all later
    // stages. With three tiers, 0 stages give the first, 1 the second, and 2 or more the third.
    return tiers[std::min(progressData->previousGroups.size(), tiers.size() - 1)].energyCost;
}

void Menu_Tournament::RefreshTokens()
{
    tokenCorner->SetActive(currentEvent != nullptr);
    matchEnergyCost->SetActive(currentEvent && btnContinue->IsActive());
    if (!currentEvent)
        return;
    Progress().StartLoadQuickmatchData(currentEvent->id);
    matchEnergyCost->SetEventCurrency(currentEvent.get(), GetMatchEnergyCost());
    currencyHowTo->SetEventCurrency(currentEvent.get(), GetMatchEnergyCost());
    tokens->Set(currentEvent.get());
}

void Menu_Tournament::OpenShop()
{
    tabGroup->SwitchTab(*tabShop);
}

void Menu_Tournament::OnShopLoaded()
{
    // Both answers may arrive late, so each has its own guard: one for the store's contents, one
    // for a purchase. The purchase refreshes the page to bring the tokens up to date.
    ZBBackend::GetStoreItems(ZBBackend::StoreEvent, whileEnabled.Guard([this](const StorePackData& store) {
        eventCurrencyPanel->Setup(store, whileEnabled.Guard([this](const StoreItemData&) { Refresh(); }));
    }));
}

} // namespace luminars
