/*
 * Prepares saved progress and opens the series, squad selection and play now screens in named
 * states. Each entry of the table joins a screen and a state name to a function that brings the
 * running game there. The helpers change the save data before they open a screen, so that it is
 * built from the prepared state.
 */
#include "core/zb_main_data.h"
#include "data/sheet_series.h"
#include "services/zb_server_settings.h"
#include "support/screen_sample.h"

#include <gtest/gtest.h>

namespace luminars {
namespace {

using enum ScreenType;
using drive::Robot;

// Writes the wins into the record instead of playing them. The series is marked complete before
// the screen opens, and only if the wins reached its last match.
void OpenSeries(int index, int matchesWon)
{
    ZBProgressData& progress = ZBMainData::file->progressData;
    const SeriesProgressPtr record = progress.StartSeries(ZBData::series[index]);
    while (record->nextMatchIndex < matchesWon)
        record->starsEarned[record->nextMatchIndex++] = {0, 2};
    if (record->IsSeriesComplete())
        progress.CompleteSeries(ZBData::series[index]);
    Menus().GoToChallenges(record);
}

void OpenSquadSelect(Robot& robot)
{
    const auto match = std::make_shared<ZBMatchData>();
    match->opponentTeamID = "Team_WC15_SouthAfrica";
    match->opponentOverall = 74;
    match->costEnergy = 5;
    match->maxCricketers = 5;
    match->reqBatters = match->reqBowlers = 2;
    match->reqNationality = "India";
    match->reqNationalityCount = 1;
    // Full contracts keep every card on the bench fit to be picked, while the last of the eleven
    // gets an expired one to show.
    for (const CricketerPtr& card : ZBMainData::file->mySquad.cricketersBenchList)
        card->contractMatchesLeft = card->GetMaxContracts();
    ZBMainData::file->mySquad.cricketersList.back()->contractMatchesLeft = 0;
    Menus().GoToSquadSelect(match, {}, {});
    robot.Wait(1);
    for (int picked = 0; picked < 3; ++picked)
        EXPECT_TRUE(robot.Tap("#benchList/#card[1]"));
}

const ScreenSample samples[] = {
    {Menu_SeriesChallenges, "list", [](Robot&) { Menus().GoToChallenges(); }},
    {Menu_SeriesChallenges, "match", [](Robot&) { OpenSeries(2, 5); }},
    {Menu_SeriesChallenges, "summary",
     [](Robot& robot) {
         OpenSeries(2, 6);
         robot.Wait(1);
         robot.PressKey(Key::Escape);
     }},
    {Menu_SeriesChallenges, "prize", [](Robot&) { OpenSeries(0, 3); }},
    {Menu_SeriesMap, "map", [](Robot&) { Menus().menuSystem->GoToMenu(Menu_SeriesMap); }},
    {Menu_SeriesMap, "details",
     [](Robot&) {
         // The id handed to the map opens the details of that series without a tap on its node.
         ZBMainData::file->progressData.StartSeries(ZBData::series[2]);
         Menus().menuSystem->GoToMenu(Menu_SeriesMap, SeriesMapParameters{ZBData::series[2].id});
     }},
    {Menu_SquadSelect, "picking", OpenSquadSelect},
    {Menu_SquadSelect, "comparing",
     [](Robot& robot) {
         OpenSquadSelect(robot);
         EXPECT_TRUE(robot.Tap("#btnCompare"));
     }},
    {Menu_PlayNow, "open", [](Robot&) { Menus().GoToPlayNow(); }},
    {Menu_PlayNow, "closed",
     [](Robot&) {
         // The switch has to be set before the screen opens.
         ZBServerSettings::Override("pn_e2", "false");
         Menus().GoToPlayNow();
     }},
};

} // namespace
} // namespace luminars
