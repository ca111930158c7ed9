/*
 * Gathers the parts of the platform and installs them: the deployment settings, the default
 * content with the caller's title data on top, the achievements and the leaderboards. The settings
 * text is settled before its version, which comes from comparing that text with the copy in the
 * preferences.
 */
#include "content/default_platform.h"

#include "content/default_content.h"
#include "engine/base/preferences.h"
#include "services/zb_server_settings.h"

#include <algorithm>

namespace luminars::content {
namespace {

std::vector<platform::AchievementDefinition> Achievements(const platform::AchievementIds& ids)
{
    // Where a number ends an entry, it repeats the figure in the description, as with 250 sixes,
    // so the two change together.
    return {
        {ids.matchFinished, "Off the Mark", "Finish a match."},
        {ids.matchWon, "Winning Runs", "Win a match."},
        {ids.packBought, "Talent Scout", "Get a pack from the store."},
        {ids.cleanWin, "Not a Scratch", "Win a match without losing a wicket."},
        {ids.fifty, "Raise the Bat", "Reach fifty with one batter."},
        {ids.seriesPrize, "Series Sealed", "Claim the prize of a series."},
        {ids.sixes, "Crowd Catches", "Hit 250 sixes.", 250},
        {ids.runs, "Run Machine", "Score 10,000 runs.", 10'000},
        {ids.trophyLeague, "Going Up", "Claim the reward for reaching the fifth trophy league."},
        {ids.strongSquad, "Dream Team", "Build a squad rated 90 or more."},
    };
}

// The game fetches the settings again only for a version above the one it has. They depend on the deployment, so the
// version goes up whenever they differ from what this player last fetched.
int VersionOf(const std::string& settings)
{
    // The upper limit keeps the addition below from overflowing, and the lower one discards a
    // negative stored value.
    const int fetched =
        std::clamp(Preferences::GetInt(ZBServerSettings::PLAYERPREFS_CACHE_VERSION_KEY), 0, INT_MAX - 1);
    // With version 3 stored, the same text stays at 3 and a different one gets 4. Matching text
    // with 0 stored still gets 1.
    return Preferences::GetString(ZBServerSettings::PLAYERPREFS_CACHE_KEY) == settings ? std::max(fetched, 1)
                                                                                       : fetched + 1;
}

} // namespace

platform::Platform& InstallDefaultPlatform(DefaultPlatformOptions options)
{
    // Has to come before the data folder is moved out of the options below.
    const auto deployment = options.dataFolder.empty()
                                ? platform::DeploymentSettings()
                                : platform::DeploymentSettings::Load(options.dataFolder / "deployment.json");
    // Settings supplied by the caller are kept. The next line reads whichever text won, so the
    // order of the two matters.
    options.titleData.emplace("settings", SettingsText(!deployment.discordLink.empty()));
    options.titleData.emplace("settingsVersion", std::to_string(VersionOf(options.titleData.at("settings"))));

    return platform::Install({
        .dataFolder = std::move(options.dataFolder),
        .backendFile = std::move(options.backendFile),
        .settings = deployment,
        .content = std::make_shared<DefaultContent>(std::move(options.titleData)),
        .achievements = Achievements(deployment.achievements),
        .leaderboards = {{"Trophies", "Trophies"},
                         {"Wins", "League wins"},
                         {"SquadOverall", "Squad rating"},
                         {"MatchesPlayed", "Matches played"}},
        .host = std::move(options.host),
    });
}

} // namespace luminars::content
