/*
 * Keeps a bowler's figures and writes them as text. Each ball takes the card level's amount off
 * the stamina, while name and bowling type are looked up in the roster by id.
 */
#include "match/zb_bowler.h"

#include "core/cricketer_modified.h"
#include "core/zb_util.h"
#include "match/saved_count.h"

#include <fmt/core.h>

namespace luminars {

// Stamina reads the member because the parameter has been moved from by then. This relies on the
// class declaring `id`, `cricketerModified` and `stamina` in that order.
ZBBowler::ZBBowler(CricketerPtr record)
    : id(record->id), cricketerModified(std::move(record)),
      stamina(static_cast<float>(cricketerModified->upgrades.GetStaminaLevel().staminaMax))
{
}

const Cricketer* ZBBowler::GetCricketer() const
{
    return CricketerID{id}.GetCricketer();
}

bool ZBBowler::IsBowlingSpin() const
{
    const Cricketer* cricketer = GetCricketer();
    // A bowler the roster lacks counts as not bowling spin.
    if (!cricketer)
        return false;
    const auto type = static_cast<BowlType>(cricketer->GetInfoInt(CricketerInfoType::BowlingType));
    return type == BowlType::OffSpin || type == BowlType::LegSpin;
}

void ZBBowler::BallBowled()
{
    ++ballsBowled;
    stamina -= cricketerModified->upgrades.GetStaminaLevel().staminaGoodShot;
}

std::string ZBBowler::GetBowlingScoreText() const
{
    return fmt::format("{}/{}", wickets, runsGiven);
}

std::string ZBBowler::GetOversBowledText() const
{
    return ZBUtil::ConvertOvers(ballsBowled);
}

std::string ZBBowler::ToString() const
{
    const Cricketer* cricketer = GetCricketer();
    return (cricketer ? cricketer->PrefName() : "... ") + " (0/0)";
}

void ZBBowler::AfterLoad()
{
    RepairCounts(wickets, ballsBowled, runsGiven);
}

} // namespace luminars
