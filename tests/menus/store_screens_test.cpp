/*
 * Buys, unlocks and claims things in the store, the pass, the pack slots and the inbox, then
 * compares currency, slots and saved records with their earlier values. Free helpers bring the
 * game into a state, such as three packs in the slots, and both the screen samples and the tests
 * build on them. A second Start within a test stands for a restart and keeps what was bought
 * before it.
 */
#include "core/save_batch.h"
#include "engine/base/files.h"
#include "menus/ftue_controller.h"
#include "menus/menu_top_bar.h"
#include "menus/squad/ui_bag_control.h"
#include "meta/zb_battlepass_progress.h"
#include "platform/local/database.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "support/menus_fixture.h"
#include "support/screen_sample.h"

namespace luminars {
namespace {

using enum ScreenType;

// Hands out the live save data by reference, so a test that changes a slot changes what the
// screens read.
ZBPackSlotProgressData& Slots()
{
    return ZBMainData::file->progressData.packSlots;
}

ui::Button& Named(Node& parent, std::string_view name)
{
    // The node must exist and be a button: the result of Find is dereferenced at once, and a cast
    // to a reference throws std::bad_cast for another type.
    return dynamic_cast<ui::Button&>(*parent.Find(name));
}

void ShowThreePacks()
{
    Menus().topBar->ClickBags();
    // Two of the three packs are alike, so a slot has to be told from its neighbour by place and
    // not by pack.
    for (const char* id : {"TrophyMatch4", "TrophyMatch1", "TrophyMatch1"})
        Menus().AddPackToSlots(*ZBBackend::GetPack(id));
}

void OpenPass(bool showsQuests)
{
    const auto season = ZBMainData::file->progressData.GetCurrentBattlepass();
    // Progress is stored multiplied by MULTI, so the 900 here is in unscaled units.
    season->changes = 900 * ZBBattlepassProgress::MULTI;
    // With the first free reward taken, the pass shows a claimed prize beside one that can still
    // be claimed. The dropped record test counts on this one claim.
    season->ClaimRewardFree(0);
    Menus().GoToBattlepass(season, showsQuests);
}

const ScreenSample gold{Menu_GoldBuy, "gold", [](drive::Robot&) { Menus().GoToGoldBuy(StoreTab::Gold); }};
const ScreenSample cash{Menu_GoldBuy, "cash", [](drive::Robot&) { Menus().GoToGoldBuy(StoreTab::Cash); }};
const ScreenSample packs{Menu_GoldBuy, "packs", [](drive::Robot&) { Menus().GoToGoldBuy(StoreTab::Packs); }};
const ScreenSample rewards{Menu_Battlepass, "rewards", [](drive::Robot&) { OpenPass(false); }};
const ScreenSample quests{Menu_Battlepass, "quests", [](drive::Robot&) { OpenPass(true); }};
const ScreenSample slots{Menu_MainHubScreen, "slots", [](drive::Robot&) { ShowThreePacks(); }};
const ScreenSample slot{Menu_MainHubScreen, "slot", [](drive::Robot& robot) {
                            ShowThreePacks();
                            // The unlock has to be running before the tap, so that the popup opens
                            // for a pack in progress.
                            Slots().StartUnlockingSlot(0);
                            EXPECT_TRUE(robot.Tap("#slot[0]"));
                        }};

class StoreScreens : public MenusFixture {
protected:
    void DoubleTap(std::string_view target)
    {
        robot.Wait(1);
        // The position is read once, before the first tap. The second tap then lands on the same
        // spot even if the first has closed the popup or disabled the button.
        const Vec2 point = Named(*Menus().menuSystem->CurrentMenu(), target).CanvasPosition();
        robot.Tap(point);
        robot.Tap(point);
    }

    static ui::Button& Offer(std::string_view id) { return Named(Menus(), id); }
    static int Gold() { return User().Get(CurrencyType::GD); }
    static int Cash() { return User().Get(CurrencyType::CR); }

