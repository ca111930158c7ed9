#pragma once

#include "core/master_cricketer_list.h"
#include "core/zb_main_data.h"
#include "data/sheet_zb_cricketer.h"
#include "engine/base/clock.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/base/reset.h"
#include "services/zb_backend.h"
#include "support/built_in_roster.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace luminars {

// A new player's game without a window: a temporary data folder, the virtual clock, a fixed seed, a fresh save and
// the built-in roster. Nobody is signed in, and the server settings have their defaults.
class RulesFixture : public testing::Test {
protected:
    static inline const DateTime startTime = DateTime::FromDate(2027, 1, 31, 12);

    void SetUp() override
    {
        Files::isSyncing = false;
        ASSERT_TRUE(DataFolder::Open(folder.Path()));
        Clock::UseVirtual(startTime);
        Random::Seed(1);
        Restart();
    }

    void TearDown() override
    {
        Files::failsAt = nullptr;
        ResetGlobals();
        DataFolder::Close();
    }

    // As if the process had been killed and started again: only what is on disk is left. References to the save and
    // to roster cricketers do not outlive it.
    void Restart()
    {
        ResetGlobals();
        Start();
    }

    // What each start does. As in the game, the save is loaded before the roster comes.
    virtual void Start()
    {
        ZBMainData::Setup();
        LoadRoster();
    }

    virtual void LoadRoster() { LoadBuiltInRoster(); }

    // Grants a keeper, five bowlers and five batters of about that rating, and puts them in batting order.
    static void GiveEleven(int overall = 70)
    {
        while (!Squad().IsSquadFull()) {
            const bool needsKeeper = !Squad().HasCricketers();
            const bool needsBowler = !needsKeeper && Squad().GetSquadSpotsLeft() > 5;
            const auto pool = MasterCricketerList::GetAllCricketersByOverall(overall, 5, !needsKeeper && !needsBowler,
                                                                             needsBowler, needsKeeper);
            const auto newcomer = std::ranges::find_if(pool, [](const Cricketer* cricketer) {
                return std::ranges::none_of(Squad().cricketersList, [&](const CricketerPtr& card) {
                    return card->FullName() == cricketer->FullName();
                });
            });
            ASSERT_NE(newcomer, pool.end());
            Squad().AddCricketer(**newcomer);
        }
        Squad().ApplyRecommendedSquad();
    }

    static SaveFile& Save() { return *ZBMainData::file; }
    static ZBUserData& User() { return Save().userData; }
    static ZBProgressData& Progress() { return Save().progressData; }
    static ZBSquad& Squad() { return Save().mySquad; }

    TemporaryFolder folder;
};

} // namespace luminars
