/*
 * Finds game rows by id, and lists them, from two sources: the ZBData tables and the rows held
 * from the server. Where a kind of row has both, a lookup scans the server's rows first and asks
 * the table only when they have no match, so a server row overrides a table row of the same id.
 * The lists put both sources one after the other instead. Results point to rows kept elsewhere,
 * and null means that nothing was found.
 */
#include "core/zb_main_data.h"
#include "data/sheet_battlepass.h"
#include "data/sheet_kits.h"
#include "data/sheet_logos.h"
#include "data/sheet_match.h"
#include "data/sheet_pack.h"
#include "data/sheet_player_card_type.h"
#include "data/sheet_quests.h"
#include "data/sheet_team.h"
#include "engine/base/serialize.h"
#include "meta/zb_tournament_data.h"
#include "services/server_rows.h"
#include "services/zb_backend.h"

namespace luminars {

namespace {

// Stands for the reward pack of the player's present trophy-league match.
constexpr std::string_view leaguePackId = "leaguepack";

// An empty id matches nothing, not even a row whose own id is empty. Of several rows with one id,
// the first wins.
template <class Row>
const Row* Find(const ZBBackend::Rows<Row>& serverRows, std::string_view id)
{
    for (const Row* row : serverRows) {
        if (!id.empty() && row->id == id)
            return row;
    }
    return nullptr;
}

template <class Row, class Table>
const Row* Find(const ZBBackend::Rows<Row>& serverRows, const Table& table, std::string_view id)
{
    const Row* row = Find(serverRows, id);
    // An empty id gives null without asking the table.
    return row || id.empty() ? row : table.Find(id);
}

template <class Row, class Table>
ZBBackend::Rows<Row> Merged(const Table& table, const ZBBackend::Rows<Row>& serverRows)
{
    ZBBackend::Rows<Row> rows;
    for (const Row& row : table)
        rows.push_back(&row);
    // An id held by both sources is listed twice, the table's row first.
    rows.insert(rows.end(), serverRows.begin(), serverRows.end());
    return rows;
}

// The tag "Id:abc" yields "abc". Without such a tag the result is empty, which the lookups answer
// with null.
std::string IdTagOf(const ZBGachaItem& item)
{
    for (const std::string& tag : item.tags) {
        if (const auto pieces = Split(tag, ':'); pieces.size() > 1 && pieces[0] == "Id")
            return pieces[1];
    }
    return {};
}

} // namespace

const ZBPack* ZBBackend::GetPack(std::string_view packID)
{
    // The league id is handled before any search, so a row carrying that id would not be found
    // here.
    if (packID != leaguePackId)
        return Find(packsFromServer, ZBData::pack, packID);
    const ZBMatchData* match =
        ZBMainData::file ? ZBMainData::file->progressData.trophiesProgress.GetCurrentMatch() : nullptr;
    // A match from the backend could name this very pack as its reward.
    return match && match->rewardPack != leaguePackId ? match->GetRewardPack() : nullptr;
}

const ZBTeam* ZBBackend::GetTeam(std::string_view id)
{
    return Find(teamsFromServer, ZBData::team, id);
}

const ZBKit* ZBBackend::GetKit(std::string_view id)
{
    return Find(kitsFromServer, ZBData::kits, id);
}

const ZBLogo* ZBBackend::GetLogo(std::string_view id)
{
    return Find(logosFromServer, ZBData::logos, id);
}

const ZBMatchData* ZBBackend::GetMatch(std::string_view id)
{
    return Find(matchesFromServer, ZBData::match, id);
}

const ZBQuest* ZBBackend::GetQuests(std::string_view id)
{
    return Find(questsFromServer, ZBData::quests, id);
}

const ZBBattlepass* ZBBackend::GetBattlepass(std::string_view id)
{
    return Find(battlepassesFromServer, ZBData::battlepass, id);
}

const ZBPlayerCardTypes* ZBBackend::GetPlayerCardType(std::string_view id)
{
    return Find(playerCardTypesFromServer, ZBData::playerCardType, id);
}

const ZBTournamentData* ZBBackend::GetTournament(std::string_view id)
{
    // Tournaments have no table to fall back on.
    return Find(tournamentsFromServer, id);
}

const ZBKit* ZBBackend::GetKit(const ZBGachaItem& item)
{
    return GetKit(IdTagOf(item));
}

const ZBLogo* ZBBackend::GetLogo(const ZBGachaItem& item)
{
    return GetLogo(IdTagOf(item));
}

ZBBackend::Rows<ZBTeam> ZBBackend::GetTeams()
{
    return Merged(ZBData::team, teamsFromServer);
}

ZBBackend::Rows<ZBKit> ZBBackend::GetKits()
{
    return Merged(ZBData::kits, kitsFromServer);
}

ZBBackend::Rows<ZBLogo> ZBBackend::GetLogos()
{
    return Merged(ZBData::logos, logosFromServer);
}

ZBBackend::Rows<ZBPlayerCardTypes> ZBBackend::GetPlayerCardTypes()
{
    return Merged(ZBData::playerCardType, playerCardTypesFromServer);
}

const std::vector<DailyRewardWeek>& ZBBackend::GetDailyRewardPrizes()
{
    return dailyRewardsFromServer.weeks;
}

const ZBPack* ZBBackend::AddPack(ZBPack newPack)
{
    // Rows are never freed, so a pack that has not changed is not kept a second time.
    const ZBPack* present = Find(packsFromServer, newPack.id);
    // Packs are compared by their JSON, so a difference that is not serialised does not count as a
    // change.
    if (present && ToJson(*present) == ToJson(newPack))
        return present;
    // Only the pointer leaves the list. The replaced row stays in memory, so pointers handed out
    // earlier remain valid but keep showing the old contents.
    std::erase_if(packsFromServer, [&](const ZBPack* pack) { return pack->id == newPack.id; });
    return packsFromServer.emplace_back(&KeepForRun(std::move(newPack)));
}

} // namespace luminars
