/*
 * Tests the smaller widgets: countdowns, tabs, bars, currencies, offers, ratings, team badges,
 * series and quests. A test sets up the club's state, shows a widget on the fixture's canvas, and
 * moves it on with the robot's taps and waits. Results are read from the widget, from the club's
 * progress and from the recording flow, which notes the rewards, matches and currency showers that
 * widgets ask for. Where a restart follows, it checks that a change was saved as well as shown.
 */
#include "core/cricketer_criteria.h"
#include "data/sheet_series.h"
#include "data/sheet_team.h"
#include "match/download_match_data.h"
#include "match/zb_match.h"
#include "meta/zb_battlepass_progress.h"
#include "meta/zb_special_event.h"
#include "services/store_item_data.h"
#include "services/zb_server_settings.h"
#include "widgets/ui_buy_currency_button.h"
#include "widgets/ui_challenge_series_button.h"
#include "widgets/ui_challenge_series_match_details.h"
#include "widgets/ui_cricketer_criteria_box.h"
#include "widgets/ui_progressbar.h"
#include "widgets/ui_quests_summary.h"
#include "widgets/ui_tab_group.h"
#include "widgets/ui_timer_label.h"
#include "widgets/widgets_fixture.h"
#include "widgets/zb_ui_team.h"

namespace luminars {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public WidgetsFixture {
protected:
    // Counts from the moment of the call, and a negative number gives a time in the past.
    static DateTime In(float seconds) { return Clock::UtcNow().AddSeconds(seconds); }

    // One that pays for being unlocked, with the stars for it.
    static ZBSeries UnlockableSeries()
    {
        ZBSeries series = ZBData::series[1];
        // Changing this on the copy is enough to lock the series again, as
        // ASeriesShortOfStarsIgnoresPresses does with 12.
        series.reqStarsSpecial = 0;
        // Goes to the player and is not a price: after unlocking, the balance is expected to be
        // 700 higher.
        series.unlockCash = 700;
        return series;
    }

