/*
 * Shows and tests the screens around the squad: the eleven and the bench, contracts, upgrades,
 * team cards and the choice of a team for a match. The helpers at the top prepare cards, shards or
 * matches in the save data and open a screen on them; the table of samples and the tests share
 * them. The tests start from the "training-club" save, change balances or cards directly, tap
 * their way through, and then compare the card, the cash and the labels on screen. A screen that
 * is already open often has to be reopened to take up such a change.
 */
#include "art/theme.h"
#include "core/master_cricketer_list.h"
#include "data/sheet_match.h"
#include "drive/inspect/target.h"
#include "engine/ui/label.h"
#include "match/download_match_data.h"
#include "menus/ftue_controller.h"
#include "services/zb_server_settings.h"
#include "support/menus_fixture.h"
#include "support/screen_sample.h"

namespace luminars {
namespace {

using drive::Robot;
using enum ScreenType;

// The eleven must not be empty. The opener may be on loan, so use Regular() where the card has to
// belong to the club.
CricketerPtr Opener()
{
    return ZBMainData::file->mySquad.cricketersList.front();
}

// The first of the eleven who belongs to the club.
CricketerPtr Regular()
{
    return *std::ranges::find(ZBMainData::file->mySquad.cricketersList, false, &CricketerModified::loaner);
}

// Taps the targets in order with no wait of its own between them, so each must be within reach
// right after the one before. The first miss skips the rest of the list and is reported, but the
// caller runs on.
void TapAll(Robot& robot, std::initializer_list<const char*> targets)
{
    for (const char* target : targets)
        ASSERT_TRUE(robot.Tap(target)) << target;
}

void OpenWith(ScreenType screen, CricketerPtr cricketer)
{
    Menus().menuSystem->GoToMenu(screen, CricketerParameters{cricketer});
}

void OpenTeam(Robot& robot)
{
    // The shards come first: without them there might be no card for the tap below.
    ZBMainData::file->progressData.teamShardProgress.CollectShard({"Team_WC15_India", 3});
    Menus().GoToTeamCollection();
    TapAll(robot, {"#teamCard[0]"});
}

// A cricketer whose name has three words, made the first of the eleven.
CricketerPtr ThreeWordName()
{
    const auto& all = MasterCricketerList::All();
    // Two spaces stand for three words.
    const auto found =
        std::ranges::find_if(all, [](const Cricketer* c) { return std::ranges::count(c->FullName(), ' ') == 2; });
    ZBSquad& squad = ZBMainData::file->mySquad;
    squad.AddCricketer(**found);
    // The new card may have gone to the eleven or to the bench, so both are searched. Swapping
    // puts it in front and the former first card in its old place, so no card is lost or doubled.
    // The result is null if neither list holds it.
    for (CricketerList* list : {&squad.cricketersList, &squad.cricketersBenchList}) {
        const auto card = std::ranges::find(*list, *found, &CricketerModified::GetCricketer);
        if (card != list->end()) {
            std::swap(*card, squad.cricketersList.front());
            return squad.cricketersList.front();
        }
    }
    return nullptr;
}

MatchDataPtr MatchFor(std::string requiredTeams)
{
    // Works on a copy, so the requirement written below does not reach the shared match table.
    const MatchDataPtr matchData = DownloadMatchData::MakeCopyOfMatchData(ZBData::match.TrophyMatch(0));
    matchData->requiredTeams = std::move(requiredTeams);
    return matchData;
}

// Most entries change the save data first and open the screen afterwards; the taps that follow
// lead from there to the state named.
const ScreenSample samples[] = {
    {Menu_MySquadXI, "club", [](Robot&) { Menus().GoToMySquad(); }},
    {Menu_MySquadXI, "details", [](Robot&) { Menus().GoToMySquad(Regular()); }},
    {Menu_MySquadXI, "three-names", [](Robot&) { Menus().GoToMySquad(ThreeWordName()); }},
    {Menu_MySquadXI, "page-emptied",
     [](Robot& robot) {
         ZBSquad& squad = ZBMainData::file->mySquad;
         for (const Cricketer* cricketer : MasterCricketerList::All()) {
             // A page of the bench holds eight cards, so the ninth brings a second page into
             // being.
             if (Count(squad.cricketersBenchList) > 8)
                 break;
             squad.AddCricketer(*cricketer);
         }
         Menus().GoToMySquad();
         TapAll(robot, {"#btnBenchShow", "#btnBenchNext", "#btnBenchHide"});
         // The bench was hidden on its second page. With five cards left that page has none, which
         // is the state to be shown when the bench opens again.
         squad.cricketersBenchList.resize(5);
         TapAll(robot, {"#btnBenchShow"});
     }},
    {Menu_MySquadXI, "locked",
     [](Robot& robot) {
         Regular()->HardSetStaminaLevel(20);
         Menus().GoToMySquad(Regular());
         TapAll(robot, {"#btnUpgradeConfidenceNotEnoughMetaXP"});
     }},
    {Menu_MySquadXI, "contract",
     [](Robot& robot) {
         Regular()->contractMatchesLeft = 1;
         Menus().GoToMySquad(Regular());
         TapAll(robot, {"#tabs/\"Contract\""});
     }},
    {Menu_MySquadXI, "career",
     [](Robot& robot) {
         Opener()->stats.AddMatch(120, 60, true);
         Opener()->stats.AddMatch(60, 40, false);
         Menus().GoToMySquad(Opener());
         TapAll(robot, {"\"Career\""});
     }},
    {Menu_MySquadXI, "swap",
     [](Robot& robot) {
         Menus().GoToMySquad(Opener());
         TapAll(robot, {"#btnSwap"});
     }},
    {Menu_MySquadXI, "absorb",
     [](Robot& robot) {
         Menus().GoToMySquad(Regular());
         TapAll(robot, {"#tabs/\"Contract\"", "#btnAbsorbStart", "#benchPlayerList/#card[0]"});
     }},
    {Menu_MySquadXI, "feed",
     [](Robot& robot) {
         // The item has to be in the inventory before the screen opens, as it is the card tapped
         // below.
         ZBMainData::file->userData.inventory.AddItem({ZBReward::eRewardType::xp, 50, "training"});
         Menus().GoToMySquad(Regular());
         TapAll(robot, {"#btnXPUpgradeOpen", "#inventory/#card[0]"});
     }},
    {Menu_MySquadXI, "empty",
     [](Robot&) {
         ZBMainData::file->mySquad.cricketersList.clear();
         Menus().GoToMySquad();
     }},
    {Menu_PlayerContract, "running", [](Robot&) { OpenWith(Menu_PlayerContract, Opener()); }},
    {Menu_PlayerContract, "expired",
     [](Robot&) {
         Regular()->ReduceContract(100);
         OpenWith(Menu_PlayerContract, Regular());
     }},
    {Menu_PlayerLeveling, "plain", [](Robot&) { OpenWith(Menu_PlayerLeveling, Regular()); }},
    {Menu_MySquad, "details",
     [](Robot& robot) {
         Menus().menuSystem->GoToMenu(Menu_MySquad);
         TapAll(robot, {"#squadPlayerList/#card[1]"});
     }},
    {Menu_MySquad, "bench",
     [](Robot& robot) {
         Menus().menuSystem->GoToMenu(Menu_MySquad);
         TapAll(robot, {"#btnBenchShow"});
     }},
    {Menu_TeamCollection, "list", [](Robot&) { Menus().GoToTeamCollection(); }},
    {Menu_TeamCollection, "details", OpenTeam},
    {Menu_PopupMatchDetails_TeamCollection, "choice",
     [](Robot&) {
         // Two teams with a shard each leave something to choose from, and the empty requirement
         // rules out neither. "Nobody" in the next sample matches no team.
         for (const char* team : {"Team_WC15_India", "Team_WC15_Pakistan"})
             ZBMainData::file->progressData.teamShardProgress.CollectShard({team, 1});
         Menus().PopupMatchDetailsTeamCollection(MatchFor(""), 0, {}, {});
     }},
    {Menu_PopupMatchDetails_TeamCollection, "none",
     [](Robot&) { Menus().PopupMatchDetailsTeamCollection(MatchFor("Nobody"), 0, {}, {}); }},
};

class SquadScreens : public MenusFixture {
protected:
    void SetUp() override { Start("training-club"); }
    void Tap(std::initializer_list<const char*> targets) { TapAll(robot, targets); }
    static int Cash() { return User().Get(CurrencyType::CR); }
};

TEST_F(SquadScreens, UpgradesNeedThePointsTheLevelAndTheCash)
{
    const CricketerPtr card = Opener();
    Menus().GoToMySquad(card);
    // Without points neither upgrade button can be pressed.
    EXPECT_FALSE(robot.Tap("#btnUpgradeConfidence"));
    Tap({"#tabs/\"Contract\""});
    EXPECT_FALSE(robot.Tap("#btnXPUpgrade"));

    // Points are now plentiful, so what still holds the upgrades back is the card's level for
    // confidence and the cash for experience.
    card->upgradePoints = card->upgradeConfidencePoints = 100'000;
    card->upgradeConfidenceLevel = 3;
    // Leaves exactly 1 in hand.
    User().Subtract(CurrencyType::CR, Cash() - 1);
    // Closes the details and opens them again, so that they show the changed card.
    Tap({"#btnCloseDetails", "#squadPlayerList/#card[0]", "#tabs/\"Confidence\""});
    EXPECT_FALSE(Robot::Sees("#btnUpgradeConfidence"));
    // The experience button can be pressed this time, but 1 is not enough cash: neither the level
    // nor the balance may move.
    Tap({"\"Needs level 3\"", "#tabs/\"Contract\"", "#btnXPUpgrade"});
    EXPECT_EQ(card->Level(), 1);
    EXPECT_EQ(card->upgradeConfidenceLevel, 3);
    EXPECT_EQ(Cash(), 1);
}

TEST_F(SquadScreens, OnlyTheCricketerLeftInTheSlotIsAbsorbed)
{
    const CricketerList bench = Squad().cricketersBenchList;
    Menus().GoToMySquad(Opener());
    // Tapping the slot takes the first card out again, so there is nothing to absorb and the
    // finish button must refuse.
    Tap({"#tabs/\"Contract\"", "#btnAbsorbStart", "#benchPlayerList/#card[0]", "#absorbPlayerCard"});
    EXPECT_FALSE(robot.Tap("#btnAbsorbFinish"));
    // The card from the second page replaces the one put in before. With eight to a page it is
    // number 8 + 2 = 10 counted from 0, the last of the bench, and the check below expects just
    // that one to be gone.
    Tap({"#benchPlayerList/#card[1]", "#btnBenchNext", "#benchPlayerList/#card[2]", "#btnAbsorbFinish"});
    EXPECT_TRUE(Squad().cricketersBenchList == CricketerList(bench.begin(), bench.end() - 1));
    EXPECT_EQ(Opener()->upgradePoints, 50);
    EXPECT_TRUE(Robot::Sees("#benchUI")) << "absorbing goes on until the level is in reach";

    // The bench shrinks to eight under the second page, which stays and is empty, with a way back.
    Squad().cricketersBenchList.resize(9);
    // Absorbing one of the nine leaves eight, which fill the first page exactly.
    Tap({"#benchPlayerList/#card[0]", "#btnAbsorbFinish", "#btnBenchShow"});
    EXPECT_TRUE(Robot::Sees("#txtBenchPage/\"2/2\""));
    EXPECT_FALSE(Robot::Sees("#benchPlayerList/#card[0]"));
    EXPECT_TRUE(Robot::Sees("#benchEmpty/\"Everyone on the bench is on an earlier page.\""));
    EXPECT_FALSE(robot.Tap("#btnBenchNext"));
    // Only after paging back does the count drop to one page, with the eighth card in its last
    // place.
    Tap({"#btnBenchPrev"});
    EXPECT_TRUE(Robot::Sees("#txtBenchPage/\"1/1\""));
    EXPECT_TRUE(Robot::Sees("#benchPlayerList/#card[7]"));
    EXPECT_FALSE(Robot::Sees("#benchEmpty"));
}

TEST_F(SquadScreens, EachWordOfANameHasALineOfItsOwn)
{
    const CricketerPtr card = ThreeWordName();
    ASSERT_TRUE(card);
    Menus().GoToMySquad(card);
    robot.Wait(0.5f);
    const auto survey = drive::Survey();
    const auto found = drive::Target::Parse("#cricketerDetails/#txtName")->FindIn(survey);
    ASSERT_EQ(found.size(), 1u);
    // The label is expected to hold the full name with each space turned into a line break, so
    // three words take three lines.
    std::string expected = card->FullName();
    std::ranges::replace(expected, ' ', '\n');
    EXPECT_EQ(dynamic_cast<const ui::Label&>(*found[0]->element).GetText(), expected);
}

// The clock renews it, so the screen offers no renewal to tap.
TEST_F(SquadScreens, AFreeRenewalWhoseTimeHasPassedIsMadeAtOnce)
{
    const CricketerPtr card = Squad().cricketersList[2];
    // Two hours past its end, the contract is due for the free renewal. The balance at the end
    // shows that nothing was charged for it.
    card->timeContractExpired = Clock::UtcNow().AddHours(-2);
    OpenWith(Menu_PlayerContract, card);
    robot.Wait(1);
    EXPECT_EQ(card->contractMatchesLeft, card->GetMaxContracts());
    EXPECT_FALSE(Robot::Sees("#btnGetRenew"));
    EXPECT_EQ(Cash(), 30'000);
}

TEST_F(SquadScreens, ContractPricesOutOfReachAreWrittenInRed)
{
    // Looks the label up anew on each call. The label belongs to the open screen, so the reference
    // must not be used after that screen is left.
    const auto price = [](int option) -> ui::Label& {
        const auto target = drive::Target::Parse(fmt::format("#UIContractExtendOption[{}]/#txtCurrencyAmount", option));
        // What is found points into the survey, so the survey must outlive it.
        const auto survey = drive::Survey();
        const auto found = target->FindIn(survey);
        EXPECT_EQ(found.size(), 1u);
        return dynamic_cast<ui::Label&>(*found.at(0)->element);
    };
    OpenWith(Menu_PlayerContract, Regular());
    robot.Wait(0.5f);
    std::string middle = price(1).GetText();
    // std::stoi stops at the first character that is no digit: "1,200" would be read as 1, so the
    // commas go first.
    std::erase(middle, ',');
    // Leaves exactly the middle price in hand, the edge between a price within reach and one that
    // is not.
    User().Subtract(CurrencyType::CR, Cash() - std::stoi(middle));
    Menus().GoBack();
    robot.Wait(0.5f);

    // The screen is opened again so that its colours are chosen with the new balance.
    OpenWith(Menu_PlayerContract, Regular());
    robot.Wait(0.5f);
    EXPECT_EQ(price(0).GetColor(), theme::color::onBright);
    EXPECT_EQ(price(1).GetColor(), theme::color::onBright) << "the price held exactly is in reach";
    EXPECT_EQ(price(2).GetColor(), theme::color::dangerOnBright);
    ASSERT_TRUE(robot.Tap("#UIContractExtendOption[2]/#btnCash"));
    EXPECT_TRUE(robot.Until([] { return IsOn(Menu_GoldBuy); }, 2)) << "a price out of reach still leads to the store";
}

TEST_F(SquadScreens, ExperienceFromTheProgressScreenRaisesTheAccountLevel)
{
    ZBServerSettings::Override("mta_lvp", "1.55");
    Opener()->upgradeConfidencePoints = 100'000;
    // Level and experience start from 0, so the amount checked below comes from this one upgrade.
    User().Set(CurrencyType::Level, 0);
    User().Set(CurrencyType::MetaXP, 0);
    Menus().GoToMySquad(Opener());
    Tap({"#btnPlayerLeveling", "#btnUpgradeConfidence"});
    // The setting multiplies the experience of the upgrade. The expected value goes through ToInt
    // as well, because the product is seldom a whole number.
    EXPECT_EQ(User().Get(CurrencyType::MetaXP), ToInt(1.55f * ZBData::leveling[0].metaXPFromUpgrade));
    EXPECT_EQ(Opener()->upgrades.improvementsAvailable, 0);

    // Adds just what is missing, so the total meets the threshold exactly: with 31 held and 100
    // needed it would add 69. Reaching the threshold must be enough.
    User().AddCurrency(CurrencyType::MetaXP, ZBData::leveling[1].metaXPForLevel - User().Get(CurrencyType::MetaXP));
    robot.Wait(1);
    // The new level is shown once the player leaves this screen.
    Tap({"#btnBack"});
    EXPECT_TRUE(robot.Until([] { return IsOn(Menu_LevelingUp); }, 1));
    EXPECT_EQ(User().Get(CurrencyType::Level), 1);
}

TEST_F(SquadScreens, TheLaterTutorialStepsLeadThroughTheScreen)
{
    using enum TutorialProgress;
    ZBServerSettings::Override("ftue", "true");
    // The step is set between the two screens: the squad is left first and then opened afresh, so
    // that it meets the new step as it opens.
    const auto visitOn = [&](TutorialProgress step) {
        Menus().GoToMainMenu();
        Progress().tutorialProgress = step;
        Menus().GoToMySquad();
        robot.Wait(1);
    };
    visitOn(SquadSeeWhole);
    Tap({"\"This is your squad\""});
    // Leaves time for the next prompt to come up before its control is tapped.
    robot.Wait(1.5f);
    Tap({"#buttonToDisplay"});
    robot.Wait(1.5f);
    EXPECT_EQ(Progress().tutorialProgress, CustomiseTeamPack);
    EXPECT_TRUE(Robot::Sees("#btnBack"));

    visitOn(SquadSwapPlayer);
    // Swapping two of the eleven by dragging is what this step asks for, so it hides the prompt
    // and moves the tutorial on.
    ASSERT_TRUE(robot.Drag("#squadPlayerList/#card[6]", "#squadPlayerList/#card[7]"));
    EXPECT_FALSE(Menus().ftue->IsShown());
    EXPECT_GT(Progress().tutorialProgress, SquadSwapPlayer);

    visitOn(LeaveMySquadAgain);
    Tap({"\"Play more matches!\""});
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));

