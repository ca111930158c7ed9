/*
 * Checks the list of known cricketers: reading it from text, rebuilding it, and drawing from it by
 * tier, drop entry, criteria, pack or team rating. The fixture turns its editable rows into the
 * roster, and the tests look cricketers up by id through Roster. Draws are random, so the tests
 * compare sets, or set up a case with a single possible answer. A request that too few cricketers
 * fit comes back short or with a marker value, not padded with others.
 */
#include "data/sheet_player_card_type.h"
#include "meta/zb_gacha_item.h"
#include "meta/zb_pack.h"
#include "small_roster.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>
#include <set>

namespace luminars {

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using RosterTest = SmallRosterFixture;

TEST_F(RosterTest, ReadsLooseRecordsAndSkipsBrokenOnes)
{
    const LogCapture log;
    // The literals join into one text in which "|" parts records and "," parts fields; the first
    // and last pieces are not cricketers. Blanks and letter case are overlooked in a nation or
    // role, so " K e e p " reads as keep, but not in a tier, where "Gold" is refused.
    const auto records = MasterCricketerList::LoadCricketerCSV(
        "header"
        "| 7 ,Ab Cd Ef,,,L,70,lleg,74,,South  AFRICA,,2, K e e p ,gold,set,x,asian,nonsense,"
        "|"
        "|8,Too,Short"
        "|x,Bad,Id,,r,1,rmed,1,,india,,top,bat,gold,,,,,"
        "|9,Bad,Nation,,r,1,rmed,1,,narnia,,top,bat,gold,,,,,"
        "|10,Bad,Role,,r,1,rmed,1,,india,,top,3,gold,,,,,"
        "|11,Bad,Tier,,r,1,rmed,1,,india,,top,bat,Gold,,,,,"
        "|12,Solo,,,r,50,leg,60,9,usa,0,low,bowl,bronze,,,,,grey"
        "|trailer");
    // A hard stop, because both records are indexed below.
    ASSERT_EQ(Count(records), 2);
    EXPECT_EQ(Count(log.lines), 6);
    EXPECT_TRUE(MasterCricketerList::LoadCricketerCSV("a|b").empty());

    using enum CricketerInfoType;
    const Cricketer keeper(records[0]);
    // The overall rating is the better of the two skills, here 74 for bowling against 70 for
    // batting.
    EXPECT_EQ(keeper.ToString(), "Ab Cd Ef gold 74, keep 2 southAfrica");
    EXPECT_EQ(keeper.PrefName(), "Cd Ef");
    EXPECT_TRUE(keeper.GetInfoBool(Female));
    EXPECT_FALSE(keeper.GetInfoBool(BattingRightHanded));
    EXPECT_TRUE(keeper.IsSpinner());
    // The hair code "nonsense" is not recognised and leaves the hair blank, without costing the
    // whole record.
    EXPECT_EQ(keeper.GetInfo(CosmeticFace) + '/' + keeper.GetInfo(CosmeticHair), "asian/");
    EXPECT_EQ(keeper.GetBatBowlSprite(), "Icons/keeper");
    EXPECT_EQ(keeper.GetActualBatBowlType(), Cricketer::eBatBowlAllround::allrounder);

    // The code "leg" has no arm letter, and so reads as medium pace.
    const Cricketer bowler(records[1]);
    EXPECT_EQ(bowler.FullName(), "Solo ");
    EXPECT_EQ(bowler.PrefName(), "Solo");
    EXPECT_EQ(bowler.info.GetBowlType(), BowlType::Medium);
    EXPECT_FALSE(bowler.GetInfoBool(BowlingRightHanded));
    EXPECT_EQ(bowler.GetInfo(CosmeticBeard), "grey");
}

TEST_F(RosterTest, RebuildLeavesEarlierCricketersValid)
{
    EXPECT_EQ(MasterCricketerList::CricketersCount(), 16);
    const Cricketer* changed = &Roster(1);
    const Cricketer* unchanged = &Roster(2);
    rows[0].bat = 86;
    // A second row with id 1 is ignored: the count stays at 16, and the rating is the 86 of the
    // first row, not 10.
    rows.push_back({1, "bat", 10, 10});
    LoadRoster();

    // A pointer taken before the rebuild still shows the old values, so a changed cricketer gets a
    // new object, while an unchanged one keeps its address.
    EXPECT_EQ(changed->GetOvr(), 85);
    EXPECT_EQ(Roster(1).GetOvr(), 86);
    EXPECT_EQ(&Roster(2), unchanged);
    EXPECT_EQ(MasterCricketerList::CricketersCount(), 16);
}

TEST_F(RosterTest, TiersGiveArtRankAndValue)
{
    EXPECT_EQ(Roster(1).GetCardAssetName(), "card_gold");
    EXPECT_EQ(Roster(legendOfOne).GetCardAssetName(), "card_legends99");
    EXPECT_EQ(Roster(16).GetCardAssetName(), "card_legends99_low");
    EXPECT_TRUE(Roster(3).IsCardTypeOrWorse(ZBData::playerCardType.SilverRare()));
    EXPECT_FALSE(Roster(3).IsCardTypeOrWorse(ZBData::playerCardType.Gold()));

    // The first argument is the answer for a card whose tier has no value of its own, as with the
    // legend 16.
    const auto value = [](int id) { return Roster(id).GetValueBasedOnCardType(-1, 1, 2, 3, 4, 5); };
    EXPECT_THAT((std::vector{value(4), value(8), value(2), value(16)}), ElementsAre(1, 2, 3, -1));

    const ZBPlayerCardTypes serverBronze{.id = "bronze"};
    ZBBackend::playerCardTypesFromServer = {&serverBronze};
    EXPECT_EQ(value(4), -1);
}

TEST_F(RosterTest, DropEntryDrawsAmongThoseWhoFitEveryTag)
{
    // A cricketer must meet all the tags of an entry. An unknown tag or an unreadable value makes
    // the entry draw nobody, where skipping that tag would let too many in.
    const std::pair<const char*, std::set<int>> cases[] = {
        {"Cricketer_MinOvr:80|MaxOvr:84", {2, 3, 8, 16}},
        {"Cricketer_CardType:bronze|Type:keep", {7}},
        {"Cricketer_Type:2|Nationality:southAfrica|Gender:false", {14}},
        {"Cricketer_BattingOrder:top|CardType:gold", {1}},
        {"Cricketer_IntId:5", {5}},
        {"Cricketer_IntId:5|Unknown:1", {}},
        {"Cricketer_CollectionId:", {}},
        {"Cricketer_IntId", {}},
        {"Cricketer_MinOvr:high", {}},
        {"Cricketer_Type:Bat", {}},
        {"Cricketer_Gender:perhaps", {}},
        {"Team_IntId:5", {}},
    };
    for (const auto& [entry, expected] : cases) {
        std::set<int> drawn;
        // Sixty draws make it nearly certain that each candidate turns up: with four equally
        // likely, one given cricketer is missed with a chance of 0.75^60, about 3 in 100 million.
        for (const Cricketer* cricketer :
             MasterCricketerList::GetCricketersFromGachaItems(std::vector(60, *ZBGachaItem::Parse(entry))))
            drawn.insert(cricketer->intID);
        EXPECT_EQ(drawn, expected) << entry;
    }
}

TEST_F(RosterTest, CriteriaLeaveOutPositionsAndNeverRepeat)
{
    const auto& bronze = ZBData::playerCardType.Bronze();
    // Nine are asked for and two come back, since the result runs short sooner than repeat
    // someone.
    EXPECT_THAT(MasterCricketerList::GetRandomCricketersByCriteria(
                    9, {.cardType = &bronze, .duplicateCheckList = {3}, .mustBeBatter = true}),
                UnorderedElementsAre(5, 6));
    EXPECT_EQ(MasterCricketerList::GetRandomCricketerByCriteria({.nationality = "england"}), 8);
    EXPECT_EQ(MasterCricketerList::GetRandomCricketerByCriteria({.mustBeKeeper = true, .mustBeBatter = true}), -1);
    EXPECT_EQ(MasterCricketerList::GetRandomCricketer(&ZBData::playerCardType.Get("legends99"), {14}), 15);
    // This lookup answers 0 for a tier it cannot fill, where the search by criteria answers -1, so
    // a caller cannot test both alike.
    EXPECT_EQ(MasterCricketerList::GetRandomCricketer(&ZBData::playerCardType.Luminar(), {}), 0);
}

TEST_F(RosterTest, PackFillsItsCountsAndSkipsUnknownCricketers)
{
    const auto fill = [](const ZBPack& pack) {
        std::vector<int> ids;
        for (const Cricketer* cricketer : MasterCricketerList::GetPlayersForPack(pack))
            ids.push_back(cricketer->intID);
        return ids;
    };
    // The gold pool holds just cricketer 1. Without duplicates the second gold place stays empty,
    // leaving 1, the silver 3 and the named 9; with duplicates the same cricketer fills both
    // places.
    EXPECT_THAT(fill({.playersSilver = 1, .playersGold = 2, .specificPlayers = {missingId, 9}}), ElementsAre(1, 3, 9));
    EXPECT_THAT(fill({.allowDuplicates = true, .playersGold = 2}), ElementsAre(1, 1));
    // One cricketer, the bronze keeper 7, settles both counts, so the pack holds one card and not
    // two.
    EXPECT_THAT(fill({.allowDuplicates = true, .matchAllInOnePlayer = true, .playersBronze = 1, .keepers = 1}),
                ElementsAre(7));
}

TEST_F(RosterTest, GeneratedSideIsShortWhereNobodyFits)
{
    // No keeper is within 2 of 73, which also lowers the rating asked for.
    const auto side = MasterCricketerList::GetCricketersForTeamByOverall(73, 4, 0, 3, 1);
    ASSERT_EQ(Count(side), 3);
    // A set of the pointers is as large as the side when nobody was picked twice.
    EXPECT_EQ(Count(std::set(side.begin(), side.end())), 3);
    for (const Cricketer* cricketer : side) {
        EXPECT_TRUE(cricketer->IsBowler());
        EXPECT_NEAR(cricketer->GetOvr(), 73, 2);
    }
}

} // namespace

} // namespace luminars
