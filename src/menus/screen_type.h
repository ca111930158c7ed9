/*
 * Expands one macro list twice, into an enum and into a table of strings, so that each value of
 * the enum is also the index of its own name. A screen added to the list gets its value, its name
 * and its place in the count together, with nothing else here to keep in step.
 */
#pragma once

#include <string_view>

// Every screen of the menus, by the name of its class. The first is the one that the menu scene starts on.
// clang-format off
#define FOR_EACH_SCREEN(DO) \
    DO(Menu_Intro) \
    DO(Menu_Battlepass) \
    DO(Menu_CustomiseTeam) \
    DO(Menu_DailyRewards) \
    DO(Menu_EnergyExchange) \
    DO(Menu_EventTournamentSetup) \
    DO(Menu_ExhibitionMatch) \
    DO(Menu_GoldBuy) \
    DO(Menu_InternationalMode) \
    DO(Menu_LevelingUp) \
    DO(Menu_Main) \
    DO(Menu_MainHubScreen) \
    DO(Menu_ModeSelect) \
    DO(Menu_MySquad) \
    DO(Menu_MySquadXI) \
    DO(Menu_MyTeam) \
    DO(Menu_PackOpening) \
    DO(Menu_PlayNow) \
    DO(Menu_PlayerContract) \
    DO(Menu_PlayerLeveling) \
    DO(Menu_PopupAchievements) \
    DO(Menu_PopupChooseCity) \
    DO(Menu_PopupChooseTeamName) \
    DO(Menu_PopupComingSoon) \
    DO(Menu_PopupLeaderboards) \
    DO(Menu_PopupLoading) \
    DO(Menu_PopupLoadingMatch) \
    DO(Menu_PopupMatchDetails) \
    DO(Menu_PopupMatchDetails_TeamCollection) \
    DO(Menu_PopupMatchDetails_TrophyLeagues) \
    DO(Menu_PopupQuestion) \
    DO(Menu_PopupQuestion_FriendAddTag) \
    DO(Menu_PopupQuestion_FriendInfo) \
    DO(Menu_PopupQuestion_HowQuickmatchEvent) \
    DO(Menu_PopupQuestion_MetaXP) \
    DO(Menu_PopupQuestion_Player) \
    DO(Menu_PopupQuestion_SingleButtonAccept) \
    DO(Menu_PopupReceiveGold) \
    DO(Menu_PopupRunPack) \
    DO(Menu_PopupSetDifficulty) \
    DO(Menu_Popup_Difficulty) \
    DO(Menu_Popup_Inventory) \
    DO(Menu_Popup_News) \
    DO(Menu_Popup_Problem) \
    DO(Menu_Popup_Settings) \
    DO(Menu_Popup_TrophyLeagueDifficulty) \
    DO(Menu_Popup_TrophyLeagueInfo) \
    DO(Menu_PostMatchSquad) \
    DO(Menu_Questionnaire) \
    DO(Menu_Quickmatches) \
    DO(Menu_RandomMatches) \
    DO(Menu_Results) \
    DO(Menu_Rewards) \
    DO(Menu_Season) \
    DO(Menu_SeriesChallenges) \
    DO(Menu_SeriesMap) \
    DO(Menu_SignInFail) \
    DO(Menu_Slogfest) \
    DO(Menu_Social) \
    DO(Menu_SquadSelect) \
    DO(Menu_TeamCollection) \
    DO(Menu_Tournament) \
    DO(Menu_TournamentSelect) \
    DO(Menu_TournamentTeamSelect) \
    DO(Menu_TournamentTrophyDetailsPopup) \
    DO(Menu_TournamentTrophyRoom) \
    DO(Menu_Trophies)
// clang-format on

namespace luminars {

#define ENUMERATOR(name) name,
// Values count up from 0 in the order of the list: Menu_Intro is 0, Menu_Battlepass is 1. Adding
// an entry in the middle moves all those after it, so a number kept outside the program would then
// mean another screen.
enum class ScreenType { FOR_EACH_SCREEN(ENUMERATOR) };
#undef ENUMERATOR

#define NAME(name) #name,
// Each string is spelled exactly as its enumerator. The views point to literals, so they stay
// valid for the whole run.
inline constexpr std::string_view screenNames[] = {FOR_EACH_SCREEN(NAME)};
#undef NAME

inline constexpr int screenCount = std::size(screenNames);

// There is no range check. A number cast to ScreenType has to lie from 0 to screenCount - 1, or
// this reads outside the table.
constexpr std::string_view NameOf(ScreenType type)
{
    return screenNames[static_cast<int>(type)];
}

} // namespace luminars
