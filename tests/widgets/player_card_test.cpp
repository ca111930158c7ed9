/*
 * Tests the player card widget, the lists that hold such cards and the dragging of one card onto
 * another. A test takes its subjects from the game data or the signed-in club, shows a widget on
 * the fixture's canvas, then reads its parts back by name or works it with the robot. The widgets
 * move on while the robot waits, so a check made straight after a call sees the first state and
 * one made after a wait sees the settled one.
 */
#include "core/zb_kit.h"
#include "core/zb_logo.h"
#include "data/sheet_pack.h"
#include "data/sheet_player_card_type.h"
#include "data/sheet_team.h"
#include "drive/inspect/survey.h"
#include "engine/base/text.h"
#include "meta/zb_battlepass_progress.h"
#include "meta/zb_xp.h"
#include "widgets/debug_ui_player_list.h"
#include "widgets/ui_first_xi_list.h"
#include "widgets/ui_player_card_drag.h"
#include "widgets/ui_progressbar.h"
#include "widgets/ui_reward_tile.h"
#include "widgets/widgets_fixture.h"

namespace luminars {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = ZBReward::eRewardType;

class PlayerCard : public WidgetsFixture {
protected:
    // Null means that no cricketer has this tier. Tests that dereference the result at once rely
    // on their tiers having at least one.
    static const Cricketer* BestOf(const ZBPlayerCardTypes& tier)
    {
        const Cricketer* best = nullptr;
        for (const Cricketer* cricketer : MasterCricketerList::All()) {
            // A later cricketer must be strictly better to replace the best so far, so of the
            // ratings 80, 85, 85 the first 85 is kept.
            if (cricketer->GetCardType()->id == tier.id && (!best || cricketer->GetOvr() > best->GetOvr()))
                best = cricketer;
        }
        return best;
    }

    // Some tiers are those of a collection of teams.
    static const ZBTeam* FirstTeamOf(const ZBPlayerCardTypes& tier)
    {
        // The collection is put in lower case before it is compared, so a tier id with capitals
        // would match no team. The pointer returned leads into ZBData::team itself, not to a copy.
        const auto team =
            std::ranges::find(ZBData::team, tier.id, [](const ZBTeam& row) { return ToLower(row.collection); });
        return team == ZBData::team.end() ? nullptr : &*team;
    }

    static ZBReward RewardOf(const Cricketer& cricketer) { return {Type::cricketer, cricketer.intID, ""}; }

    static ZBReward LoanOf(const Cricketer& cricketer, int matches)
    {
        // The subtype makes the reward a loan and the value holds its length, so LoanOf(cricketer,
        // 5) is drawn with a loan period of "5".
        ZBReward loan(Type::cricketer, cricketer.intID, ZBReward::loanSubtype);
        loan.rewardSubtypeValue = matches;
        return loan;
    }

    // Ids come in the order of list.cards, so an index into the result is also an index into the
    // cards. A card without a player gives CricketerID::NONE and keeps its place.
    static std::vector<int> IdsOn(const DebugUIPlayerList& list)
    {
        std::vector<int> ids;
        for (const auto& card : list.cards)
            ids.push_back(card->cricketer ? card->cricketer->intID : CricketerID::NONE);
        return ids;
    }

    std::vector<ZBReward> EveryKindOfReward()
    {
        // The last reward below dereferences the current season, so the season has to be
        // downloaded and settled first.
        Progress().battlepass.DownloadBattlepassData({});
        Settle();
        const Cricketer& star = *BestOf(ZBData::playerCardType.Luminar());
        // ShowsEveryKindOfReward reads the amount on card 0, so this reward has to stay first.
        return {{Type::currency, 12500, "CR"},
                {Type::currency, 80, "GD"},
                {Type::currency, 3, "EC"},
                {Type::xp, 50, ""},
                {Type::xp, 250, ""},
                {Type::pack, 1, ZBData::pack.PlayerPack().id},
                RewardOf(star),
                LoanOf(star, 5),
                {Type::team, 4, ZBData::team.Team_WC15_India().id},
                {Type::kit, 1, ZBBackend::GetKits()[5]->id},
                {Type::logo, 1, ZBBackend::GetLogos()[5]->id},
                {Type::battlepass, 1, Progress().battlepass.GetCurrentProgress()->id}};
    }

