/*
 * Drives the running menus with a robot that taps controls and presses keys, then checks which
 * screen is open, what can be seen and what the user data holds. SetUp starts the application
 * before each MenusTest, so a test begins on the main hub, and a test that calls Start again
 * checks what outlives a restart. Calls on Menus() open screens directly, while robot.Wait lets
 * time pass for slides, blocks and sign-ins. The last test needs no application and checks text
 * cutting alone.
 */
#include "data/sheet_pack.h"
#include "engine/ui/button.h"
#include "menus/ftue_controller.h"
#include "menus/menu_top_bar.h"
#include "menus/ui_news_small.h"
#include "platform/platform.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "support/menus_fixture.h"

namespace luminars {
namespace {

using enum ScreenType;
using drive::Robot;

class MenusTest : public MenusFixture {
protected:
    void SetUp() override { Start(); }

    static MenuSystem& Stack() { return *Menus().menuSystem; }
    static int Cash() { return User().Get(CurrencyType::CR); }
    // ASSERT_TRUE leaves only this helper, so the test itself runs on after a missed tap. The
    // target is printed to tell which one it was.
    void Tap(std::string_view target) { ASSERT_TRUE(robot.Tap(target)) << target; }
    void Back() { robot.PressKey(Key::Escape); }
};

TEST_F(MenusTest, BackClosesOnlyTheTopPopup)
{
    Menus().GoToSettings();
    Menus().GoToSpecialEvents();
    Back();
    EXPECT_TRUE(IsOn(Menu_Popup_Settings));
    // This press closes the settings. The next one finds nothing but the hub, which has to stay.
    Back();
    Back();
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));
    EXPECT_EQ(Stack().PrevMenu(), nullptr) << "the intro is not remembered";
}

TEST_F(MenusTest, AScreenSlidesInAgainWhenAPopupOverItIsLeft)
{
    MenuGroup* hub = Stack().CurrentMenu();
    // Lets the slide of the opening end, so that the checks below start from an offset of 0.
    robot.Wait(2);
    const ui::Element& first = *hub->Items().at(0);
    ASSERT_EQ(first.Offset().x, 0);
    Menus().GoToSettings();
    robot.Wait(1);
    EXPECT_EQ(first.Offset().x, 0) << "a popup leaves the screen under it where it is";

    Back();
    // A tenth of a second is early in the slide, with the first item still more than 50 units from
    // its place. A longer wait here would miss it.
    robot.Wait(0.1f);
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));
    EXPECT_GT(first.Offset().x, 50);
    robot.Wait(1);
    EXPECT_EQ(first.Offset().x, 0);
}

TEST_F(MenusTest, AFullScreenClosesThePopupsAndTheScreenUnderThem)
{
    // The hub is kept by pointer because CurrentMenu() names another screen once the intro is
    // open.
    MenuGroup* hub = Stack().CurrentMenu();
    Menus().GoToSettings();
    Stack().GoToMenu(Menu_Intro);
    EXPECT_FALSE(hub->IsOpen());
    // The settings lay between the two screens, but going back leads to the hub: a popup that a
    // full screen closed is not returned to.
    EXPECT_EQ(Stack().PrevMenu(), hub);
    EXPECT_FALSE(Menus().topBar->IsShown());

    Menus().GoBack();
    EXPECT_TRUE(hub->IsOpen());
    EXPECT_TRUE(Menus().topBar->IsShown());
}

TEST_F(MenusTest, TheCurrentScreenKeepsItsParametersAndAnAnswerMayAskAgain)
{
    // The second question comes while the first is up and must not replace its text. The answer to
    // the first then opens a third message from inside its own callback, which must not be lost as
    // the question closes.
    Menus().Question("First", "", [] { Menus().Tell("Third", ""); });
    Menus().Question("Second", "", {});
    robot.Wait(0.5f);
    EXPECT_TRUE(Robot::Sees("\"First\""));
    Tap("#btnAccept");
    robot.Wait(0.5f);
    EXPECT_TRUE(Robot::Sees("\"Third\""));
    EXPECT_FALSE(Robot::Sees("#btnDecline"));
}

TEST_F(MenusTest, LoadingNeverStacksAndEndsWhereverItLies)
{
    // Two calls make one loading popup, and the settings then cover it. A single LoadingEnd has to
    // take it out from underneath and leave the settings on top.
    Menus().Loading("a", "");
    Menus().Loading("b", "");
    Menus().GoToSettings();
    Menus().LoadingEnd();
    EXPECT_TRUE(IsOn(Menu_Popup_Settings));
    EXPECT_EQ(Stack().FindCurrentMenu(Menu_PopupLoading), nullptr);
}

