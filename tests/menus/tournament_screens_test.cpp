/*
 * Plays tournaments up to a chosen point and checks what the screens then show, pay and record.
 * Enter creates a run, PlayStages and PlayFixtures move it on, and AdvanceTournament calls back
 * into Play for the player's own fixtures. Show then hands the run to the menus. The samples use
 * the same helpers to bring up screens in named states. Some tests call Start again, to see that a
 * payment or a removal outlasts a restart.
 */
#include "data/sheet_international_tournaments.h"
#include "data/sheet_news.h"
#include "menus/modes/ui_tournament_news_item.h"
#include "menus/modes/ui_tournament_standings.h"
#include "meta/tournament_logic.h"
#include "meta/zb_special_event.h"
#include "platform/platform.h"
#include "services/zb_backend.h"
#include "support/menus_fixture.h"
#include "support/screen_sample.h"
#include "support/tournament_runner.h"

#include <algorithm>
#include <set>

namespace luminars {
namespace {

using enum ScreenType;
using Difficulty = ZBMatchData::Difficulty;
using Tournament = std::shared_ptr<TournamentProgressData>;
using Fixture = TournamentProgressData::Fixture;
using drive::Robot;

const ZBTournamentData& BuiltIn(const char* id)
{
    return ZBData::internationalTournaments.Get(id);
}

SpecialEventPtr CupEvent()
{
    const auto& events = ZBMainData::file->progressData.specialEventProgressData.GetCurrentEvents();
    // The result of the search is dereferenced unchecked, so a tournament event must be running at
    // the current game time.
    return *std::ranges::find_if(events, [](const auto& evt) { return evt->IsTournament() && evt->IsHappeningNow(); });
}

Tournament Enter(const ZBTournamentData& definition)
{
    // The player gets the first team of the definition, as a copy, so that changes made during the
    // run do not reach the backend's own team.
    return TournamentLogic::CreateNewTournament(definition, ZBBackend::GetTeam(definition.teams[0])->Copy(), 5,
                                                Difficulty::Hard);
}

MatchPtr Play(TournamentProgressData& tournament, TournamentMatchData& fixture, bool wins)
{
    // The last argument decides the result: 6 lets the player win and 0 makes the player lose.
    const MatchPtr match =
        FinishTestMatch(*tournament.CreateMatchData(fixture), ZBMatchTracker::ZBMatchGenre::Tournament, wins ? 6 : 0);
    // Enters the result in the fixture, without which the tournament would offer the same match
    // again.
    tournament.CompleteMatch(fixture, *match);
    MenuSystemController::CleanRecentlyEndedMatch();
    return match;
}

// Until that many stages are over, or the champion is known.
Tournament PlayStages(Tournament tournament, size_t stages, bool wins = true)
{
    // A stage counts once its groups have moved to previousGroups. A number larger than the
    // tournament has, such as 9 for three teams, plays it to its champion.
    while (tournament->previousGroups.size() < stages && !tournament->IsTournamentComplete())
        AdvanceTournament(*tournament, [&](TournamentMatchData& fixture) { Play(*tournament, fixture, wins); });
    return tournament;
}

// With the player's fixture next, after that many of them.
Tournament PlayFixtures(Tournament tournament, int count)
{
    // The player wins these fixtures except the last but one. With a count of 3 the callback sees
    // 2, 1 and 0 and loses at 1; with a count of 1 it sees 0 and wins. With a count of 0 the loop
    // stops before the player's first fixture. The player must have one more fixture after those
    // counted, because the loop ends on it.
    while (count > 0 || !tournament->IsMyMatchNext())
        AdvanceTournament(*tournament, [&](TournamentMatchData& fixture) { Play(*tournament, fixture, --count != 1); });
    return tournament;
}

void Show(Tournament tournament)
{
    // The null stands for no match to report; the report sample passes a match in its place.
    Menus().GoToTournament(std::move(tournament), nullptr);
}

void RecordRuns()
{
    // Three runs of one tournament, two won and one lost, with a different team and difficulty
    // each time. Another is won on Easy, and the last has an id that is meant to have no
    // definition. The trophy room test relies on this mix.
    ZBMainData::file->progressData.finishedTournaments = {
        {"AusIndEng", "Team_Tri15_India", 5, Difficulty::Medium, true},
        {"WorldCup15", "Team_WC15_India", 5, Difficulty::Easy, true},
        {"AusIndEng", "Team_Tri15_England", 5, Difficulty::Hard, true},
        {"AusIndEng", "Team_Tri15_Australia", 5, Difficulty::Harder, false},
        {"lost-cup.20260101", "Team_WC15_India", 5, Difficulty::Hard, true},
    };
}

const ScreenSample samples[] = {
    {Menu_TournamentSelect, "fresh", [](Robot&) { Menus().GoToTournanents(); }},
    {Menu_TournamentSelect, "running",
     [](Robot&) {
         // The run entered next is not handed to the menus, so the select screen has to find it in
         // the progress by itself.
         RecordRuns();
         Enter(BuiltIn("AsiaCup"));
         Menus().GoToTournanents();
     }},
    {Menu_TournamentTeamSelect, "three", [](Robot&) { Menus().GoToTournament(BuiltIn("AusIndEng")); }},
    {Menu_TournamentTeamSelect, "fourteen", [](Robot&) { Menus().GoToTournament(BuiltIn("WorldCup15")); }},
    {Menu_TournamentTeamSelect, "picked",
     [](Robot& robot) {
         // Stops with a team card tapped, to show the screen with a choice made.
         Menus().GoToTournament(CupEvent()->tournamentData);
         EXPECT_TRUE(robot.Tap("#teamCard[1]"));
     }},
    {Menu_Tournament, "three", [](Robot&) { Show(PlayFixtures(Enter(BuiltIn("AusIndEng")), 0)); }},
    {Menu_Tournament, "eight", [](Robot&) { Show(PlayFixtures(Enter(BuiltIn("AussieBash16")), 3)); }},
    {Menu_Tournament, "groups", [](Robot&) { Show(PlayFixtures(Enter(BuiltIn("WorldCup15")), 3)); }},
    {Menu_Tournament, "final", [](Robot&) { Show(PlayStages(Enter(BuiltIn("WorldCup15")), 3)); }},
    {Menu_Tournament, "out", [](Robot&) { Show(PlayStages(Enter(BuiltIn("IPL15")), 1, false)); }},
    {Menu_Tournament, "champion", [](Robot&) { Show(PlayStages(Enter(BuiltIn("AusIndEng")), 9)); }},
    {Menu_Tournament, "report",
     [](Robot&) {
         // With a count of 0 the run halts at the player's own fixture, so GetNextMatch returns
         // that one and the report is about the player's match.
         const Tournament cup = PlayFixtures(Enter(BuiltIn("AussieBash16")), 0);
         Menus().GoToTournament(cup, Play(*cup, *cup->GetNextMatch(), true));
     }},
    {Menu_Tournament, "event",
     [](Robot&) {
         // Two tokens are spent beforehand, so the event is shown with a balance that has been
         // drawn on.
         ZBBackend::SpendEnergyOnMatch(2, {}, {});
         Show(PlayFixtures(Enter(CupEvent()->tournamentData), 1));
     }},
    {Menu_Tournament, "shop",
     [](Robot& robot) {
         Show(PlayStages(Enter(CupEvent()->tournamentData), 1));
         EXPECT_TRUE(robot.Tap("#tabRow/\"Shop\""));
     }},
    {Menu_EventTournamentSetup, "event", [](Robot&) { Menus().GoToEventScreen(CupEvent()); }},
    {Menu_TournamentTrophyRoom, "empty", [](Robot&) { Menus().GoToTournamentTrophyRoom(); }},
    {Menu_TournamentTrophyRoom, "three",
     [](Robot&) {
         RecordRuns();
         Menus().GoToTournamentTrophyRoom();
     }},
    {Menu_TournamentTrophyDetailsPopup, "fourteen",
     [](Robot&) {
         RecordRuns();
         Menus().GoToTournamentTrophyItem(BuiltIn("WorldCup15"));
     }},
};

class TournamentScreens : public MenusFixture {
protected:
    void SetUp() override { Start(); }

