/*
 * Turns the settings of an event's tiers into match values. Criteria arrive as a flat list of
 * alternating keys and values, and ApplyTo writes each pair into the match data, going on past
 * those it cannot read. The tier settings also roll a target and an opponent's trophies around
 * given numbers, and the format adds up matches across tiers.
 */
#include "meta/zb_quickmatch_format.h"

#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/random.h"
#include "engine/base/reset.h"
#include "engine/base/text.h"

#include <map>

namespace luminars {

namespace {

const ResetHook resetHook{[] { ZBQuickmatch::sessionNumber = 0; }};

// The keys whose value is one number that goes into a field as it is.
const std::map<std::string_view, int ZBMatchData::*> numberFields = {
    {"OpponentOvr", &ZBMatchData::opponentOverall}, {"Batters", &ZBMatchData::reqBatters},
    {"Bowlers", &ZBMatchData::reqBowlers},          {"Keepers", &ZBMatchData::reqKeepers},
    {"BattingOrderTop", &ZBMatchData::reqOrderTop}, {"BattingOrderMid", &ZBMatchData::reqOrderMid},
    {"BattingOrderLow", &ZBMatchData::reqOrderLow}, {"Women", &ZBMatchData::reqWomen},
};

// False when the value is not what the key needs.
bool ApplyCriterion(ZBMatchData& match, const std::string& key, const std::string& value, int squadOverall)
{
    const auto number = ParseInt(value);
    const auto parts = Split(value, ',');

    if (const auto field = numberFields.find(key); field != numberFields.end()) {
        if (!number)
            return false;
        match.*field->second = *number;
    } else if (key == "OpponentOvrRelative") {
        // The value is an offset from the squad's rating: a squad of 80 with -5 meets an opponent
        // of 75.
        if (!number)
            return false;
        match.opponentOverall = SaturatingAdd(squadOverall, *number);
    } else if (key == "IntId") {
        if (!number)
            return false;
        match.reqSpecificCricketers = {*number};
    } else if (key == "Level") {
        // The value is a level and a count, so "5,3" asks for 3 cricketers at level 5, while "5"
        // alone is refused. Both are read before either is stored, so a bad value leaves the match
        // unchanged.
        const auto level = ParseInt(parts[0]);
        const auto count = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
        if (!level || !count)
            return false;
        match.reqCricketerLevel = *level;
        match.reqCricketerLevelCount = *count;
    } else if (key == "OpponentTeam") {
        match.opponentTeamID = value;
    } else if (key == "Nationality") {
        match.reqNationalityMultiple = parts;
    } else if (key == "CardType") {
        match.reqCricketersCardType = parts;
    }
    // A key that matches no branch also ends here, so it is passed over without an error.
    return true;
}

} // namespace

void ZBQuickmatchTierSettingsCriteria::ApplyTo(ZBMatchData& match, int squadOverall) const
{
    // Entries are read in pairs. In a list of odd length the last key has no value, and testing
    // for that first keeps the read within the list.
    for (size_t index = 0; index < list.size(); index += 2) {
        const std::string key = Split(list[index], '|').front();
        if (index + 1 == list.size() || !ApplyCriterion(match, key, list[index + 1], squadOverall))
            Log::Error("The event criterion {} has no value that can be read", key);
    }
}

int ZBQuickmatchTierSettings::RollTarget() const
{
    // Whole-number division: a variation of 5 gives limits of -2 and 2, and a variation of 1 gives
    // none.
    const int half = targetVariation / 2;
    return SaturatingAdd(target, Random::Range(-half, half));
}

int ZBQuickmatchTierSettings::RollOpponentTrophies(int playerTrophies) const
{
    return SaturatingAdd(playerTrophies, Random::Range(opponentTrophiesMin, opponentTrophiesMax));
}

// Includes the given tier: with 3, 5 and 7 matches, tier 1 gives 8. A negative tier gives 0, and
// one past the end gives the total.
int ZBQuickmatchFormat::MatchCountThrough(int tier) const
{
    int count = 0;
    for (int index = 0; index <= tier && index < Count(tiers); ++index)
        count = SaturatingAdd(count, tiers[index].matchcount);
    return count;
}

} // namespace luminars
