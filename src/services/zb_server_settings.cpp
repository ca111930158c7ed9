/*
 * Keeps two text maps, the settings loaded so far and the overrides set by hand, and answers
 * lookups from them before turning to built-in values. DownloadSettings asks the backend for its
 * version, then hands either the cached or the new text to LoadFromString, which fills the
 * settings and copies each pair to the preferences. An empty text goes to LoadFromPlayerPrefs
 * instead, which brings the settings and the preferences into agreement. The maps belong to the
 * whole program, not to an object.
 */
#include "services/zb_server_settings.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/preferences.h"
#include "engine/base/reset.h"
#include "engine/base/text.h"
#include "platform/platform.h"
#include "services/standard_settings.h"
#include "services/zb_backend.h"

#include <map>

namespace luminars {

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// Neither separator can be part of a key or a value, as there is no escape for them.
constexpr char splitKVPs = '|';
constexpr char splitKeyFromValue = ',';

constexpr std::string_view parsedVersionKey = "ServerSettingVersion";
constexpr std::string_view downloadTimeKey = "ServerSettingDownloadTime";
// Looked up in the settings and in the preferences alike, unlike the two keys above, which name
// preferences only.
constexpr std::string_view preferencesVersionKey = "version";

Values settings;
Values overrides;
int64_t nowTicks = 0;

// Without this, overrides and loaded values would carry over a reset, since no object owns them.
const ResetHook resetHook{[] {
    settings.clear();
    overrides.clear();
    nowTicks = 0;
}};

std::optional<int> ReadInteger(std::string_view key)
{
    const auto found = settings.find(key);
    return found == settings.end() ? std::nullopt : ParseInt(found->second);
}

// Copies the settings over the preferences when their "version" is the higher: 7 against a kept 5
// overwrites, 7 against 7 does not. If either number is missing or unreadable, nothing is written.
void OverwriteOlderPreferences()
{
    const auto version = ReadInteger(preferencesVersionKey);
    const auto keptVersion = ParseInt(Preferences::GetString(preferencesVersionKey));
    if (!version || !keptVersion || *keptVersion >= *version)
        return;
    Log::Warning("NEED TO OVERWRITE PLAYERPREFS: {} vs {}", *version, *keptVersion);
    for (const auto& [key, value] : settings) {
        const std::string from = Preferences::Has(key) ? " from " + Preferences::GetString(key) : "";
        Log::Warning("\tOverwite playerprefs : {} : {}{}", key, value, from);
        Preferences::SetString(key, value);
    }
}

} // namespace

std::string ZBServerSettings::Get(std::string_view settingKey)
{
    // The order is the precedence: an override hides a loaded value of the same key.
    for (const Values* values : {&overrides, &settings}) {
        if (const auto found = values->find(settingKey); found != values->end())
            return found->second;
    }
    if (settingKey == DISCORD_LINK)
        return platform::Get().settings.discordLink;
    if (const auto found = StandardSettings().find(settingKey); found != StandardSettings().end())
        return std::string(found->second);
    Log::Error("There is no server setting named {}", settingKey);
    return {};
}

int ZBServerSettings::GetInt(std::string_view settingKey)
{
    return ParseInt(Get(settingKey)).value_or(0);
}

float ZBServerSettings::GetFloat(std::string_view settingKey)
{
    return ParseFloat(Get(settingKey)).value_or(0);
}

bool ZBServerSettings::GetBool(std::string_view settingKey)
{
    // Only the word true counts, so " TRUE " is true while "1" and "yes" are false.
    return EqualsIgnoringCase(Trim(Get(settingKey)), "true");
}

int ZBServerSettings::GetIntOne(std::string_view settingKey)
{
    // Only 0 is replaced; a negative value is passed on as it is.
    if (const int value = GetInt(settingKey); value != 0)
        return value;
    Log::Error("Set IntOne for {}", settingKey);
    return 1;
}