    static int Shards()
    {
        // An entry can hold several shards, so the counts are added up and not the entries.
        int count = 0;
        for (const auto& shard : Progress().teamShardProgress.shardsCollected)
            count += shard->count;
        return count;
    }
};

TEST_F(TournamentScreens, TheChampionIsPaidOnceWhicheverWayThePlayerLeaves)
{
    const int before = Shards();
    Show(PlayStages(Enter(BuiltIn("AusIndEng")), 9));
    robot.Wait(1);
    // The prize is already paid when the screen shows, before the player presses a button. The
    // steps below must not pay it again.
    const int paid = Shards();
    EXPECT_GT(paid, before);
    // A refresh builds the champion's screen anew and Escape leaves it without its button; both
    // lead past the place where the prize is paid.
    Menus().RefreshScreen();
    robot.PressKey(Key::Escape);
    robot.Wait(1);
    EXPECT_TRUE(IsOn(Menu_PackOpening));
    EXPECT_EQ(Shards(), paid);

    Show(PlayStages(Enter(BuiltIn("AusIndEng")), 9));
    const int paidAgain = Shards();
    // This time the game restarts while the champion's screen is still open. The shards must be in
    // the save by then, and loading must not add them again.
    Start();
    EXPECT_GT(paidAgain, paid);
    EXPECT_EQ(Shards(), paidAgain);
    // Two runs of the same tournament leave two records.
    EXPECT_EQ(Progress().finishedTournaments.size(), 2u);
}

TEST_F(TournamentScreens, AnEliminatedPlayerWatchesToTheEndAndQualifiesWithoutAPack)
{
    const int before = Shards();
    const Tournament cup = PlayStages(Enter(BuiltIn("IPL15")), 1, false);
    Show(cup);
    ASSERT_TRUE(robot.Tap("#btnFinish"));
    ASSERT_TRUE(robot.Tap("#btnFinish"));
    // The stage title comes first and the word on the player's fate after it, so they are awaited
    // in turn, with a limit for each.
    EXPECT_TRUE(robot.Until([] { return Robot::Sees("#txtStageComplete/\"FINAL\""); }, 1));
    EXPECT_TRUE(robot.Until([] { return Robot::Sees("\"Eliminated\""); }, 3));
    robot.Wait(2);
    for (const char* button : {"#btnFinish", "#btnFinish", "#btnChampionFinish"})
        ASSERT_TRUE(robot.Tap(button));
    robot.Wait(1);
    // A champion goes on to the pack, an eliminated player straight to the hub. The run still
    // counts as finished.
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));
    EXPECT_EQ(Shards(), before);
    EXPECT_TRUE(Progress().HasFinishedTournament("IPL15"));
}

