/*
 * Fills the panels that show how a match ended and what each side scored. The base class lays out
 * the scoreboard and writes the result line, and the derived panels decide which participant goes
 * into which `Side`. Each constructor has to call `AddScoreboard` before `SetMatchStats` runs,
 * since that binds the labels which `ShowSide` writes to. Each derived `SetMatchStats` ends by
 * calling `Complete`, which the chase puts off while its quests come into view.
 */
#include "menus/modes/ui_result_stats.h"

#include "art/theme.h"
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "match/zb_match.h"
#include "services/zb_server_settings.h"
#include "widgets/ui_quests_summary.h"
#include "widgets/zb_ui_team.h"

#include <algorithm>

namespace luminars {
namespace {

constexpr float questsDelay = 1;
constexpr float questsSeconds = 0.4f;

// Finds the side that batted in an innings through the first id in its batting list. The result is
// null if the innings does not exist, has no batters listed, or names an id that no participant
// has. The pointer leads into `match.participants`, so it lasts no longer than that list.
const ZBMatchParticipant* BattingIn(const ZBMatch& match, int inning)
{
    if (!HasIndex(match.innings, inning) || match.innings[inning].battingParticipantIDs.empty())
        return nullptr;
    const auto found = std::ranges::find(match.participants, match.innings[inning].battingParticipantIDs.front(),
                                         &ZBMatchParticipant::id);
    return found == match.participants.end() ? nullptr : &*found;
}

} // namespace

UIResultStatsBase::UIResultStatsBase()
{
    ui::Edit(*this).Flow(ui::Flow::Row).Justify(ui::Align::Center);
}

// Binds handles into the given sides, so they must live as long as the panel; the derived classes
// pass their own members. Without a second side, empty children take the place of the "vs" and the
// right column, and the single column is centred.
void UIResultStatsBase::AddScoreboard(Side& first, Side* second)
{
    const auto column = [](Side& side) {
        return ui::Column(ui::Make<ZBUITeam>(ZBUITeam::Look::Column, 150).BIND(side.team),
                          theme::Display().CenterText().BIND(side.txtScore),
                          theme::Caption().CenterText().BIND(side.txtOvers))
            .Gap(0)
            .Width(420);
    };
    Add(theme::Panel(
            ui::Row(column(first), second ? ui::Child(theme::Heading("vs").Tint(theme::color::quiet)) : ui::Child(),
                    second ? ui::Child(column(*second)) : ui::Child())
                .Justify(ui::Align::Center),
            theme::Divider(), theme::Subheading().Plain().Wrap(2).CenterText().Tint(theme::color::gold).BIND(txtResult))
            .Gap(16)
            .Justify(ui::Align::Center)
            .Width(1020));
}

void UIResultStatsBase::SetMatchStats(const ZBMatch& match)
{
    txtResult->SetText(match.GetCurrentMatchResultText());
}

// A null participant, or one without an innings, leaves the side as it was built, so callers need
// not check first.
void UIResultStatsBase::ShowSide(const Side& side, const ZBMatch& match, const ZBMatchParticipant* participant)
{
    const Inning* inning = participant ? match.GetInning(*participant) : nullptr;
    if (!inning)
        return;
    // The player is recognised by address, so `participant` must point at the match's own object.
    // A copy would be given the opponent's overall.
    side.team->Set(*participant->team, participant == match.GetPlayerParticipant() ? 0 : match.opponentOverall);
    side.txtScore->SetText(inning->battingTeam.GetScoreWicketsText());
    // An innings that was made up has no balls to count.
    side.txtOvers->SetText(inning->ballsPlayed.empty() ? " "
                                                       : ZBUtil::ConvertOvers(Count(inning->ballsPlayed)) + " overs");
}

UIResultStatsChase::UIResultStatsChase()
{
    AddScoreboard(team1, &team2);
    Add(theme::Panel(theme::Heading("Quests"), ui::Make<UIQuestsSummary>(UIQuestsSummary::Look::Rows).BIND(quests))
            .Gap(theme::smallGap)
            .Padding(theme::gap)
            .Width(780)
            .BIND(questPanel));
}

void UIResultStatsChase::SetMatchStats(const ZBMatch& match)
{
    UIResultStatsBase::SetMatchStats(match);
    // Innings 0 goes on the left, whether the player or the opponent batted in it.
    ShowSide(team1, match, BattingIn(match, 0));
    ShowSide(team2, match, BattingIn(match, 1));

    // The quests forget their rows when they are switched on, so that comes first.
    questPanel->SetActive(true);
    const auto season = ZBMainData::file->progressData.battlepass.GetCurrentProgress();
    // A match that does not count towards the season moves none of its quests, so they would only stand still.
    const ZBMatchTracker::ZBMatchTrackerData& record = ZBMatchTracker::currentMatchTrackerData;
    const bool isTracked = season && !record.battlepassId.empty() && record.countTowardsBattlepass;
    const bool claimsAtOnce = ZBServerSettings::GetBool(ZBServerSettings::QUESTS_AUTOCLAIM);
    // An untracked match stops at the first test, so the quests are not touched. A false answer
    // from them ends the same way: the panel goes and the screen is told at once, without the
    // delay.
    if (!isTracked || !quests->SetUpdatedQuestsAfterMatch(match, season, claimsAtOnce)) {
        questPanel->SetActive(false);
        Complete();
        return;
    }
    quests->SetQuestCurrencyFlyTo(questPanel->RestingRect().At(ui::anchor::topRight));
    // Hidden by alpha and not switched off, because switching it on again would make the quests
    // forget the rows they have just been given.
    questPanel->alpha = 0;
    whileEnabled.After(questsDelay, [this] {
        ui::SlideIn(*questPanel, {200, 0}, questsSeconds);
        ui::FadeIn(*questPanel, questsSeconds);
    });
    // Fires when the slide is over, 1 + 0.4 = 1.4 seconds after the stats were set.
    whileEnabled.After(questsDelay + questsSeconds, [this] { Complete(); });
}

// The player is on the left here whoever batted first, unlike in a chase.
void UIResultStatsPVP::SetMatchStats(const ZBMatch& match)
{
    UIResultStatsBase::SetMatchStats(match);
    ShowSide(myTeam, match, match.GetPlayerParticipant());
    ShowSide(opponentTeam, match, match.GetOpponentParticipant());
    Complete();
}

void UIResultStatsSlogFest::SetMatchStats(const ZBMatch& match)
{
    UIResultStatsBase::SetMatchStats(match);
    ShowSide(myTeam, match, match.GetPlayerParticipant());
    Complete();
}

UIResultsTeam::UIResultsTeam()
{
    Add(theme::ListRow(theme::Subheading().Plain().Grow().BIND(teamName), theme::Heading().BIND(teamScore),
                       theme::Caption().OneLine().BIND(teamOvers)));
}

// `balls` is a plain count of balls; the conversion to overs happens here, so callers must not
// convert it first.
void UIResultsTeam::Set(std::string_view team, int runs, int wickets, int balls)
{
    teamName->SetText(team);
    teamScore->SetText(ZBUtil::CreateScoreFromData(runs, wickets));
    teamOvers->SetText(ZBUtil::ConvertOvers(balls));
}

} // namespace luminars
