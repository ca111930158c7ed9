#include "gameplay/scene_start.h"

#include "core/master_cricketer_list.h"
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "data/sheet_match.h"
#include "data/sheet_team.h"
#include "engine/base/random.h"
#include "engine/host/engine.h"
#include "engine/host/input.h"
#include "engine/ui/label.h"
#include "gameplay/autoplay_screen.h"
#include "gameplay/time_manager.h"
#include "gameplay/zb_game_control.h"
#include "match/download_match_data.h"
#include "match/zb_match.h"
#include "services/zb_backend.h"

namespace luminars {
namespace {

using MatchType = ZBMatchData::eMatchType;

constexpr double frameRateInterval = 0.5;

std::shared_ptr<ZBTeam> Side(const ZBTeam& row, int overall)
{
    const std::shared_ptr<ZBTeam> team = row.Copy();
    team->overallRating = overall;
    return team;
}

void PickEleven(ZBTeam& team, int overall, int staminaLevel)
{
    team.players.clear();
    team.cricketerModifieds.clear();
    auto eleven = MasterCricketerList::GetCricketersForTeamByOverall(overall, 11, 5, 5, 1);
    std::ranges::stable_sort(eleven, std::greater(), &Cricketer::GetBattingOvr);
    for (const Cricketer* cricketer : eleven) {
        const auto card = std::make_shared<CricketerModified>(*cricketer);
        card->HardSetStaminaLevel(std::max(Random::Range(staminaLevel - 1, staminaLevel + 1), 0));
        team.AddPlayer(card->id);
        team.cricketerModifieds.push_back(card);
    }
}

void Begin(const std::shared_ptr<ZBMatch>& match, std::shared_ptr<ZBMatchData> definition)
{
    if (match)
        match->hasStartedPlaying = true;
    ZBMatchTracker::ClearCurrentGenre();
    ZBMatchTracker::SetCurrentGenre(match);
    ZBMatchTracker::SetCurrentMatchData(std::move(definition));
}

} // namespace

void FallBackOnBuiltInRoster()
{
    if (!ZBBackend::cricketersFromServer.empty())
        return;
    for (const auto& record : ZBData::zBCricketer)
        ZBBackend::cricketersFromServer.push_back(&record);
}

void TestMatch::Prepare() const
{
    if (!ZBMainData::isLoaded)
        ZBMainData::Setup();
    FallBackOnBuiltInRoster();
    MasterCricketerList::PopulateList();
    ZBUtil::autoPlayWithAI = testAutoPlayWithAI;
    if (testTutorial) {
        const auto definition = DownloadMatchData::MakeCopyOfMatchData(ZBData::match.Tutorial_01());
        Begin(DownloadMatchData::GetMatchFromSheet(*definition), definition);
        return;
    }

    const DownloadMatchData::Values values{
        .matchID = "ASD",
        .runsToWin = matchType == MatchType::pvpHighestScore ? 0 : target,
        .ballsLeft = balls,
        .opponentOverall = opponentOverall,
        .opponentTeam = Side(ZBData::team.Team_WC15_Pakistan(), opponentOverall),
        .myTeam = Side(ZBData::team.Team_WC15_India(), myOverall),
        .matchType = matchType,
        .upgradeLevelMin = opponentUpgradeLevelMin,
        .upgradeLevelMax = opponentUpgradeLevelMax,
        .isPlayerBatting = !bowlInsteadOfBat,
    };
    values.opponentTeam->id = ZBMatchData::randomOpponent;
    PickEleven(*values.myTeam, myOverall, myUpgradeLevelTarget);

    DownloadMatchData::Opponent opponent;
    if (matchType != MatchType::aITargetChase) {
        const int trophies = ZBMainData::file->progressData.trophiesProgress.points + opponentTrophyCountComparedToYou;
        opponent = {.id = "4470tmhvk", .displayName = "Net Bowler", .team = values.opponentTeam, .trophies = trophies};
    }
    const std::shared_ptr<ZBMatch> match = DownloadMatchData::DebugSetupMatch(values, opponent);
    if (match)
        match->useConfidence = useConfidence;
    Begin(match, DownloadMatchData::GetMatchData(values));
}

void FrameRate::Update()
{
    const double seconds = Clock::RealTime() - measuredSince;
    if (seconds < frameRateInterval)
        return;
    fps = static_cast<float>((Engine::FrameCount() - framesThen) / seconds);
    framesThen = Engine::FrameCount();
    measuredSince += seconds;
}

std::string FrameRate::FpsToFloatString() const
{
    return fmt::format("{:.2f} FPS", fps);
}

std::string FrameRate::FpsToIntString() const
{
    return fmt::format("{:.0f} FPS", fps);
}

void SceneStart::Start()
{
    if (!ZBMainData::isLoaded) {
        ZBUtil::isEditingGameplay = true;
        testMatch.Prepare();
    }
    if (gameControl)
        gameControl->Setup();
    else if (autoplay)
        autoplay->Setup();
}

void SceneStart::Update()
{
    TimeManager::SetTargetDelta(Clock::step);
    const bool isDebugging = ZBUtil::IsDebugMode();
    if (fpsCounter)
        fpsCounter->SetActive(isDebugging);
    if (!isDebugging)
        return;

    frameRate.Update();
    if (fpsCounter)
        fpsCounter->SetText(frameRate.FpsToFloatString());
    DebugInputs();
}

void SceneStart::DebugInputs() const
{
    if (!gameControl || !gameControl->IsSetup())
        return;
    for (const char key : Input::TypedText()) {
        if (key == 'b' || key == 'B')
            gameControl->Debug_SkipBall();
        else if (key == 'i' || key == 'I')
            gameControl->Debug_ToggleInvincible();
    }
}

} // namespace luminars
