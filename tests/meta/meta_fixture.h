#pragma once

#include "engine/base/serialize.h"
#include "match/download_match_data.h"
#include "match/zb_match.h"
#include "support/log_capture.h"
#include "support/services_fixture.h"

#include <gmock/gmock.h>

namespace luminars {

// A signed-in player on a backend that serves only the title data that the test gives it.
class MetaFixture : public ServicesFixture {
protected:
    struct Content : platform::BackendContent {
        platform::TitleData GetTitleData(DateTime) const override { return titleData; }

        platform::TitleData titleData = {{"settingsVersion", "1"}, {"settings", "vs,1"}};
    };

    platform::Platform& InstallPlatform() override
    {
        return platform::Install({.dataFolder = folder.Path(), .content = content});
    }

    void Start() override
    {
        ServicesFixture::Start();
        LoadRoster();
    }

    // The game sees it after a restart, which this does.
    void Serve(const std::string& key, const std::string& text)
    {
        content->titleData[key] = text;
        SaveAndRestart();
    }

    void SaveAndRestart()
    {
        ZBMainData::SaveFile();
        Restart();
    }

    static void SkipHours(double hours) { Clock::Skip(TimeSpan::FromHours(hours)); }
    static void SkipMinutes(double minutes) { Clock::Skip(TimeSpan::FromMinutes(minutes)); }
    // As the title data writes dates.
    static std::string Day(double daysFromStart) { return startTime.AddDays(daysFromStart).ToString(); }

    // The player's chase ends in a win by hitting sixes, or in a loss by scoring nothing.
    static void PlayOut(ZBMatch& match, bool wins)
    {
        while (!match.IsMatchOver({}, {})) {
            match.StartBallPlacement();
            match.PlayBall(match.GetInning(), wins ? 6 : 0, ZBMatch::BallResult::Runs);
        }
        ASSERT_EQ(match.DidPlayerWinMatch(), wins);
    }

    static std::shared_ptr<ZBMatch> Played(const ZBMatchData& definition, bool wins)
    {
        GiveEleven();
        const auto match = DownloadMatchData::SetupMatch(definition);
        PlayOut(*match, wins);
        return match;
    }

    // When the pending notification of that title is due.
    static std::optional<DateTime> NotificationTime(const std::string& title)
    {
        for (const auto& notification : platform::Get().notifications.Pending()) {
            if (notification.content.title == title)
                return notification.when;
        }
        return std::nullopt;
    }

    std::shared_ptr<Content> content = std::make_shared<Content>();
};

} // namespace luminars