TEST_F(TournamentScreens, AStageOfFourOrTwoGroupsIsNamedAndAnyOtherIsTheFinal)
{
    // The first number is how many teams advance from each of two groups. Paired off, they make as
    // many new groups: 4 from each gives eight teams and four groups, the quarterfinals. Three and
    // seven have no title of their own and fall back to the final.
    const std::pair<int, const char*> cases[] = {
        {4, "QUARTERFINALS"}, {2, "SEMIFINALS"}, {1, "FINAL"}, {3, "FINAL"}, {7, "FINAL"},
    };
    for (const auto& [advancing, title] : cases) {
        SCOPED_TRACE(fmt::format("{} advancing from each of two groups", advancing));
        const Tournament cup = Enter(BuiltIn("WorldCup15"));
        while (cup->GetNextMatch())
            AdvanceTournament(*cup, [&](TournamentMatchData& fixture) { Play(*cup, fixture, true); });
        cup->SimulateAllCurrentGroups();
        // Changed after the stage is played but before the finish button is tapped, because the
        // next stage is drawn from this number at that point.
        for (const auto& group : cup->GetCurrentGroups())
            group->teamsAdvance = advancing;
        Show(cup);
        ASSERT_TRUE(robot.Tap("#btnFinish"));
        EXPECT_TRUE(robot.Until([&] { return Robot::Sees(fmt::format("#txtStageComplete/\"{}\"", title)); }, 1));
        EXPECT_EQ(Count(cup->GetCurrentGroups()), advancing);
        // The same tournament is entered again in the next round, so the run is taken out of the
        // progress first.
        Progress().RemoveTournament(*cup);
        Menus().GoToMainMenu();
        robot.Wait(1);
    }
}