void ZBServerSettings::DownloadSettings(const Action& onComplete)
{
    Log::Info("Download settings begin");
    const int lastDownloadTime = Preferences::GetInt(downloadTimeKey);
    if (!Preferences::Has(PLAYERPREFS_CACHE_VERSION_KEY))
        Preferences::SetInt(PLAYERPREFS_CACHE_VERSION_KEY, 0);
    const int cachedVersion = Preferences::GetInt(PLAYERPREFS_CACHE_VERSION_KEY);
    Log::Info("Cached settings version: {}", cachedVersion);

    // The callbacks capture by value because a reply may come after this method has returned and
    // its locals are gone.
    ZBBackend::GetServerSettingsVersion([=](int version) {
        Log::Info("Downloaded latest settings version: {}", version);
        if (cachedVersion >= version) {
            Log::Info("Let's use local settings: {}", cachedVersion);
            LoadFromString(Preferences::GetString(PLAYERPREFS_CACHE_KEY));
            Invoke(onComplete);
            return;
        }
        Log::Info("Let's download latest settings: {}", version);
        nowTicks = Clock::UtcNow().ticks;
        Log::Warning("Last downloaded : {} min ago", nowTicks - lastDownloadTime);
        ZBBackend::GetServerSettings([=](const std::string& text) {
            // The raw text is kept with its version, so a later run that finds the same version
            // can parse it again without a download.
            Preferences::SetString(PLAYERPREFS_CACHE_KEY, text);
            Preferences::SetInt(PLAYERPREFS_CACHE_VERSION_KEY, version);
            LoadFromString(text);
            Invoke(onComplete);
        });
    });
}

void ZBServerSettings::LoadFromString(std::string_view downloadedData)
{
    if (downloadedData.empty()) {
        Log::Warning("Version date server check failed");
        LoadFromPlayerPrefs();
        return;
    }
    Log::Warning("Version date server connection complete");

    // "rps,12|bsp,3" sets rps to 12 and bsp to 3. A piece without a comma is skipped, a repeated
    // key takes its last value, and keys the text does not name keep what they had.
    for (const std::string& pair : Split(downloadedData, splitKVPs)) {
        const auto parts = Split(pair, splitKeyFromValue);
        if (parts.size() < 2)
            continue;
        const std::string& key = parts[0];
        const std::string& value = parts[1];
        settings[key] = value;
        Log::Info("PLAYERPREF : {} : {}", key, value);
        Preferences::SetString(key, value);
    }

    // Read before it is overwritten below. The comparison only chooses a log line; the online
    // version is stored either way, so local 9 and online 7 leave 7.
    const int localVersion = Preferences::GetInt(parsedVersionKey);
    const int onlineVersion = ReadInteger(VERSION).value_or(0);
    Log::Info("Online version {} vs local {}", onlineVersion, localVersion);
    if (localVersion >= onlineVersion)
        Log::Info("All up to date with version {}", localVersion);
    Preferences::SetInt(parsedVersionKey, onlineVersion);
    Preferences::SetInt(downloadTimeKey, static_cast<int>(nowTicks));
}

void ZBServerSettings::LoadFromPlayerPrefs()
{
    Log::Error("Too soon since last download, skipping and loading from PlayerPrefs");
    // Must come before the loop: once newer settings have been copied to the preferences, the loop
    // finds no difference and cannot bring the older values back.
    OverwriteOlderPreferences();
    // Visits only keys already in the settings; a preference under another key is not brought in.
    for (auto& [key, value] : settings) {
        if (!Preferences::Has(key))
            Preferences::SetString(key, value);
        if (const std::string kept = Preferences::GetString(key); kept != value) {
            Log::Info("\tGET : {} : {}, SET: {}", key, value, kept);
            value = kept;
        }
    }
}

void ZBServerSettings::Override(std::string_view settingKey, std::string_view value)
{
    overrides[std::string(settingKey)] = value;
}

} // namespace luminars
