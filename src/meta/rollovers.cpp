#include "meta/rollovers.h"

#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "engine/base/reset.h"
#include "meta/zb_battlepass_data.h"
#include "meta/zb_daily_reward_data.h"
#include "meta/zb_pack_slot_progress_data.h"
#include "meta/zb_runs_pack_progress_data.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"

#include <cmath>
#include <optional>
#include <utility>

namespace luminars {
namespace {

// A refresh that failed, or whose answer is still on its way, is not asked for again sooner.
constexpr double secondsBetweenAsks = 10;

struct State {
    int64_t second = 0;
    std::optional<DateTime> runsPackAsked, battlepassAsked, titleDataAsked;
    // Whether the next daily reward could be claimed at the last look.
    std::optional<bool> wasDayDue;
    // The day, by the server's time, whose news the game holds: the stories are of the week and the season.
    std::optional<int64_t> newsDay;
    // The day whose title data the game holds. It announces the seasons and events of the next few weeks only.
    std::optional<int64_t> titleDataDay;
};

State state;
const ResetHook resetHook{[] { state = {}; }};

bool IsTimeToAsk(std::optional<DateTime>& asked)
{
    const DateTime now = Clock::UtcNow();
    // Either way, for the device's clock may be set back.
    if (asked && std::abs((now - *asked).TotalSeconds()) < secondsBetweenAsks)
        return false;
    asked = now;
    return true;
}

// As a start does: the events on offer follow the new title data, and so do the seasons.
void ReadTitleData(int64_t day)
{
    ZBBackend::GetAllData(
        [day] {
            state.titleDataDay = day;
            if (!ZBMainData::file || !ZBMainData::isLoaded)
                return;
            ZBBackend::DownloadEventData();
            ZBMainData::file->progressData.LoadEvent();
            ZBMainData::file->progressData.battlepass.DownloadBattlepassData({});
        },
        {});
}

} // namespace

void Rollovers::Step()
{
    // Once in each second of the clock, so also at once when the clock jumps.
    const int64_t second = Clock::UtcNow().ticks / TimeSpan::ticksPerSecond;
    if (std::exchange(state.second, second) == second || !ZBMainData::file || !ZBMainData::isLoaded)
        return;
    // The same estimate of the server's time that the records are judged by once refreshed.
    const DateTime now = ZBBackend::CalculateServerTimeCached();
    ZBProgressData& progress = ZBMainData::file->progressData;

    // A contract that has run out renews for free once its wait is over, on the device's clock as it ran out.
    ZBMainData::file->mySquad.CheckAndRenewContracts();

    // A week's cup and a season both begin at midnight, so a new day may bring new stories. Signed out, the day waits
    // for the sign-in.
    const int64_t day = now.ticks / TimeSpan::ticksPerDay;
    if (!state.newsDay) {
        state.newsDay = day;
    } else if (*state.newsDay != day && MPCenter::isLoggedIn) {
        state.newsDay = day;
        ZBBackend::ReadTitleNews([] { ZBBackend::newsItems.clear(); });
    }
    // The same new day may bring events and seasons to announce. This is asked again until it comes.
    if (!state.titleDataDay)
        state.titleDataDay = day;
    else if (*state.titleDataDay != day && MPCenter::isLoggedIn && IsTimeToAsk(state.titleDataAsked))
        ReadTitleData(day);

    if (progress.runsPackProgressData.IsSessionDue(now) && IsTimeToAsk(state.runsPackAsked))
        progress.runsPackProgressData.GetRefreshSession({});

    // A pack is ready when its time has run out, whether or not its slot is on show.
    progress.packSlots.ValidatePacks();

    // A daily reward waits only on the time, so its new day changes nothing in the save, but it is told.
    const bool isDayDue = progress.dailyRewards.CanClaimTime(now);
    if (std::exchange(state.wasDayDue, isDayDue) == false && isDayDue)
        ZBDailyRewardData::OnNewDay.Raise();

    // Seasons are judged at the last fetched time, so that time is fetched anew first.
    if (progress.battlepass.IsRefreshDue(now) && IsTimeToAsk(state.battlepassAsked)) {
        ZBBackend::GetServerTime(
            [](DateTime) {
                if (ZBMainData::file)
                    ZBMainData::file->progressData.battlepass.DownloadBattlepassData({});
            },
            {}, true);
    }
}

} // namespace luminars
