/*
 * Turns roster text into cricketer records. LoadCricketerCSV cuts the text into pieces, ReadRecord
 * cuts a piece into cells by the Column order, and the Read overloads turn cells into numbers and
 * enumerators. They report failure instead of throwing it, so a bad cell costs its own record and
 * the rest still load. The backend must know the tiers before the text is read, or the records are
 * rejected.
 */
#include "core/master_cricketer_list.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "services/zb_backend.h"

#include <cctype>

namespace luminars {

using ZBDataTypes::ZBCricketer;

namespace {

// The order is that of the cells in a record. A name put in the middle shifts those after it and
// raises columnCount, the least number of cells ReadRecord accepts.
enum Column {
    idColumn,
    firstNameColumn,
    lastNameColumn,
    unusedColumn,
    batHandColumn,
    batOverallColumn,
    bowlingColumn,
    bowlOverallColumn,
    shirtColumn,
    nationColumn,
    preferredNameColumn,
    battingOrderColumn,
    roleColumn,
    tierColumn,
    collectionColumn,
    femaleColumn,
    faceColumn,
    hairColumn,
    beardColumn,
    columnCount,
};

bool Read(const std::string& cell, int& value)
{
    const auto number = ParseInt(cell);
    // The target becomes 0 on failure too, so its old value is lost even when the answer is false.
    value = number.value_or(0);
    return number.has_value();
}

// Takes the enumerator's name in any case and with any spacing, or its number.
template <NamedEnum Enum>
bool Read(std::string cell, Enum& value)
{
    // The parameter is unsigned because isspace is undefined for the negative values that
    // non-ASCII bytes can have as plain char.
    std::erase_if(cell, [](unsigned char c) { return std::isspace(c); });
    const auto number = ParseInt(cell);
    for (const auto& enumerator : Enumerators<Enum>()) {
        // A number must belong to an enumerator, so one outside the enum is refused instead of
        // being cast.
        if (number ? *number == static_cast<int>(enumerator.value) : EqualsIgnoringCase(cell, enumerator.name)) {
            value = enumerator.value;
            return true;
        }
    }
    return false;
}

bool ReadOptional(const std::string& cell, int& value)
{
    // An empty cell leaves the value as the caller set it: without a preferred name cell, the
    // record keeps the 1 it starts with.
    return cell.empty() || Read(cell, value);
}

std::optional<ZBCricketer> ReadRecord(std::string_view text)
{
    const std::vector<std::string> cells = Split(text, ',');
    // Only too few cells reject a record; extra ones are ignored.
    if (Count(cells) < columnCount)
        return std::nullopt;

    ZBCricketer record{
        .firstname = cells[firstNameColumn],
        .lastname = cells[lastNameColumn],
        .preferredName = 1,
        .cardType = ZBBackend::GetPlayerCardType(cells[tierColumn]),
        .collectionId = cells[collectionColumn],
        .isFemale = !cells[femaleColumn].empty(),
        .character = ZBData::characterCustomisation.Find(cells[faceColumn]),
        .hairColor = ZBData::characterCustomisation.Find(cells[hairColumn]),
        .beardColor = ZBData::characterCustomisation.Find(cells[beardColumn]),
    };
    const bool isRead =
        record.cardType && Read(cells[idColumn], record.intID) && Read(cells[batHandColumn], record.batHand) &&
        Read(cells[batOverallColumn], record.batOverall) && Read(cells[bowlingColumn], record.bowling) &&
        Read(cells[bowlOverallColumn], record.bowlOverall) && ReadOptional(cells[shirtColumn], record.shirtNo) &&
        Read(cells[nationColumn], record.nationality) &&
        ReadOptional(cells[preferredNameColumn], record.preferredName) &&
        Read(cells[battingOrderColumn], record.battingOrder) && Read(cells[roleColumn], record.batOrBowl);
    if (!isRead)
        return std::nullopt;
    record.index = record.intID;

    // Without a last name, the first cell holds the whole name.
    if (const size_t blank = record.firstname.find(' '); record.lastname.empty() && blank != std::string::npos) {
        // The last name is copied out before the first is cut. "A B C" becomes "A" and "B C".
        record.lastname = Trim(record.firstname.substr(blank));
        record.firstname.resize(blank);
    }
    return record;
}

} // namespace

std::vector<ZBCricketer> MasterCricketerList::LoadCricketerCSV(std::string_view data)
{
    const std::vector<std::string> pieces = Split(data, '|');
    std::vector<ZBCricketer> records;
    records.reserve(pieces.size());
    // Text with fewer than 3 pieces gives no records.
    for (int index = 1; index < Count(pieces) - 1; ++index) {
        if (auto record = ReadRecord(pieces[index]))
            records.push_back(std::move(*record));
        else
            Log::Warning("Skipped roster record {}, which cannot be read: \"{}\"", index, pieces[index]);
    }
    return records;
}

} // namespace luminars
