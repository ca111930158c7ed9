#pragma once

#include "content/default_platform.h"
#include "support/rules_fixture.h"
#include "support/services_start_up.h"

#include <fstream>

namespace luminars {

// A game without a window on a real backend file. Each start signs in and downloads everything, the roster included.
class ServicesFixture : public RulesFixture {
protected:
    void Start() override
    {
        InstallPlatform().backend->SetReachable(isBackendUp);
        ZBMainData::Setup();
        if (connectsAtStart)
            Connect();
    }

    // The game's own content, unless a test serves its own.
    virtual platform::Platform& InstallPlatform()
    {
        return content::InstallDefaultPlatform({.dataFolder = folder.Path()});
    }

    static bool Connect() { return SignInAndWait() && LoadEverythingAndWait(); }

    // It holds across restarts.
    void SetBackendUp(bool isUp)
    {
        isBackendUp = isUp;
        platform::Get().backend->SetReachable(isUp);
    }

    // Lets the calls that are under way finish, with whatever follows from them at once.
    static void Settle() { Scheduler::StepFor(0.25f); }

    // The balance that the backend itself holds. The player must be signed in.
    static int BackendBalance(CurrencyType type)
    {
        std::optional<platform::Inventory> inventory;
        platform::Get().backend->GetInventory([&](const platform::Inventory& answer) { inventory = answer; }, {});
        Scheduler::Step();
        EXPECT_TRUE(inventory) << "the backend did not answer";
        return inventory ? inventory->balances[std::string(EnumName(type))] : 0;
    }

    std::filesystem::path BackendFile() const { return folder.Path() / "backend.db"; }

    void RestartWithDamagedBackend()
    {
        ResetGlobals();
        std::ofstream(BackendFile(), std::ios::binary) << std::string(4096, 'x');
        Start();
    }

    bool connectsAtStart = true;
    bool isBackendUp = true;
};

} // namespace luminars
