#pragma once

#include "engine/base/event.h"
#include "meta/zb_battlepass_bp_info.h"

#include <memory>
#include <optional>

namespace luminars {

class ZBBattlepassProgress;

// The seasons of the battle pass and the player's records of them. No season is current before the first refresh.
class ZBBattlepassData {
public:
    // A refresh has changed the loaded save's records: a season's record went or came, or new quests were drawn.
    static inline Event<> OnChanged;

    std::vector<std::shared_ptr<ZBBattlepassProgress>> progresses;
    std::string notifyNewQuests;
    std::string notifyNewQuests2;
    // The season list of the last refresh.
    ZBBattlepassEventInfo eventInfo;

    // Refreshes the loaded save's seasons and quest session, and drops the records of seasons that have ended.
    // `onComplete` runs once for each list delivered (a cached one may come first), and not at all after an error.
    void DownloadBattlepassData(Action onComplete);

    // Judged at the last fetched server time.
    static bool IsCurrent(const ZBBattlepassBPInfo& season);
    std::optional<ZBBattlepassBPInfo> GetCurrentPass() const;
    bool HasCurrentPass() const { return GetCurrentPass().has_value(); }
    // The first season to start after that time.
    std::optional<ZBBattlepassBPInfo> GetNextBattlepass(DateTime time) const;

    std::shared_ptr<ZBBattlepassProgress> GetPass(std::string_view id) const;
    // Made on first use. Null when no season is current.
    std::shared_ptr<ZBBattlepassProgress> GetCurrentProgress();
    // The record is still one of this save's. A refresh drops the record of a season that has ended.
    bool IsKept(const ZBBattlepassProgress& progress) const;
    // At that time a refresh would change the records: another season is current, a new quest session has begun, or
    // a kept record's season has ended. False before the first list is delivered.
    bool IsRefreshDue(DateTime now) const;

    // Reminds the player of the next two quest sessions.
    void CheckScheduleNotifications();

    void AfterLoad() { std::erase(progresses, nullptr); }

private:
    void Refresh(DateTime now);
    bool HasEnded(const ZBBattlepassProgress& progress, DateTime now) const;

    mutable std::optional<ZBBattlepassBPInfo> currentPass;

    FIELDS(ZBBattlepassData, progresses, notifyNewQuests, notifyNewQuests2)
};

} // namespace luminars
