/*
 * Works out how strong a side is, and keeps a side's ids and cards. Ratings are read from
 * `cricketerModifieds`, while chemistry is read from `players`, so the two lists have to describe
 * the same cricketers in the same order. The no-argument `GetOvr` ties them together: it takes an
 * override first, then a table rating raised by level, then the mean of the cards.
 * `chemistryScore` is state shared between these paths, written by the card path and only read by
 * the table path.
 */
#include "core/zb_team.h"

#include "core/master_cricketer_list.h"
#include "core/zb_main_data.h"
#include "data/sheet_cost_settings.h"

#include <algorithm>
#include <fmt/core.h>

namespace luminars {

namespace {

// 47 points of chemistry give 47 / 20 = 2 rating points, and from 100 points on the bonus stays at
// 5.
constexpr int chemistryPerBonusPoint = 20;
constexpr int maxChemistryBonus = 5;

// Bowlers are rated by their bowling, everybody else by their batting.
int MeanRating(const CricketerList& cards, bool ofBowlers)
{
    int64_t total = 0;
    int count = 0;
    for (const CricketerPtr& card : cards) {
        const Cricketer* cricketer = card->GetCricketer();
        // Skipped cards do not enter `count` either, so they leave the mean alone and do not drag
        // it down.
        if (cricketer && cricketer->IsBowler() == ofBowlers) {
            total += ofBowlers ? cricketer->GetBowlingOvr() : cricketer->GetBattingOvr();
            ++count;
        }
    }
    // The mean is cut to a whole number: 80 and 81 give 80. A list without matching cards rates 0.
    return count > 0 ? static_cast<int>(total / count) : 0;
}

// The seventh place belongs to no band.
int BattingOrderChemistry(const Cricketer& cricketer, int position)
{
    const auto& weights = ZBData::costSettings.Settings();
    switch (cricketer.info.GetBattingOrder()) {
    case Cricketer::eBattingOrder::top:
        return position <= 1 ? weights.chemBattingOrderTop : 0;
    case Cricketer::eBattingOrder::mid:
        return position >= 2 && position <= 5 ? weights.chemBattingOrderMid : 0;
    case Cricketer::eBattingOrder::low:
        return position >= 7 ? weights.chemBattingOrderLow : 0;
    }
    return 0;
}

} // namespace

std::shared_ptr<ZBTeam> ZBTeam::Create(std::string name1, std::string name2, std::vector<int> players,
                                       CricketerList cards)
{
    // Members that are not named here keep their defaults. `overallRating` thus stays 0, which
    // sends `GetOvr` to the cards.
    return std::make_shared<ZBTeam>(ZBTeam{.name1 = std::move(name1),
                                           .name2 = std::move(name2),
                                           .players = std::move(players),
                                           .cricketerModifieds = std::move(cards)});
}

std::shared_ptr<ZBTeam> ZBTeam::Copy() const
{
    const auto copy = std::make_shared<ZBTeam>(*this);
    copy->nationality.clear();
    // A copy of a table team would otherwise carry the old bonus on, because `GetOvr` reuses the
    // stored score for such a team.
    copy->chemistryScore = 0;
    copy->CheckGenerateModifiedCricketers();
    return copy;
}

void ZBTeam::GenerateModifiedCricketers()
{
    cricketerModifieds.clear();
    for (const int player : players)
        cricketerModifieds.push_back(std::make_shared<CricketerModified>(player));
}

void ZBTeam::CheckGenerateModifiedCricketers()
{
    // Only an empty list is filled. After `AddPlayer` on a side that has cards, the new id gets no
    // card from here.
    if (cricketerModifieds.empty())
        GenerateModifiedCricketers();
}

int ZBTeam::GetOvr() const
{
    if (overallOverride != 0)
        return overallOverride;
    // The inner call rates the team at its level, and the outer one adds the bonus for the stored
    // chemistry, which is not recalculated here.
    if (overallRating != 0)
        return GetOvr(GetOvr(level), chemistryScore);
    chemistryScore = GetChemistry();
    return GetOvr(GetOvr(cricketerModifieds), chemistryScore);
}

int ZBTeam::GetOvr(int upgradeLevel) const
{
    const float share = static_cast<float>(upgradeLevel) / maxRatingLevel;
    // From 60 to 90 at level 5 the share is 5 / 13, so 11.54 is floored and the result is 71.
    return SaturatingAdd(overallRating, FloorToInt(share * (static_cast<float>(maxRating) - overallRating)));
}

int ZBTeam::GetOvr(const CricketerList& cards)
{
    // Both halves weigh the same however many cricketers each has. A side without bowlers counts 0
    // for bowling.
    return SaturatingAdd(GetBattingOvr(cards), GetBowlingOvr(cards)) / 2;
}

int ZBTeam::GetBattingOvr(const CricketerList& cards)
{
    return MeanRating(cards, false);
}

int ZBTeam::GetBowlingOvr(const CricketerList& cards)
{
    return MeanRating(cards, true);
}

int ZBTeam::GetChemistryOvr(int chem)
{
    return Clamp(chem / chemistryPerBonusPoint, 0, maxChemistryBonus);
}

int ZBTeam::GetChemistry() const
{
    if (!ZBMainData::file || !ZBMainData::file->progressData.IsChemistryActive())
        return 0;
    int chemistry = 0;
    // Two neighbours who share something are counted twice, once from each one's place.
    for (int position = 0; position < Count(players); ++position)
        chemistry += GetChemistryForPlayer(position);
    return chemistry;
}

int ZBTeam::GetChemistryForPlayer(int position) const
{
    const auto cricketerAt = [&](int place) {
        // Places before the first or after the last give null, so the ends of the order simply
        // have one neighbour fewer.
        return HasIndex(players, place) ? MasterCricketerList::GetCricketer(players[place]) : nullptr;
    };
    const Cricketer* cricketer = cricketerAt(position);
    if (!cricketer)
        return 0;

    const auto& weights = ZBData::costSettings.Settings();
    int chemistry = BattingOrderChemistry(*cricketer, position);
    for (const Cricketer* neighbour : {cricketerAt(position - 1), cricketerAt(position + 1)}) {
        const auto shares = [&](CricketerInfoType key) {
            return neighbour && neighbour->GetInfo(key) == cricketer->GetInfo(key);
        };
        if (shares(CricketerInfoType::Nationality))
            chemistry += weights.chemNationality;
        if (shares(CricketerInfoType::CardType))
            chemistry += weights.chemCardType;
    }
    return chemistry;
}

int ZBTeam::GetChemistryForPlayer(const Cricketer& cricketer) const
{
    // For an id that is not in the side, `find` gives the end, whose index is out of range and so
    // scores 0.
    return GetChemistryForPlayer(static_cast<int>(std::ranges::find(players, cricketer.intID) - players.begin()));
}

std::string ZBTeam::GetName() const
{
    if (name1.empty())
        return "???";
    return name2.empty() ? name1 : name1 + ' ' + name2;
}

CricketerPtr ZBTeam::GetBestPlayer() const
{
    // On equal ratings the earliest card wins.
    const auto best = std::ranges::max_element(cricketerModifieds, {}, &CricketerModified::GetOvr);
    return best == cricketerModifieds.end() ? nullptr : *best;
}

std::string ZBTeam::GetPlayersListFirstXI() const
{
    std::string names;
    for (const CricketerPtr& card : cricketerModifieds) {
        if (card->GetCricketer())
            names += card->FullName() + '\n';
    }
    return names;
}

std::string ZBTeam::ToString() const
{
    // This rating comes from the cards alone, so a side without cards prints 0.
    return fmt::format("{} : {} : {}", GetName(), GetOvr(cricketerModifieds), id);
}

void ZBTeam::AfterLoad()
{
    // The rating and name methods dereference each card unchecked, so null entries must go before
    // they run.
    std::erase(cricketerModifieds, nullptr);
}

// Keeping outranks bowling: an id flagged as both lands in `keepers` only.
void ZBFirstXI::Add(int id, bool isBowler, bool isKeeper)
{
    (isKeeper ? keepers : isBowler ? bowlers : batters).push_back(id);
}

void ZBFirstXI::Remove(int id)
{
    for (std::vector<int>* role : {&batters, &bowlers, &keepers})
        RemoveFirst(*role, id);
}

bool ZBFirstXI::Contains(int id) const
{
    // The qualified name is needed because the member `Contains` hides the free function.
    return luminars::Contains(batters, id) || luminars::Contains(bowlers, id) || luminars::Contains(keepers, id);
}

} // namespace luminars
