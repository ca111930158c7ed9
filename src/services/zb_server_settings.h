/*
 * Gives the rest of the game its tunable values under short text keys. DownloadSettings fills the
 * store and then invokes its callback, whether the text came from the backend or from the cache; a
 * lookup made earlier sees only what was loaded before, or a default. The typed getters all parse
 * the text that Get answers. Everything is static, so an override or a download changes the values
 * for every caller.
 */
#pragma once

#include "engine/base/event.h"

#include <string>
#include <string_view>

namespace luminars {

// The tunable rules of the game by key: what the backend publishes, else a built-in default.
class ZBServerSettings {
public:
    // Looks in the overrides, the loaded settings and the defaults, in that order. A key found
    // nowhere logs an error and gives an empty text. The result is a copy, so a later download
    // does not change it.
    static std::string Get(std::string_view settingKey);
    // These answer 0 or false for a text that does not parse.
    static int GetInt(std::string_view settingKey);
    // Parsed anew at each call, so a new download or Override shows at the next call, unless the
    // caller has kept the number.
    static float GetFloat(std::string_view settingKey);
    // Takes the word true in any case, with or without spaces around it; a published 1 reads as
    // false.
    static bool GetBool(std::string_view settingKey);
    // For divisors and counts: 1 in place of 0.
    static int GetIntOne(std::string_view settingKey);

    // Takes the settings from the title data when they are newer than the cached ones, else from the cache.
    static void DownloadSettings(const Action& onComplete);
    // Reads "key,value|key,value".
    static void LoadFromString(std::string_view downloadedData);
    // Lets the values kept in the preferences win over those read so far.
    static void LoadFromPlayerPrefs();

    // For tests and tools: the value holds for the rest of the run, whatever is downloaded.
    static void Override(std::string_view settingKey, std::string_view value);

    // The preferences that hold the text last downloaded, and its version.
    static constexpr std::string_view PLAYERPREFS_CACHE_KEY = "SERVER_SETTINGS_CACHED";
    // Compared with the version the backend reports: cached 4 and reported 5 downloads, cached 5
    // and reported 5 uses the cache. Where it is absent, DownloadSettings writes 0, so any
    // reported version above 0 is fetched.
    static constexpr std::string_view PLAYERPREFS_CACHE_VERSION_KEY = "SERVER_SETTINGS_CACHED_VERSION";