    void OpenStore(StoreTab tab)
    {
        Menus().GoToGoldBuy(tab);
        robot.Wait(1);
    }
};

TEST_F(StoreScreens, ADoubleTapBuysOnceAndALimitedOfferIsThenAlreadyOwned)
{
    constexpr const char* limited = "pack-store-npl20-kit";
    Start("rich-club");
    OpenStore(StoreTab::Packs);
    const int before = Gold();
    ASSERT_TRUE(robot.Tap(fmt::format("#{}", limited)));
    DoubleTap("btnAccept");
    // Two taps on accept, but the price of 55 is taken once.
    EXPECT_EQ(Gold(), before - 55);

    Start("rich-club");
    OpenStore(StoreTab::Packs);
    EXPECT_FALSE(Offer(limited).IsInteractable());
    // Click is called on the button itself, although it is not interactable, to reach the answer
    // for an owned offer. It must be a message and not a second charge.
    Offer(limited).Click();
    robot.Wait(1);
    EXPECT_TRUE(robot.Sees("\"Already owned\""));
    EXPECT_EQ(Gold(), before - 55);
}

TEST_F(StoreScreens, ABundleOfBothCurrenciesPaysItsCashAsCashAndAnEmptyOneIsNotSold)
{
    Start();
    OpenStore(StoreTab::Cash);
    // The store downloads the catalogue again, so the change has to be kept up.
    Menus().menuSystem->RefreshMenu();
    Menus().scope.EveryStep([] {
        // One item gets both currencies and another gets none, so a single catalogue serves both
        // halves of the test.
        for (platform::CatalogItem& item : *ZBBackend::catalog) {
            if (item.itemId == "cash-roll")
                item.bundledCurrencies = {{"CR", 900}, {"GD", 1}};
            if (item.itemId == "cash-stack")
                item.bundledCurrencies.clear();
        }
        return true;
    });
    robot.Wait(1);
    EXPECT_FALSE(robot.Sees("#cash-stack"));

    const int goldBefore = Gold(), cashBefore = Cash();
    ASSERT_TRUE(robot.Tap("#cash-roll"));
    ASSERT_TRUE(robot.Tap("#btnAccept"));
    EXPECT_EQ(Gold(), goldBefore - 5);
    // The CR entry of 900 has to arrive whole as cash, though a GD entry stands beside it in the
    // bundle.
    EXPECT_EQ(Cash(), cashBefore + 900);
}

// The price falls while the popup is open, and the one on show is the one charged.
TEST_F(StoreScreens, ADoubleTapOnTheGoldUnlockOpensOnePackAtThePriceShown)
{
    Start("rich-club");
    ShowThreePacks();
    Slots().StartUnlockingSlot(0);
    ASSERT_TRUE(robot.Tap("#slot[0]"));
    // Both prices are read from the same running unlock, an hour apart. The assertion that they
    // differ matters: with equal prices the test could not tell which one was charged.
    const int price = Slots().packsToOpen[0]->GetInstaUnlockCost();
    Clock::Skip(TimeSpan::FromHours(1));
    const int lower = Slots().packsToOpen[0]->GetInstaUnlockCost();
    ASSERT_LT(lower, price);
    std::vector<int> payments;
    // Declared after payments, so it is destroyed first and the callback cannot outlive the vector
    // it writes to.
    Scope watching;
    ZBUserData::OnValueChanged.Subscribe(watching, [&](CurrencyType type, int, int change) {
        // Keeps gold spent and drops gold earned: a change of -7 is stored as 7.
        if (type == CurrencyType::GD && change < 0)
            payments.push_back(-change);
    });
    robot.Wait(1);
    EXPECT_TRUE(robot.Sees(fmt::format("#packInfo/#btnGold/\"{}\"", lower)));
    const Vec2 point = Named(*Menus().GetInChildren<UIPackInfoSpeedUp>(), "btnGold").CanvasPosition();
    robot.Tap(point);
    robot.Tap(point);
    // One entry equal to the lower price rules out both a second payment and a charge at the old
    // price.
    EXPECT_EQ(payments, std::vector{lower});
    EXPECT_EQ(Count(Slots().packsToOpen), 2);
}

TEST_F(StoreScreens, TheTutorialPointsAtTheUnlockAndThenKeepsThePlayerFromPaying)
{
    Start();
    ZBServerSettings::Override(ZBServerSettings::SHOW_FTUE, "true");
    // Puts the tutorial on the step that asks for an unlock. The step is set before the packs
    // appear and the slot is tapped, so the pointer has its target when the popup opens.
    Progress().tutorialProgress = TutorialProgress::StartUnlockingPack;
    ShowThreePacks();
    ASSERT_TRUE(robot.Tap("#slot[0]"));
    ASSERT_TRUE(robot.Until([] { return Menus().ftue->IsShown(); }, 2));
    ASSERT_TRUE(robot.Tap("#ftue/\"Start unlock\""));
    EXPECT_TRUE(Slots().HasPackUnlocking());
    EXPECT_TRUE(Progress().IsOnTutorialStep(TutorialProgress::EndUnlockingPack));
    // With the tutorial now on its next step, the gold and video buttons must refuse the tap, or
    // the player could pay during the lesson.
    EXPECT_FALSE(robot.Tap("#packInfo/#btnGold"));
    EXPECT_FALSE(robot.Tap("#btnVideo"));
}

TEST_F(StoreScreens, TheBagsButtonPutsAReadyPackBeforeAnyOther)
{
    Start();
    auto& bags = *Menus().topBar->GetInChildren<UIButtonBags>();
    // Set is called again before each reading, so the word reflects the slots as they are now and
    // not as they were at the last refresh.
    const auto word = [&] {
        bags.Set({});
        return bags.txtState->GetText();
    };
    EXPECT_EQ(word(), "");
    ShowThreePacks();
    EXPECT_EQ(word(), "UNLOCK!");
    Slots().StartUnlockingSlot(0);
    // A running unlock silences the button, even though two packs are still locked.
    EXPECT_EQ(word(), "");
    // The state is set by hand instead of waiting out the timer. The last slot is used, so the
    // ready pack wins although an unlocking one comes before it.
    Slots().packsToOpen[2]->state = ZBPackSlotData::UnlockState::UnlockedAndReady;
    EXPECT_EQ(word(), "OPEN!");
}

// The pack's screen lies over the inbox, and the player comes back to rows that follow each claim.
TEST_F(StoreScreens, TheInboxDropsAClaimedGiftAndKeepsOneWithUsesLeft)
{
    Start("first-day", Menu_Popup_Inventory);
    // Exactly one row must change, so there is one gift and it can be claimed twice.
    ASSERT_EQ(platform::Database(folder.Path() / "backend.db").Run("UPDATE items SET uses = 2"), 1);
    for (int claim = 0; claim < 2; ++claim) {
        SCOPED_TRACE(claim);
        ASSERT_TRUE(robot.Tap("#UIInventoryItem"));
        ASSERT_TRUE(robot.Until([] { return drive::Robot::Sees("#Menu_PackOpening/#btnContinue"); }));
        robot.Wait(1);
        ASSERT_TRUE(robot.Tap("#Menu_PackOpening/#btnContinue"));
        ASSERT_TRUE(robot.Until([] { return IsOn(Menu_Popup_Inventory); }));
        robot.Wait(1);
        // The first claim takes the uses from 2 to 1 and the row stays; the second takes them to 0
        // and the row goes.
        EXPECT_EQ(robot.Sees("#UIInventoryItem"), claim == 0);
    }
    EXPECT_TRUE(robot.Sees("\"No gifts are waiting for you\""));
}

// The pass still shows a record that the save has dropped, as after its season's end: its prize goes nowhere.
TEST_F(StoreScreens, APrizeOfADroppedRecordIsRefusedAndThePassMovesOnToTheKeptOne)
{
    Start("rich-club");
    OpenPass(false);
    robot.Wait(1);
    auto& seasons = ZBMainData::file->progressData.battlepass;
    // Holds on to the record, so it can still be examined once the save has let go of it.
    const auto dropped = seasons.GetCurrentProgress();
    seasons.progresses.clear();
    ASSERT_TRUE(robot.Tap("#tier[1]/#prizeFree/\"Claim\""));
    robot.Wait(1);
    // The one claim is that of OpenPass; the refused tap must not add a second.
    EXPECT_EQ(dropped->rewardsFreeClaimed.size(), 1u);
    EXPECT_FALSE(IsOn(Menu_PackOpening));
    ASSERT_EQ(seasons.progresses.size(), 1u);
    EXPECT_NE(seasons.progresses.front(), dropped);
    EXPECT_FALSE(robot.Sees("#tier[1]/#prizeFree/\"Claim\""));
    // The new record has no claims and no progress, so the first tier offers its prize again and
    // the second, which was within reach before, does not.
    EXPECT_TRUE(robot.Sees("#tier[0]/#prizeFree/\"Claim\""));
}

TEST_F(StoreScreens, NothingIsWrittenUntilTheLastSaveBatchEnds)
{
    Start();
    const auto onDisk = [] { return Files::Read(ZBMainData::FilePathES()); };
    // Brings the disk up to date first, so that a later difference can come from the spent gold
    // alone.
    ZBMainData::SaveFile();
    const auto before = onDisk();
    {
        const SaveBatch outer;
        {
            const SaveBatch inner;
            // Without a real change the file could be written again with the same content, and the
            // comparison would not notice.
            User().Subtract(CurrencyType::GD, 1);
            ZBMainData::SaveFile();
        }
        // The inner batch has ended, but the outer one still holds the write back.
        EXPECT_EQ(onDisk(), before);
    }
    EXPECT_NE(onDisk(), before);
}

} // namespace
} // namespace luminars
