#pragma once

#include "core/master_cricketer_list.h"
#include "engine/base/scope.h"
#include "services/mp_center.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"

#include <memory>

namespace luminars {

// Signs in and waits for it. Answers whether it worked.
inline bool SignInAndWait()
{
    MPCenter::Setup({}, {});
    Scheduler::StepUntil([] { return !MPCenter::isLoggingIn; });
    return MPCenter::isLoggedIn;
}

// Downloads what the menus download at the start, and waits for it. Answers whether the title data came.
inline bool LoadEverythingAndWait()
{
    const auto hasTitleData = std::make_shared<std::optional<bool>>();
    ZBBackend::GetAllData([=] { *hasTitleData = true; }, [=](const auto&) { *hasTitleData = false; });
    Scheduler::StepUntil([&] { return hasTitleData->has_value(); });
    if (!hasTitleData->value_or(false))
        return false;

    ZBServerSettings::DownloadSettings({});
    ZBAnalytics::Setup();
    MasterCricketerList::RepopulateCricketers();
    ZBBackend::DownloadEventData();

    // Answers come in order, so the last one ends the wait.
    const auto isDone = std::make_shared<bool>(false);
    ZBBackend::ReadTitleNews();
    ZBBackend::GetCatalog();
    ZBBackend::GetServerTime({});
    ZBBackend::GetInventory([=](const auto&) { *isDone = true; });
    return Scheduler::StepUntil([&] { return *isDone; });
}

} // namespace luminars
