#pragma once

#include "platform/backend_content.h"

#include <string>
#include <vector>

namespace luminars {
struct ZBPack;
}

namespace luminars::content {

struct Season;

// The server settings that this content is meant to be played with.
std::string SettingsText(bool hasChatGroup);
// The "packs" list while these seasons are announced.
std::vector<ZBPack> ServedPacks(const std::vector<Season>& seasons);

// What the backend serves: seasons, events, stores, news and rivals, all worked out from the date.
class DefaultContent : public platform::BackendContent {
public:
    // `extraTitleData` is served too, in place of any default value with the same key.
    explicit DefaultContent(platform::TitleData extraTitleData = {});

    platform::TitleData GetTitleData(DateTime now) const override;
    std::vector<platform::NewsItem> News(DateTime now) const override;
    std::vector<platform::CatalogItem> Catalog(DateTime now) const override;
    std::vector<platform::Store> Stores(DateTime now) const override;

    std::vector<platform::CurrencyDefinition> Currencies() const override;
    std::vector<platform::ItemInstance> WelcomeItems() const override;

    std::vector<platform::Rival> Rivals() const override;
    std::optional<std::string> RivalRecord(int rival, const std::string& key) const override;
    std::vector<std::string> RivalStatistics() const override;
    std::vector<platform::RivalScore> RivalScores(const std::string& statistic, DateTime now) const override;

private:
    platform::TitleData extraTitleData;
};

} // namespace luminars::content
