#pragma once

#include "engine/base/files.h"
#include "support/log_capture.h"
#include "support/services_fixture.h"

#include <gmock/gmock.h>

namespace luminars {

// Content that a test can read at a glance, and change while the game runs.
struct SmallContent : platform::BackendContent {
    static constexpr int startingCash = 1000;
    static constexpr int startingGold = 50;
    static constexpr int maxTokens = 10;

    platform::TitleData GetTitleData(DateTime) const override { return titleData; }
    std::vector<platform::NewsItem> News(DateTime) const override { return news; }
    std::vector<platform::CatalogItem> Catalog(DateTime) const override { return catalog; }
    std::vector<platform::Store> Stores(DateTime) const override { return {{"StoreGold", offers}}; }
    std::vector<platform::CurrencyDefinition> Currencies() const override { return currencies; }
    std::vector<platform::ItemInstance> WelcomeItems() const override { return {{.itemId = "gift"}}; }

    platform::TitleData titleData = {{"settingsVersion", "1"}, {"settings", "vs,1"}};
    std::vector<platform::NewsItem> news;
    std::vector<platform::CatalogItem> catalog = {{"pouch", "Pouch", {{"GD", 20}}}, {"chest", "Chest", {{"GD", 90}}}};
    std::vector<platform::StoreItem> offers = {{"pouch", {{"CR", 300}}, 2}, {"chest", {{"CR", 900}}, 1}};
    std::vector<platform::CurrencyDefinition> currencies = {
        {"CR", startingCash}, {"GD", startingGold}, {"MR", 0}, {"EE", 0}, {"EC", maxTokens, 48, maxTokens}};
};

// Starts signed out, so that a test can set the content first.
class SmallBackendTest : public ServicesFixture {
protected:
    SmallBackendTest() { connectsAtStart = false; }

    void SetUp() override
    {
        ServicesFixture::SetUp();
        // Finding no save at the first start is logged as an error.
        log.errors.clear();
    }

    platform::Platform& InstallPlatform() override
    {
        return platform::Install({.dataFolder = folder.Path(), .content = content});
    }

    // Starts again as a new player on a new backend.
    void WipeAndRestart()
    {
        ResetGlobals();
        DataFolder::Close();
        std::filesystem::remove_all(folder.Path());
        ASSERT_TRUE(DataFolder::Open(folder.Path()));
        isBackendUp = true;
        Restart();
    }

    void RestartWithoutTheSave()
    {
        std::filesystem::remove(ZBMainData::FilePathES());
        std::filesystem::remove(Files::PreviousOf(ZBMainData::FilePathES()));
        Restart();
    }

    std::shared_ptr<SmallContent> content = std::make_shared<SmallContent>();
    LogCapture log;
};

// Collects the answers to a call, as in `GetFriends(answers.Add())`.
template <class Result>
struct Answers : std::vector<Result> {
    auto Add()
    {
        return [this](const Result& result) { this->push_back(result); };
    }
};

// A callback of any shape that counts its calls.
inline auto Counting(int& calls)
{
    return [&calls](const auto&...) { ++calls; };
}

} // namespace luminars