    // The progress returned is shared with Progress(), so quests finished through it are seen by
    // the widgets. The download has to settle before the season is asked for.
    static std::shared_ptr<ZBBattlepassProgress> RunningSeason()
    {
        Progress().battlepass.DownloadBattlepassData({});
        Settle();
        return Progress().battlepass.GetCurrentProgress();
    }
};

TEST_F(Widgets, ACountdownRunsItsActionOnceAndMayBeRestartedByIt)
{
    auto& timer = Show(ui::Make<UITimerLabel>());
    int endings = 0;
    timer.SetTimeExpire(In(3.5f), [&] {
        // The second countdown is set from within the ending of the first, at about 3.5 seconds,
        // and so runs out at about 5.5. The check after 5 seconds finds one ending and a running
        // timer.
        if (++endings == 1)
            timer.SetTimeExpire(In(2));
    });
    // The seconds are cut off and not rounded, so 3.5 reads as 3.
    EXPECT_EQ(timer.txtTimer->GetText(), "03s");
    robot.Wait(5);
    EXPECT_EQ(endings, 1);
    // A label that switched itself off after running its action would undo the restart made inside
    // that action.
    EXPECT_TRUE(timer.IsActive());
    robot.Wait(5);
    EXPECT_EQ(endings, 2);
    EXPECT_FALSE(timer.IsActive());

    // A time that has passed reads as nothing left, never as a negative count.
    timer.SetTimeExpire(In(-5), [] { FAIL() << "the time had passed"; });
    EXPECT_EQ(timer.txtTimer->GetText(), "00s");
    // Gives a wrongly kept action the time to run and fail the test.
    robot.Wait(2);
    EXPECT_EQ(endings, 2);
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(Widgets, ACountdownShowsItsTwoLargestParts)
{
    // Smaller parts are cut off: 24 hours and 30 minutes loses its minutes and reads "1d 00h".
    // Below a minute only seconds are left, and negative spans read as zero.
    for (const auto& [seconds, text] : {std::pair{24 * 3600 + 30 * 60, "1d 00h"},
                                        {2 * 3600 + 5 * 60, "2h 05m"},
                                        {3599, "59m 59s"},
                                        {45, "45s"},
                                        {0, "00s"},
                                        {-65, "00s"}}) {
        EXPECT_EQ(UITimerLabel::GetFormatted(TimeSpan::FromSeconds(seconds)), text) << seconds;
    }
}

TEST_F(Widgets, TabsShowOnePageAndAreSetUpOnce)
{
    auto& group = Show(ui::Make<UITabGroup>().Size(800, 400));
    int loads = 0;
    group.AddTab("Kits", theme::Body("All the kits"));
    // The callback is attached before Setup and counts how often the page is loaded.
    group.AddTab("Logos", theme::Body("All the crests")).onLoad = [&] { ++loads; };
    group.Setup();
    EXPECT_TRUE(robot.Sees("\"All the kits\""));
    ASSERT_TRUE(robot.Tap("\"Logos\""));
    // A second Setup must neither go back to the first tab nor load the open page again, so loads
    // stays at 1.
    group.Setup();
    EXPECT_FALSE(robot.Sees("\"All the kits\""));
    EXPECT_TRUE(robot.Sees("\"All the crests\""));
    EXPECT_FALSE(group.tabs[0]->IsSelected());
    EXPECT_EQ(loads, 1);
}

TEST_F(Widgets, BarsFillAndTakeTheirColours)
{
    auto& bar = Show(ui::Make<UIProgressbar>());
    // The bar starts from the third figure and runs to the first: 1250 / 2500 = 0.5 at once, and 0
    // / 2500 = 0 when it is read again at the end of the test, after the waits.
    bar.SetProgress(0, 2500, 1250);
    EXPECT_EQ(bar.txtProgress->GetText(), "/2,500");
    EXPECT_EQ(bar.imgProgressBar->FillAmount(), 0.5f);

    auto& level = Show(ui::Make<UILevelProgress>());
    level.progressColorChange = true;
    // A value of 5 is drawn at 0.13 instead of 0.05, while 50 and 51 are drawn at their true
    // share. The colour changes between those two: 50 is still progressOkay and 51 is already
    // progressGood.
    for (const auto& [current, fill, color] :
         {std::tuple{5, 0.13f, level.progressLow}, {50, 0.5f, level.progressOkay}, {51, 0.51f, level.progressGood}}) {
        level.SetDiscreteProgress(current, 100);
        robot.Wait(1);
        EXPECT_FLOAT_EQ(level.imgFillBar->FillAmount(), fill);
        EXPECT_EQ(level.imgFillBar->GetColor(), color);
    }
    EXPECT_EQ(bar.imgProgressBar->FillAmount(), 0);
}

TEST_F(Widgets, ACurrencyKeepsItsIconForWhatHasNoneAndANewAmountStopsTheCount)
{
    auto& balance = Show(ui::Make<UICurrencyButton>());
    balance.Set(CurrencyType::GD, 5);
    // Kept as a copy, to compare with after two currencies that have no icon of their own.
    const std::string gold = balance.imgCurrencySprite->GetPicture();
    balance.Set(CurrencyType::Trophies, 6);
    // A currency name that matches no picture must leave the icon as it was.
    const ZBSpecialEvent event{.currency = "../../etc/passwd"};
    balance.SetEventCurrency(&event, 5, 5);
    EXPECT_EQ(balance.imgCurrencySprite->GetPicture(), gold);
    // The event has 5 of the 5 it needs, so the mark for a full balance is on as well.
    EXPECT_EQ(balance.text->GetText(), "5/5");
    EXPECT_TRUE(balance.full->IsActive());

    // Starts a count that the next line has to cancel. Without that, the count would write over
    // 1200 during the wait.
    balance.Countup(900, 100);
    balance.Set(CurrencyType::GD, 1200);
    robot.Wait(3);
    EXPECT_EQ(balance.text->GetText(), "1200");
}

TEST_F(Widgets, AnOfferComesBackAfterItsCoolDown)
{
    auto& offer = Show(ui::Make<UIBuyCurrencyButton>());
    StoreItemData data{.id = "gold", .timeout = 30};
    // Bought before it is shown, so the offer opens in its cool-down and the first tap does
    // nothing.
    data.Purchase();
    int taps = 0;
    offer.Set(data, 1500, "Free", [&] { ++taps; });
    robot.Tap(offer.CanvasPosition());
    EXPECT_EQ(taps, 0);
    // Two seconds more than the timeout of 30, so the offer is open again.
    robot.Wait(32);
    robot.Tap(offer.currency->CanvasPosition());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(offer.currency->txtCurrencyAmount->GetText(), "Free");
}

TEST_F(Widgets, OnlyARatingThatMovedShowsAChange)
{
    auto& ratings = Show(ui::Make<SquadOverallChangeControl>());
    // Setup records the ratings to compare with, so ShowChange has nothing to show until the squad
    // changes.
    ratings.Setup();
    ratings.ShowChange();
    EXPECT_FALSE(ratings.txtBat->IsActive());

    // Has to be read before the star takes the first place in the squad, as the expected change is
    // counted from it.
    const int before = Squad().GetBattingOvr();
    const auto star = MasterCricketerList::GetAllCricketersByOverall(95, 4, true, false, false).front();
    Squad().cricketersList[0] = std::make_shared<CricketerModified>(*star);
    ratings.ShowChange();
    // The plus sign is fixed in the expected text, so the test needs a star who raises the batting
    // rating.
    EXPECT_EQ(ratings.txtBat->GetText(), "+" + std::to_string(Squad().GetBattingOvr() - before));
    EXPECT_EQ(ratings.txtBat->GetColor(), theme::color::good);
    EXPECT_EQ(TextOf(*ratings.Items().at(0), "txtRating"), std::to_string(Squad().GetOvr()));
}

// Every look of the badge shows the chemistry once it counts, and puts it away while it is 0.
TEST_F(Widgets, EveryBadgeShowsChemistryExactlyWhenThereIsSome)
{
    using Look = ZBUITeam::Look;
    auto& sheet = Show(ui::Row().Gap(60));
    std::vector<ZBUITeam*> badges;
    // The crest is tried at three sizes, as the audit below checks that the contents fit.
    for (const auto& [look, size] : {std::pair{Look::Column, 150.0f},
                                     {Look::Row, 96.0f},
                                     {Look::RowReversed, 96.0f},
                                     {Look::Crest, 80.0f},
                                     {Look::Crest, 170.0f},
                                     {Look::Crest, 260.0f}})
        badges.push_back(&sheet.Add(ui::Make<ZBUITeam>(look, size)));

    Progress().trophiesProgress.points = ZBTrophiesProgressData::GetXP(3);
    const int chemistry = Squad().GetTeam(true)->GetChemistry();
    // With no chemistry the badges would rightly hide it, and the checks below would fail for the
    // wrong reason.
    ASSERT_GT(chemistry, 0);
    for (ZBUITeam* badge : badges) {
        badge->Set(Squad());
        EXPECT_EQ(TextOf(*badge, "txtChem"), std::to_string(chemistry));
        EXPECT_EQ(TextOf(*badge, "txtOvr"), std::to_string(Squad().GetOvr()));
    }
    ExpectTidy("badges_with_chemistry");

    Progress().trophiesProgress.points = 0;
    for (ZBUITeam* badge : badges) {
        // A badge takes its figures when it is set, so it has to be set again after the points
        // change.
        badge->Set(Squad());
        EXPECT_EQ(Shown(*badge, "chemParent"), nullptr);
        // Read straight from the label, since TextOf returns "(hidden)" for a part that is
        // switched off.
        EXPECT_EQ(badge->txtChem->GetText(), "0");
    }
}

TEST_F(Widgets, UnlockingASeriesPaysOnceAndBeforeTheAnimationEnds)
{
    const ZBSeries series = UnlockableSeries();
    const int cash = User().Get(CurrencyType::CR);
    auto& button = Show(ui::Make<UIChallengeSeriesButton>());
    int opened = 0;
    button.Set(series);
    button.SetClick([&] { ++opened; });

    robot.Tap(button.CanvasPosition());
    // The second tap lands while the unlocking animation still runs. It must neither pay again nor
    // open the series.
    robot.Tap(button.CanvasPosition());
    EXPECT_EQ(opened, 0);
    // The cash is already there although no wait has passed, so leaving during the animation would
    // not lose it.
    EXPECT_EQ(User().Get(CurrencyType::CR), cash + series.unlockCash);
    robot.Wait(2);
    // The end of the animation opens the series without a further tap. From then on a tap opens it
    // at once.
    EXPECT_EQ(opened, 1);
    robot.Tap(button.CanvasPosition());
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(flow.celebrated.size(), 1);

    Restart();
    // The unlocking and its cash, 700 more than before, are still there after the restart, and are
    // not paid a second time.
    EXPECT_TRUE(Progress().HasUnlockedSeries(series));
    EXPECT_EQ(User().Get(CurrencyType::CR), cash + series.unlockCash);
}

TEST_F(Widgets, ASeriesShortOfStarsIgnoresPresses)
{
    ZBSeries series = UnlockableSeries();
    // More stars than the club has, so the press is expected to leave the series locked.
    series.reqStarsSpecial = 12;
    auto& button = Show(ui::Make<UIChallengeSeriesButton>());
    button.Set(series);
    robot.Tap(button.CanvasPosition());
    EXPECT_EQ(TextOf(button, "txtLockedStars"), "12");
    EXPECT_FALSE(Progress().HasUnlockedSeries(series));
}

TEST_F(Widgets, MatchDetailsPlayOnlyTheNextMatchAndStartTheSeries)
{
    const ZBSeries& series = ZBData::series.S0101();
    // The override and the tutorial step below are set before the details are shown, so that
    // playing a match has a step to complete.
    ZBServerSettings::Override(ZBServerSettings::SHOW_FTUE, "true");
    Progress().tutorialProgress = TutorialProgress::PlayNextMatch;
    auto& details = Show(ui::Make<UIChallengeSeriesMatchDetails>().Size(760, 860));
    details.Set(std::make_shared<ZBSeriesProgress>(series));
    ASSERT_TRUE(robot.Tap("#btnNext"));
    // The second match can be looked at but not played while the first is still to come.
    EXPECT_FALSE(details.btnPlay->IsInteractable());
    // An index below the range is brought back to the first match, which is the one played below.
    details.SetCurrentMatch(-3);
    ASSERT_TRUE(robot.Tap("#btnPlay"));

    EXPECT_THAT(flow.played, ElementsAre(series.GetMatches()[0]->id));
    EXPECT_TRUE(Progress().HasStartedSeries(series));
    EXPECT_GT(Progress().tutorialProgress, TutorialProgress::PlayNextMatch);
    EXPECT_EQ(ZBMatchTracker::Genre(), ZBMatchTracker::ZBMatchGenre::StarChallenges);

    // The limits are not symmetrical around the squad's 70: an opponent one point weaker still
    // counts as even, but one point stronger is already tough.
    for (const auto& [opponent, verdict] : {std::pair{68, "Easy"}, {69, "Even"}, {70, "Even"}, {71, "Tough"}}) {
        details.difficultyUI->SetDifficulty(70, opponent);
        EXPECT_EQ(details.difficultyUI->Items().at(0)->ShownText(), verdict);
    }
}

TEST_F(Widgets, AFinishedQuestComesFirstAndOnceClaimedComesLast)
{
    const auto season = RunningSeason();
    // A copy, because setting the summary and claiming both reorder dailyQuests, and a reference
    // into the list would then mean another quest.
    const ZBQuest quest = season->quests.dailyQuests.back();
    // Reaching the quest's own amount finishes it. Setting the summary afterwards moves it from
    // last to first.
    season->quests.GetProgression(quest)->progression = quest.amount;
    auto& summary = Show(ui::Make<UIQuestsSummary>(UIQuestsSummary::Look::Wide).Size(1700, 800));
    summary.Set(Progress().battlepass);
    ExpectTidy("quests");
    EXPECT_EQ(season->quests.dailyQuests.front().id, quest.id);

    const int xp = season->Xp();
    ASSERT_TRUE(robot.Tap("#dailyParent/#btnClaim"));
    robot.Wait(1);
    EXPECT_EQ(season->Xp(), xp + quest.xp);
    // The flow adds up the amounts it is asked to shower, so this equals the quest's points only
    // if the shower ran once.
    EXPECT_EQ(flow.showered, quest.xp);
    EXPECT_EQ(season->quests.dailyQuests.back().id, quest.id);
    EXPECT_FALSE(robot.Sees("#dailyParent/#btnClaim"));
}

TEST_F(Widgets, QuestsAreDrawnAgainWhenTheirSessionEnds)
{
    const auto season = RunningSeason();
    Show(ui::Make<UIQuestsSummary>().Size(900, 800)).SetBattlepassData(Progress().battlepass);
    // Noted before the clock moves, so that the check below finds exactly one new session and not
    // several.
    const int64_t session = season->lastSessionNumber;
    // Jumps to the end of the season's current day. The summary must notice it during the wait, as
    // it is not set again.
    Clock::Skip(ZBBattlepassProgress::GetDayExpiryTime(season->lastTime) - Clock::UtcNow());
    robot.Wait(3);
    EXPECT_EQ(season->lastSessionNumber, session + 1);
    EXPECT_TRUE(robot.Sees("#timerDay"));
}

TEST_F(Widgets, AfterAMatchThreeQuestsShowAndTheFinishedOnesAreClaimedOnce)
{
    const auto season = RunningSeason();
    const ZBMatchData chase{
        .difficulty = ZBMatchData::Difficulty::Easy, .target = 10, .balls = 6, .opponentTeamID = "Team_WC15_England"};
    const auto match = DownloadMatchData::SetupMatch(chase);
    // 4 + 6 reaches the target of 10 with two of the six balls, so the match is over as the next
    // assertion demands.
    for (const int runs : {4, 6})
        match->PlayBall(match->GetInning(), runs, ZBMatch::BallResult::Runs);
    ASSERT_TRUE(match->IsMatchOver({}, {}));
    // Finishes the whole daily list, so the quests shown after the match are ready to be claimed.
    for (const ZBQuest& quest : season->quests.dailyQuests)
        season->quests.GetProgression(quest)->progression = quest.amount;

    auto& summary = Show(ui::Make<UIQuestsSummary>(UIQuestsSummary::Look::Rows).Width(900));
    ASSERT_TRUE(summary.SetUpdatedQuestsAfterMatch(*match, season, true));
    EXPECT_EQ(summary.GetAllInChildren<UIQuestItem>().size(), 3);
    // Read after the update, so the points must already be in: the rows claim as they are set and
    // do not wait for a tap.
    const int xp = season->Xp();
    EXPECT_GT(xp, 0);
    // Claimed already, so the rows offer nothing more to claim.
    EXPECT_FALSE(robot.Sees("#btnClaim"));
    EXPECT_TRUE(robot.Sees("#UIQuestItem[1]/#tick"));
    EXPECT_EQ(season->Xp(), xp);
    // Claiming in this way asks for no currency shower, unlike the tap on the claim button in the
    // quest test above.
    EXPECT_EQ(flow.showered, 0);
}

TEST_F(Widgets, AllOfThemFitTheirContents)
{
    auto& page = Show(ui::Row().Size(1860, 1020));
    page.Add(ui::Make<UIChallengeSeriesMatchDetails>().Size(700, 860))
        .Set(Progress().StartSeries(ZBData::series.S0101()));
    auto& sheet = page.Add(ui::Grid().Grow().AlignItems(ui::Align::Center));
    const ZBSeries ready = UnlockableSeries();
    sheet.Add(ui::Make<UIChallengeSeriesButton>().Size(340, 400)).Set(ready);
    sheet.Add(ui::Make<UIChallengeSeriesButton>().Size(340, 400)).Set(ZBData::series[8]);
    sheet.Add(ui::Make<UIBuyCurrencyButton>().Size(300, 400))
        .Set({.virtualPrices = {{"GD", 50}}, .sprite = "Store/cash_3", .isBestOffer = true}, 25000, "50", {});
    sheet.Add(ui::Make<UIChallengeSeriesButton>(UIChallengeSeriesButton::Look::Banner).Width(600))
        .Set(ZBData::series.S0101());
    sheet.Add(ui::Make<ZBUITeam>(ZBUITeam::Look::Row, 110)).Set(ZBData::team.Team_WC15_India());
    sheet.Add(ui::Make<ZBUITeam>(ZBUITeam::Look::Crest, 110)).Set(ZBData::team.Team_WC15_Pakistan(), 57);
    using Look = UICurrencyButton::Look;
    // The capsule is filled with GD and the other looks with CR, the same amount in each.
    for (const auto look : {Look::Disc, Look::Progress, Look::Balance, Look::Capsule, Look::Bare})
        sheet.Add(ui::Make<UICurrencyButton>(look))
            .Set(look == Look::Capsule ? CurrencyType::GD : CurrencyType::CR, 48);
    sheet.Add(ui::Make<UIButtonCurrency>("Renew")).Set(CurrencyType::CR, 1200, [] {});
    // 20,000 seconds is 5 hours, 33 minutes and 20 seconds, so the chip has to fit two parts
    // beside its caption.
    sheet.Add(ui::Make<UITimerLabel>(UITimerLabel::Look::Chip, "Ends in")).SetTimeExpire(In(20000));
    sheet.Add(ui::Make<UILevelProgress>().Width(300)).SetDiscreteProgress(7, 10);
    sheet.Add(ui::Make<SquadOverallChangeControl>()).Setup();
    sheet.Add(ui::Make<UICricketerCriteriaBox>().Width(480))
        .Set({"Seasoned players", CricketerCriteria::CriteriaTypeEnum::Level, "1", 3}, Squad().cricketersList);
    // One audit covers the whole page, so a widget added to this test has to go in before it.
    ExpectTidy("widgets");
}

} // namespace
} // namespace luminars
