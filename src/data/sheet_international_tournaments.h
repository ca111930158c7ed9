/*
 * Gives the built-in tournaments a row type and a sheet. WorldCup15() looks its row up by id, so
 * that id must stay.
 */
#pragma once

#include "core/zb_data.h"
#include "meta/zb_tournament_data.h"

namespace luminars::ZBDataTypes {

// A built-in tournament.
struct InternationalTournaments : ZBTournamentData {};

class SheetInternationalTournaments : public Sheet<InternationalTournaments> {
public:
    using Sheet::Sheet;

    const InternationalTournaments& WorldCup15() const { return Get("WorldCup15"); }
};

} // namespace luminars::ZBDataTypes
