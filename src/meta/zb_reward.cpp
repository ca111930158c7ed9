/*
 * Turns a reward record into the object it stands for, and into text for the player and for logs.
 * A record holds a type, a number and a text key, and GetData reads the last two according to the
 * type: as a currency code with an amount, as an id to look up, or as a value to wrap. GetName and
 * ToString build on GetData and switch on the type again, falling back to the stored id or to the
 * plain fields when a lookup finds nothing. These methods leave the record unchanged and keep no
 * result between calls.
 */
#include "meta/zb_reward.h"

#include "core/cricketer.h"
#include "core/master_cricketer_list.h"
#include "core/zb_kit.h"
#include "core/zb_logo.h"
#include "core/zb_team.h"
#include "meta/zb_pack.h"
#include "meta/zb_reward_data.h"
#include "meta/zb_tournament_data.h"
#include "services/zb_backend.h"

#include <fmt/format.h>

namespace luminars {

namespace {

// For a reward that has no better text, or whose id is unknown.
std::string PlainText(const ZBReward& reward)
{
    // A loan of cricketer 42 reads "cricketer : loan : 42".
    return fmt::format("{} : {} : {}", EnumName(reward.rewardType), reward.rewardSubtype, reward.value);
}

// Takes kits and logos through their common base. A null item and one with a blank name both give
// the fallback.
std::string NameOr(const ZBGachaItem* item, const char* fallback)
{
    return item && !item->name.empty() ? item->name : fallback;
}

} // namespace

ZBReward::ZBReward(eRewardType type, int value, std::string subtype)
    : rewardType(type), value(value), rewardSubtype(std::move(subtype))
{
}

// Leaves value at 0, since the id alone finds the pack again. The id goes into rewardSubtype,
// which GetData looks up, as well as into id.
ZBReward::ZBReward(const ZBPack& pack, std::string displayName, std::string instanceId, std::string reason)
    : rewardType(eRewardType::pack), rewardSubtype(pack.id), id(pack.id), displayName(std::move(displayName)),
      reason(std::move(reason)), instanceId(std::move(instanceId))
{
}

ZBReward::ZBReward(const ZBTournamentData& tournament, std::string displayName, std::string instanceId,
                   std::string reason)
    : rewardType(eRewardType::tournament), rewardSubtype(tournament.id), id(tournament.id),
      displayName(std::move(displayName)), reason(std::move(reason)), instanceId(std::move(instanceId))
{
}

// rewardType keeps its default of currency. The enum name stored as the subtype is what
// CastCurrencyType parses back, so GetData can rebuild the same currency, amount and id.
ZBReward::ZBReward(const ZBCurrency& currency, std::string displayName, std::string instanceId, std::string reason)
    : value(currency.amount), rewardSubtype(EnumName(currency.currency)), id(currency.id),
      displayName(std::move(displayName)), reason(std::move(reason)), instanceId(std::move(instanceId))
{
}

std::optional<CurrencyType> ZBReward::CastCurrencyType() const
{
    return ParseEnum<CurrencyType>(rewardSubtype);
}

ZBRewardData ZBReward::GetData() const
{
    switch (rewardType) {
    case eRewardType::currency:
        // An unknown code leaves the switch and ends in the empty result below.
        if (const auto type = CastCurrencyType())
            return {.currency = ZBCurrency{*type, value, id}};
        break;
    case eRewardType::pack:
        return {.pack = ZBBackend::GetPack(rewardSubtype)};
    case eRewardType::cricketer:
        return {.cricketer = MasterCricketerList::GetCricketer(value)};
    case eRewardType::team:
        // No lookup happens here, so a team reward has a shard even when the backend does not know
        // the team. ToString relies on this when it reads the shard without a check.
        return {.teamShard = ZBTeamShard{rewardSubtype, value}};
    case eRewardType::kit:
        return {.kit = ZBBackend::GetKit(rewardSubtype)};
    case eRewardType::logo:
        return {.logo = ZBBackend::GetLogo(rewardSubtype)};
    case eRewardType::xp:
        return {.xp = ZBXP{value}};
    case eRewardType::cricketerModified:
        // Shares ownership with the reward: a change made through the result shows in the reward
        // too.
        return {.cricketerModified = valueObject};
    case eRewardType::battlepass:
        return {.battlepassId = rewardSubtype};
    case eRewardType::tournament:
        return {.tournament = ZBBackend::GetTournament(rewardSubtype)};
    }
    return {};
}

std::string ZBReward::GetName() const
{
    // A stored name wins over the type, which lets a tournament or a modified cricketer show
    // something better than the plain text below.
    if (!displayName.empty())
        return displayName;

    const ZBRewardData data = GetData();
    switch (rewardType) {
    case eRewardType::currency:
        // Uses the raw code, so 500 with the subtype CR reads "500 CR", and an unknown code still
        // shows.
        return fmt::format("{} {}", value, rewardSubtype);
    case eRewardType::pack:
        return data.pack ? data.pack->name : rewardSubtype;
    case eRewardType::cricketer:
        return data.cricketer ? data.cricketer->FullName() : PlainText(*this);
    case eRewardType::team: {
        const ZBTeam* team = ZBBackend::GetTeam(rewardSubtype);
        // Three shards read "3x" and the team's name, or its id when the team is unknown.
        return fmt::format("{}x {}", value, team ? team->GetName() : rewardSubtype);
    }
    case eRewardType::kit:
        return NameOr(data.kit, "Kit");
    case eRewardType::logo:
        return NameOr(data.logo, "Logo");
    case eRewardType::xp:
        return fmt::format("{} XP", value);
    case eRewardType::battlepass:
        return rewardSubtype;
    default:
        return PlainText(*this);
    }
}

// Does not look at displayName, so a custom title leaves the logged text unchanged.
std::string ZBReward::ToString() const
{
    const ZBRewardData data = GetData();
    switch (rewardType) {
    case eRewardType::currency:
        return fmt::format("{}|{}", rewardSubtype, value);
    case eRewardType::pack:
        return data.pack ? data.pack->id : rewardSubtype;
    case eRewardType::cricketer:
        if (!data.cricketer)
            return PlainText(*this);
        // The two names are joined with no space between them, as in 42|FirstLast.
        return fmt::format("{}|{}{}", value, data.cricketer->info.GetString(CricketerInfoType::NameFirst),
                           data.cricketer->info.GetString(CricketerInfoType::NameLast));
    case eRewardType::team:
        return data.teamShard->ToString();
    case eRewardType::kit:
    case eRewardType::logo:
        return rewardSubtype;
    case eRewardType::xp:
        return fmt::format("{}xp", value);
    case eRewardType::battlepass:
        return "Seasonpass: " + rewardSubtype;
    default:
        return PlainText(*this);
    }
}

} // namespace luminars
