/*
 * Gathers the built-in tables behind one include and walks over them in a fixed order.
 * `ForEachSheet` hands the visitor a name and the table itself, so code that treats the tables
 * alike needs no list of its own. The list is written out by hand: a table that is included above
 * but has no `visit` line is not reached by the walk.
 */
#pragma once

#include "data/sheet_battlepass.h"
#include "data/sheet_battlepass_rewards.h"
#include "data/sheet_character_customisation.h"
#include "data/sheet_cities.h"
#include "data/sheet_cost_settings.h"
#include "data/sheet_cricketer_upgrades.h"
#include "data/sheet_currency_drop_items.h"
#include "data/sheet_drop_tables.h"
#include "data/sheet_international_tournaments.h"
#include "data/sheet_kits.h"
#include "data/sheet_leveling.h"
#include "data/sheet_logos.h"
#include "data/sheet_match.h"
#include "data/sheet_names.h"
#include "data/sheet_nationality.h"
#include "data/sheet_news.h"
#include "data/sheet_pack.h"
#include "data/sheet_player_card_type.h"
#include "data/sheet_quests.h"
#include "data/sheet_series.h"
#include "data/sheet_series_tier.h"
#include "data/sheet_star_requirements.h"
#include "data/sheet_storage.h"
#include "data/sheet_team.h"
#include "data/sheet_team_collections.h"
#include "data/sheet_team_gacha.h"
#include "data/sheet_trophies.h"
#include "data/sheet_zb_cricketer.h"

namespace luminars {

// Calls `visit(name, table)` for every built-in table.
template <class Visit>
void ForEachSheet(Visit visit)
{
    // The tables differ in type, so the visitor has to be generic, such as a lambda with an
    // `auto&` parameter. It is taken by value: results have to leave it through references that it
    // captures.
    visit("characterCustomisation", ZBData::characterCustomisation);
    visit("names", ZBData::names);
    visit("leveling", ZBData::leveling);
    visit("cricketerUpgrades", ZBData::cricketerUpgrades);
    visit("trophies", ZBData::trophies);
    visit("storage", ZBData::storage);
    visit("teamGacha", ZBData::teamGacha);
    visit("kits", ZBData::kits);
    visit("logos", ZBData::logos);
    visit("currencyDropItems", ZBData::currencyDropItems);
    visit("dropTables", ZBData::dropTables);
    visit("pack", ZBData::pack);
    visit("team", ZBData::team);
    visit("teamCollections", ZBData::teamCollections);
    visit("starRequirements", ZBData::starRequirements);
    visit("quests", ZBData::quests);
    visit("battlepassRewards", ZBData::battlepassRewards);
    visit("battlepass", ZBData::battlepass);
    visit("match", ZBData::match);
    visit("series", ZBData::series);
    visit("seriesTier", ZBData::seriesTier);
    visit("internationalTournaments", ZBData::internationalTournaments);
    visit("costSettings", ZBData::costSettings);
    visit("nationality", ZBData::nationality);
    visit("cities", ZBData::cities);
    visit("playerCardType", ZBData::playerCardType);
    // The text repeats the member's own spelling, with a small z and a capital B.
    visit("zBCricketer", ZBData::zBCricketer);
    visit("news", ZBData::news);
}

} // namespace luminars
