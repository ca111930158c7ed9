/*
 * Turns match definitions into live matches, and loose values or JSON text into definitions.
 * SetupMatch is the centre: it refuses types it cannot start, settles both sides, builds the
 * ZBMatch, fills in its rules and checks that it is playable. GetMatchFromSheet and
 * DebugSetupMatch both end there. The JSON path runs from DownloadFromResources through
 * ReadSeriesFromJSON to GetMatchDataFromJSON, with SeriesFileReader checking the fields at each
 * level. Sides, league points and wins come from the save in ZBMainData::file, which must be
 * loaded before a match is set up.
 */
#include "match/download_match_data.h"

#include "core/zb_main_data.h"
#include "core/zb_team.h"
#include "engine/base/build_info.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/serialize.h"
#include "match/zb_match.h"
#include "meta/zb_series.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"

namespace luminars {

namespace {

using Type = ZBMatchData::eMatchType;

// Tries the team collection, then the backend, then the squad. A collection team that is not found
// is logged and falls through to the squad, so a wrong ID does not stop the match.
std::shared_ptr<ZBTeam> PlayerSide(const ZBMatchData& matchData)
{
    if (matchData.overrideTeamCollection) {
        if (auto team = ZBMainData::file->progressData.teamShardProgress.GetTeam(matchData.overrideMyTeamID))
            return team;
        Log::Error("Match {} names the unknown team \"{}\"; the squad plays", matchData.id, matchData.overrideMyTeamID);
    } else if (matchData.IsOverridingMyTeam()) {
        // The match gets its own copy, so what it does to the side does not change the team the
        // backend handed out.
        return ZBBackend::GetTeam(matchData.overrideMyTeamID)->Copy();
    }
    return ZBMainData::file->mySquad.GetTeam(true);
}

// Either the definition's flag or a difficulty above Medium asks for confidence, but the win count
// can still withhold it. With a setting of 3, a player with 2 wins plays without it even when the
// flag is set.
bool UsesConfidence(const ZBMatchData& matchData)
{
    const int winsNeeded = ZBServerSettings::GetInt(ZBServerSettings::CONFIDENCE_TUTORIAL_MATCHES);
    return (matchData.useConfidence || matchData.difficulty > ZBMatchData::Difficulty::Medium) &&
           ZBMainData::file->userData.GetMatchesWon() >= winsNeeded;
}

// Reads fields under the names that series files give them, and logs the first that is wrong.
class SeriesFileReader {
public:
    // The parameter has been moved from by the time isRead is worked out, so the check must go
    // through this->node.
    explicit SeriesFileReader(Json node)
        : node(std::move(node)), isRead(this->node.IsObject() || reader.Fail("an object"))
    {
    }

    template <class T>
    void Field(std::string_view key, T& value)
    {
        // After one failure the remaining fields are not read, which keeps the first error for
        // Finish to report. Values read before it stay filled in, so a caller must check Finish
        // before using the result.
        isRead = isRead && reader.Field(node, key, value);
    }