    visitOn(LeaveMySquad);
    Tap({"\"Tap to continue\""});
    EXPECT_EQ(Progress().tutorialProgress, SeasonsPlayMatch);
    EXPECT_FALSE(IsOn(Menu_MySquadXI));
}

TEST_F(SquadScreens, ATeamUpgradeWithoutTheCashChangesNothingAndFlashesThePrice)
{
    Menus().GoToTeamCollection();
    Tap({"#teamCard/\"India\""});
    const auto shard = Progress().teamShardProgress.FindShard("Team_WC15_India");
    // Shards must not be what is missing, or the test would say nothing about the cash.
    ASSERT_TRUE(shard->HasEnoughShardsToUpgrade());
    const int cost = shard->GetUpgradeCost();
    // A copy, because shard points to the live record and would show a wrong change on both sides
    // of the comparison.
    const ZBTeamShard before = *shard;
    // Leaves one less than the cost.
    User().Subtract(CurrencyType::CR, Cash() - (cost - 1));

    // The second tap comes while the price is still flashing. The flash must nevertheless end on
    // the normal colour and not on the one it was caught in.
    Tap({"#btnUpgrade", "#btnUpgrade"});
    auto* price = dynamic_cast<ui::Label*>(Menus().menuSystem->CurrentMenu()->Find("txtCurrencyAmount"));
    ASSERT_NE(price, nullptr);
    EXPECT_NE(price->GetColor(), theme::color::onBright) << "the price flashes";
    robot.Wait(3);
    EXPECT_EQ(price->GetColor(), theme::color::onBright);
    // Unlike a contract price out of reach, this one does not lead to the store.
    EXPECT_FALSE(IsOn(Menu_GoldBuy));
    EXPECT_EQ(Cash(), cost - 1);
    EXPECT_EQ(shard->upgradeLevel, before.upgradeLevel);
    EXPECT_EQ(shard->count, before.count);
}

TEST_F(SquadScreens, TheTeamsOfferedForAMatchAreThoseThatItNames)
{
    std::string picked;
    // Opens the choice for the given teams and notes the one that is played. Clearing picked first
    // keeps the result of an earlier offer from passing for a new one.
    const auto offer = [&](const char* requiredTeams) {
        picked.clear();
        Menus().GoToMyTeam();
        Menus().PopupMatchDetailsTeamCollection(MatchFor(requiredTeams), 0, {},
                                                [&](auto shard) { picked = shard->teamID; });
    };
    // Of the two teams named, the club has only Pakistan, so the callback runs without a tap.
    offer("Pakistan,England");
    EXPECT_EQ(picked, "Team_WC15_Pakistan") << "the only team plays at once";
    EXPECT_TRUE(IsOn(Menu_MainHubScreen));

    // The comma leaves an empty name behind "England", and that admits teams which are not named:
    // India is offered but has to be tapped. Without the comma, as in the last offer, no team fits
    // and play can't be pressed.
    offer("England,");
    EXPECT_EQ(picked, "");
    Tap({"#teamCard/\"India\"", "#Menu_PopupMatchDetails_TeamCollection/#btnPlay"});
    EXPECT_EQ(picked, "Team_WC15_India");

    offer("England");
    EXPECT_FALSE(robot.Tap("#Menu_PopupMatchDetails_TeamCollection/#btnPlay"));
}

} // namespace
} // namespace luminars
