#pragma once

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/fields.h"

#include <functional>
#include <vector>

namespace luminars {

struct ZBPack;

// The answer to a session check of the runs pack.
struct RunsPackRefreshEvent {
    bool didSessionChange = false;
    int64_t lastSessionNumber = 0;
    int64_t newSessionNumber = 0;
    DateTime nextSessionStart;
    bool error = false;
};

// A meter that fills with the player's runs and pays a pack. Each pack of a session takes more runs than the last.
class ZBRunsPackProgressData {
public:
    // A new session has put the requirement back in the loaded save: whatever shows the meter reads it again.
    static inline Event<> OnSessionChanged;

    // The runs on the meter.
    int xp = 0;
    // How many matches the player had played when runs were last added.
    int lastMatchId = 0;
    // The packs redeemed in this session.
    int packLevel = 0;
    int64_t lastSessionNumber = 0;

    // At least 1.
    int GetXpForLevel(int level) const;
    int NextXp() const { return GetXpForLevel(packLevel); }
    float GetPercentage() const;

    // The latest match has not been added yet.
    bool CanGiveReward() const;
    void AddXP(int amountAdded);

    bool CanRedeemPack() const { return xp >= NextXp(); }
    void UseUpXp() { xp -= NextXp(); }
    // Spends the runs and answers the pack to award. Null, with nothing spent, without enough runs or a pack.
    const ZBPack* RedeemPack();
    // Empty when the settings name an unknown pack.
    std::vector<const ZBPack*> GetPacksAvailable() const;

    bool IsLimitResetInProgress() const { return packLevel != 0; }
    // Known after a session check.
    DateTime GetNextSessionTime() const { return nextSessionStart; }
    bool CheckSession(int64_t sessionNumber) const { return sessionNumber != lastSessionNumber; }
    // A session check would start a new session at that time. Never with sessions of no length.
    bool IsSessionDue(DateTime now) const;
    // Saves.
    void ResetQuickmatches(int64_t newSessionNumber);
    // Asks for the server time and starts a new session in the loaded save if one is due.
    void GetRefreshSession(std::function<void(const RunsPackRefreshEvent&)> onSessionRefresh);

private:
    RunsPackRefreshEvent UpdateSession(DateTime now);

    DateTime nextSessionStart;

    FIELDS(ZBRunsPackProgressData, xp, lastMatchId, packLevel, lastSessionNumber)
};

} // namespace luminars