TEST_F(MenusTest, ADelayBlockHoldsPointerAndBackKeyUntilTheLastEnds)
{
    Menus().GoToSettings();
    // The blocks overlap, and the later, shorter one must not cut the first short. After 1 second
    // the block of 0.1 has run out but that of 5 still holds; after 5 seconds in all, the back key
    // works again.
    Menus().DelayBlock(5);
    Menus().DelayBlock(0.1f);
    robot.Wait(1);
    Back();
    EXPECT_FALSE(robot.Tap("#btnMute"));
    EXPECT_TRUE(IsOn(Menu_Popup_Settings));
    robot.Wait(4);
    Back();
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));
}

TEST_F(MenusTest, APurchaseIsChargedOnceAndOnlyWithItsGoods)
{
    // Brings the balance to exactly 100, whatever the club starts with.
    User().AddCurrency(CurrencyType::CR, 100 - Cash());
    // With the backend out of reach, buying and keeping the result must work without it.
    platform::Get().backend->SetReachable(false);
    int refusals = 0;
    const Purchase purchase{.price = 60, .give = [] { ++Squad().maxCricketers; }, .onTooPoor = [&] { ++refusals; }};

    Menus().Buy(purchase);
    Tap("#btnDecline");
    EXPECT_EQ(Cash(), 100);

    Menus().Buy(purchase);
    // The question was asked with 100 in hand, but only 50 are left when it is accepted. The price
    // of 60 is therefore checked again at the answer: onTooPoor runs and nothing is taken.
    User().Subtract(CurrencyType::CR, 50);
    Tap("#btnAccept");
    EXPECT_EQ(refusals, 1) << "the balance fell while the question was up";
    User().AddCurrency(CurrencyType::CR, 100);

    // The balance is 50 + 100 = 150. Asking twice puts up one question, so a single accept leads
    // back to the hub and charges 60 once.
    Menus().Buy(purchase);
    Menus().Buy(purchase);
    Tap("#btnAccept");
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));
    // The restart reads back what was saved. 90 and 12 stand for one charge and one give; charge
    // and goods must reach the disk together.
    Start();
    EXPECT_EQ(Cash(), 90);
    EXPECT_EQ(Squad().maxCricketers, 12);
}

// The goods may stop changing anything while the question is up (a free renewal comes due under it): then nothing is
// charged and nothing given.
TEST_F(MenusTest, APurchaseThatNoLongerChangesAnythingTakesNothing)
{
    User().AddCurrency(CurrencyType::CR, 100 - Cash());
    bool isStillWanted = true;
    int given = 0;
    // The lambda holds the flag by reference, so it sees the change made after Buy returns. The
    // purchase is possible when asked and no longer so when accepted.
    Menus().Buy({.price = 60, .isPossible = [&] { return isStillWanted; }, .give = [&] { ++given; }});
    isStillWanted = false;
    Tap("#btnAccept");
    EXPECT_EQ(Cash(), 100);
    EXPECT_EQ(given, 0);

    // The same purchase goes through once it is possible again, 100 - 60 = 40, which shows that
    // the refusal came from isPossible alone.
    isStillWanted = true;
    Menus().Buy({.price = 60, .isPossible = [&] { return isStillWanted; }, .give = [&] { ++given; }});
    Tap("#btnAccept");
    EXPECT_EQ(Cash(), 40);
    EXPECT_EQ(given, 1);
}

TEST_F(MenusTest, ALimitedOfferIsSoldOnce)
{
    // The offer is written straight into the cached store data with a limit of one purchase.
    User().storeInventory.storePackDataCached["Store"].data["offer"] = {.id = "offer", .purchaseCount = 1};
    ZBReward item;
    item.id = "offer";
    int given = 0;
    // The first round sells the item. The second asks for the same item and meets the other
    // heading, where accepting must not call the callback again.
    for (const char* heading : {"\"Purchase\"", "\"Already owned\""}) {
        Menus().QuestionPurchase(item, [&] { ++given; });
        robot.Wait(0.5f);
        EXPECT_TRUE(Robot::Sees(heading));
        Tap("#btnAccept");
    }
    EXPECT_EQ(given, 1);
}