TEST_F(TournamentScreens, NoEventMatchStartsWithoutTokensBackendOrTime)
{
    const Tournament cup = PlayFixtures(Enter(CupEvent()->tournamentData), 0);
    // Remembered to show that a failed start costs nothing, and spent in full further down to
    // cause the shortage.
    const int tokens = User().Get(CurrencyType::EC);
    Show(cup);
    robot.Wait(1);
    platform::Get().backend->SetReachable(false);
    ASSERT_TRUE(robot.Tap("#btnContinue"));
    // The attempt may take a while to fail. Afterwards both the tournament and the loading popup
    // must be gone, so the player is not left stuck behind either.
    EXPECT_TRUE(robot.Until([] { return !Menus().menuSystem->FindCurrentMenu(Menu_Tournament); }, 20));
    EXPECT_FALSE(Menus().menuSystem->FindCurrentMenu(Menu_PopupLoading));
    EXPECT_EQ(User().Get(CurrencyType::EC), tokens);

    platform::Get().backend->SetReachable(true);
    Start();
    // The spending needs the backend, so it comes after the backend is reachable again, and it
    // takes the whole balance.
    ZBBackend::SpendEnergyOnMatch(tokens, {}, {});
    // The run is opened through its definition and not through cup, which dates from before the
    // restart.
    Menus().GoToTournament(cup->setup);
    robot.Wait(1);
    ASSERT_TRUE(robot.Tap("#btnContinue"));
    robot.Wait(1);
    EXPECT_TRUE(Robot::Sees("\"Not enough Tokens!\""));
    ASSERT_TRUE(robot.Tap("#btnAccept"));
    EXPECT_TRUE(Robot::Sees("#eventCurrencyPanel"));

    // Eight days take the clock past the end of the event while its screen is still open, so the
    // check has to be made at the tap and not just on entry.
    Clock::Skip(TimeSpan::FromDays(8));
    ASSERT_TRUE(robot.Tap("#btnContinue"));
    robot.Wait(1);
    EXPECT_TRUE(Robot::Sees("\"Event closed\""));
    EXPECT_FALSE(ZBMatchTracker::CurrentStaticMatch());
}

TEST_F(TournamentScreens, ADamagedOrDeletedTournamentIsRemovedWithoutARecord)
{
    const Tournament damaged = PlayFixtures(Enter(BuiltIn("AusIndEng")), 1);
    // A match in the list of played ones without a result is a state that normal play does not
    // leave behind. Show must drop such a run and end on the hub.
    damaged->GetMyGroup()->matchDatas.back().result = ZBMatchData::ZBMatchResult::Unresolved;
    Show(damaged);
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));

    Show(PlayFixtures(Enter(BuiltIn("AsiaCup")), 1));
    ASSERT_TRUE(robot.Tap("#btnDelete"));
    ASSERT_TRUE(robot.Tap("#Menu_PopupQuestion/#btnAccept"));
    // The restart shows that both removals reached the save, and neither run may appear among the
    // finished ones.
    Start();
    EXPECT_TRUE(Progress().currentTournaments.empty());
    EXPECT_TRUE(Progress().finishedTournaments.empty());
}

