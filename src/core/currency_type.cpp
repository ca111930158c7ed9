/*
 * Works out how long remains until the next free energy, measured from the current UTC time.
 */
#include "core/currency_type.h"

#include "engine/base/clock.h"

namespace luminars {

TimeSpan EnergyData::TimeToNextEnergy() const
{
    return timeNextFreeEnergy - Clock::UtcNow();
}

} // namespace luminars