TEST_F(MenusTest, PacksAreGrantedAtOnceAndShownInTurn)
{
    const int before = Cash();
    std::vector<int> finished;
    // Each callback holds its own copy of cash, because the loop variable is gone by the time the
    // pack has been shown.
    for (const int cash : {10, 200})
        Menus().AwardPack(
            ZBPack{.id = "cash", .cash = cash}, [&, cash] { finished.push_back(cash); }, false, true);
    // Both packs are credited before either has been shown: 10 + 200. Only the callbacks wait for
    // their turn.
    EXPECT_EQ(Cash(), before + 210);
    robot.Until([&] { return finished.size() == 2; });
    EXPECT_EQ(finished, (std::vector{10, 200}));
}

TEST_F(MenusTest, AChoiceThatWasNeverMadeIsOfferedAfterARestart)
{
    const auto& packs = ZBData::pack;
    // Searches the table for a pack with a choice instead of naming one, so the test follows the
    // data.
    const auto choice = std::ranges::find_if(packs, &ZBPack::onlyOneChoice);
    ASSERT_NE(choice, packs.end());
    Menus().AwardPack(*choice);
    // The choice was left open, so this start is expected to come up on the pack screen and not on
    // the hub.
    Start("new-club", Menu_PackOpening);
    EXPECT_EQ(User().pendingChoicePacks.size(), 1u);
}

TEST_F(MenusTest, TheStoreOpensOnceASignInSucceedsWhetherOrNotThePlayerWaitedForIt)
{
    // In the first round the backend is unreachable until the player has seen the failure. In the
    // second it answers, but the player leaves the waiting screen before it does.
    for (const bool waits : {true, false}) {
        SCOPED_TRACE(waits ? "waits" : "gives up at once");
        platform::Get().backend->SetReachable(!waits);
        // The flag is static and stays set after a successful round, so each round has to clear
        // it.
        MPCenter::isLoggedIn = false;
        Menus().GoToGoldBuy(StoreTab::Gold);
        EXPECT_TRUE(IsOn(Menu_SignInFail));
        if (waits) {
            robot.Wait(5);
            EXPECT_TRUE(Robot::Sees("\"Can't connect to store\""));
            EXPECT_FALSE(IsOn(Menu_GoldBuy));
            platform::Get().backend->SetReachable(true);
        } else {
            // The sign-in that the store asked for is still on its way.
            Menus().GoBack();
        }
        // Nothing is tapped here: the store opens by itself when the sign-in succeeds, in the
        // second round even though its waiting screen has been left.
        robot.Wait(5);
        EXPECT_TRUE(IsOn(Menu_GoldBuy));
        EXPECT_FALSE(Robot::Sees("\"Can't connect to store\""));
        Menus().GoBack();
        EXPECT_TRUE(IsOn(Menu_MainHubScreen));
    }
}

TEST_F(MenusTest, APromptCompletesOnceThroughItsControl)
{
    int completions = 0;
    const auto show = [&] {
        auto* settings = dynamic_cast<ui::Button*>(Stack().Find("btnSettings"));
        Menus().ftue->ShowFTUE(
            FTUEStep::FTUE_Welcome, [&] { ++completions; }, settings);
    };
    show();
    // With the tutorial off, the callback runs at once, so whatever waits for the prompt still
    // goes on.
    EXPECT_EQ(completions, 1) << "the tutorial is off";

    ZBServerSettings::Override("ftue", "true");
    show();
    // This tap lands beside the highlighted control and must not dismiss the prompt.
    robot.Tap(Vec2(1500, 900));
    EXPECT_TRUE(Menus().ftue->IsShown());
    // Pressing the highlighted control does two things: it completes the prompt, 1 + 1 = 2, and it
    // does what the settings button does.
    Tap("#buttonToDisplay");
    EXPECT_TRUE(IsOn(Menu_Popup_Settings));
    EXPECT_EQ(completions, 2);

    // Pressed again without a prompt, the settings button must no longer reach the old callback.
    Menus().menuSystem->ClosePopupMenu(false);
    Tap("#btnSettings");
    EXPECT_EQ(completions, 2);
}

