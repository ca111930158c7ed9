/*
 * Keeps the live roster in memory and answers lookups, filters and random draws over it.
 * RepopulateCricketers turns the backend's records into cricketers, keeps the objects of unchanged
 * ones and then raises the load event. The id lookup and the drop-table draw start that build
 * themselves when the roster is empty; the other queries begin with whatever is there. Filters are
 * Test functions, which Where applies to narrow a pool of pointers. Some functions deal in ids and
 * others in roster positions, and the two must not be mixed.
 */
#include "core/master_cricketer_list.h"

#include "data/sheet_player_card_type.h"
#include "engine/base/log.h"
#include "engine/base/reset.h"
#include "engine/base/text.h"
#include "meta/zb_gacha_item.h"
#include "meta/zb_pack.h"
#include "meta/zb_reward.h"
#include "services/zb_backend.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace luminars {

namespace {

using Cricketers = MasterCricketerList::Cricketers;
using Test = std::function<bool(const Cricketer&)>;

constexpr int maxCriteriaDraws = 700;
constexpr int maxPositionDraws = 1000;
constexpr int maxTeamRedraws = 400;
constexpr int teamOverallMargin = 2;

// The storage is a deque because growing it at the end leaves the earlier elements in place, so
// pointers to them stay valid. A cricketer who is no longer in the backend's records leaves the
// list and the index but stays in storage.
struct Roster {
    // Every cricketer ever handed out. A rebuild adds only those that have changed.
    std::deque<Cricketer> storage;
    // In the order of the backend's records. A roster position is an index into this list, so a
    // rebuild can change whom it means.
    Cricketers cricketers;
    std::unordered_map<int, const Cricketer*> byId;
    int cachedCount = 0;
};

Roster roster;

// Unlike a rebuild, this empties the storage too, so cricketer pointers handed out earlier must
// not be used after it.
const ResetHook resetHook{[] {
    roster = {};
    MasterCricketerList::OnPlayerDataLoaded.Clear();
}};

// With nothing to build from, a lookup must not raise the event: its handlers look cricketers up.
void BuildOnDemand()
{
    if (roster.cricketers.empty() && !ZBBackend::cricketersFromServer.empty())
        MasterCricketerList::RepopulateCricketers();
}

Cricketers Where(const Cricketers& pool, const Test& test)
{
    Cricketers found;
    for (const Cricketer* cricketer : pool) {
        if (test(*cricketer))
            found.push_back(cricketer);
    }
    return found;
}

Test HasText(CricketerInfoType key, std::string text)
{
    // The closure owns its text, so the test can outlive the string it was made from.
    return [key, text = std::move(text)](const Cricketer& cricketer) { return cricketer.GetInfo(key) == text; };
}

Test HasTier(const ZBPlayerCardTypes& tier)
{
    // The tier is held by reference and must outlive the test.
    return [&tier](const Cricketer& cricketer) { return cricketer.IsCardType(tier); };
}

// The value is an enumerator's exact name, or a number.
template <NamedEnum Enum>
Test HasEnum(CricketerInfoType key, const std::string& value)
{
    // The comparison is with the number's text, so a name is first turned into its enumerator's
    // number. A value that is neither a name nor a number gives an empty test, which ReadTag
    // passes on as unreadable.
    if (const auto named = ParseEnum<Enum>(value))
        return HasText(key, std::to_string(static_cast<int>(*named)));
    const auto number = ParseInt(value);
    return number ? HasText(key, std::to_string(*number)) : nullptr;
}

// Empty for a tag that cannot be read. An unknown key can be read, and nobody passes it.
Test ReadTag(const std::string& tag)
{
    // A tag reads key:value, as in MinOvr:80, which admits 80 and above. Pieces after a second
    // colon are ignored.
    const std::vector<std::string> pieces = Split(tag, ':');
    if (Count(pieces) < 2)
        return nullptr;
    const std::string& key = pieces[0];
    const std::string& value = pieces[1];

    if (key == "MinOvr" || key == "MaxOvr" || key == "IntId") {
        const auto number = ParseInt(value);
        if (!number)
            return nullptr;
        if (key == "MinOvr")
            return [number](const Cricketer& cricketer) { return cricketer.GetOvr() >= *number; };
        if (key == "MaxOvr")
            return [number](const Cricketer& cricketer) { return cricketer.GetOvr() <= *number; };
        return [number](const Cricketer& cricketer) { return cricketer.intID == *number; };
    }
    // The value answers whether the cricketer is female. It may have any case and spaces around
    // it, but the test compares with FormatBool's own spelling.
    if (key == "Gender") {
        for (const std::string_view isFemale : {FormatBool(true), FormatBool(false)}) {
            if (EqualsIgnoringCase(Trim(value), isFemale))
                return HasText(CricketerInfoType::Female, std::string(isFemale));
        }
        return nullptr;
    }
    if (key == "BattingOrder")
        return HasEnum<Cricketer::eBattingOrder>(CricketerInfoType::BattingOrder, value);
    if (key == "Type")
        return HasEnum<Cricketer::eBatOrBowl>(CricketerInfoType::BatBowlType, value);
    if (key == "Nationality")
        return HasText(CricketerInfoType::Nationality, value);
    if (key == "CardType")
        return HasText(CricketerInfoType::CardType, value);
    return [](const Cricketer&) { return false; };
}

// So many cricketers of a pack must pass a test.
struct Quota {
    // Counts down as places are filled. At zero or below, the quota draws nobody.
    int count;
    Test test;
};

std::vector<Quota> QuotasOf(const ZBPack& pack)
{
    const auto& tiers = ZBData::playerCardType;
    // The order matters: GetPlayersForPack serves the quotas in this order within a pass, so the
    // tiers take from the pool before the nation and the roles do.
    return {
        {pack.playersGold, HasTier(tiers.Gold())},
        {pack.playersSilver, HasTier(tiers.Silver())},
        {pack.playersBronze, HasTier(tiers.Bronze())},
        {pack.playersGoldRare, HasTier(tiers.GoldRare())},
        {pack.playersSilverRare, HasTier(tiers.SilverRare())},
        {pack.playersBronzeRare, HasTier(tiers.BronzeRare())},
        {pack.playersLuminar, HasTier(tiers.Luminar())},
        {pack.playersLegendary, HasTier(tiers.Legendary())},
        {pack.playerCountryCount, HasText(CricketerInfoType::Nationality, pack.playerCountry)},
        {pack.keepers, &Cricketer::IsKeeper},
        {pack.bowlers, &Cricketer::IsBowler},
        {pack.batters, &Cricketer::IsBatter},
    };
}

} // namespace

