/*
 * Finds and taps targets on the current screen, and gets past whatever stands between the player
 * and the next free choice. Choose taps and then settles; Settle calls ClearTheWay at each glance,
 * which plays a match, answers a prompt or just waits, until the screen stays quiet. The methods
 * share one status, and taps and loops stop once it holds a failure. A caller sets approach
 * beforehand, and reads lastMatch and leagueChoice afterwards.
 */
#include "drive/career/menu_robot.h"

#include "drive/cricket/match_robot.h"
#include "engine/base/clock.h"
#include "gameplay/zb_game_control.h"
#include "match/zb_match_tracker.h"
#include "menus/ftue_controller.h"
#include "menus/menu_system_controller.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars::drive {
namespace {

using enum ScreenType;

constexpr float glanceSeconds = 0.2f;
// A screen may still open something by itself in this many glances.
constexpr int quietGlances = 2;
// Three minutes of the game. A whole innings counts as one glance.
constexpr int mostGlances = 900;
// How many times GoHome goes back before it gives up.
constexpr int deepestScreen = 10;

// The screens that the player only passes through, and their ways on, best first. Some go by themselves.
const std::map<ScreenType, std::vector<std::string_view>> waysOn{
    {Menu_Intro, {}},
    {Menu_LevelingUp, {}},
    {Menu_PopupLoading, {}},
    {Menu_PopupLoadingMatch, {}},
    {Menu_PopupMatchDetails, {}},
    {Menu_PopupMatchDetails_TrophyLeagues, {}},
    {Menu_PopupReceiveGold, {}},
    {Menu_Questionnaire, {"#btnContinue", "#teamCard"}},
    {Menu_PopupChooseCity, {"#btnApply"}},
    {Menu_PopupChooseTeamName, {"#btnContinue"}},
    {Menu_CustomiseTeam, {"#Menu_CustomiseTeam/#btnBack"}},
    {Menu_PackOpening, {"#btnContinue", "#choiceCard", "#btnNext"}},
    {Menu_PopupQuestion, {"#btnAccept"}},
    {Menu_PopupQuestion_Player, {"#btnAccept"}},
    {Menu_PopupRunPack, {"#btnClaim", "#btnContinue"}},
    {Menu_Popup_News, {"#Menu_Popup_News/#btnBack"}},
    {Menu_PlayerContract, {"#Menu_PlayerContract/#btnBack"}},
    {Menu_PostMatchSquad, {"#btnClick"}},
    {Menu_Results, {"#btnPrize", "#btnContinue"}},
    {Menu_Rewards, {"#btnContinue"}},
};

const MenuGroup* CurrentScreen()
{
    const MenuSystemController* menus = MenuSystemController::Instance();
    return menus && menus->menuSystem ? menus->menuSystem->CurrentMenu() : nullptr;
}

// The target has to parse, as there is no way here to report one that does not. Keep the sightings
// alive while the result is in use, since it holds pointers.
std::vector<const Sighting*> Matches(std::string_view target, const std::vector<Sighting>& sightings)
{
    return Target::Parse(target).value().FindIn(sightings);
}

bool IsWithinReach(std::string_view target, const std::vector<Sighting>& sightings)
{
    return std::ranges::any_of(Matches(target, sightings),
                               [&](const Sighting* match) { return !!Reach(sightings, *match); });
}

} // namespace

bool MenuRobot::IsOn(ScreenType screen)
{
    return CurrentScreen() && CurrentScreen()->Type() == screen;
}

// Stricter than Find: a match must be within reach, not just present.
bool MenuRobot::CanTap(std::string_view target)
{
    return IsWithinReach(target, Survey());
}

std::vector<ui::Element*> MenuRobot::Find(std::string_view target)
{
    const std::vector<Sighting> sightings = Survey();
    std::vector<ui::Element*> elements;
    for (const Sighting* match : Matches(target, sightings))
        elements.push_back(match->element);
    return elements;
}

void MenuRobot::Fail(std::string problem)
{
    if (status)
        status = Status::Failure(std::move(problem));
}