TEST_F(MenusTest, ALockedSeasonsTileDoesNothingSilentlyAndItsLeagueBadgeStillOpens)
{
    int clicks = 0;
    ui::Button::OnAnyClick.Subscribe(Menus().scope, [&](ui::Button&) { ++clicks; });
    // Two series are asked for, which this club has not played. The refresh below makes the hub
    // take up the new setting.
    ZBServerSettings::Override(ZBServerSettings::SEASON_UNLOCK_SERIES_COUNT, "2");
    Stack().RefreshMenu();
    ASSERT_FALSE(Progress().CanPlaySeasons());
    // Taps a place on the canvas and not a named control, so the press goes to whatever lies there
    // and the locked tile need not accept it.
    robot.Tap(dynamic_cast<ui::Element&>(*Stack().Find("lockSeasons")).CanvasPosition());
    robot.Wait(1);
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));
    EXPECT_EQ(clicks, 0);
    Tap("#btnTrophies");
    EXPECT_TRUE(IsOn(Menu_Popup_TrophyLeagueInfo));

    Menus().GoBack();
    ZBServerSettings::Override(ZBServerSettings::SEASON_UNLOCK_SERIES_COUNT, "0");
    Stack().RefreshMenu();
    robot.Tap(dynamic_cast<ui::Element&>(*Stack().Find("seasonsOpen")).CanvasPosition());
    EXPECT_TRUE(robot.Until([] { return IsOn(Menu_Season); }, 5));
}

TEST_F(MenusTest, UnreadNewsOpensByItselfNewestFirst)
{
    ZBNews& news = User().news;
    // The newest story stands last in the queue, so the expected order is the queue reversed. It
    // is copied before the refresh, since opening a story moves it out of the queue.
    news.queuedNews = {news.readNews[0], news.readNews[1]};
    news.readNews.clear();
    const std::vector<std::string> expected{news.queuedNews[1], news.queuedNews[0]};
    Stack().RefreshMenu();
    EXPECT_TRUE(IsOn(Menu_MainHubScreen)) << "not before the second match";

    User().matchesPlayed = 2;
    Stack().RefreshMenu();
    // Each press of the back key closes one story, and the next is up at once. After the second
    // the hub is free.
    for (int story = 0; story < 2; ++story) {
        EXPECT_TRUE(IsOn(Menu_Popup_News));
        Back();
    }
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));
    EXPECT_EQ(news.readNews, expected);
}

TEST_F(MenusTest, APackNotificationFromBeforeTheStartLeadsToTheSeasons)
{
    platform::Get().notifications.Schedule({.title = "Pack Waiting", .body = "Open it"},
                                           Clock::UtcNow() + TimeSpan::FromSeconds(60));
    robot.Step(2);
    // The application ends before the clock moves, so the notification, due after 60 seconds,
    // falls due while nothing runs.
    application.reset();
    Clock::Skip(TimeSpan::FromSeconds(120));
    Start();
    Tap("#btnNotification");
    EXPECT_TRUE(IsOn(Menu_Season));
}

TEST_F(MenusTest, TheOfflineButtonSignsInAgain)
{
    MPCenter::isLoggedIn = false;
    platform::Get().backend->SetReachable(false);
    Stack().RefreshMenu();
    Tap("#btnOffline");
    robot.Wait(1);
    EXPECT_TRUE(Robot::Sees("\"007: Manual sign-in\""));
    platform::Get().backend->SetReachable(true);
    // Nobody taps again: the sign-in is tried anew until the backend answers.
    robot.Wait(6);
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));
    EXPECT_FALSE(Robot::Sees("#btnOffline"));
}

TEST_F(MenusTest, AShowerReportsEachArrivalAndIsLimited)
{
    // No value gives no icon, 3 gives one for each unit, and 1000 is held to 100 icons.
    for (const auto& [value, icons] : {std::pair{0, 0u}, {3, 3u}, {1000, 100u}}) {
        std::vector<float> shares;
        Menus().Shower(CurrencyType::GD, value, {900, 500}, {1500, 50}, [&](float share) { shares.push_back(share); });
        robot.Wait(3);
        ASSERT_EQ(shares.size(), icons);
        // The last share is exactly 1, so a counter that follows the shares ends on the full
        // value. A shower without icons reports nothing, hence the test for empty.
        EXPECT_TRUE(shares.empty() || shares.back() == 1);
    }
}

TEST(NewsTeaser, CutsLongDescriptionsBetweenCharacters)
{
    // 78 letters and "é" make 79 characters but 80 bytes in UTF-8. This text stays whole. With one
    // letter more it is cut, and the cut falls behind both bytes of the "é", never between them.
    std::string longest(78, 'a');
    longest += "é";
    EXPECT_EQ(UINewsSmall::Shorten(longest), longest);
    EXPECT_EQ(UINewsSmall::Shorten(longest + "z"), longest + "...");
}

} // namespace
} // namespace luminars
