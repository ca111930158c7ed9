/*
 * Sends the player's scores to the backend and reads leaderboards and friends back, with each
 * answer arriving through callbacks handed to BackendService. Club statistics pass through a
 * snapshot of what was last sent, so an unchanged club costs no request, and a refusal clears the
 * snapshot so that the next submit tries again. The friends list is cached: GetFriends fills it,
 * SetFriendTag edits it once the backend has agreed, and GetFriendNickname reads it. The reset
 * hook empties both the snapshot and the friends list.
 */
#include "core/zb_main_data.h"
#include "engine/base/log.h"
#include "engine/base/reset.h"
#include "services/backend_requests.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"

#include <algorithm>
#include <array>
#include <optional>

namespace luminars {

namespace {

constexpr int leaderboardLength = 10;
constexpr int friendLeaderboardLength = 30;

// The trophies, matches, wins and rating last sent, until the backend refuses them.
using ClubStatistics = std::array<int, 4>;
std::optional<ClubStatistics> lastSent;

const ResetHook resetHook{[] {
    ZBBackend::friends.reset();
    lastSent.reset();
}};

void SubmitStatistics(std::vector<platform::Statistic> statistics, const Action& onResult, platform::OnError onFail)
{
    // Capturing by value copies onResult, although it is a reference parameter, so the reply does
    // not depend on the caller's object still being there.
    const auto onStatisticsUpdated = [=] {
        Log::Info("Successfully submitted high score");
        Invoke(onResult);
    };
    BackendService().UpdateStatistics(std::move(statistics), onStatisticsUpdated, Reported(std::move(onFail)));
}

// A refused name or friend is for the player to read, not for the log. An ended session must still be noticed.
platform::OnError Unlogged(platform::OnError onFail)
{
    return [onFail = std::move(onFail)](const platform::BackendError& error) {
        // Once the flag is cleared, SubmitClubStatistics does nothing until it is set again. The
        // error still goes on to the caller.
        if (error.httpCode == platform::BackendError::signedOutHttpCode)
            MPCenter::isLoggedIn = false;
        Invoke(onFail, error);
    };
}

} // namespace

void ZBBackend::SubmitLeaderboardStat(const std::string& stat, int value, Action onResult, OnError onFail)
{
    SubmitStatistics({{stat, value}}, onResult, std::move(onFail));
}

void ZBBackend::SubmitTrophyCount(int playerScore, int matchesPlayed, int wins, int ovr)
{
    // The positions carry no names, so this order must match the one in SubmitClubStatistics, or
    // equal clubs would compare as different.
    const ClubStatistics sent{playerScore, matchesPlayed, wins, ovr};
    // Noted before the request goes out, not on success, so that SubmitClubStatistics does not
    // send the same numbers again while the answer is awaited.
    lastSent = sent;
    SubmitStatistics(
        {{"Trophies", playerScore}, {"MatchesPlayed", matchesPlayed}, {"Wins", wins}, {"SquadOverall", ovr}}, {},
        [sent](const auto&) {
            // Forgets only the set that was refused. If {100, 9, 5, 70} fails after {130, 10, 6,
            // 70} has been sent, lastSent holds the second set and stays.
            if (lastSent == sent)
                lastSent.reset();
        });
}

void ZBBackend::SubmitClubStatistics()
{
    // Returning here leaves lastSent alone, so a change made while signed out is still seen as a
    // change by the first call after signing in.
    if (!MPCenter::isLoggedIn || !ZBMainData::file)
        return;
    const SaveFile& save = *ZBMainData::file;
    const ZBTrophiesProgressData& league = save.progressData.trophiesProgress;
    // Matches played are derived: 6 wins and 4 losses give 10.
    const ClubStatistics now{league.points, league.wins + league.losses, league.wins, save.mySquad.GetOvr()};
    // An empty lastSent differs from any set of numbers, so the first call after a reset or a
    // refusal sends.
    if (now != lastSent)
        SubmitTrophyCount(now[0], now[1], now[2], now[3]);
}

void ZBBackend::RequestLeaderboard(OnResult<platform::Leaderboard> onResult, const std::string& statistic,
                                   OnError onFail)
{
    BackendService().GetLeaderboard(statistic, 0, leaderboardLength, std::move(onResult), Reported(std::move(onFail)));
}

void ZBBackend::RequestLeaderboardAroundPlayer(OnResult<platform::Leaderboard> onResult, const std::string& statistic,
                                               OnError onFail)
{
    BackendService().GetLeaderboardAroundPlayer(statistic, leaderboardLength, std::move(onResult),
                                                Reported(std::move(onFail)));
}

void ZBBackend::RequestFriendLeaderboard(OnResult<platform::Leaderboard> onResult, const std::string& statistic,
                                         OnError onFail)
{
    BackendService().GetFriendLeaderboard(statistic, friendLeaderboardLength, std::move(onResult),
                                          Reported(std::move(onFail)));
}

void ZBBackend::SetUsername(const std::string& name, OnResult<std::string> onSuccess, OnError onFailed)
{
    const auto onResult = [=](const std::string& displayName) {
        // Takes the name that the backend answers with, not the one asked for, and only on
        // success, so a refused name leaves the old one in place.
        MPCenter::PlayerName = displayName;
        Invoke(onSuccess, displayName);
    };
    BackendService().SetDisplayName(name, onResult, Unlogged(std::move(onFailed)));
}

void ZBBackend::GetFriends(OnResult<std::vector<platform::FriendInfo>> friendsList, OnError onFail)
{
    const auto onResult = [=](const std::vector<platform::FriendInfo>& list) {
        // Cached before the caller is told, so the caller can already ask for nicknames in its
        // callback.
        friends = list;
        Invoke(friendsList, list);
    };
    BackendService().GetFriends(onResult, Reported(std::move(onFail)));
}

void ZBBackend::TryAddFriend(const std::string& username, OnErrorText failed, Action success)
{
    // One handler serves both a failed sign-in and a refused request, so the caller hears of
    // either in the same way.
    const auto onFail = [=](const platform::BackendError& error) { Invoke(failed, error.message); };
    MPCenter::WhenSignedIn([=] { BackendService().AddFriend(username, success, Unlogged(onFail)); }, onFail);
}

void ZBBackend::TryRemoveFriend(const std::string& friendId, Action failed, Action success)
{
    const auto onFail = [=](const platform::BackendError&) { Invoke(failed); };
    MPCenter::WhenSignedIn([=] { BackendService().RemoveFriend(friendId, success, Unlogged(onFail)); }, onFail);
}

void ZBBackend::SetFriendTag(const std::string& playerId, const std::string& friendTag, Action onComplete,
                             OnError onFail)
{
    const auto onSet = [=] {
        // The cached list is changed only after the backend has accepted the tag. If there is no
        // list, or the player is not in it, onComplete still runs. The new tag replaces the whole
        // set of tags, as it does in the request.
        if (friends) {
            const auto found = std::ranges::find(*friends, playerId, &platform::FriendInfo::playerId);
            if (found != friends->end())
                found->tags = {friendTag};
        }
        Invoke(onComplete);
    };
    BackendService().SetFriendTags(playerId, {friendTag}, onSet, Reported(std::move(onFail)));
}

std::string ZBBackend::GetFriendNickname(const std::string& playerId)
{
    // The first ask starts the download and returns empty text; a call after the reply finds the
    // names. A failed download leaves the list unset, so a later call tries again.
    if (!friends) {
        GetFriends();
        return {};
    }
    for (const platform::FriendInfo& info : *friends) {
        // The nickname is the first tag, which is where SetFriendTag puts it. A friend without
        // tags gives empty text, the same as an unknown id.
        if (info.playerId == playerId && !info.tags.empty())
            return info.tags.front();
    }
    return {};
}

} // namespace luminars
