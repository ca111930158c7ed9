/*
 * Fixes the numeric value of each tutorial step and finds the step that follows a given one. The
 * order comes from the numbers alone, so the gaps between them carry no meaning for the search.
 * GetNextElementInEnum works on whatever enumerators the enum lists, and is not tied to the
 * tutorial.
 */
#pragma once

#include "engine/base/enums.h"

#include <optional>

namespace luminars {

// The steps of the first-time tutorial, which follow each other by value. Saves hold the value, gaps and all. The
// ordinary flow ends at Complete.
enum class TutorialProgress {
    // A value must stay as it is once saves hold it. A new step takes an unused number between its
    // neighbours: 20 would fall between SelectName at 15 and PlayNextMatch at 26.
    Start = 0,
    Questionnaire = 3,
    FirstMatch = 5,
    GetFirstPack = 7,
    SelectCity = 10,
    SelectName = 15,
    PlayNextMatch = 26,
    SeasonsIntroduce = 42,
    GoToSquadToSwap = 74,
    SquadSeeOldRating = 75,
    SquadRecommendedAgain = 76,
    SquadSeeNewRating = 78,
    GoToBattlepass = 80,
    Complete = 1000,
    // The search does not stop at Complete: from 1000 it gives this step, so a caller that follows
    // the ordinary flow has to end it there itself.
    GoToMySquad = 90031,
    SquadSeeWhole = 90032,
    SquadApplyRecommendedLineup = 90037,
    CustomiseTeamPack = 90050,
    CustomiseTeam = 90051,
    CustomiseSelectKit = 90054,
    CustomiseSelectLogoTab = 90056,
    CustomiseSelectLogoActual = 90057,
    LeaveMySquad = 999039,
    SeasonsPlayMatch = 999943,
    PlayThirdMatch = 9000028,
    PlayFinalMatch = 9000029,
    GetSeriesReward = 9000030,
    SquadSwapPlayer = 9000110,
    AfterSeriesRewardGoBack = 9999935,
    AfterSecondSeriesGoToSeasons = 9999938,
    UnlockSeasons = 9999941,
    WinMatchGetPack = 9999950,
    StartUnlockingPack = 9999961,
    EndUnlockingPack = 9999962,
    LeaveMySquadAgain = 9999979,
};
NAMED_ENUM(TutorialProgress, Start, Questionnaire, FirstMatch, GetFirstPack, SelectCity, SelectName, PlayNextMatch,
           SeasonsIntroduce, GoToSquadToSwap, SquadSeeOldRating, SquadRecommendedAgain, SquadSeeNewRating,
           GoToBattlepass, Complete, GoToMySquad, SquadSeeWhole, SquadApplyRecommendedLineup, CustomiseTeamPack,
           CustomiseTeam, CustomiseSelectKit, CustomiseSelectLogoTab, CustomiseSelectLogoActual, LeaveMySquad,
           SeasonsPlayMatch, PlayThirdMatch, PlayFinalMatch, GetSeriesReward, SquadSwapPlayer, AfterSeriesRewardGoBack,
           AfterSecondSeriesGoToSeasons, UnlockSeasons, WinMatchGetPack, StartUnlockingPack, EndUnlockingPack,
           LeaveMySquadAgain)

// The lowest enumerator above `value`; nothing after the last.
template <NamedEnum Enum>
std::optional<Enum> GetNextElementInEnum(Enum value)
{
    // Stays empty when no enumerator is greater, as for LeaveMySquadAgain. From SelectName, 15, it
    // ends as PlayNextMatch, 26.
    std::optional<Enum> next;
    for (const auto& enumerator : Enumerators<Enum>()) {
        if (enumerator.value > value && (!next || enumerator.value < *next))
            next = enumerator.value;
    }
    return next;
}

} // namespace luminars