// At the start of a stage the group's first fixture stands for the previous one, and its team B for the winner.
TEST_F(TournamentScreens, TheTableMarksTheTeamsOfThePreviousFixtureAndPunchesTheWinnersPoints)
{
    const Tournament cup = Enter(BuiltIn("AusIndEng"));
    const TournamentGroupData& group = *cup->GetMyGroup();
    const Fixture first = cup->GetPreviousMatch(group);
    ASSERT_TRUE(first && !first->IsDecided());
    // Builds a row for the team, gives its animation a moment and looks whether the points label
    // has left its resting scale of 1. The row is destroyed again, so one reading does not affect
    // the next.
    const auto punched = [&](const TournamentTeamData& team) {
        auto& row = Menus().menuSystem->Add(ui::Make<UITournamentTableItem>(60.0f));
        row.Set(*cup, group, team, 0);
        robot.Wait(0.2f);
        const bool isPunched = row.Find("points")->LocalScale() != Vec3(1);
        row.Destroy();
        return isPunched;
    };
    EXPECT_TRUE(punched(first->teamB));
    EXPECT_FALSE(punched(first->teamA));
}

TEST_F(TournamentScreens, EveryStoryIsFilledInAndFitsItsPanel)
{
    const Tournament cup = PlayFixtures(Enter(BuiltIn("AussieBash16")), 4);
    Show(cup);
    robot.Wait(2);
    auto& news = *Menus().menuSystem->CurrentMenu()->Find("latestNewsItem")->Get<UITournamentNewsItem>();
    const TournamentGroupData& group = *cup->GetMyGroup();
    // Stories are drawn at random, so many draws are needed to meet the different texts. Even
    // draws preview or report a fixture, odd ones a finished match.
    for (int draw = 0; draw < 300; ++draw) {
        if (draw % 2 == 0)
            news.Set(*Random::Pick(group.matches));
        else
            news.Set(Random::Pick(group.matchDatas));
        for (const auto& label : {news.txtHeading, news.txtBody}) {
            // One of these signs left in the text is a placeholder that was not filled in. The
            // asterisk is left out of the search, because a score such as 50* may rightly contain
            // it.
            ASSERT_EQ(label->GetText().find_first_of("^%$#@"), std::string::npos) << label->GetText();
            ASSERT_FALSE(label->IsClipped()) << label->GetText();
        }
    }

    news.Set(
        ZBMatchResult{.teamA = "Team_WC15_India", .teamB = "Team_WC15_UAE", .result = ZBMatchData::ZBMatchResult::Tie});
    const std::string heading = news.txtHeading->GetText();
    // The heading has to begin like one of the texts for a tie, compared up to the first $, where
    // a team's name is put in.
    EXPECT_TRUE(std::ranges::any_of(ZBData::news.MatchTied().text, [&](const std::string& text) {
        return heading.starts_with(text.substr(0, text.find('$')));
    })) << heading;
    // Here ^ becomes 7, * becomes Ann, @ becomes 50*, # becomes A, % becomes Bob and $ becomes B.
    // The asterisk that comes in with 50* must survive and not be taken for another Ann.
    EXPECT_EQ(UITournamentNewsItem::ReplaceText("^: * (@) and # beat % and $", {"A", "B", "Ann", "Bob", 7, "50*"}),
              "7: Ann (50*) and A beat Bob and B");
}

