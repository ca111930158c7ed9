/*
 * Answers the game's backend calls from a file on this machine. Apart from Login, the calls go
 * through Send, which puts them off to the scope's next step. There Transact runs the session
 * check and the operation in one transaction, and Answer passes the outcome to either the result
 * or the error callback. Login makes the session that the other calls depend on, and a
 * NotAuthenticated error drops it. The session is kept in this object, with the ticket that
 * CheckSession is given on each call.
 */
#include "platform/local/local_backend.h"

#include "engine/base/clock.h"
#include "engine/base/event.h"
#include "platform/local/accounts.h"
#include "platform/local/economy.h"
#include "platform/local/friends.h"
#include "platform/local/leaderboards.h"
#include "platform/secrets.h"

namespace luminars::platform {
namespace {

// Fits a callback without arguments to the form that Send expects, so calls with and without a
// result share one path.
OnResult<Done> WhenDone(OnDone onDone)
{
    return [onDone = std::move(onDone)](Done) { Invoke(onDone); };
}

// A callback may destroy the backend, so this comes last.
template <class Result>
void Answer(const Outcome<Result>& outcome, const OnResult<Result>& onResult, const OnError& onError)
{
    if (const auto* result = std::get_if<Result>(&outcome))
        Invoke(onResult, *result);
    else
        Invoke(onError, std::get<BackendError>(outcome));
}

} // namespace

// Without given content an empty default is made, because Transact dereferences it
// unconditionally.
LocalBackend::LocalBackend(std::filesystem::path path, std::shared_ptr<const BackendContent> served)
    : file(std::move(path)), content(served ? std::move(served) : std::make_shared<BackendContent>())
{
}

template <class Result, class Operation>
Outcome<Result> LocalBackend::Transact(const char* name, Access access, Operation operation)
{
    Outcome<Result> outcome;
    const auto work = [&](Database& database) {
        // The file may run the work a second time on a new database, and the later outcome then
        // replaces the first. An operation must therefore leave nothing behind outside the
        // database. The time is read once for each run, so that all steps of a call agree on it.
        outcome = operation(Call{database, *content, Clock::UtcNow()});
        // The refusal is handed on as the work's error, which keeps the transaction from being
        // committed.
        const auto* refusal = std::get_if<BackendError>(&outcome);
        return refusal ? std::optional(*refusal) : std::nullopt;
    };
    auto error = isReachable ? file.Transact(access, work)
                             : BackendError::Make(ErrorCode::ServiceUnavailable, "The backend cannot be reached.");
    // The transaction can fail even though the operation succeeded, so the outcome counts only
    // when no error came back.
    if (!error)
        return outcome;
    // Later calls are then refused without a look at the database's sessions, until a new Login
    // succeeds.
    if (error->code == ErrorCode::NotAuthenticated)
        session.reset();
    error->call = name;
    return *error;
}

// The access must cover everything the operation may write, including what it writes while
// reading. The name ends up in the error, and as the callers pass __func__, renaming a method
// changes what is reported.
template <class Result, class Operation>
void LocalBackend::Send(const char* name, Access access, OnResult<Result> onResult, OnError onError,
                        Operation operation)
{
    // The session is looked at when the step runs, not when the call was made. Checking it in the
    // same transaction as the operation means that both see the same state of the tables.
    auto forPlayer = [this, operation = std::move(operation)](Call call) -> Outcome<Result> {
        const auto player = session ? accounts::CheckSession(call, session->playerId, session->ticket) : std::nullopt;
        if (!player)
            return BackendError::Make(ErrorCode::NotAuthenticated, "You are not signed in.");
        // The call is this lambda's own copy, so the player can be filled in before the operation
        // sees it.
        call.player = *player;
        return operation(call);
    };
    // The callbacks are copied into the step, since Send has returned by the time it runs. The
    // name is only a pointer, which stays valid because __func__ is static.
    scope.OnNextStep([=, this, forPlayer = std::move(forPlayer)] {
        // Transact takes its operation by value; the reference spares a copy of the captured
        // arguments, and they live in this step until it ends.
        Answer(Transact<Result>(name, access, std::cref(forPlayer)), onResult, onError);
    });
}

void LocalBackend::Login(LoginRequest request, OnResult<LoginResult> onResult, OnError onError)
{
    // Does not go through Send, which would refuse it for want of a session.
    scope.OnNextStep([=, this] {
        // Made outside the transaction, so a repeated run uses the same ticket as the one kept
        // below.
        const std::string ticket = MakeSecret();
        const auto outcome = Transact<LoginResult>(
            "Login", Access::Write, [&](const Call& call) { return accounts::Login(call, request, ticket); });
        // The session is set only after the transaction has succeeded, and before the answer, so
        // that the callback can already make calls that need it.
        if (const auto* result = std::get_if<LoginResult>(&outcome))
            session = {result->playerId, ticket};
        Answer(outcome, onResult, onError);
    });
}

// Changes nothing: a signed-in player gets a success, anyone else the usual refusal.
void LocalBackend::UnlinkSocialAccount(OnDone onDone, OnError onError)
{
    Send(__func__, Access::Read, WhenDone(std::move(onDone)), std::move(onError), [](const Call&) { return Done{}; });
}

void LocalBackend::SetDisplayName(std::string name, OnResult<std::string> onResult, OnError onError)
{
    // The operation runs after this method has returned, so it captures the name by value; a
    // reference would dangle. The other calls do the same with their arguments.
    Send(__func__, Access::Write, std::move(onResult), std::move(onError),
         [=](const Call& call) { return accounts::SetDisplayName(call, name); });
}

void LocalBackend::GetTitleData(OnResult<TitleData> onResult, OnError onError)
{
    // The data comes from the content for the current time; the database serves only to check the
    // session.
    Send(__func__, Access::Read, std::move(onResult), std::move(onError),
         [](const Call& call) { return call.content.GetTitleData(call.now); });
}

void LocalBackend::GetTitleNews(OnResult<std::vector<NewsItem>> onResult, OnError onError)
{
    Send(__func__, Access::Read, std::move(onResult), std::move(onError),
         [](const Call& call) { return call.content.News(call.now); });
}

void LocalBackend::GetCatalog(OnResult<std::vector<CatalogItem>> onResult, OnError onError)
{
    Send(__func__, Access::Read, std::move(onResult), std::move(onError),
         [](const Call& call) { return call.content.Catalog(call.now); });
}

void LocalBackend::GetStore(std::string storeId, OnResult<Store> onResult, OnError onError)
{
    Send(__func__, Access::Read, std::move(onResult), std::move(onError),
         [=](const Call& call) { return economy::GetStore(call, storeId); });
}

void LocalBackend::GetInventory(OnResult<Inventory> onResult, OnError onError)
{
    // Needs Write although it only reads for the caller, because refilled balances are stored on
    // the way.
    Send(__func__, Access::Write, std::move(onResult), std::move(onError),
         [](const Call& call) { return economy::GetInventory(call); });
}

void LocalBackend::ConsumeItem(std::string instanceId, int count, OnDone onDone, OnError onError)
{
    // Durable, so that a power cut after the answer cannot bring a used item back.
    Send(__func__, Access::DurableWrite, WhenDone(std::move(onDone)), std::move(onError),
         [=](const Call& call) { return economy::ConsumeItem(call, instanceId, count); });
}

void LocalBackend::ExecuteFunction(std::string name, std::string argument, OnResult<FunctionResult> onResult,
                                   OnError onError)
{
    // The access is chosen before the function's name is looked at, so it has to suit those that
    // change balances. A function's own refusal arrives through onResult, inside the
    // FunctionResult; onError is for failures of the call itself.
    Send(__func__, Access::DurableWrite, std::move(onResult), std::move(onError),
         [=](const Call& call) { return economy::ExecuteFunction(call, name, argument); });
}

void LocalBackend::UpdatePlayerData(PlayerRecords records, Permission permission, OnDone onDone, OnError onError)
{
    Send(__func__, Access::DurableWrite, WhenDone(std::move(onDone)), std::move(onError),
         [records = std::move(records), permission](const Call& call) {
             return accounts::UpdateRecords(call, records, permission);
         });
}

void LocalBackend::GetPlayerData(std::string playerId, std::vector<std::string> keys, OnResult<PlayerRecords> onResult,
                                 OnError onError)
{
    Send(__func__, Access::Read, std::move(onResult), std::move(onError),
         [=](const Call& call) { return accounts::GetRecords(call, playerId, keys); });
}

void LocalBackend::UpdateStatistics(std::vector<Statistic> statistics, OnDone onDone, OnError onError)
{
    // Not durable: a power cut may undo the latest scores, and in return the call does not wait
    // for the disk.
    Send(__func__, Access::Write, WhenDone(std::move(onDone)), std::move(onError),
         [=](const Call& call) { return leaderboards::UpdateStatistics(call, statistics); });
}

void LocalBackend::GetLeaderboard(std::string statistic, int startPosition, int maxResults,
                                  OnResult<Leaderboard> onResult, OnError onError)
{
    // The leaderboard calls need Write because they may create a board and store the rivals'
    // scores for the hour.
    Send(__func__, Access::Write, std::move(onResult), std::move(onError),
         [=](const Call& call) { return leaderboards::FromPosition(call, statistic, startPosition, maxResults); });
}

void LocalBackend::GetLeaderboardAroundPlayer(std::string statistic, int maxResults, OnResult<Leaderboard> onResult,
                                              OnError onError)
{
    Send(__func__, Access::Write, std::move(onResult), std::move(onError),
         [=](const Call& call) { return leaderboards::AroundPlayer(call, statistic, maxResults); });
}

void LocalBackend::GetFriendLeaderboard(std::string statistic, int maxResults, OnResult<Leaderboard> onResult,
                                        OnError onError)
{
    Send(__func__, Access::Write, std::move(onResult), std::move(onError),
         [=](const Call& call) { return leaderboards::AmongFriends(call, statistic, maxResults); });
}

void LocalBackend::GetFriends(OnResult<std::vector<FriendInfo>> onResult, OnError onError)
{
    // Write, since listing friends refreshes the rivals' statistics first.
    Send(__func__, Access::Write, std::move(onResult), std::move(onError),
         [](const Call& call) { return friends::List(call); });
}

void LocalBackend::AddFriend(std::string displayName, OnDone onDone, OnError onError)
{
    Send(__func__, Access::Write, WhenDone(std::move(onDone)), std::move(onError),
         [=](const Call& call) { return friends::Add(call, displayName); });
}

void LocalBackend::RemoveFriend(std::string playerId, OnDone onDone, OnError onError)
{
    Send(__func__, Access::Write, WhenDone(std::move(onDone)), std::move(onError),
         [=](const Call& call) { return friends::Remove(call, playerId); });
}

void LocalBackend::SetFriendTags(std::string playerId, std::vector<std::string> tags, OnDone onDone, OnError onError)
{
    Send(__func__, Access::Write, WhenDone(std::move(onDone)), std::move(onError),
         [=](const Call& call) { return friends::SetTags(call, playerId, tags); });
}

void LocalBackend::WritePlayerEvent(std::string name, EventParameters body, OnDone onDone, OnError onError)
{
    Send(__func__, Access::Write, WhenDone(std::move(onDone)), std::move(onError),
         [=](const Call& call) { return accounts::WriteEvent(call, name, body); });
}

} // namespace luminars::platform
