#pragma once

#include "platform/backend_records.h"

#include <optional>
#include <string>
#include <vector>

namespace luminars::platform {

struct CurrencyDefinition {
    std::string code{};
    int startingBalance = 0;
    int rechargesPerDay = 0; // 0 for a currency that does not refill.
    int rechargeMaximum = 0;
};

// A computer-run player. It has an account that nobody can sign in to.
struct Rival {
    std::string displayName{};
    bool isStartingFriend = false; // Put on the friend list of every new account.
};

struct RivalScore {
    int rival = 0; // A position in BackendContent::Rivals().
    int value = 0;
};

// What the backend serves to every player. It is asked at each call, so it can follow the clock.
// This base class serves nothing.
class BackendContent {
public:
    virtual ~BackendContent() = default;

    virtual TitleData GetTitleData(DateTime /*now*/) const { return {}; }
    virtual std::vector<NewsItem> News(DateTime /*now*/) const { return {}; }
    virtual std::vector<CatalogItem> Catalog(DateTime /*now*/) const { return {}; }
    virtual std::vector<Store> Stores(DateTime /*now*/) const { return {}; }

    virtual std::vector<CurrencyDefinition> Currencies() const { return {}; }
    // Granted to each new account. The backend gives them their instance ids.
    virtual std::vector<ItemInstance> WelcomeItems() const { return {}; }

    virtual std::vector<Rival> Rivals() const { return {}; }
    // One of a rival's public data records.
    virtual std::optional<std::string> RivalRecord(int /*rival*/, const std::string& /*key*/) const { return {}; }
    // The statistics that every rival has, whether or not their leaderboard was ever asked for.
    virtual std::vector<std::string> RivalStatistics() const { return {}; }
    // The rivals' standing on one leaderboard. The backend asks again every hour.
    virtual std::vector<RivalScore> RivalScores(const std::string& /*statistic*/, DateTime /*now*/) const { return {}; }
};

} // namespace luminars::platform
