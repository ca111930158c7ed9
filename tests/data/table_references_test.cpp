/*
 * Checks that the tables fit together: their row counts, their repeated keys and the references
 * from one to another. References does the last part. Its constructor walks the sheets once and
 * leaves the keys that lead nowhere in dangling, so the object has done its work as soon as it
 * exists. The Follow methods decide what a column refers to, and Note, Need and MayName record the
 * result. Known gaps are compared exactly, so closing a gap fails the test just as a new one does.
 */
#include "data/all_sheets.h"
#include "engine/base/text.h"

#include <algorithm>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <map>
#include <set>

namespace luminars {
namespace {

using namespace ZBDataTypes;

// Follows references between tables and collects those that lead nowhere, each as "kind key".
class References {
public:
    // Being a set, it lists a key once even if several rows miss it, and the order of the walk
    // does not affect the result.
    std::set<std::string> dangling;

    References()
    {
        FollowRoster();
        FollowTeams();
        FollowMatches();
        FollowCompetitions();
        FollowSeasons();
        FollowPacks();
    }

private:
    void Note(bool found, std::string_view kind, std::string_view key)
    {
        if (!found)
            dangling.insert(fmt::format("{} {}", kind, key));
    }

    void Need(const char* kind, const auto& sheet, const std::string& key) { Note(sheet.ContainsKey(key), kind, key); }

    // For a column that may be left empty.
    void MayName(const char* kind, const auto& sheet, const std::string& key)
    {
        if (!key.empty())
            Need(kind, sheet, key);
    }

    // The count has to be exactly one, so an id shared by two cards is reported just like an
    // absent one.
    void NeedCricketer(int id)
    {
        Note(std::ranges::count(ZBData::zBCricketer, id, &ZBCricketer::intID) == 1, "cricketer", std::to_string(id));
    }

    void FollowRoster()
    {
        for (const ZBCricketer& card : ZBData::zBCricketer) {
            // All three must be set. cardType matters beyond this check, because Fits dereferences
            // it when a drop asks for a tier.
            Note(card.cardType && card.character && card.hairColor, "tier or looks of", card.firstnameLastname);
            Need("nation", ZBData::nationality, ToLower(EnumName(card.nationality)));
        }
    }

    void FollowTeams()
    {
        for (const Team& team : ZBData::team) {
            Need("collection", ZBData::teamCollections, team.collection);
            Need("tier", ZBData::playerCardType, ToLower(team.collection));
            MayName("nation", ZBData::nationality, team.nationality);
            Need("kit", ZBData::kits, team.kitID);
            Need("logo", ZBData::logos, team.logoTexture);
            // ForRarity answers an unknown rarity with a fallback row, so only comparing the row's
            // id with the rarity shows whether it exists.
            Note(ZBData::teamGacha.ForRarity(team.rarity).id == team.rarity, "rarity of", team.id);
            for (int id : team.players)
                NeedCricketer(id);
        }
    }

    void FollowMatches()
    {
        for (const Match& match : ZBData::match) {
            MayName("series", ZBData::series, match.seriesID);
            MayName("pack", ZBData::pack, match.rewardPack);
            MayName("team", ZBData::team, match.overrideMyTeamID);
            if (match.opponentTeamID != Match::randomOpponent && match.opponentTeamID != Match::uncollectedOpponent)
                MayName("team", ZBData::team, match.opponentTeamID);
            // An empty list or an empty piece between commas passes, because MayName skips empty
            // keys.
            for (const std::string& collection : Split(match.requiredTeams, ','))
                MayName("collection", ZBData::teamCollections, collection);
            for (const std::string& star : match.reqStar)
                Need("objective", ZBData::starRequirements, Split(star, ';')[0]);
        }
    }

    void FollowCompetitions()
    {
        for (const Series& series : ZBData::series) {
            MayName("pack", ZBData::pack, series.rewardPack);
            MayName("series", ZBData::series, series.reqSeriesComplete);
            Note(HasIndex(ZBData::seriesTier.All(), series.seriesTier), "tier of", series.id);
            Note(std::ranges::count(ZBData::match, series.id, &Match::seriesID) > 0, "matches of", series.id);
        }
        for (const SeriesTier& tier : ZBData::seriesTier)
            MayName("pack", ZBData::pack, tier.packID);
        // A league and its match are tied by position alone. The 25 leagues need TrophyMatch_00 to
        // TrophyMatch_24, padded to two digits, unlike pack ids such as TrophyMatch1.
        for (int league = 0; league < ZBData::trophies.Length(); ++league) {
            Need("pack", ZBData::pack, ZBData::trophies[league].rewardPack);
            Need("match", ZBData::match, fmt::format("TrophyMatch_{:02}", league));
        }
        for (const InternationalTournaments& tournament : ZBData::internationalTournaments) {
            MayName("tournament", ZBData::internationalTournaments, tournament.requiredTournamentID);
            MayName("pack", ZBData::pack, tournament.packInRotation);
            for (int overs : tournament.oversAvailable)
                Need("match", ZBData::match, fmt::format("Tournament_{}", overs));
            // Hidden tournaments report under a kind of their own, so accepting a missing team
            // there does not hide the same gap in a visible tournament.
            for (const std::string& team : tournament.teams)
                Need(tournament.visible ? "team" : "hidden tournament's team", ZBData::team, team);
        }
    }