void MasterCricketerList::RepopulateCricketers()
{
    // The old index is set aside before the lists are refilled, so that a new cricketer can be
    // compared with the one last known under the same id.
    const auto known = std::exchange(roster.byId, {});
    roster.cricketers.clear();
    for (const ZBDataTypes::ZBCricketer* record : ZBBackend::cricketersFromServer) {
        Cricketer made = MakeCricketer(*record);
        const auto earlier = known.find(made.intID);
        const bool isUnchanged = earlier != known.end() && *earlier->second == made;
        // An equal cricketer keeps the old object, so pointers to it remain current. A changed one
        // gets a new object, and those who hold the old pointer go on seeing the old values.
        const Cricketer* cricketer = isUnchanged ? earlier->second : &roster.storage.emplace_back(std::move(made));
        roster.cricketers.push_back(cricketer);
        // With a repeated id, emplace keeps the first entry: the later record is in the list but
        // is not found by id.
        roster.byId.emplace(cricketer->intID, cricketer);
    }

    if (!roster.cricketers.empty())
        Log::Info("{} players added from server!", roster.cricketers.size());
    Log::Info("Done! All {} players added", roster.cricketers.size());
    // Raised last, once the list and the index are complete, since the handlers look cricketers
    // up.
    OnPlayerDataLoaded.Raise();
}

void MasterCricketerList::PopulateList()
{
    if (roster.cricketers.empty())
        RepopulateCricketers();
}

const Cricketers& MasterCricketerList::All()
{
    return roster.cricketers;
}

int MasterCricketerList::CricketersCount()
{
    if (roster.cachedCount == 0)
        roster.cachedCount = Count(roster.cricketers);
    return roster.cachedCount;
}

const Cricketer* MasterCricketerList::GetCricketer(int id)
{
    BuildOnDemand();
    const auto found = roster.byId.find(id);
    return found == roster.byId.end() ? nullptr : found->second;
}