    UIPlayerCard& NewCard() { return Show(ui::Make<UIPlayerCard>().Width(300)); }
};

TEST_F(PlayerCard, EveryTierHasItsArtAndFitsItsText)
{
    auto& sheet = Show(ui::Grid().Columns(9).Gap(8).Width(1860));
    for (const ZBPlayerCardTypes* tier : ZBBackend::GetPlayerCardTypes()) {
        // A tier is shown by its best cricketer, failing that by a team of its collection, and
        // failing that by its bare picture, so a tier with neither still gets its place on the
        // sheet.
        if (const Cricketer* cricketer = BestOf(*tier))
            sheet.Add(ui::Make<UIPlayerCard>()).SetCharacter(*cricketer);
        else if (const ZBTeam* team = FirstTeamOf(*tier))
            sheet.Add(ui::Make<UIPlayerCard>()).SetTeam({team->id, 1}, false, false);
        else
            sheet.Add(ui::Picture("Cards/" + tier->assetName));
    }
    ExpectTidy("tiers");
}

TEST_F(PlayerCard, ShowsEveryKindOfReward)
{
    const std::vector<ZBReward> rewards = EveryKindOfReward();
    auto& sheet = Show(ui::Column().Width(1860));
    auto& list = sheet.Add(ui::Make<UICardsList>(CardListLayout{.cardWidth = 290}));
    list.SetCards(rewards);
    UIRewardTile::Fill(sheet.Add(ui::Row().Gap(12)), rewards, 144);

    // A card is covered when it can't resolve what it was given, as WhatItDoesNotKnowIsHarmless
    // shows, so an uncovered card means that its reward was understood.
    for (const auto& card : list.cards)
        EXPECT_FALSE(card->IsCovered()) << card->reward->ToString();
    // The amount counts up from 70% of its value: 12,500 * 0.7 = 8,750 before any time has passed.
    // The wait inside ExpectTidy then lets it reach the full 12,500, so the order of these three
    // checks matters.
    EXPECT_EQ(TextOf(*list.cards[0], "txtCurrencyAmount"), "8,750");
    ExpectTidy("rewards");
    EXPECT_EQ(TextOf(*list.cards[0], "txtCurrencyAmount"), "12,500");
}

TEST_F(PlayerCard, WearsItsBadgesAtEverySize)
{
    Progress().trophiesProgress.points = ZBTrophiesProgressData::GetXP(4);
    const CricketerList& eleven = Squad().cricketersList;
    for (int i = 0; i < Count(eleven); ++i)
        eleven[i]->upgradeConfidenceLevel = 1 + i;
    // Uses the contract up completely, the state that RenewsTheContractWhenItsCountdownEnds checks
    // for. Player 4 below loses just 3 matches.
    eleven[1]->ReduceContract(1000);
    eleven[2]->loaner = true;
    eleven[4]->ReduceContract(3);
    Progress().teamShardProgress.CollectShard({ZBData::team.Team_WC15_Pakistan().id, 500});

    auto& sheet = Show(ui::Column().Width(1860));
    auto& list = sheet.Add(ui::Make<DebugUIPlayerList>(CardListLayout{.cardWidth = 0, .showsPositions = true}));
    list.SetFilter(eleven);
    list.ShowChemistry(*Squad().GetTeam(true), eleven);
    // The levels set above run upwards from 1, so player 3 (level 4) and player 7 (level 8) are
    // the ones marked.
    list.SetAttention([](const CricketerModified& owned) { return owned.upgradeConfidenceLevel % 4 == 0; });
    // The cards come from SetFilter, so one can be picked by index only after that call.
    list.cards[5]->SetSelected(true);

    auto& row = sheet.Add(ui::Row().AlignItems(ui::Align::End));
    row.Add(ui::Make<UIPlayerCard>().Width(460)).SetCharacter(eleven[1]);
    row.Add(ui::Make<UIPlayerCard>(UIPlayerCard::Detail::Contract).Width(280)).SetCharacter(eleven[4]);
    row.Add(ui::Make<UIPlayerCard>().Width(280).With([](auto& card) { card.showUpgrades = true; }))
        .SetCharacter(eleven[9]);
    row.Add(ui::Make<UIPlayerCard>().Width(280))
        .SetTeamShard(Progress().teamShardProgress.shardsCollected[0], true, true);
    auto& offered = row.Add(ui::Make<UIPlayerCard>().Width(200));
    offered.SetCharacter(eleven[0]);
    offered.ShowButtons({});
    // Left unfilled, so that the audit also covers a card that was given nothing.
    row.Add(ui::Make<UIPlayerCard>().Width(110));
    // So small a card only stands for a player named beside it.
    auto& token = row.Add(ui::Make<UIPlayerCard>().Width(90));
    token.SetCharacter(eleven[7]);
    token.ShowAsToken();
    // Shown gives null for a part that is switched off as well as for one that does not exist.
    EXPECT_FALSE(Shown(token, "stats")) << "a token drops the figures it is too small to print";
    EXPECT_TRUE(Shown(token, "overall"));
    ExpectTidy("badges");
}

// The progress towards the next level sits below the tag that names the team's rarity, and leaves it to be read.
TEST_F(PlayerCard, ATeamsProgressLeavesItsRarityShowing)
{
    Progress().teamShardProgress.CollectShard({ZBData::team.Team_WC15_Pakistan().id, 4});
    NewCard().SetTeamShard(Progress().teamShardProgress.shardsCollected[0], false, true);
    Settle();
    std::optional<ui::Rect> rarity, progress;
    // The survey reports where elements stand on the canvas, so the card has to be settled before
    // it is taken.
    for (const drive::Sighting& sighting : drive::Survey()) {
        // The rarity tag is recognised by the name of its picture, so renaming the "card-rarity-"
        // art would leave the rectangle empty and stop the test at the assertion below.
        if (const auto* image = dynamic_cast<const ui::Image*>(sighting.element);
            image && image->GetPicture().find("card-rarity-") != std::string::npos)
            rarity = sighting.rect;
        if (dynamic_cast<const UILevelProgress*>(sighting.element))
            progress = sighting.rect;
    }
    // Stops here if either part was not found, since the next line dereferences both optionals.
    ASSERT_TRUE(rarity && progress);
    // An overlap of less than one unit in height is let through, so edges that just touch do not
    // fail.
    EXPECT_LT(rarity->Intersection(*progress).size.y, 1) << "the bar covers the rarity";
}

TEST_F(PlayerCard, KnowsWhatIsNew)
{
    const auto& tiers = ZBData::playerCardType;
    const Cricketer& bronze = *BestOf(tiers.Bronze());
    const Cricketer& gold = *BestOf(tiers.Gold());
    // The gold card is expected to count as new further down, and that expectation is meant for a
    // player rated no lower than the squad. Stopping here tells a change in the data apart from a
    // change in the card.
    ASSERT_GE(gold.GetOvr(), Squad().GetOvr());
    UIPlayerCard& card = NewCard();
    EXPECT_FALSE(card.SetReward(RewardOf(bronze)));
    // The same bronze player that is not new as a plain reward is new as a loan.
    EXPECT_TRUE(card.SetReward(LoanOf(bronze, 3)));
    EXPECT_TRUE(card.SetReward(RewardOf(*BestOf(tiers.BronzeRare()))));
    EXPECT_TRUE(card.SetReward(RewardOf(gold)));

    const ZBReward shards(Type::team, 4, ZBData::team.Team_WC15_India().id);
    Save().GiveReward(shards);
    // The reward has been given by now, so 4 shards are there when the card is asked, and it still
    // counts as new.
    EXPECT_TRUE(card.SetReward(shards, true));
    EXPECT_FALSE(Shown(card, "teamShardLocked"));
    Save().GiveReward(shards);
    // After the second gift the same question gets the opposite answer. Passing false instead of
    // true makes the same shards new again, so the flag matters as much as what the club holds.
    EXPECT_FALSE(card.SetReward(shards, true));
    EXPECT_TRUE(card.SetReward(shards, false));
}

TEST_F(PlayerCard, PicksTheXpPictureByAmount)
{
    UIPlayerCard& card = NewCard();
    // The amounts sit on both sides of the two limits: 99 is the last small one, 100 to 199 are
    // medium, and 200 is the first large one. No suffix here is the ending of another, so a wrong
    // picture can't pass.
    for (const auto& [amount, suffix] : {std::pair{99, "xp"}, {100, "xp_med"}, {199, "xp_med"}, {200, "xp_large"}}) {
        card.SetXP({amount});
        EXPECT_THAT(Shown<ui::Image>(card, "cardUI")->GetPicture(), testing::EndsWith(suffix));
    }
}

TEST_F(PlayerCard, ARunningLoanIsNotShownAsExpiredAndLeavesNothingOnTheNextCard)
{
    const Cricketer& cricketer = *Squad().cricketersList[0]->GetCricketer();
    UIPlayerCard& card = NewCard();
    card.SetReward(LoanOf(cricketer, 5));
    EXPECT_EQ(TextOf(card, "txtLoanPeriod"), "5");
    EXPECT_FALSE(Shown(card, "contractExpiredBox"));

    // The same card is filled again, this time with a plain Cricketer instead of an owned one.
    // SetCharacter itself has to clear the loan badge, the owned player and the reward left by the
    // call above.
    card.SetCharacter(cricketer);
    EXPECT_FALSE(Shown(card, "loanParent"));
    EXPECT_EQ(card.cricketerModified, nullptr);
    EXPECT_FALSE(card.reward);
}

TEST_F(PlayerCard, WhatItDoesNotKnowIsHarmless)
{
    UIPlayerCard& card = NewCard();
    // An unknown team id hides the name instead of showing the raw id.
    card.SetTeam({"no such team", 3}, true, true);
    EXPECT_FALSE(Shown(card, "txtTeamName"));
    card.SetCharacter(std::make_shared<CricketerModified>(-5));
    EXPECT_TRUE(card.IsCovered());
    // An unknown pack does not count as new, and the card, covered by the call before, stays
    // covered.
    EXPECT_FALSE(card.SetReward({Type::pack, 1, "no such pack"}));
    EXPECT_TRUE(card.IsCovered());
}

TEST_F(PlayerCard, RenewsTheContractWhenItsCountdownEnds)
{
    const CricketerPtr owned = Squad().cricketersList[0];
    owned->ReduceContract(1000);
    UIPlayerCard& card = NewCard();
    card.SetCharacter(owned);
    robot.Wait(2);
    EXPECT_TRUE(Shown(card, "contractExpiredBox"));

    // Jumps to the moment of the free renewal. The card finds out by itself during the wait that
    // follows, as nothing here fills it again.
    Clock::Skip(owned->GetTimeWhenFreeRenew() - Clock::UtcNow());
    robot.Wait(2);
    EXPECT_TRUE(Shown(card, "contractBox"));
    Restart();
    // The player is fetched again after the restart instead of being read through owned, so the
    // renewal must have outlived the restart and not just have been drawn.
    EXPECT_GT(Squad().cricketersList[0]->contractMatchesLeft, 0);
}

TEST_F(PlayerCard, IsDraggedOntoAnother)
{
    auto& list = Show(ui::Make<DebugUIPlayerList>(CardListLayout{.columns = 6}).Width(1400));
    list.SetDraggable(true);
    list.SetFilter(Squad().cricketersList);
    std::vector<std::pair<UIPlayerCard*, UIPlayerCard*>> drops;
    UIPlayerCardDrag::OnDragCardToCard.Subscribe(list.scope,
                                                 [&](auto& to, auto& from) { drops.emplace_back(&to, &from); });
    UIPlayerCard &carried = *list.cards[0], &passed = *list.cards[1], &target = *list.cards[2];
    const Vec2 home = carried.CanvasPosition();

    // Neither this drag to (20, 20) nor the next one, 40 units to the side, ends on another card,
    // so the handler must stay silent. The waits let the card return home before it is grabbed
    // there again.
    robot.Drag(home, {20, 20});
    robot.Wait(1);
    robot.Drag(home, home + Vec2(40, 0));
    robot.Wait(1);
    EXPECT_THAT(drops, IsEmpty());

    robot.Drag(home, target.CanvasPosition());
    // The handler gets the card dropped on first and the carried one second. The card passed on
    // the way must not end up selected.
    EXPECT_THAT(drops, ElementsAre(std::pair(&target, &carried)));
    EXPECT_TRUE(target.IsSelected());
    EXPECT_FALSE(passed.IsSelected());
    // On release the card is still away from its place. It glides back during the next second and
    // is then lowered again.
    EXPECT_NE(carried.CanvasPosition(), home);
    robot.Wait(1);
    EXPECT_EQ(carried.CanvasPosition(), home);
    EXPECT_FALSE(carried.IsRaised());

    // The flag is changed before the list is filled or refreshed, here as well as at the start of
    // the test. The refresh may replace the cards, so the drag below looks its target up in
    // list.cards again.
    list.SetDraggable(false);
    list.RefreshPlayerList();
    robot.Drag(home, list.cards[2]->CanvasPosition());
    // Still the one drop from before, so the last drag did nothing.
    EXPECT_EQ(drops.size(), 1);
}

TEST_F(PlayerCard, ADropMayRebuildTheListAndADragAlongAListScrollsIt)
{
    const CardListLayout layout{.columns = 2, .scroll = CardListLayout::Scroll::Down};
    auto& list = Show(ui::Make<DebugUIPlayerList>(layout).Size(480, 700));
    list.SetDraggable(true);
    list.SetFilter(Squad().cricketersList);
    const std::vector<int> before = IdsOn(list);
    // Both cards are read before SetFilter runs, because refilling the list may replace the very
    // cards that to and from refer to while the drop is still being handled.
    UIPlayerCardDrag::OnDragCardToCard.Subscribe(list.scope, [&](UIPlayerCard& to, UIPlayerCard& from) {
        Squad().SwapCricketer(to.cricketerModified, from.cricketerModified);
        list.SetFilter(Squad().cricketersList);
    });

    // With two columns, cards 0 and 1 lie side by side. The drag runs across the direction of
    // scrolling, so it carries the card and swaps the players.
    robot.Drag(list.cards[0]->CanvasPosition(), list.cards[1]->CanvasPosition());
    robot.Wait(1);
    EXPECT_EQ(IdsOn(list)[0], before[1]);
    // Card 2 lies below card 0, so this drag runs along the direction of scrolling. It moves the
    // list by more than 100 units and swaps nobody.
    robot.Drag(list.cards[2]->CanvasPosition(), list.cards[0]->CanvasPosition());
    EXPECT_EQ(IdsOn(list)[2], before[2]);
    EXPECT_GT(list.scrollRect->Scroll(), 100);
}

TEST_F(PlayerCard, AListSortsTrimsAndSkipsWhatItCannotShow)
{
    const auto& tiers = ZBData::playerCardType;
    const int bronze = BestOf(tiers.Bronze())->intID, silver = BestOf(tiers.Silver())->intID,
              gold = BestOf(tiers.Gold())->intID;
    auto& list = Show(ui::Make<DebugUIPlayerList>());
    // The unknown id -7 and the second bronze are left out, and the others keep the order they
    // were given in.
    list.SetFilter({bronze, -7, gold, bronze, silver});
    EXPECT_THAT(IdsOn(list), ElementsAre(bronze, gold, silver));
    // Sorting comes before trimming: bronze, gold, silver becomes gold, silver, bronze, and the
    // first 2 stay. Trimming first would have kept bronze and lost silver.
    list.autoSortByOverall = true;
    list.SetRequired(2);
    list.RefreshPlayerList();
    EXPECT_THAT(IdsOn(list), ElementsAre(gold, silver));

    // Two owned copies of one player stay two cards, unlike the repeated id above. FindCard must
    // therefore go by the object and not by the id, or it would return the first card.
    const CricketerList copies{std::make_shared<CricketerModified>(gold), std::make_shared<CricketerModified>(gold)};
    list.SetFilter(copies);
    EXPECT_EQ(list.FindCard(copies[1]), list.cards[1].Get());
}

TEST_F(PlayerCard, AListWithSlotsKeepsItsCardsAndFiresOncePerTap)
{
    auto& list = Show(ui::Make<DebugUIPlayerList>(CardListLayout{}, 4));
    list.SetRequired(3);
    list.useFlippedCardsToFillSpace = true;
    int taps = 0;
    list.OnPlayerClicked.Add([&](UIPlayerCard&) { ++taps; });
    const CricketerList& eleven = Squad().cricketersList;
    list.SetFilter(CricketerList{eleven[0], eleven[1], eleven[2]});
    // The second call takes a player away, so card 2 has to turn from a shown player into a
    // covered one. Filling the list twice would also reveal a click handler added per call, as one
    // tap would then count as two.
    list.SetFilter(CricketerList{eleven[0], eleven[1]});

    // Card 2 fills the gap between the 2 players and the 3 required, so it is covered but fully
    // opaque. Card 3 lies beyond the required number and is faded.
    EXPECT_TRUE(list.cards[2]->IsCovered());
    EXPECT_EQ(list.cards[2]->alpha, 1);
    EXPECT_LT(list.cards[3]->alpha, 0.5f);
    robot.Tap(list.cards[1]->CanvasPosition());
    // A tap on a covered card is not reported, so the count stays at 1.
    robot.Tap(list.cards[2]->CanvasPosition());
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(list.cards[1]->IsSelected());
}

TEST_F(PlayerCard, AFirstElevenRefusesAFullGroup)
{
    auto& picker = Show(ui::Make<UIFirstXIList>());
    const int id = Squad().cricketersList[0]->id;
    EXPECT_TRUE(picker.AddCricketerKeeper(id));
    EXPECT_FALSE(picker.AddCricketerKeeper(id));
    // Removing the player frees the single keeper's place, so the same id is taken again.
    picker.RemoveCricketer(id);
    EXPECT_TRUE(picker.AddCricketerKeeper(id));
    // The same id goes in five times, so the group limits its places and does not refuse repeats.
    // The sixth call, with i = 5, is turned down.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(picker.AddCricketerBatter(id), i < 5);
}

} // namespace
} // namespace luminars
