/*
 * Stamps each event with the build number and passes it to the receivers that are switched on.
 * Setup copies the switches, so a later change of the settings needs another Setup.
 */
#include "services/zb_analytics.h"

#include "engine/base/log.h"
#include "engine/base/reset.h"
#include "platform/platform.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "services/zb_version.h"

namespace luminars {

namespace {

const ResetHook resetHook{[] {
    ZBAnalytics::useEngineAnalytics = false;
    ZBAnalytics::useBackendAnalytics = false;
}};

} // namespace

void ZBAnalytics::Setup()
{
    useEngineAnalytics = ZBServerSettings::GetBool(ZBServerSettings::ANALYTICS_ENGINE);
    useBackendAnalytics = ZBServerSettings::GetBool(ZBServerSettings::ANALYTICS_BACKEND);
}

void ZBAnalytics::TrackEvent(const std::string& id, platform::EventParameters parameters)
{
    // This replaces a value the caller gave under the same key, and both receivers get it.
    parameters[PARAM_VERSION] = ZBVersion::androidCode;
    if (useEngineAnalytics)
        platform::Get().analytics.Record(id, parameters);
    if (useBackendAnalytics)
        ZBBackend::CustomEvent(id, parameters);
    Log::Info("ANALYTICS: {}", id);
}

} // namespace luminars