std::vector<int> MasterCricketerList::GetAllCricketersByCriteria(const Criteria& criteria)
{
    std::vector<int> ids;
    for (int position = 0; position < Count(roster.cricketers); ++position) {
        const Cricketer& cricketer = *roster.cricketers[position];
        // Roles are joined by "and" here: asking for a batter and a bowler admits only those who
        // are both. GetAllCricketersByOverall joins its roles by "or".
        const bool hasRole = (!criteria.mustBeBatter || cricketer.IsBatter()) &&
                             (!criteria.mustBeBowler || cricketer.IsBowler()) &&
                             (!criteria.mustBeKeeper || cricketer.IsKeeper());
        // The exclusions are compared with the position while the result carries ids, so a result
        // cannot be passed back as the exclusion list.
        if (hasRole && !Contains(criteria.duplicateCheckList, position) &&
            (criteria.nationality.empty() ||
             cricketer.GetInfo(CricketerInfoType::Nationality) == criteria.nationality) &&
            (!criteria.cardType || cricketer.IsCardType(*criteria.cardType)))
            ids.push_back(cricketer.intID);
    }
    return ids;
}

int MasterCricketerList::GetRandomCricketerByCriteria(const Criteria& criteria)
{
    const std::vector<int> ids = GetAllCricketersByCriteria(criteria);
    return ids.empty() ? -1 : Random::Pick(ids);
}

std::vector<int> MasterCricketerList::GetRandomCricketersByCriteria(int count, const Criteria& criteria)
{
    std::vector<int> candidates = GetAllCricketersByCriteria(criteria);
    std::vector<int> drawn;
    // A drawn id leaves the candidates, so it cannot come up twice. With 5 candidates and a count
    // of 11, 5 ids come back; a count of zero or less gives none.
    while (Count(drawn) < std::min(count, maxCriteriaDraws) && !candidates.empty()) {
        drawn.push_back(Random::Pick(candidates));
        std::erase(candidates, drawn.back());
        Log::Info("Added player: {}", GetCricketer(drawn.back())->ToString());
    }
    if (Count(drawn) == maxCriteriaDraws)
        Log::Error("Ran out of loops trying to find a suitable cricketer");
    return drawn;
}

std::vector<int> MasterCricketerList::GetAllCricketersByCardType(const ZBPlayerCardTypes* cardType)
{
    std::vector<int> positions;
    for (int position = 0; position < Count(roster.cricketers); ++position) {
        // A null tier admits the whole roster.
        if (!cardType || roster.cricketers[position]->GetInfo(CricketerInfoType::CardType) == cardType->id)
            positions.push_back(position);
    }
    return positions;
}

int MasterCricketerList::GetRandomCricketer(const ZBPlayerCardTypes* cardType,
                                            const std::vector<int>& duplicateCheckList)
{
    const std::vector<int> positions = GetAllCricketersByCardType(cardType);
    // Draws with replacement and rejects position 0 and the excluded ones. The cap ends the search
    // when everything in the pool is excluded; it can also give up when only a few of very many
    // positions are free.
    for (int draw = 0; draw < maxPositionDraws && !positions.empty(); ++draw) {
        if (const int position = Random::Pick(positions); position != 0 && !Contains(duplicateCheckList, position))
            return position;
    }
    return 0;
}

Cricketers MasterCricketerList::GetAllCricketersByOverall(int overall, int margin, bool mustBeBatter, bool mustBeBowler,
                                                          bool mustBeKeeper)
{
    return Where(roster.cricketers, [&](const Cricketer& cricketer) {
        // With no role asked for, nobody passes, whatever the overall.
        const bool hasRole = (mustBeBatter && cricketer.IsBatter()) || (mustBeBowler && cricketer.IsBowler()) ||
                             (mustBeKeeper && cricketer.IsKeeper());
        // Widened to 64 bits so that the subtraction cannot overflow. An overall of 80 with a
        // margin of 2 admits 78 to 82.
        return hasRole && std::abs(int64_t{cricketer.GetOvr()} - overall) <= margin;
    });
}

Cricketers MasterCricketerList::GetCricketersForTeamByOverall(int opponentOverall, int count, int batters, int bowlers,
                                                              int keepers)
{
    Cricketers side;
    // Falls by 1 after a pick that finds nobody, so later picks aim at weaker cricketers.
    double requested = opponentOverall;
    int64_t total = 0;
    for (int pick = 0; pick < count; ++pick) {
        // The counters hand out the roles in turn: with 1 keeper and 5 bowlers, pick 0 is the
        // keeper, picks 1 to 5 are bowlers and batters follow. The short-circuit keeps a later
        // role's counter still while an earlier role has places. Picks beyond the three counts ask
        // for no role and so find nobody.
        const bool isKeeper = keepers-- > 0;
        const bool isBowler = !isKeeper && bowlers-- > 0;
        const bool isBatter = !isKeeper && !isBowler && batters-- > 0;
        const int64_t average = side.empty() ? opponentOverall : total / Count(side);
        // The target lies halfway between the requested overall and the side's average so far.
        // With 80 requested and an average of 84 it is 82, which admits 80 to 84.
        const Cricketers pool = GetAllCricketersByOverall(ToInt((requested + average) / 2), teamOverallMargin, isBatter,
                                                          isBowler, isKeeper);
        // An empty pool uses up the pick, so the side ends one shorter instead of trying that
        // place again.
        if (pool.empty()) {
            --requested;
            continue;
        }

        const Cricketer* drawn = Random::Pick(pool);
        // Redraws look for somebody not yet in the side. If the pool holds nobody else, the cap
        // ends the loop and the repeat is accepted.
        for (int redraw = 0; redraw < maxTeamRedraws && Contains(side, drawn); ++redraw)
            drawn = Random::Pick(pool);
        side.push_back(drawn);
        total += drawn->GetOvr();
    }
    return side;
}

