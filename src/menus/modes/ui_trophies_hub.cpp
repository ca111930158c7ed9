/*
 * Shows the player's standing in the trophy league, plays the change a match has brought, and
 * starts the next match. SetProgress stores a pointer to the record, draws the level and the
 * points as they were before the change, and marks the change as due. Update then waits until the
 * panel is in view and lets PlayChange run the banner, the bar, the count and the shower of
 * trophies on one shared delay. Claiming a reward saves and goes through SetProgress again. The
 * record's lastVisualPoints remembers which total has already been counted up, so it must be saved
 * along with the points.
 */
#include "menus/modes/ui_trophies_hub.h"

#include "art/pictures/picture_names.h"
#include "core/zb_main_data.h"
#include "data/sheet_trophies.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "match/download_match_data.h"
#include "match/zb_match.h"
#include "menus/menu_system_controller.h"
#include "menus/modes/ui_trophy_leaderboard.h"
#include "menus/squad/ui_bag_control.h"
#include "menus/squad/ui_house_ad_card.h"
#include "meta/zb_pack.h"
#include "services/mp_center.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "widgets/ui_player_card.h"

namespace luminars {
namespace {

using ui::Align;
using Setting = ZBServerSettings;
namespace color = theme::color;

constexpr float changeDelay = 1;
constexpr float countSeconds = 1.2f;
constexpr float fillSeconds = 1;
constexpr float bannerFadeSeconds = 0.25f;
constexpr float raysTurnSeconds = 14;
constexpr float levelDiscSize = 52;
constexpr float slotsHeight = 224;
constexpr float targetSpread = 0.1f;

// The digits of a negative change carry their own minus, so only the plus is added. Zero becomes
// "+0".
std::string Signed(int change, const std::string& digits)
{
    return change >= 0 ? "+" + digits : digits;
}

std::string PointsText(int64_t points, int next)
{
    return FormatNumber(points, "N0") + "/" + FormatNumber(next, "N0");
}

// Where the points lie between the two thresholds of the record's present level: with thresholds
// of 100 and 200, 150 points give 0.5. The thresholds stay those of the present level even when
// the points from before a change are passed in.
float ShareOfLevel(const ZBTrophiesProgressData& record, int points)
{
    return InverseLerp(record.PointsLast(), record.PointsNext(), points);
}

// How much stronger or weaker than the player the opponent is drawn.
int DrawOverallChange(const ZBTrophiesProgressData& record)
{
    // Picks a range, then draws from it. A win rate above the required one lifts the lower end to
    // 1, and one clearly below it drops the upper end to -1. With settings of -3 and 3, a player
    // who wins too much draws from 1 to 3 and one who loses too much from -3 to -1.
    const float winRate = record.GetWinRate();
    const float required = record.GetRequiredWinRate();
    Log::Info("Win rate: {:.2f}", winRate);

    float low = Setting::GetFloat(Setting::WINRATE_MINVARIATION_OVERALL);
    float high = Setting::GetFloat(Setting::WINRATE_MAXVARIATION_OVERALL);
    if (winRate > required) {
        Log::Info("Win rate too high ({:.2f}), required: {:.2f}", winRate, required);
        // Only one end moves, so the other still comes from the settings and has to lie on the
        // proper side of it.
        low = 1;
    } else if (winRate < required * Setting::GetFloat(Setting::WINRATE_MINTHRESH)) {
        // Between this threshold and the required rate the full range stands. If the required rate
        // were 0.5 and the factor 0.8, it would take a rate under 0.4 to get here.
        Log::Info("Win rate too LOW ({:.2f}), required: {:.2f}", winRate, required);
        high = -1;
    }
    // Comes last because it replaces both ends: for a player with few matches the win rate has no
    // say.
    if (Setting::GetFloat(Setting::WINRATE_LOWMATCHESTHRESHOLD) > ZBMainData::file->userData.matchesPlayed) {
        low = Setting::GetFloat(Setting::WINRATE_LOWMATCHESTHRESHOLD_MINVAR);
        high = Setting::GetFloat(Setting::WINRATE_LOWMATCHESTHRESHOLD_MAXVAR);
    }
    return ToInt(Random::Range(low, high));
}

} // namespace

UITrophiesMatchComplete::UITrophiesMatchComplete()
{
    ui::Edit(*this)
        .Cover()
        .Flow(ui::Flow::Column)
        .CenterItems()
        .Gap(0)
        .IgnorePointer()
        .Add(theme::Display().TextShadow().BIND(txtResult),
             ui::Row(ui::Picture(art::picture::Currency(CurrencyType::Trophies)).Size(80),
                     theme::Title().BIND(txtPoints))
                 .Gap(theme::smallGap));
    Reset();
}

void UITrophiesMatchComplete::Reset()
{
    // Stops a sequence still under way, whose last step would otherwise hide a banner that has
    // been set up again in the meantime.
    animation.Kill();
    alpha = 0;
    SetActive(false);
}

void UITrophiesMatchComplete::Setup(bool didWin, int pointsChange)
{
    Reset();
    SetActive(true);
    box = theme::PanelBox(didWin ? theme::Hue::Green : theme::Hue::Red);
    txtResult->SetText(didWin ? "VICTORY" : "DEFEAT");
    txtPoints->SetText(Signed(pointsChange, FormatNumber(pointsChange, "N0")));
    ui::PopIn(*txtResult, 2 * bannerFadeSeconds);
    // The two fades and the wait add up to the banner's whole time: 0.25 + 1.5 + 0.25 = 2 seconds.
    // PlayChange uses the same total as its delay, so the bar starts when the banner has gone.
    animation = Tween::Sequence(*this)
                    .Then(ui::FadeTo(*this, 1, bannerFadeSeconds))
                    .Wait(seconds - 2 * bannerFadeSeconds)
                    .Then(ui::FadeTo(*this, 0, bannerFadeSeconds))
                    .Call([this] { SetActive(false); });
}

UITrophiesHubMilestoneComplete::UITrophiesHubMilestoneComplete()
{
    ui::Edit(*this).Flow(ui::Flow::Row).Gap(theme::smallGap).Add(ui::Picture().Size(74, 104).BIND(packImage));
}

void UITrophiesHubMilestoneComplete::SetPack(const ZBPack* pack)
{
    // Without a pack the picture is given an empty name.
    packImage->SetPicture(pack ? PlainPackPicture(*pack) : std::string());
}

// Layout.

UITrophiesHub::UITrophiesHub(Look look)
{
    // The upright look has no pack slots, so bags stays null there and has to be tested before
    // use.
    const bool isUpright = look == Look::Upright;
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Add(theme::Banner(theme::Hue::Blue,
                           isUpright ? LeagueBadge(270).Flow(ui::Flow::Row).Gap(theme::gap).Grow() : LeagueBadge(210),
                           Standing(isUpright).Grow(isUpright ? 0 : 1),
                           ui::Make<UITrophiesMatchComplete>().BIND(matchComplete))
                 .Flow(isUpright ? ui::Flow::Column : ui::Flow::Row)
                 .Padding({theme::gap, 16})
                 .Grow(1.6f));
    if (!isUpright) {
        Add(ui::Stack(ui::Make<UIBagControl>().BIND(bags))
                .Box(theme::PanelBox())
                .Padding(theme::smallGap)
                .MinHeight(slotsHeight)
                .Grow());
        bags->showsPlainPacks = true;
    }
    // Set turning once, here. ShowLevel merely shows or hides the rays.
    ui::Spin(*promotedDemoted, raysTurnSeconds);
}

ui::Piece<ui::Element> UITrophiesHub::LeagueBadge(float size)
{
    return ui::Column(
               ui::Tappable(
                   theme::Glow(color::text).Cover().Margin(-theme::gap),
                   ui::Picture(art::picture::rays).Tint(color::gold).Cover().Margin(-theme::gap).BIND(promotedDemoted),
                   ui::Picture().Cover().BIND(imgLeague))
                   .Size(size)
                   .BIND(btnTrophies),
               theme::Capsule().Add(theme::IconDisc("leaderboard", color::gold, 48), theme::Subheading().BIND(txtRank)))
        .Gap(theme::smallGap)
        .CenterItems();
}

ui::Piece<ui::Element> UITrophiesHub::Standing(bool showsThresholds)
{
    // The two bars share one place: the gold one holds the share after the change, the other
    // starts from the share before it and is filled by PlayChange.
    return ui::Column(
               theme::Title().BIND(txtLevelName),
               ui::Row(ui::Picture(art::picture::Currency(CurrencyType::Trophies)).Size(52),
                       theme::Subheading().BIND(txtPoints), ui::Spacer(),
                       theme::Pill().AlignSelf(Align::Center).BIND(txtPointsChange))
                   .Gap(theme::smallGap),
               ui::Row(theme::NumberDisc({}, color::good, levelDiscSize).BIND(txtLevelCurrent),
                       ui::Stack(theme::ProgressBar(color::gold).BIND(progressbarChange),
                                 theme::ProgressBar().Box({.radius = theme::radius}).BIND(progressbar))
                           .AlignSelf(Align::Center)
                           .Grow(),
                       theme::NumberDisc({}, color::quiet, levelDiscSize).BIND(txtLevelNext))
                   .Gap(theme::smallGap),
               ui::Row(theme::Body().OneLine().BIND(txtPointsLast), ui::Spacer(),
                       theme::Body().OneLine().BIND(txtPointsNext))
                   .Padding({theme::smallGap, 0})
                   .Hidden(!showsThresholds),
               ui::Row(
                   theme::PrimaryButton("Play").MinWidth(0).Grow().BIND(btnPlay).OnClick(
                       [this] { OnClickPlayMatch(); }),
                   ui::Make<UITrophiesHubMilestoneComplete>()
                       .Add(theme::GoldButton("Claim").MinWidth(0).Width(180).Name("btnClaimReward").OnClick([this] {
                           OnClickClaimReward();
                       }))
                       .BIND(milestoneComplete))
                   .Gap(theme::smallGap))
        .Gap(10)
        .Justify(Align::Center);
}

// Behaviour.

void UITrophiesHub::SetProgress(ZBTrophiesProgressData& record)
{
    // Kept as a pointer and read on later updates, so the record has to outlive the panel or be
    // replaced by another call.
    trophiesProgress = &record;
    if (bags) {
        bags->SetActive(true);
        bags->Setup({}, true);
    }
    matchComplete->Reset();
    const bool isAfterLeagueMatch = ZBMatchTracker::Genre() == ZBMatchTracker::ZBMatchGenre::Trophy;
    // A banner is due once for each match: the match shown last is remembered, so coming back to
    // the panel or claiming a reward doesn't announce it again. The weak pointer does not keep the
    // match alive, and once it is gone a new match always counts as unseen.
    if (isAfterLeagueMatch && record.lastMatchComplete && record.lastMatchComplete != lastMatchCompleteShown.lock()) {
        lastMatchCompleteShown = record.lastMatchComplete;
        isBannerDue = true;
    }
    ShowLevel();
    ShowPointsBeforeChange();
    // Raised after the old state has been drawn. PlayChange runs from Update, not from here.
    isChangeDue = true;

    // Stands until the answer brings the player's own entry.
    txtRank->SetText("#...");
    RequestRank();
}

void UITrophiesHub::RequestRank()
{
    rankAsking.Asked();
    ZBBackend::RequestLeaderboardAroundPlayer(
        scope.Guard([this](const platform::Leaderboard& entries) { OnLeaderboardAroundPlayerLoaded(entries); }),
        "Trophies");
}

void UITrophiesHub::ShowLevel()
{
    const ZBTrophiesProgressData& record = *trophiesProgress;
    const int level = record.Level();
    imgLeague->SetPicture(art::picture::League(ZBData::trophies.LeagueOf(level)));
    txtLevelName->SetText(ZBData::trophies.Clamped(level).leagueName);
    // Levels count from zero, so level 0 shows as 1 with 2 as the next.
    txtLevelCurrent->SetText(std::to_string(level + 1));

    txtLevelNext->SetText(std::to_string(level + 2));
    txtPointsLast->SetText(std::to_string(record.PointsLast()));
    txtPointsNext->SetText(std::to_string(record.PointsNext()));

    // One flag drives both the rays and the claim row, which hides the button until there is
    // something to claim.
    promotedDemoted->SetActive(record.isProgressComplete);
    milestoneComplete->SetActive(record.isProgressComplete);
    milestoneComplete->SetPack(record.GetRewardPack());
}

void UITrophiesHub::ShowPointsBeforeChange()
{
    const ZBTrophiesProgressData& record = *trophiesProgress;
    const int change = record.lastPointsChange;
    // The pill is hidden for no change, so the colour chosen below matters only for a gain or a
    // loss.
    txtPointsChange->SetText(Signed(change, std::to_string(change)));
    txtPointsChange->SetActive(change != 0);
    txtPointsChange->box.color = change > 0 ? color::good : color::danger;

    // Animations from an earlier call would go on writing to the label and the bar, so they are
    // stopped before the starting values are set.
    countUp.Kill();
    barFill.Kill();
    shower.Cancel();
    const bool hasBeenCounted = record.lastVisualPoints == record.points;
    // With 120 points, a change of 20 and the next level at 200, this reads "100/200" at first, or
    // "120/200" if that total has been counted before.
    txtPoints->SetText(PointsText(hasBeenCounted ? record.points : record.points - change, record.PointsNext()));
    // The bar starts from the old share even when the count has been shown, because PlayChange
    // fills it each time.
    progressbar->SetFillAmount(ShareOfLevel(record, record.points - change));
    progressbarChange->SetFillAmount(ShareOfLevel(record, record.points));
}

void UITrophiesHub::Update()
{
    // The rank is asked for again whether or not a change is waiting, so this comes before the
    // early return.
    if (trophiesProgress && rankAsking.IsDue())
        RequestRank();
    if (!isChangeDue || UIHouseAdCard::IsShowing())
        return;
    // A panel without a menu group above it counts as being in view.
    if (const MenuGroup* screen = GetInParents<MenuGroup>(); !screen || screen->IsCurrent())
        PlayChange();
}

void UITrophiesHub::PlayChange()
{
    // Lowered first, so that Update starts the change a single time.
    isChangeDue = false;
    ZBTrophiesProgressData& record = *trophiesProgress;
    const int change = record.lastPointsChange;
    float delay = changeDelay;
    // The exchange takes the due flag down even when there is no match to announce.
    if (std::exchange(isBannerDue, false) && record.lastMatchComplete) {
        matchComplete->Setup(record.lastMatchComplete->DidPlayerWinMatch(), change);
        delay = UITrophiesMatchComplete::seconds;
    }

    barFill = ui::FillTo(*progressbar, ShareOfLevel(record, record.points), fillSeconds)
                  .SetEase(Ease::Linear)
                  .SetDelay(delay);
    // Marks the total as counted and compares with what was there before. If they were equal, the
    // bar still fills, but the count, the shower and the save are left out.
    if (std::exchange(record.lastVisualPoints, record.points) == record.points)
        return;
    // The count is shown once, also over a restart.
    ZBMainData::SaveFile();
    // The next threshold is captured by value because the count calls this long after the method
    // has returned.
    const auto format = [next = record.PointsNext()](int64_t points) { return PointsText(points, next); };
    countUp = ui::CountTo(*txtPoints, record.points - change, record.points, countSeconds, format).SetDelay(delay);
    // The trophies land as the count begins.
    shower = whileEnabled.After(delay - changeDelay / 2, [this, change] {
        Menus().Shower(CurrencyType::Trophies, change, Menus().menuSystem->CanvasPosition(),
                       txtPoints->CanvasPosition());
    });
}

void UITrophiesHub::OnLeaderboardAroundPlayerLoaded(const platform::Leaderboard& entries)
{
    // Positions count from zero. If the player is not among the entries, the rank keeps its
    // present text.
    for (const platform::LeaderboardEntry& entry : entries) {
        if (entry.playerId == MPCenter::PlayerID)
            txtRank->SetText("#" + FormatNumber(entry.position + 1, "N0"));
    }
}

std::shared_ptr<ZBMatchData> UITrophiesHub::MakeAdaptiveMatch(const ZBTrophiesProgressData& record)
{
    // Works on a copy, so the league's own match keeps its target and its opponent. The record
    // must have a current match, as the pointer is followed without a test.
    const auto match = DownloadMatchData::MakeCopyOfMatchData(*record.GetCurrentMatch());
    // A target of 100 ends up between 90 and 110.
    match->target = ToInt(match->target * Random::Range(1 - targetSpread, 1 + targetSpread));
    match->opponentTeamID = ZBMatchData::randomOpponent;

    const int squadOvr = ZBMainData::file->mySquad.GetOvr();
    // Used from the third league on, where the opponent starts from the stronger of its own rating
    // and the player's. With 75 against a squad of 80 and a change of -1, it plays at 79.
    const int change = DrawOverallChange(record);
    // In the first two leagues the opponent is always a little weaker than the player.
    if (record.Level() == 0)
        match->opponentOverall = squadOvr - Random::Range(2, 4);
    else if (record.Level() == 1)
        match->opponentOverall = squadOvr - Random::Range(1, 3);
    else
        match->opponentOverall = std::max(match->opponentOverall, squadOvr) + change;
    return match;
}

void UITrophiesHub::OnClickPlayMatch()
{
    // SetProgress reads this genre later to decide whether the last match deserves a banner.
    ZBMatchTracker::SetCurrentGenre(ZBMatchTracker::ZBMatchGenre::Trophy);
    // Takes the record from the save, so it works without SetProgress having been called.
    Menus().PlayTrophyMatch(*MakeAdaptiveMatch(ZBMainData::file->progressData.trophiesProgress));
}

void UITrophiesHub::OnClickClaimReward()
{
    if (!trophiesProgress || !trophiesProgress->isProgressComplete)
        return;
    // The level is read before the claim, so the event carries the one the reward belongs to.
    ZBAnalytics::TrackEvent("TrophyClaimReward", {{"level", trophiesProgress->Level()}});
    trophiesProgress->ClaimCompleteReward();
    ZBMainData::SaveFile();
    // Draws the record again as the claim has left it, which also updates the claim row.
    SetProgress(*trophiesProgress);
}

} // namespace luminars