    void FollowSeasons()
    {
        for (const Quests& quest : ZBData::quests) {
            Need("objective", ZBData::starRequirements, quest.req.id);
            if (ContainsText(quest.req.id, "Nationality"))
                Need("nation", ZBData::nationality, ToLower(quest.filter));
        }
        for (const Battlepass& season : ZBData::battlepass) {
            for (const auto& quests : {season.dailyQuestPool, season.longtermQuests}) {
                for (const ZBQuest& quest : quests)
                    Need("quest", ZBData::quests, quest.id);
            }
            // The reward table holds only the start of a pack's id, and the season supplies the
            // end: pack_bp_free_49 becomes pack_bp_free_49_hundred.
            const auto hasPrize = [&](const std::string& prefix) {
                return ZBData::pack.ContainsKey(prefix + "_" + season.id);
            };
            // The first tier's free pack stands for the whole season. If it is missing, the season
            // is noted once and skipped, instead of once for each of the 64 tiers.
            if (!hasPrize(ZBData::battlepassRewards[0].packFree)) {
                Note(false, "prizes of", season.id);
                continue;
            }
            // The tier's id serves as the kind, so a hole would read "bp_tier48 r2n21". The
            // premium column may be empty, but the free pack must exist.
            for (const BattlepassRewards& tier : ZBData::battlepassRewards)
                Note(hasPrize(tier.packFree) && (tier.packPremium.empty() || hasPrize(tier.packPremium)), tier.id,
                     season.id);
        }
    }

    void FollowPacks()
    {
        for (const Pack& pack : ZBData::pack) {
            Note(!pack.items.empty(), "draws of", pack.id);
            // For a pack that is no instant reward, the type is a position in teamGacha and must
            // lie between 0 and 9.
            Note(pack.IsInstantReward() || HasIndex(ZBData::teamGacha.All(), pack.packType), "type of", pack.id);
            for (const ZBDropTables& table : pack.items)
                Need("drop table", ZBData::dropTables, table.id);
        }
        for (const DropTables& table : ZBData::dropTables) {
            for (int index = 0; index < Count(table.weightedItems); index += 2)
                FollowDrop(table.weightedItems[index]);
        }
    }

    // Kits, logos, currencies and xp use the whole entry as their key. Team and cricketer entries
    // carry conditions instead: "Cricketer_CardType:bbl21|MinOvr:80" splits into CardType:bbl21
    // and MinOvr:80, and the entry is sound if some card meets both. A kind that is none of these
    // is reported as a drop.
    void FollowDrop(const std::string& entry)
    {
        const std::vector<std::string> pieces = Split(entry, '_');
        const std::string kind = ToLower(pieces[0]);
        if (kind == "kit")
            return Need("kit", ZBData::kits, entry);
        if (kind == "logo")
            return Need("logo", ZBData::logos, entry);
        if (kind == "currency" || kind == "xp")
            return Need("amount", ZBData::currencyDropItems, entry);

        const std::vector<std::string> tags = Split(pieces.at(1), '|');
        // all_of sits inside any_of because one row has to meet all the tags; two rows that meet
        // one tag each are not enough.
        const auto anyFits = [&](const auto& sheet) {
            return std::ranges::any_of(sheet, [&](const auto& row) {
                return std::ranges::all_of(tags, [&](const std::string& tag) {
                    // A tag without a colon yields the whole tag as both key and value, since npos
                    // + 1 wraps round to 0.
                    const size_t colon = tag.find(':');
                    return Fits(row, tag.substr(0, colon), tag.substr(colon + 1));
                });
            });
        };
        Note((kind == "team" && anyFits(ZBData::team)) || (kind == "cricketer" && anyFits(ZBData::zBCricketer)), "drop",
             entry);
    }

    // Count fits any team, as it does not describe one. An unknown key gives false, so a misspelt
    // tag gets its entry reported.
    static bool Fits(const Team& team, const std::string& key, const std::string& value)
    {
        return key == "Count" || (key == "Collection" && team.collection == value) ||
               (key == "Rarity" && team.rarity == ParseInt(value));
    }