TEST_F(TournamentScreens, OnlyFixturesStillToComeArePreviewed)
{
    // Looked up afresh at each call, because the test shows two tournaments one after the other
    // and a kept pointer could belong to the first screen.
    const auto news = [] {
        return Menus()
            .menuSystem->FindCurrentMenu(Menu_Tournament)
            ->Find("latestNewsItem")
            ->Get<UITournamentNewsItem>();
    };

    // The others play next, and the group's first fixture, the player's, is over.
    const Tournament groups = Enter(BuiltIn("WorldCup15"));
    const auto othersNext = [&] {
        return groups->GetNextMatch() && !groups->IsMyMatchNext() &&
               groups->GetCurrentGroups()[0]->matches.front()->IsDecided();
    };
    // The limit of 50 ends the search if the wanted state does not come up; the assertion below
    // then fails instead of the loop running on.
    for (int move = 0; move < 50 && !othersNext(); ++move)
        AdvanceTournament(*groups, [&](TournamentMatchData& fixture) { Play(*groups, fixture, true); });
    ASSERT_TRUE(othersNext());
    ASSERT_TRUE(groups->GetCurrentGroups()[0]->matches.front()->IsDecided());
    const Fixture coming = groups->GetCurrentGroups()[0]->GetNextMatch();
    Show(groups);
    robot.Wait(0.5f);
    EXPECT_TRUE(Robot::Sees("#latestNewsItem/\"Preview\"")) << news()->txtHeading->GetText();
    // Every preview names the first side; the played fixture has a side that the coming one has not.
    const std::string heading = news()->txtHeading->GetText();
    const auto names = [&](const TournamentTeamData& team) {
        return heading.find(team.GetTeam()->GetName()) != std::string::npos;
    };
    EXPECT_TRUE(names(coming->teamA)) << heading;
    const TournamentMatchData& played = *groups->GetCurrentGroups()[0]->matches.front();
    for (const TournamentTeamData* team : {&played.teamA, &played.teamB}) {
        // A team that plays in both fixtures may be named. One that took part in the played
        // fixture alone may not, since its name would mean that the old match is being previewed.
        EXPECT_TRUE(coming->InvolvesTeam(*team) || !names(*team)) << heading;
    }

    // Every fixture of the stage is over: the news reports them in turn, and previews none of them again.
    const Tournament done = Enter(BuiltIn("AusIndEng"));
    while (done->GetNextMatch())
        AdvanceTournament(*done, [&](TournamentMatchData& fixture) { Play(*done, fixture, true); });
    Show(done);
    robot.Wait(0.5f);
    std::set<std::string> headings;
    // Six looks, five seconds apart, give the news time to change. More than one distinct heading
    // at the end shows that it did.
    for (int story = 0; story < 6; ++story) {
        EXPECT_TRUE(Robot::Sees("#latestNewsItem/\"Match report\"")) << story;
        headings.insert(news()->txtHeading->GetText());
        robot.Wait(5);
    }
    EXPECT_GT(headings.size(), 1u);
}

// A cup stands for each tournament won, and its roll lights every team that played one through, won or lost.
TEST_F(TournamentScreens, TheTrophyRoomShowsWonCupsAndTheirRollsEveryFinishedRun)
{
    RecordRuns();
    Menus().GoToTournamentTrophyRoom();
    robot.Wait(1);
    // Places count from 0, so this is the third and last cup. A tournament without a definition is
    // shown under its bare id.
    EXPECT_TRUE(Robot::Sees("#UITournamentTrophyItem[2]/\"lost-cup.20260101\""));
    // Five records make three cups: the two wins in AusIndEng share one, and the lost run there
    // adds none.
    EXPECT_FALSE(Robot::Sees("#UITournamentTrophyItem[3]"));
    ASSERT_TRUE(robot.Tap("#UITournamentTrophyItem[0]"));
    robot.Wait(1);
    // The roll opens on Harder, the highest level this tournament was finished on, and counts the
    // team although its run was lost.
    EXPECT_TRUE(Robot::Sees("\"Finished with 1 of 3 teams on Harder\""));
    ASSERT_TRUE(robot.Tap("#tabRow/\"Hard\""));
    EXPECT_TRUE(Robot::Sees("\"Finished with 1 of 3 teams on Hard\""));
    ASSERT_TRUE(robot.Tap("#tabRow/\"Easy\""));
    // The one run on Easy belongs to WorldCup15 and must not be counted here.
    EXPECT_TRUE(Robot::Sees("\"Finished with 0 of 3 teams on Easy\""));
}

} // namespace
} // namespace luminars