void MenuRobot::Tap(std::string_view target)
{
    if (status)
        status = robot.Tap(target);
}

void MenuRobot::Choose(std::string_view target)
{
    Tap(target);
    Settle();
}

bool MenuRobot::TryChoose(std::string_view target)
{
    // Only presence is checked here. A target that is there but cannot be tapped still ends in a
    // failure, from Choose.
    if (!status || Find(target).empty())
        return false;
    Choose(target);
    return !!status;
}

void MenuRobot::Settle()
{
    // A glance that clears something sets the quiet count back to zero. Cleared, quiet, cleared,
    // quiet, quiet ends the loop after five glances.
    for (int glances = 0, quiet = 0; status && quiet < quietGlances; ++glances) {
        if (glances == mostGlances)
            return Fail("the player is stuck here");
        robot.Wait(glanceSeconds);
        quiet = ClearTheWay() ? 0 : quiet + 1;
    }
}

void MenuRobot::GoHome()
{
    Settle();
    for (int left = deepestScreen; status && !IsOn(Menu_MainHubScreen); --left) {
        if (left == 0)
            return Fail("the way back does not lead to the hub");
        Choose("#btnBack");
    }
    TryChoose("#btnCloseEvents");
}

bool MenuRobot::ClearTheWay()
{
    // The order matters: a running match comes before any menu, and a tutorial prompt before the
    // screen it is shown on. True means look again, even when this glance could only wait.
    if (FindMatch()) {
        PlayMatch();
        return true;
    }
    // Without a screen there is nothing to judge yet, and the lookup in waysOn below needs one.
    if (!CurrentScreen())
        return true;
    if (Menus().ftue->IsShown()) {
        TapFirstOf({"#buttonToDisplay", "#FTUEController/#button"});
        return true;
    }

    const std::vector<Sighting> sightings = Survey();
    if (!Matches("#touchBlock", sightings).empty())
        return true;
    for (const std::string_view notice : {"#btnCloseAd", "#btnLeagueComplete", "#btnAfterMatchNewsContinue"}) {
        if (IsWithinReach(notice, sightings)) {
            TapFirstOf({notice});
            return true;
        }
    }

    if (IsOn(Menu_Popup_TrophyLeagueDifficulty)) {
        const std::string wanted = fmt::format("#buttons[{}]", approach.difficulty);
        // Once seen, the offer stays noted, as the popup may be met in several glances.
        leagueChoice.offeredHard |= IsWithinReach("#buttons[2]/\"Hard\"", sightings);
        // Noted only when within reach, since otherwise the tap below goes to the select button.
        if (IsWithinReach(wanted, sightings))
            leagueChoice.picked = approach.difficulty;
        TapFirstOf({wanted, "#btnSelect"});
        return true;
    }
    // An unlisted screen waits for the player's own choice. One with an empty list gets no tap,
    // but counts as in the way until it goes.
    const auto ways = waysOn.find(CurrentScreen()->Type());
    if (ways == waysOn.end())
        return false;
    TapFirstOf(ways->second);
    return true;
}

// It does not wait for the target to stand still. After a miss, the next glance tries again.
void MenuRobot::TapFirstOf(const std::vector<std::string_view>& targets)
{
    const std::vector<Sighting> sightings = Survey();
    for (const std::string_view target : targets) {
        for (const Sighting* match : Matches(target, sightings)) {
            if (const Reached reached = Reach(sightings, *match))
                return robot.Tap(*reached.point);
        }
    }
}

void MenuRobot::PlayMatch()
{
    if (const auto playing = ZBMatchTracker::MatchData())
        lastMatch = playing;
    // Adding the step count gives matches that start at different steps different seeds, while the
    // same seed and steps give the same one. Overwriting the status loses no failure, since Settle
    // comes here only while there is none.
    if (!FindMatch()->HasEnded())
        status = MatchRobot(robot, skill, seed + Clock::StepCount(), approach.loftChance).Play();
    else
        TapFirstOf({"#ZBUIGameOverPanel/#btnClose"});
}

} // namespace luminars::drive