    bool Finish(std::string_view what) const
    {
        if (!isRead)
            Log::Error("A {} cannot be read: {}", what, reader.Failure().error);
        return isRead;
    }

private:
    // The order of these members matters: isRead is initialised from node and reader, so both must
    // be declared before it.
    Json node;
    Deserializer reader;
    bool isRead;
};

// A bad entry costs only itself: of three rewards with one unreadable, the other two are returned
// in file order.
std::vector<ZBReward> ReadRewards(const Json& list)
{
    std::vector<ZBReward> rewards;
    for (const Json& node : list.Items()) {
        ZBReward reward;
        SeriesFileReader reader(node);
        reader.Field("rewardType", reward.rewardType);
        reader.Field("rewardValue", reward.value);
        reader.Field("rewardSubtype", reward.rewardSubtype);
        if (reader.Finish("match reward"))
            rewards.push_back(std::move(reward));
    }
    return rewards;
}

} // namespace

std::shared_ptr<ZBMatch> DownloadMatchData::SetupMatch(const ZBMatchData& matchData, Team overrideMyTeam,
                                                       const Team& overrideOpponentTeamFromData, Opponent opponent)
{
    if (overrideOpponentTeamFromData)
        Log::Info("Get overrideOpponentTeamFromData: {}", overrideOpponentTeamFromData->id);

    const Type type = matchData.matchType;
    const bool isChase = type == Type::aITargetChase;
    // A chase can go ahead without an opponent, because the CPU is put in below. pvpHighestScore
    // and slogFest need one passed in, and the other types are refused even with one.
    if (!isChase && !(opponent && (type == Type::pvpHighestScore || type == Type::slogFest))) {
        Log::Error("Match {} cannot start: there is no opponent for a {}", matchData.id,
                   ZBMatchData::MatchTypeString(type));
        return nullptr;
    }

    const Team theirSide = matchData.GetOpponentTeam();
    // An override passed by the caller wins, and PlayerSide is then not consulted. Both sides must
    // be non-null from here on, as their names are read next.
    const Team mySide = overrideMyTeam ? std::move(overrideMyTeam) : PlayerSide(matchData);
    Log::Info("{} vs {}", mySide->GetName(), theirSide->GetName());

    const ZBTrophiesProgressData& league = ZBMainData::file->progressData.trophiesProgress;
    std::vector<ZBMatchParticipant> participants = {
        {MPCenter::PlayerID, MPCenter::PlayerName, mySide, league.points, league.Level()},
        opponent.value_or(ZBMatchParticipant{.id = MPCenter::CPUID, .displayName = "AI Player"}),
    };
    if (!participants[1].team)
        participants[1].team = theirSide;
    for (const ZBMatchParticipant& participant : participants)
        participant.team->CheckGenerateModifiedCricketers();
    // In a chase the batting side comes first. This swap has to follow the steps above, which
    // count on the opponent being at index 1.
    if (isChase && !matchData.isPlayerBatting)
        std::swap(participants[0], participants[1]);

    const auto match = std::make_shared<ZBMatch>(matchData.id, std::move(participants), type);
    match->matchTitle = matchData.GetMatchTitle();
    match->balls = matchData.GetBallsByDifficulty();
    match->difficulty = matchData.difficulty;
    match->useConfidence = UsesConfidence(matchData);
    // The innings take their ball count from match->balls, so that must be set first.
    match->SetupInningValues(matchData.GetTargetByDifficulty(), match->balls);
    // Playability can be judged only once the match has been built from both sides, so this check
    // cannot move up to the one on the type.
    if (!match->IsPlayable()) {
        Log::Error("Match {} cannot start: it needs two different sides, with two batters and a bowler", matchData.id);
        return nullptr;
    }

    // The rating is applied only after the match is accepted, so a refused one leaves the override
    // on theirSide alone. The value is read back from the match, which keeps the two equal.
    match->SetOpponentOverall(matchData.GetOpponentOverallByDifficulty());
    theirSide->SetOverallOverride(match->opponentOverall);
    return match;
}

std::shared_ptr<ZBMatch> DownloadMatchData::GetMatchFromSheet(const ZBMatchData& matchData, Team overrideTeam,
                                                              const Team& overrideOpponentTeam, Opponent opponent)
{
    Log::Info("Match has overridePlayerTeam 2: {}", matchData.overrideMyTeamID);
    return SetupMatch(matchData, std::move(overrideTeam), overrideOpponentTeam, std::move(opponent));
}

// Teams are reduced to their IDs here; the team objects themselves do not travel with the
// definition. Fields that Values lacks, such as the difficulty, keep their defaults.
std::shared_ptr<ZBMatchData> DownloadMatchData::GetMatchData(const Values& values)
{
    const auto data = std::make_shared<ZBMatchData>();
    data->id = values.matchID;
    data->matchTitle = values.title;
    data->subtitle = values.subtitle;
    data->matchType = values.matchType;
    data->target = values.runsToWin;
    data->balls = values.ballsLeft;
    data->isPlayerBatting = values.isPlayerBatting;
    data->overrideMyTeamID = values.myTeam ? values.myTeam->id : "";
    data->opponentTeamID = values.opponentTeam ? values.opponentTeam->id : "";
    data->opponentOverall = values.opponentOverall;
    data->opponentMinUpgrades = values.upgradeLevelMin;
    data->opponentMaxUpgrades = values.upgradeLevelMax;
    return data;
}

// The player's team is passed as an object, so it is used directly and not looked up by ID. The
// opponent's team only reaches the log that way; the side itself comes from the definition. That
// definition is a temporary which lives until SetupMatch returns.
std::shared_ptr<ZBMatch> DownloadMatchData::DebugSetupMatch(const Values& values, Opponent opponent)
{
    return SetupMatch(*GetMatchData(values), values.myTeam, values.opponentTeam, std::move(opponent));
}

std::shared_ptr<ZBMatchData> DownloadMatchData::MakeCopyOfMatchData(const ZBMatchData& matchData)
{
    const auto copy = std::make_shared<ZBMatchData>(matchData);
    // The copy constructor brings these along, so they are emptied to keep the copy from starting
    // with the source's rewards or created opponent.
    copy->rewards.reset();
    copy->createdOpponentTeam.reset();
    return copy;
}

std::vector<const ZBMatchData*> DownloadMatchData::GetSeriesFromSheet(const ZBSeries& series)
{
    return series.GetMatches();
}

std::optional<ZBSeries> DownloadMatchData::ReadSeriesFromJSON(std::string_view data)
{
    Log::Info("Start downloading JSON data");
    // Text that does not parse becomes a default Json, so it fails in the reader like any other
    // value that is not an object, with one error path for both.
    const Json node = Json::Parse(data).value_or(Json());
    ZBSeries series;
    SeriesFileReader reader(node);
    reader.Field("name", series.seriesTitle);
    reader.Field("version", series.version);
    reader.Field("ID", series.id);
    reader.Field("mapIndex", series.mapIndex);
    reader.Field("reqRepLevel", series.reqLevel);
    if (!reader.Finish("series"))
        return std::nullopt;

    // The matches are read only after the series' own fields have passed. A match that fails is
    // skipped, so positions in matchesData can differ from those in the file.
    for (const Json& item : node["matches"].Items()) {
        if (auto match = GetMatchDataFromJSON(item))
            series.matchesData.push_back(std::move(*match));
    }
    return series;
}

// The keys are the file format and do not always match the members: "title" fills matchTitle and
// "opponentTeam" fills opponentTeamID. Renaming a member must leave its key alone.
std::optional<ZBMatchData> DownloadMatchData::GetMatchDataFromJSON(const Json& node)
{
    ZBMatchData match;
    SeriesFileReader reader(node);
    reader.Field("id", match.id);
    reader.Field("title", match.matchTitle);
    reader.Field("subtitle", match.subtitle);
    reader.Field("reqRepLevel", match.reqLevel);
    reader.Field("reqBatters", match.reqBatters);
    reader.Field("reqBowlers", match.reqBowlers);
    reader.Field("reqKeepers", match.reqKeepers);
    reader.Field("reqNationality", match.reqNationality);
    reader.Field("reqNationalityCount", match.reqNationalityCount);
    reader.Field("isPlayerBatting", match.isPlayerBatting);
    reader.Field("target", match.target);
    reader.Field("balls", match.balls);
    reader.Field("opponentTeam", match.opponentTeamID);
    reader.Field("overrideMyTeam", match.overrideMyTeamID);
    reader.Field("matchType", match.matchType);
    reader.Field("onlineType", match.onlineType);
    reader.Field("costEnergy", match.costEnergy);
    reader.Field("rewardXP", match.rewardXP);
    reader.Field("rewardCash", match.rewardCash);
    reader.Field("rewardGold", match.rewardGold);
    if (!reader.Finish("series match"))
        return std::nullopt;

    // Rewards are optional: if this is not an array, the match is still accepted and keeps its
    // default. An empty array sets an empty list instead.
    if (const Json rewards = node["rewards"]; rewards.IsArray())
        match.rewards = ReadRewards(rewards);
    return match;
}

std::optional<ZBSeries> DownloadMatchData::DownloadFromResources(std::string_view filePath)
{
    // Joining a path that starts with '/' would replace the assets folder, and ".." could climb
    // out of it. The test is on plain text, so a name such as "a..b" is refused too.
    if (filePath.starts_with('/') || ContainsText(filePath, ".."))
        return std::nullopt;
    const auto text = Files::Read(AssetsFolder() / fmt::format("{}.json", filePath));
    if (!text)
        return std::nullopt;

    Log::Warning("Now Loading Testing Season");
    Log::Warning("Read data, now parsing");
    auto series = ReadSeriesFromJSON(*text);
    if (series)
        Log::Info("Parsed, contains {} matches", series->matchesData.size());
    return series;
}

} // namespace luminars
