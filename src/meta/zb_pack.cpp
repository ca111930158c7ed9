/*
 * Answers what the screens and slots need to know about a pack: its pictures, its contents as
 * text, its unlock time, the price of skipping it and a preview. Most answers are worked out from
 * the pack's own fields on each call. The unlock time and the price come from the rarity table's
 * row for `packType`, while the team names and the preview go through ZBGacha. LoadDataFromJSON
 * fills just a part of the fields.
 */
#include "meta/zb_pack.h"

#include "core/zb_team.h"
#include "data/sheet_team_gacha.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "meta/zb_gacha.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars {

namespace {

constexpr float secondsPerMinute = 60;
constexpr float minutesPerHour = 60;

std::string PackPicture(const std::string& name)
{
    // An empty name stays empty, so that callers can tell a missing picture from a bare folder.
    return name.empty() ? "" : "Packs/" + name;
}

} // namespace

std::string ZBPack::GetPackImagePath() const
{
    // Falls back to the first drop table alone; the backups of later tables are not tried.
    return imagePath.empty() && !items.empty() ? items.front().packImageBackup : imagePath;
}

std::string ZBPack::GetPackTexture() const
{
    return PackPicture(GetPackImagePath());
}

std::string ZBPack::GetSpecialBundleTexture() const
{
    return PackPicture(GetPackBundlePath());
}

int ZBPack::GetPlayerCount() const
{
    // With `playersSilver` and `playersGold` both 1 this answers 1, where the sum would give 2.
    if (matchAllInOnePlayer)
        return 1;
    return playersBronze + playersBronzeRare + playersSilver + playersSilverRare + playersGold + playersGoldRare +
           playersLuminar + playersLegendary;
}

// One drop table reads as "1 item", not as "x1 items".
std::string ZBPack::GetPackItemCount() const
{
    return items.size() == 1 ? "1 item" : fmt::format("x{} items", items.size());
}

std::string ZBPack::GetWhatItContains() const
{
    std::string text = items.size() == 1 ? "1 item" : fmt::format("{}x items", items.size());
    std::vector<std::string> listed;
    // Lists each text once, where it first appears. Tables that contain "Bat", "Ball" and "Bat"
    // give "3x items", then "2x Bat", then "Ball".
    for (const ZBDropTables& table : items) {
        if (Contains(listed, table.contains))
            continue;
        listed.push_back(table.contains);
        const auto count = std::ranges::count(items, table.contains, &ZBDropTables::contains);
        text += count > 1 ? fmt::format("\n{}x {}", count, table.contains) : "\n" + table.contains;
    }
    return text;
}

std::string ZBPack::GetTeamsIncluded() const
{
    ZBGacha::TeamList listed;
    std::vector<std::string> names;
    for (const std::string& fragment : specificShards) {
        for (const ZBTeam* team : ZBGacha::FindTeamsContains(fragment)) {
            // Two fragments can match the same team. Comparing pointers is enough, because each
            // search points into the same team table.
            if (Contains(listed, team))
                continue;
            listed.push_back(team);
            names.push_back(Trim(team->GetName()));
        }
    }
    return Join(names, ", ");
}

void ZBPack::LoadDataFromJSON(const Json& node)
{
    // A value that cannot be read becomes empty, 0 or false, so it replaces what the field held
    // before.
    const auto text = [&](const char* key) { return node[key].AsString().value_or(""); };
    const auto number = [&](const char* key) { return ToInt(node[key].AsNumber().value_or(0)); };
    const auto flag = [&](const char* key) { return node[key].AsBool().value_or(false); };

    id = text("id");
    name = text("name");
    playersBronze = number("playersBronze");
    playersBronzeRare = number("playersBronzeRare");
    playersSilver = number("playersSilver");
    playersSilverRare = number("playersSilverRare");
    playersGold = number("playersGold");
    playersGoldRare = number("playersGoldRare");
    playersLuminar = number("playersLuminar");
    playersLegendary = number("playersLegendary");
    playerCountry = text("playerCountry");
    playerCountryCount = number("playerCountryCount");
    imagePath = text("imagePath");
    matchAllInOnePlayer = flag("matchAllInOnePlayer");
    allowDuplicates = flag("allowDuplicates");
    keepers = number("keepers");
    bowlers = number("bowlers");
    batters = number("batters");

    // Cleared first, so that loading into a used pack does not append to its old list.
    specificPlayers.clear();
    // Empty pieces are passed over silently: "12,,x7" keeps 12 and logs only "x7".
    for (const std::string& piece : Split(text("specificPlayers"), ',')) {
        if (const auto playerId = ParseInt(piece))
            specificPlayers.push_back(*playerId);
        else if (!piece.empty())
            Log::Error("The pack {} lists \"{}\", which is no cricketer's id", id, piece);
    }
}

TimeSpan ZBPack::GetPackUnlockDuration() const
{
    return TimeSpan::FromSeconds(ToInt(ZBData::teamGacha.ForPackType(packType).minutesToOpen * secondsPerMinute));
}

int ZBPack::GetPackInstaOpenCost() const
{
    const auto& rarity = ZBData::teamGacha.ForPackType(packType);
    // Rounds up to whole gold: 100 minutes at 10 gold an hour come to 16.7 and cost 17.
    return CeilToInt(rarity.minutesToOpen / minutesPerHour * rarity.goldPerHour);
}

bool ZBPack::HasATeaseCard() const
{
    return std::ranges::any_of(items, &ZBDropTables::teaseItem);
}

std::optional<ZBReward> ZBPack::GetTeaseItem() const
{
    // Takes one entry from the drop tables without a random roll; the random pick below is between
    // those entries. Two calls can therefore show different rewards.
    const auto firstEntries = ZBGacha::GetGachaItemsFromPack(*this, ZBGacha::previewRoll);
    if (firstEntries.empty())
        return std::nullopt;
    Log::Info("Get tease item: {}", id);
    return ZBGacha::GetRewardFromGachaItem(Random::Pick(firstEntries));
}

} // namespace luminars