const Cricketer* MasterCricketerList::GetCricketerFromGachaItem(const ZBGachaItem& gachaItem)
{
    // An entry with no tags draws nobody, where an unfiltered pool would have given a cricketer
    // from the whole roster.
    if (gachaItem.RewardType() != ZBReward::eRewardType::cricketer || gachaItem.tags.empty())
        return nullptr;
    BuildOnDemand();

    Cricketers pool = roster.cricketers;
    for (const std::string& tag : gachaItem.tags) {
        const Test test = ReadTag(tag);
        // One unreadable tag drops the whole entry, because ignoring it would draw from a wider
        // pool than the entry describes.
        if (!test) {
            Log::Warning("Skipped the drop \"{}\", whose tag \"{}\" cannot be read", gachaItem.name, tag);
            return nullptr;
        }
        // Narrowing the same pool joins the tags by "and": MinOvr:80 with MaxOvr:85 leaves those
        // from 80 to 85.
        pool = Where(pool, test);
    }
    return pool.empty() ? nullptr : Random::Pick(pool);
}

Cricketers MasterCricketerList::GetCricketersFromGachaItems(const std::vector<ZBGachaItem>& gachaItems)
{
    Cricketers drawn;
    for (const ZBGachaItem& item : gachaItems) {
        // Entries that yield nobody are left out, so the result can be shorter than the input and
        // its indexes need not match. Entries draw independently, so a cricketer can appear twice.
        if (const Cricketer* cricketer = GetCricketerFromGachaItem(item))
            drawn.push_back(cricketer);
    }
    return drawn;
}

Cricketers MasterCricketerList::GetPlayersForPack(const ZBPack& pack)
{
    std::vector<Quota> quotas = QuotasOf(pack);
    Cricketers pool = roster.cricketers;
    Cricketers picks;
    // Whenever a quota draws, everybody who fitted it gains one here, not just the one picked.
    // Only matchAllInOnePlayer uses the totals.
    std::unordered_map<const Cricketer*, int> quotasFitted;
    // In one pass a quota draws at most once. Over 3 passes, quotas of 2 gold and 1 silver give
    // gold and silver, then gold, then nobody.
    for (int pass = 0; pass < pack.GetPlayerCount(); ++pass) {
        for (Quota& quota : quotas) {
            const Cricketers fitting = quota.count > 0 ? Where(pool, quota.test) : Cricketers();
            // A quota that finds nobody keeps its count and tries again in the next pass.
            if (fitting.empty())
                continue;
            --quota.count;
            picks.push_back(Random::Pick(fitting));
            if (!pack.allowDuplicates)
                std::erase(pool, picks.back());
            for (const Cricketer* cricketer : fitting)
                ++quotasFitted[cricketer];
        }
    }

    if (pack.matchAllInOnePlayer) {
        // The picks made so far are dropped in this mode, and the named cricketers below are not
        // added. The answer is one draw from the whole roster among those who fitted more than one
        // quota draw, or an empty list.
        const Cricketers fitting =
            Where(roster.cricketers, [&](const Cricketer& cricketer) { return quotasFitted[&cricketer] > 1; });
        return fitting.empty() ? fitting : Cricketers{Random::Pick(fitting)};
    }
    // Named cricketers come on top of the quota picks and can repeat one of them, whatever
    // allowDuplicates says.
    for (const int id : pack.specificPlayers) {
        if (const Cricketer* cricketer = GetCricketer(id))
            picks.push_back(cricketer);
        else
            Log::Warning("The pack \"{}\" names cricketer {}, who is not in the roster", pack.id, id);
    }
    return picks;
}

} // namespace luminars
