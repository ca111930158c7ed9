/*
 * Registers two club scenes whose squads are picked from the master list by rule instead of by
 * name. SignASide replaces the eleven and the bench, SignTwins may then swap one person's two
 * cards into them, and the Prepare functions set contracts, money and progress on top. They all
 * change the one loaded save in place, so the order of these steps matters.
 */
#include "core/master_cricketer_list.h"
#include "core/zb_main_data.h"
#include "data/sheet_player_card_type.h"
#include "data/sheet_team.h"
#include "engine/base/clock.h"
#include "scenes/test_scenes.h"

namespace luminars {
namespace {

using save::Squad;

// Appends a modifiable copy with its full number of contract matches. The returned pointer shares
// the card with the list, so a change through either shows in both.
CricketerPtr Sign(CricketerList& list, const Cricketer& cricketer)
{
    list.push_back(std::make_shared<CricketerModified>(cricketer));
    list.back()->contractMatchesLeft = list.back()->GetMaxContracts();
    return list.back();
}

// The first cricketers of the roster who fit, and whom the club does not have in any tier.
void Sign(CricketerList& list, int count, const ZBPlayerCardTypes& tier, Cricketer::eBatBowlAllround role)
{
    // The name check reads the live squad, which this loop is filling, so a person signed a moment
    // ago is passed over when another card of theirs turns up. If the roster runs out first, fewer
    // than count are signed and nothing reports it.
    for (const Cricketer* cricketer : MasterCricketerList::All()) {
        const auto isSame = [&](const CricketerPtr& card) { return card->FullName() == cricketer->FullName(); };
        if (count > 0 && cricketer->IsCardType(tier) && cricketer->GetActualBatBowlType() == role &&
            std::ranges::none_of(Squad().cricketersList, isSame) &&
            std::ranges::none_of(Squad().cricketersBenchList, isSame)) {
            Sign(list, *cricketer);
            --count;
        }
    }
}

// A bronze eleven whose only keeper bats sixth, and a bench of five gold batters and five silver bowlers.
void SignASide()
{
    using enum Cricketer::eBatBowlAllround;
    const auto& tiers = ZBData::playerCardType;
    CricketerList& eleven = Squad().cricketersList;
    CricketerList& bench = Squad().cricketersBenchList;
    // Both lists are emptied before the first signing, because names left on the old bench would
    // otherwise keep those people out of the eleven.
    eleven.clear();
    bench.clear();
    Sign(eleven, 5, tiers.Bronze(), bat);
    Sign(eleven, 1, tiers.Bronze(), keep);
    Sign(eleven, 5, tiers.Bronze(), bowl);
    Sign(bench, 5, tiers.Gold(), bat);
    Sign(bench, 5, tiers.Silver(), bowl);
    Squad().SortBench();
}

// The last of the eleven and the first of the bench become two cards of one person.
void SignTwins()
{
    // Maps each name to the first card met with it. When emplace finds the name taken, first
    // points to that earlier card and cricketer is the second card of the same person.
    std::map<std::string, const Cricketer*> seen;
    for (const Cricketer* cricketer : MasterCricketerList::All()) {
        const auto [first, isNew] = seen.emplace(cricketer->FullName(), cricketer);
        // The second card must be rated strictly above the front of the sorted bench: with 82
        // there, 82 is passed over and 83 will do. That lets it take the front place after the
        // next sort.
        if (isNew || cricketer->IsKeeper() || cricketer->GetOvr() <= Squad().cricketersBenchList.front()->GetOvr())
            continue;
        // One card leaves before one joins, so the eleven stays at eleven. The first pair found
        // ends the search; with no pair the side stays as SignASide left it.
        Squad().cricketersList.pop_back();
        Sign(Squad().cricketersList, *first->second);
        Sign(Squad().cricketersBenchList, *cricketer);
        Squad().SortBench();
        return;
    }
}

void PrepareTraining()
{
    // The names bind by position, so a change in the order of the file's members would change what
    // they mean here.
    auto& [version, user, progress, squad] = *ZBMainData::file;
    SignASide();
    SignTwins();
    // Places 1 and 2 hold batters, away from the last place that SignTwins may replace. These
    // edits come after SignASide, which would throw them away.
    squad.cricketersList[1]->contractMatchesLeft = 2;
    squad.cricketersList[2]->contractMatchesLeft = 0;
    squad.cricketersList[2]->timeContractExpired = Clock::UtcNow();
    user.inventory.AddItem({ZBReward::eRewardType::xp, 500, "training"});
    // Two upgrades short of the next level.
    user.Set(CurrencyType::MetaXP, 30);
    // Adds the difference, so the total becomes 30,000 whatever was there: 12,000 gets 18,000
    // more, and 31,000 loses 1,000.
    user.AddCurrency(CurrencyType::CR, 30'000 - user.Get(CurrencyType::CR));

    progress.tutorialProgress = TutorialProgress::Complete;
    auto& league = progress.trophiesProgress;
    // Both values get the same points, so there is no gap between the shown and the real progress.
    league.points = league.lastVisualPoints = ZBTrophiesProgressData::GetXP(3);
    league.wins = 20;
    // Cleared first so that the club holds exactly the 3 and 1 shards collected below.
    progress.teamShardProgress.shardsCollected.clear();
    progress.teamShardProgress.CollectShard({ZBData::team.Team_WC15_India().id, 3});
    progress.teamShardProgress.CollectShard({ZBData::team.Team_WC15_Pakistan().id, 1});
}

void PrepareLesson()
{
    SignASide();
    ZBMainData::file->progressData.tutorialProgress = TutorialProgress::GoToSquadToSwap;
}

} // namespace

void RegisterSquadScenes()
{
    // Only the function's address is handed over here; the club is changed when the scene calls
    // it.
    RegisterClubScene("training-club", PrepareTraining);
    RegisterClubScene("squad-lesson", PrepareLesson);
}

} // namespace luminars
