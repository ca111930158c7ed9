/*
 * Shows one match of a series, with its star objectives and, in the looks that have a panel, the
 * two teams, the target and buttons to page and play. A series record comes in through Set,
 * SetCurrentMatch picks the match from it, and Set for a match fills the widgets and brings
 * `currentIndex` into line. Paging goes back through SetCurrentMatch, and PlayMatch starts
 * whatever `currentIndex` points at. The Objectives look has no panel, so code that touches the
 * panel's widgets must check for it first.
 */
#include "widgets/ui_challenge_series_match_details.h"

#include "art/pictures/picture_names.h"
#include "core/game_flow.h"
#include "core/zb_main_data.h"
#include "data/sheet_series.h"
#include "engine/base/text.h"
#include "match/download_match_data.h"
#include "meta/zb_series_progress.h"
#include "widgets/ui_challenge_series_button.h"
#include "widgets/ui_progressbar.h"
#include "widgets/zb_ui_team.h"

#include <fmt/format.h>

namespace luminars {
namespace {

namespace color = theme::color;

constexpr float unearnedAlpha = 0.3f;
constexpr float crestSize = 128;
constexpr float popupWidth = 900;

// Gives an empty list both for a null record and for a record without a series, so callers need
// just one check.
std::vector<const ZBMatchData*> MatchesOf(const ZBSeriesProgress* record)
{
    const ZBSeries* series = record ? record->GetSeries() : nullptr;
    return series ? series->GetMatches() : std::vector<const ZBMatchData*>();
}

// The first three matches of the tutorial's series are steps of it. A step is on disk as soon as its match is
// started, so that a kill before the first ball does not ask for it again.
void FinishTutorialStepFor(const ZBMatchData& match)
{
    using enum TutorialProgress;
    constexpr std::array steps{PlayNextMatch, PlayThirdMatch, PlayFinalMatch};
    ZBProgressData& progress = ZBMainData::file->progressData;
    const auto matches = ZBData::series.S0101().GetMatches();
    // Stops at the shorter of the two lists, so a series with fewer than three matches is not read
    // past its end.
    for (int i = 0; i < std::min(Count(steps), Count(matches)); ++i) {
        // The player must also be on that very step. Playing the first match again later finishes
        // nothing and saves nothing.
        if (matches[i]->id == match.id && progress.IsOnTutorialStep(steps[i])) {
            progress.FinishedTutorialStep(steps[i]);
            ZBMainData::SaveFile();
        }
    }
}

} // namespace

UIChallengeStarItem::UIChallengeStarItem()
{
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Gap(16)
        .Padding({16, 6})
        .MinHeight(64)
        .Box(theme::Well()->box)
        .Add(ui::Picture(art::picture::goldStar).Size(48).BIND(starImage),
             theme::Body().TextSize(30).Grow().BIND(txtDetails));
}

void UIChallengeStarItem::Set(std::string_view text, bool isStarComplete)
{
    starImage->SetColor(Color::White().WithAlpha(isStarComplete ? 1 : unearnedAlpha));
    txtDetails->SetText(text);
}

UIChallengeStars::UIChallengeStars()
{
    ui::Edit(*this).Flow(ui::Flow::Column).Gap(8);
    for (int i = 0; i < ZBSeries::starsPerMatch; ++i)
        Add(ui::Make<UIChallengeStarItem>().BIND(stars));
}

void UIChallengeStars::Set(const ZBMatchData& matchData, const ZBSeriesProgress& progress)
{
    // These are the indices of the earned stars, not a count: {0, 2} lights the first and third
    // rows and leaves the second faint.
    const std::vector<int> earned = progress.GetStars(matchData);
    for (int i = 0; i < Count(stars); ++i) {
        const std::string objective = matchData.GetStarRequirements(i);
        stars[i]->Set(objective, luminars::Contains(earned, i));
        // A match may have fewer objectives than there are rows, and a row without text is hidden.
        stars[i]->SetActive(!objective.empty());
    }
}

UIDifficultyIndicator::UIDifficultyIndicator(float textSize)
{
    const auto pill = [textSize](std::string text, Color fill) {
        // The pill keeps its proportions at other text sizes: 32 gives a height of 46, and 16
        // gives 23.
        constexpr float heightPerText = 46.0f / 32;
        return theme::Pill(std::move(text), fill).TextSize(textSize).Height(textSize * heightPerText).Hidden();
    };
    Add(pill("Easy", color::good).BIND(options));
    Add(pill("Even", color::gold).BIND(options));
    Add(pill("Tough", color::danger).BIND(options));
}

void UIDifficultyIndicator::SetDifficulty(int myOvr, int opponentOvr)
{
    // A lead of two or more is easy, level or one ahead is even, and anything behind is tough.
    // With 80 against 78 the level is 0, against 79 or 80 it is 1, and against 81 it is 2.
    const int level = myOvr > opponentOvr + 1 ? 0 : myOvr < opponentOvr ? 2 : 1;
    for (int i = 0; i < Count(options); ++i)
        options[i]->SetActive(i == level);
}

UIChallengeSeriesMatchDetails::UIChallengeSeriesMatchDetails(Look look)
{
    // Each look binds a different set of handles. This one makes the stars alone, which leaves
    // `panel`, `progress` and the buttons null.
    if (look == Look::Objectives) {
        Add(ui::Make<UIChallengeStars>().BIND(stars));
    } else if (look == Look::Panel) {
        Add(BuildPanel());
    } else {
        ui::Edit(*this).Cover().Add(theme::Dimmer(),
                                    ui::TapSurface().OnClick([this] { CloseThis(); }).BIND(btnCloseBackground),
                                    BuildPanel().Width(popupWidth).At(ui::anchor::center));
    }
}

ui::Piece<ui::Element> UIChallengeSeriesMatchDetails::BuildPanel()
{
    const auto side = [] { return ui::Make<ZBUITeam>(ZBUITeam::Look::Column, crestSize).Grow(); };
    return theme::Panel(
               ui::Row(
                   ui::Picture().Size(88).BIND(imgSeriesLogo),
                   ui::Column(theme::Heading().BIND(txtMatchTitle), ui::Make<UIProgressbar>(color::info).BIND(progress))
                       .Gap(0)
                       .Grow()),
               ui::Row(side().BIND(myTeam),
                       ui::Column(theme::Title("VS").Tint(color::quiet),
                                  ui::Make<UIDifficultyIndicator>().BIND(difficultyUI))
                           .Gap(0)
                           .CenterItems(),
                       side().BIND(opponentTeam))
                   .Gap(theme::smallGap)
                   .Grow()
                   .MinHeight(crestSize + 96),
               theme::Subheading().CenterText().BIND(txtTarget), ui::Make<UIChallengeStars>().BIND(stars),
               ui::Row(theme::IconButton("chevron_left").OnClick([this] { Page(-1); }).BIND(btnPrev),
                       theme::PrimaryButton("Play", "play_arrow").Grow().OnClick([this] { PlayMatch(); }).BIND(btnPlay),
                       theme::IconButton("chevron_right").OnClick([this] { Page(1); }).BIND(btnNext)))
        .Padding({theme::panelPadding, theme::gap})
        .Gap(theme::smallGap)
        .BIND(panel);
}

void UIChallengeSeriesMatchDetails::Set(std::shared_ptr<ZBSeriesProgress> record)
{
    scp = std::move(record);
    currentIndex = 0;
    if (scp)
        SetCurrentMatch(scp->nextMatchIndex);
}

void UIChallengeSeriesMatchDetails::SetCurrentMatch(int index)
{
    const auto matches = MatchesOf(scp.get());
    if (matches.empty())
        return;
    // An index past the end shows the last match. In a series of 5, a next index of 5 becomes 4.
    currentIndex = Clamp(index, 0, Count(matches) - 1);
    Set(*matches[currentIndex], scp);
    // Comes after Set, which writes the same bar with the clamped number. Here the last argument
    // is the index as it was asked for, so 5 in a series of 5 passes 6.
    if (progress)
        progress->SetProgress(currentIndex + 1, Count(matches), index + 1);
}

void UIChallengeSeriesMatchDetails::Set(const ZBMatchData& match, std::shared_ptr<ZBSeriesProgress> record)
{
    scp = std::move(record);
    if (!scp) {
        Clear();
        return;
    }
    stars->SetActive(true);
    stars->Set(match, *scp);

    // Play must start the match that is shown.
    const auto matches = MatchesOf(scp.get());
    // The match may be set directly, without SetCurrentMatch, so its place is looked up by id. If
    // the series does not hold it, the index stays as it was.
    if (const auto found = std::ranges::find(matches, match.id, &ZBMatchData::id); found != matches.end())
        currentIndex = static_cast<int>(found - matches.begin());
    // From here on the widgets belong to the panel, and their handles are null without one.
    if (!panel)
        return;

    const ZBSquad& squad = ZBMainData::file->mySquad;
    opponentTeam->Set(*match.GetOpponentTeam(), match.opponentOverall);
    myTeam->Set(squad);
    difficultyUI->SetDifficulty(squad.GetOvr(), match.opponentOverall);
    if (const ZBSeries* series = scp->GetSeries())
        imgSeriesLogo->SetPicture(SeriesLogoPicture(*series));
    txtMatchTitle->SetPlainText(match.GetMatchTitle());
    txtTarget->SetText(fmt::format("Chase {} in {}",
                                   theme::Colored(std::to_string(match.GetTargetByDifficulty()), color::good),
                                   Counted(match.GetBallsByDifficulty(), "balls")));
    progress->SetProgress(currentIndex + 1, Count(matches), currentIndex + 1);
    btnPlay->SetInteractable(scp->CanPlayMatch(match));
    // Switching the buttons off at both ends keeps a press from paging to the same match again.
    btnPrev->SetInteractable(currentIndex > 0);
    btnNext->SetInteractable(currentIndex + 1 < Count(matches));
}

void UIChallengeSeriesMatchDetails::Page(int by)
{
    SetCurrentMatch(currentIndex + by);
    // The new opponent comes in from the side paged towards: `by` is 1 or -1 and sets the sign of
    // the offset.
    ui::SlideIn(*opponentTeam, {by * theme::margin, 0});
    // Raised after the change, so listeners get the clamped index of the match now shown.
    onPaged.Raise(currentIndex);
}

void UIChallengeSeriesMatchDetails::Clear()
{
    stars->SetActive(false);
}

// Goes from the shown match to a running one: starts the series if need be, prepares a copy of the
// match, and hands that to the game flow. Without a series nothing happens.
void UIChallengeSeriesMatchDetails::PlayMatch()
{
    const ZBSeries* series = scp ? scp->GetSeries() : nullptr;
    if (!series)
        return;
    if (ZBProgressData& progressData = ZBMainData::file->progressData; !progressData.HasStartedSeries(*series)) {
        // The new record replaces the one held, so that the lines below work with the series as
        // started.
        scp = progressData.StartSeries(*series);
        ZBMainData::SaveFile();
    }
    const auto matches = series->GetMatches();
    // An index outside the list falls back to the record's next match, which may be null.
    const ZBMatchData* match = HasIndex(matches, currentIndex) ? matches[currentIndex] : scp->GetNextMatch();
    if (!match)
        return;

    // The opponent is written into the copy, so the series' own match data stays unchanged for the
    // next time it is shown or played.
    const auto copy = DownloadMatchData::MakeCopyOfMatchData(*match);
    // The side that the player was shown, also when it is a made-up one.
    copy->createdOpponentTeam = match->GetOpponentTeam();
    FinishTutorialStepFor(*match);
    ZBMatchTracker::SetCurrentGenre(ZBMatchTracker::ZBMatchGenre::StarChallenges);
    if (panel) {
        // Ends a punch that is still running, so that a quick second press starts from the panel's
        // resting size.
        panel->CompleteTweens();
        ui::Punch(*panel, 0.02f);
    }
    GameFlow::Current().PlaySeriesMatch(*copy);
}

} // namespace luminars