    static bool Fits(const ZBCricketer& card, const std::string& key, const std::string& value)
    {
        // The better rating counts, so a card with 60 for batting and 85 for bowling meets
        // MinOvr:80 but not MaxOvr:80.
        const int overall = std::max(card.batOverall, card.bowlOverall);
        return (key == "CardType" && card.cardType->id == value) ||
               (key == "Type" && EnumName(card.batOrBowl) == value) ||
               (key == "MinOvr" && overall >= ParseInt(value)) || (key == "MaxOvr" && overall <= ParseInt(value)) ||
               (key == "IntId" && card.intID == ParseInt(value));
    }
};

TEST(Tables, HoldTheirRows)
{
    // The whole map is compared, so adding or removing a sheet needs a change here even if the
    // other counts stay the same.
    const std::map<std::string, int> expected = {
        {"characterCustomisation", 21},
        {"names", 153},
        {"leveling", 150},
        {"cricketerUpgrades", 1},
        {"trophies", 25},
        {"storage", 17},
        {"teamGacha", 10},
        {"kits", 195},
        {"logos", 162},
        {"currencyDropItems", 91},
        {"dropTables", 206},
        {"pack", 680},
        {"team", 67},
        {"teamCollections", 12},
        {"starRequirements", 22},
        {"quests", 76},
        {"battlepassRewards", 64},
        {"battlepass", 11},
        {"match", 205},
        {"series", 19},
        {"seriesTier", 6},
        {"internationalTournaments", 8},
        {"costSettings", 1},
        {"nationality", 23},
        {"cities", 84},
        {"playerCardType", 25},
        {"zBCricketer", 1430},
        {"news", 8},
    };
    ZBData::BuildAll();
    std::map<std::string, int> lengths;
    ForEachSheet([&](const char* name, const auto& sheet) { lengths[name] = sheet.Length(); });
    EXPECT_THAT(lengths, testing::ContainerEq(expected));
}

TEST(Tables, RepeatOnlyTheKnownKeys)
{
    std::vector<std::string> repeated;
    ForEachSheet([&](const char*, const auto& sheet) {
        for (const auto& row : sheet) {
            // Sheets whose id is not text, such as the numbered levels, drop out here at compile
            // time.
            if constexpr (requires { row.id.empty(); }) {
                // Find can return only one row for a key. A row that gets another row's address
                // back therefore shares its key and is listed.
                if (sheet.Find(row.id) != &row)
                    repeated.push_back(row.id);
            }
        }
    });
    EXPECT_THAT(repeated, testing::ElementsAre("Fire", "pack-store-bbl21-player-90"));
    // A repeated row stays reachable through its accessor: pack-store-bbl21-player-90 loses its
    // dashes and gains a counter, which gives packstorebbl21player90 followed by 01.
    EXPECT_EQ(ZBData::names.FindByAccessor("fire01"), &ZBData::names[33]);
    EXPECT_EQ(ZBData::pack.FindByAccessor("packstorebbl21player9001"), &ZBData::pack[33]);
}

// Each line must match the text that Note builds, a kind, a space and a key: "series Quickmatch"
// is the key Quickmatch looked up in the series table.
TEST(Tables, ReferOnlyToRowsThatExistApartFromTheKnownGaps)
{
    // clang-format off
    const std::set<std::string> known = {
        // The backend's lists supply these.
        "pack S0403", "pack S0403Win", "pack S0503", "pack S0503Win",
        "kit Kit_IPL20_Chennai", "kit Kit_IPL20_Bengaluru", "kit Kit_IPL20_Hyderabad", "kit Kit_IPL20_Kolkata",
        "kit Kit_IPL20_Mumbai", "kit Kit_IPL20_Rajasthan", "kit Kit_IPL20_Delhi", "kit Kit_IPL20_Punjab",
        // These seasons have prizes only if the backend brings them.
        "prizes of battlepass1", "prizes of xmas20", "prizes of npl20", "prizes of asia21",
        // The draw falls back to the nearest rarity that the collection has.
        "drop Team_Rarity:2|Count:2|Collection:Tri15", "drop Team_Rarity:3|Count:1|Collection:Tri15",
        "drop Team_Rarity:3|Count:1|Collection:Asia15", "drop Team_Rarity:3|Count:1|Collection:BBL16",
        // The tutorial teams are shown as "Basic" in a default frame.
        "rarity of TutorialPlayerTeam", "rarity of TutorialOppositionTeam", "tier special",
        // Event matches belong to no series, and an unknown opponent becomes a random team.
        "series Quickmatch", "team SampleTeam1",
        // Nobody can enter these tournaments.
        "hidden tournament's team IPL15_Chennai", "hidden tournament's team IPL15_Bengaluru",
        "hidden tournament's team IPL15_Kolkata", "hidden tournament's team IPL15_Mumbai",
        "hidden tournament's team IPL15_Rajasthan", "hidden tournament's team IPL15_Delhi",
        "hidden tournament's team IPL15_Punjab",
    };
    // clang-format on
    EXPECT_THAT(References().dangling, testing::ContainerEq(known));
}

} // namespace
} // namespace luminars
