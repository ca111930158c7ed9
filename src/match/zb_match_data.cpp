/*
 * Works out what a match offers before it is played: its title, scaled target, star objectives and
 * rewards. Each answer combines the match's own fields with the data tables, the server settings
 * or the backend's packs. Rewards take two separate paths: GetRewards keeps its first list for
 * display, while GetMatchRewardPack builds a pack again on every call.
 */
#include "match/zb_match_data.h"

#include "core/zb_team.h"
#include "data/sheet_match.h"
#include "data/sheet_star_requirements.h"
#include "data/sheet_team.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "meta/zb_pack.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"

namespace luminars {

std::string_view ZBMatchData::MatchTypeString(eMatchType type)
{
    // There is no default case, so a compiler can warn when a new type is left out. A value
    // outside the enum falls through to "Match".
    switch (type) {
    case eMatchType::aITargetChase:
        return "Target Chase";
    case eMatchType::coopPartnership:
        return "Co-op Partnership";
    case eMatchType::pvpHighestScore:
        return "Head-to-Head";
    case eMatchType::slogFest:
        return "Slog Fest";
    case eMatchType::fullMatch:
        return "Full Match";
    }
    return "Match";
}

std::string ZBMatchData::GetMatchTitle() const
{
    // Asking an untitled match for its title also creates its opponent, which is then kept.
    return matchTitle.empty() ? GetOpponentTeam()->GetName() : matchTitle;
}

int ZBMatchData::GetSquadRequirement() const
{
    // Only the discipline the player takes part in counts, plus keepers: 5 batters and 1 keeper
    // make 6, however many bowlers are listed.
    return (isPlayerBatting ? reqBatters : reqBowlers) + reqKeepers;
}

int ZBMatchData::GetTargetByDifficulty() const
{
    // The tutorial's target comes straight from the server, ignoring both `target` and the
    // difficulty.
    if (id == ZBData::match.Tutorial_01().id)
        return ZBServerSettings::GetInt(ZBServerSettings::TUTORIAL_MATCH_TARGET);

    const auto scaledBy = [&](std::string_view setting) {
        // Any fraction rounds up: 50 at a multiplier of 1.25 is 62.5, which becomes 63.
        return CeilToInt(static_cast<float>(target) * ZBServerSettings::GetFloat(setting));
    };
    switch (difficulty) {
    case Difficulty::Easy:
        return scaledBy(ZBServerSettings::MATCH_TARGET_MULTIPLIER_EASY);
    case Difficulty::Medium:
        return scaledBy(ZBServerSettings::MATCH_TARGET_MULTIPLIER_MEDIUM);
    case Difficulty::Hard:
        return scaledBy(ZBServerSettings::MATCH_TARGET_MULTIPLIER_HARD);
    case Difficulty::Harder:
        return scaledBy(ZBServerSettings::MATCH_TARGET_MULTIPLIER_HARDER);
    }
    return target;
}

bool ZBMatchData::IsOverridingMyTeam() const
{
    // An id the team table does not know counts as no override.
    return !overrideMyTeamID.empty() && ZBData::team.ContainsKey(overrideMyTeamID);
}

std::optional<ZBMatchData::StarObjective> ZBMatchData::GetStarObjective(int starIndex) const
{
    if (!HasIndex(reqStar, starIndex))
        return std::nullopt;
    // "balls;10" splits into the requirement id "balls" and the filter "10". Anything after a
    // second ';' is ignored.
    const auto pieces = Split(reqStar[starIndex], ';');
    const auto* requirement = ZBData::starRequirements.Find(pieces[0]);
    if (!requirement || Count(pieces) < 2) {
        Log::Error("Match {} has a star that cannot be read: \"{}\"", id, reqStar[starIndex]);
        return std::nullopt;
    }
    return StarObjective{requirement, pieces[1]};
}

std::string ZBMatchData::GetStarRequirements(int starIndex) const
{
    const auto star = GetStarObjective(starIndex);
    return star ? FillCount(star->requirement->description, "@", star->filter) : "";
}

const ZBPack* ZBMatchData::GetRewardPack() const
{
    return HasRewardPack() ? ZBBackend::GetPack(rewardPack) : nullptr;
}

std::vector<ZBReward> ZBMatchData::GetRewards(bool didWin) const
{
    if (rewards)
        return *rewards;

    std::vector<ZBReward> list;
    const auto add = [&](CurrencyType currency, int amount) {
        list.emplace_back(ZBReward::eRewardType::currency, amount, std::string(EnumName(currency)));
    };
    if (rewardXP > 0)
        add(CurrencyType::MetaXP, rewardXP);
    if (rewardCash > 0)
        add(CurrencyType::CR, didWin ? rewardCash : rewardCashLose);
    if (rewardGold > 0)
        add(CurrencyType::GD, rewardGold);
    rewards = std::move(list);
    return *rewards;
}

const ZBPack* ZBMatchData::GetMatchRewardPack(bool didWin) const
{
    // Only the picture is taken from the template; the contents are built below.
    const ZBPack* pattern = ZBBackend::GetPack("template-matchrewardpack");
    if (!pattern)
        return nullptr;

    ZBPack pack{.id = "matchrewardpack", .imagePath = pattern->imagePath};
    const auto add = [&](CurrencyType currency, int amount) {
        // Each currency becomes an item with a single choice, so 100 of CR is written as
        // "Currency_CR|100".
        pack.items.push_back({.weightedItems = {fmt::format("Currency_{}|{}", EnumName(currency), amount), "1"}});
    };
    if (rewardXP > 0)
        add(CurrencyType::MetaXP, rewardXP);
    if (rewardCash > 0 || rewardCashLose > 0)
        add(CurrencyType::CR, didWin ? rewardCash : rewardCashLose);
    if (rewardGold > 0)
        add(CurrencyType::GD, rewardGold);
    // Unlike cash, this has no amount for a loss, so a lost match leaves it out.
    if (didWin && rewardBattlepassXPForWin > 0)
        add(CurrencyType::QuestXP, rewardBattlepassXPForWin);
    return ZBBackend::AddPack(std::move(pack));
}

} // namespace luminars