    // The version carried inside the settings text. LoadFromString notes it in the preferences,
    // taking 0 when it is missing or unreadable. It does not decide whether to download; the
    // cached version above does.
    static constexpr std::string_view VERSION = "vs";
    // From here on, code uses the name on the left, while the published text, the preferences and
    // the defaults use the key on the right. After a change to a key, values published under the
    // old one are no longer found and the lookup falls to a default or an error. A new key has to
    // differ from the others and contain neither a comma nor a bar.
    static constexpr std::string_view INITIAL_CONTRACT_LENGTH = "icl";
    static constexpr std::string_view LEVEL_TO_UNLOCK_QUICKMATCHES = "ltuq";
    static constexpr std::string_view LEVEL_TO_UNLOCK_RANDOMMATCHES = "ltur";
    // For a multiplier, a text that does not parse is not neutral: GetInt and GetFloat turn it
    // into 0, which wipes out the product, while GetIntOne gives 1.
    static constexpr std::string_view CRICKET_LEVELLING_MULTIPLIER = "clm";
    // Loading also writes the pair to the preferences under this bare key, with no prefix, so no
    // unrelated preference may be called "passive".
    static constexpr std::string_view CRICKETER_PASSIVE_XP_MULTIPLIER = "passive";
    static constexpr std::string_view BALL_SPEED_OFF_BAT_STANDARD = "bsob";
    static constexpr std::string_view BALL_HEIGHT_WHEN_LOFTED = "bhwl";
    // A name ending in 2 is a setting in its own right: when bhwl2 is absent, the lookup does not
    // turn to bhwl.
    static constexpr std::string_view BALL_HEIGHT_WHEN_LOFTED2 = "bhwl2";
    static constexpr std::string_view BATTING_THRESHOLD_OKAY = "bto";
    static constexpr std::string_view BATTING_THRESHOLD_BAD = "btb";
    static constexpr std::string_view TIMING_DIFFICULTY = "tdd";
    static constexpr std::string_view RUNS_PER_SECOND = "rps";
    static constexpr std::string_view BOWL_SPEED = "bsp";
    static constexpr std::string_view BOWL_SPEED2 = "bsp2";
    static constexpr std::string_view LEVELS_BEFORE_DIFF = "lbdiff";
    static constexpr std::string_view LEVELS_BEFORE_DIFF2 = "lbdiff2";
    static constexpr std::string_view HOURS_IN_QUICKMATCHES = "hiqq";
    // The key does not follow the pattern of its neighbours, hiqq and hirp, so refer to the
    // constant instead of spelling the key out.
    static constexpr std::string_view HOURS_IN_QYUESTS = "hqque";
    static constexpr std::string_view HOURS_IN_RUNSPACK = "hirp";
    // The 2 belongs to the key although the name has none; publishing "tlque" would leave this
    // setting untouched.
    static constexpr std::string_view TROPHY_LEVEL_BEFORE_QUESTS = "tlque2";
    static constexpr std::string_view DIST_SCORE_RUNS = "dscrun";
    static constexpr std::string_view DIST_SCORE_RUNS_DOUBLE = "dscrundb";
    static constexpr std::string_view DIST_SCORE_RUNS_MULTIPLIER_DIFFICULTY = "dscrudiff";
    static constexpr std::string_view ASSIST_TIMING = "asit";
    static constexpr std::string_view ASSIST_HEXAGON = "asih";
    static constexpr std::string_view NEWNESS_MATCHES = "nmm";
    static constexpr std::string_view NEWNESS_MATCHES2 = "nmm2";
    static constexpr std::string_view SHORTER_TUTORIAL = "sttt";
    // Read by ZBNotifications::ReengagementNotifications through GetBool. Anything but true
    // cancels the three pending reminders at the next call and schedules no new ones.
    static constexpr std::string_view NOTIFICATIONS_REENGAGEMENT = "nore";
    static constexpr std::string_view NOTIFICATIONS_PACKREMINDER = "nopr";
    // Keys are matched whole, so "nopr" and "noprd" are separate entries although one begins with
    // the other.
    static constexpr std::string_view NOTIFICATIONS_PACKREMINDERDAY = "noprd";
    static constexpr std::string_view NOTIFICATIONS_NEWQUESTS = "nonq";
    // Here the second key ends in t, not in 2 as the name does.
    static constexpr std::string_view NOTIFICATIONS_NEWQUESTS2 = "nonqt";
    static constexpr std::string_view CONTROLS_SWIPEALWAYSPOWER = "csapwe";
    static constexpr std::string_view CONTROLS_SLOWESTBALLPERC = "csbpp";
    static constexpr std::string_view CONTROLS_SLOWESTBALLPERC2 = "csbpp2";
    static constexpr std::string_view CONTROLS_NEWESS_BALLSPEEDMULTIPLIER = "ct_nw_bsm";
    static constexpr std::string_view CONTROLS_SLOWERBALLNEWNESS_THRESHOLD = "csbnewn";
    static constexpr std::string_view WINRATE_MINTHRESH = "wnmt";
    static constexpr std::string_view WINRATE_MINVARIATION_OVERALL = "wrminvo";
    static constexpr std::string_view WINRATE_MAXVARIATION_OVERALL = "wrmaxvo";
    // This key is also the beginning of the next two; each is looked up alone, and publishing this
    // one sets neither bound.
    static constexpr std::string_view WINRATE_LOWMATCHESTHRESHOLD = "wrlmthr";
    static constexpr std::string_view WINRATE_LOWMATCHESTHRESHOLD_MINVAR = "wrlmthrmin";
    static constexpr std::string_view WINRATE_LOWMATCHESTHRESHOLD_MAXVAR = "wrlmthrmax";
    static constexpr std::string_view WINRATE_REALLYNEWBIETHRESOLD = "wrreanew";
    static constexpr std::string_view LOAN_INITIALLENGTH = "liiln";
    static constexpr std::string_view SAVE_FILE_DURING_MATCH = "sfm";
    static constexpr std::string_view SKIP_PACK_OPENING_TUTORIAL = "dskpck";
    static constexpr std::string_view SHARE_SAVE_FILE = "sssf";
    static constexpr std::string_view SHARE_OTHER_DATA = "ssod";
    static constexpr std::string_view SHARE_PROGRESS_DATA_RAW = "sssr";
    static constexpr std::string_view SHARE_USER_DATA_RAW = "sssu";
    static constexpr std::string_view SHARE_SQUAD = "sssq";
    static constexpr std::string_view CONFIDENCE_INCREASEBY = "cinc";
    static constexpr std::string_view CONFIDENCE_INCREASEBY_CRAPPY = "cincr";
    static constexpr std::string_view CONFIDENCE_DECREASEBY = "cdec";
    static constexpr std::string_view CONFIDENCE_DECREASEBY_SLOG = "cdeslo";
    static constexpr std::string_view CONFIDENCE_CAP = "cmax";
    static constexpr std::string_view CONFIDENCE_START = "cstar";
    static constexpr std::string_view CONFIDENCE_BOUNDARY_SIX = "cbs";
    static constexpr std::string_view CONFIDENCE_BOUNDARY_FOUR = "cbf";
    static constexpr std::string_view CONFIDENCE_POWER_THRESHOLD = "cpt";
    static constexpr std::string_view STATS_UPGRADE_MAX_LEVEL = "satl";
    static constexpr std::string_view STAMINA_TIRED_THRESHOLD = "stam_ttt";
    static constexpr std::string_view ENERGY_BOTTLE_COST = "bott_cst";
    static constexpr std::string_view CONFIDENCE_UNLOCK_MATCHES = "cnf_unl";
    static constexpr std::string_view CONFIDENCE_THRESHOLD_NERVOUS = "cnf_nvs";
    static constexpr std::string_view STAMINA_TUTORIAL_MATCHES = "stam_tutm";
    static constexpr std::string_view CONFIDENCE_TUTORIAL_MATCHES = "cnf_tutm";
    static constexpr std::string_view SEASON_UNLOCK_SERIES_COUNT = "seas_unsc";
    static constexpr std::string_view CONFIDENCE_DISABLE_SMASH = "cnf_smash";
    // Independent of CONFIDENCE_THRESHOLD_NERVOUS, whose key is "cnf_nvs": a change to one does
    // not move the other.
    static constexpr std::string_view CONFIDENCE_THRESHOLD_NERVOUS_UI = "conf_nerv_text";
    static constexpr std::string_view BATTING_MISHIT_CHANCE = "bat_misch";
    static constexpr std::string_view BATTING_GREAT_SMASH = "bat_grtsm";
    static constexpr std::string_view CRICKETER_ACTIVE_XP_MULTIPLIER = "acti";
    static constexpr std::string_view META_LEVELXP_FROM_PLAYER = "mta_lvp";
    static constexpr std::string_view SOCIAL_FACEBOOK = "sc_fb";
    static constexpr std::string_view SOCIAL_GOOGLEPLAYGAMES = "sc_gpg";
    static constexpr std::string_view TUTORIAL_MATCH_TARGET = "tut_tgt";
    // The 5 is part of the key, not a value.
    static constexpr std::string_view QUICKMATCHES_ACTIVE = "qck5";
    static constexpr std::string_view PVP_MATCH_MOCK = "pvp_mck";
    static constexpr std::string_view PVP_TUTORIAL_MATCHES = "pvp_ttm";
    static constexpr std::string_view MATCHES_BEFORE_DISCONNECT = "pvp_dcm";
    static constexpr std::string_view FRIEND_COUNT_MAX = "fmx";
    static constexpr std::string_view XP_FROM_DUPLICATE_MULTIPLIER = "xpdm";
    static constexpr std::string_view XP_FROM_DUPLICATE_BASE = "xpdb";
    static constexpr std::string_view QUICKMATCH_COUNT_TOWARDS_BATTLEPASS = "qctm";
    static constexpr std::string_view TOURNAMENTS_COUNT_TOWARDS_BATTLEPASS = "tctm";
    // The four target multipliers are looked up one by one. If only "mtme" is published, the other
    // three keep their earlier values or defaults.
    static constexpr std::string_view MATCH_TARGET_MULTIPLIER_EASY = "mtme";
    static constexpr std::string_view MATCH_TARGET_MULTIPLIER_MEDIUM = "mtmm";
    static constexpr std::string_view MATCH_TARGET_MULTIPLIER_HARD = "mtmh";
    static constexpr std::string_view MATCH_TARGET_MULTIPLIER_HARDER = "mtmhr";
    static constexpr std::string_view PLAYNOW_EXHIBITION = "pn_e";
    static constexpr std::string_view PLAYNOW_TOURNAMENTS = "pn_t";
    static constexpr std::string_view ANALYTICS_BACKEND = "an_p";
    static constexpr std::string_view ANALYTICS_ENGINE = "an_u";
    static constexpr std::string_view PLAYNOW_EXHIBITION2 = "pn_e2";
    static constexpr std::string_view PLAYNOW_TOURNAMENTS2 = "pn_t2";
    static constexpr std::string_view RUNSPACK_AMOUNT = "rp_a";
    static constexpr std::string_view RUNSPACK_DEFAULTPACK = "rp_d";
    // Where a switch like this is read with GetBool, it has to be published as the word true; a
    // number leaves it off.
    static constexpr std::string_view RUNSPACK_ACTIVE = "rp_active";
    static constexpr std::string_view EVENT_LEADERBOARD_SHARDED = "ev_ld_sh";
    static constexpr std::string_view DAYS_PER_BATTLEPASS_QUEST_COLLECTION = "dpbpc";
    static constexpr std::string_view SHOW_FTUE = "ftue";
    static constexpr std::string_view AD_PACK_MINUTES_REDUCER = "adpmm";
    static constexpr std::string_view FIELDER_RUN_SPEED = "frs";
    static constexpr std::string_view BALL_FRICTION = "ballf";
    static constexpr std::string_view SMASH_CONTROL_MATCHES_BEFORE = "scmb";
    static constexpr std::string_view ENERGY_RECHARGES_PER_DAY = "teer";
    static constexpr std::string_view CATCH_DROPPED_PERCENT = "catdrp";
    static constexpr std::string_view SHOT_LOFT_PERCENT_GREAT = "sloftgr";
    static constexpr std::string_view SHOT_LOFT_PERCENT_GOOD = "sloftgo";
    static constexpr std::string_view SHOT_LOFT_PERCENT_OKAY = "sloftok";
    static constexpr std::string_view DAILY_REWARDS = "drr";
    static constexpr std::string_view DISCORD_AVAILABLE = "discord";
    // Has a fallback of its own: without an override or a loaded value, Get answers the link in
    // the platform's settings and does not reach the built-in defaults. A published link must
    // contain no comma, as the text after it would be dropped.
    static constexpr std::string_view DISCORD_LINK = "discordlink";
    static constexpr std::string_view BATTING_TUTORIAL_STAMINA = "btts";
    static constexpr std::string_view BATTING_TUTORIAL_CONFIDENCE = "bttc";
    static constexpr std::string_view QUESTS_AUTOCLAIM = "q_auto";
    static constexpr std::string_view WINPACKS_ACTIVE = "crwp_active";
    // One letter away from VERSION, "vs", but a separate entry: LoadFromString does not consult
    // this one when it notes the version.
    static constexpr std::string_view VERSION_CHECK = "vc";
};

} // namespace luminars
