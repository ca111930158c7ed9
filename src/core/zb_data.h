/*
 * Declares the built-in tables as static members of one class, so that code can name a table
 * without seeing its rows. The sheet classes are only forward declared here, and the tables are
 * defined elsewhere. Sheet keeps its rows in a mutable member, which is how a const table can
 * still fill itself on first use.
 */
#pragma once

#include "core/sheet.h"

namespace luminars {

namespace ZBDataTypes {
// A declaration is enough for a static member, so a change to a table's rows does not touch this
// header. Calling anything on a table needs the full class.
class SheetBattlepass;
class SheetBattlepassRewards;
class SheetCharacterCustomisation;
class SheetCities;
class SheetCostSettings;
class SheetCricketerUpgrades;
class SheetCurrencyDropItems;
class SheetDropTables;
class SheetInternationalTournaments;
class SheetKits;
class SheetLeveling;
class SheetLogos;
class SheetMatch;
class SheetNames;
class SheetNationality;
class SheetNews;
class SheetPack;
class SheetPlayerCardType;
class SheetQuests;
class SheetSeries;
class SheetSeriesTier;
class SheetStarRequirements;
class SheetStorage;
class SheetTeam;
class SheetTeamCollections;
class SheetTeamGacha;
class SheetTrophies;
class SheetZBCricketer;
} // namespace ZBDataTypes

// Every built-in table. To use one, include its header from data/, whose source also defines it.
class ZBData {
public:
    // These lines only declare the tables; each needs exactly one definition, at a place where its
    // class is complete. A new table needs a forward declaration above as well as its member here.
    static const ZBDataTypes::SheetCharacterCustomisation characterCustomisation;
    static const ZBDataTypes::SheetNames names;
    static const ZBDataTypes::SheetLeveling leveling;
    static const ZBDataTypes::SheetCricketerUpgrades cricketerUpgrades;
    static const ZBDataTypes::SheetTrophies trophies;
    static const ZBDataTypes::SheetStorage storage;
    static const ZBDataTypes::SheetTeamGacha teamGacha;
    static const ZBDataTypes::SheetKits kits;
    static const ZBDataTypes::SheetLogos logos;
    static const ZBDataTypes::SheetCurrencyDropItems currencyDropItems;
    static const ZBDataTypes::SheetDropTables dropTables;
    static const ZBDataTypes::SheetPack pack;
    static const ZBDataTypes::SheetTeam team;
    static const ZBDataTypes::SheetTeamCollections teamCollections;
    static const ZBDataTypes::SheetStarRequirements starRequirements;
    static const ZBDataTypes::SheetQuests quests;
    static const ZBDataTypes::SheetBattlepassRewards battlepassRewards;
    static const ZBDataTypes::SheetBattlepass battlepass;
    static const ZBDataTypes::SheetMatch match;
    static const ZBDataTypes::SheetSeries series;
    static const ZBDataTypes::SheetSeriesTier seriesTier;
    static const ZBDataTypes::SheetInternationalTournaments internationalTournaments;
    static const ZBDataTypes::SheetCostSettings costSettings;
    static const ZBDataTypes::SheetNationality nationality;
    static const ZBDataTypes::SheetCities cities;
    static const ZBDataTypes::SheetPlayerCardType playerCardType;
    static const ZBDataTypes::SheetZBCricketer zBCricketer;
    static const ZBDataTypes::SheetNews news;

    // A table builds itself on first use. This builds them all at start-up, so that no later frame pays for one.
    static void BuildAll();
};

} // namespace luminars
