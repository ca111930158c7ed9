/*
 * Plays out the result of the match just finished: a verdict that swells and then makes room,
 * followed by the stars of a series match or one of three score panels. Open takes the match and
 * its data from ZBMatchTracker and closes at once if either is null, because the later steps use
 * both unchecked. From there timers drive it: PlayWinLose starts the tweens, LoadResult runs
 * before they end and picks ShowStars or ShowPanel, and both lead to OnStatsComplete, which
 * chooses the button. Each button ends in ClickCloseScreen.
 */
#include "menus/modes/menu_results.h"

#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "data/sheet_match.h"
#include "match/zb_match.h"
#include "menus/menu_system_controller.h"
#include "menus/menu_top_bar.h"
#include "menus/modes/ui_result_stats.h"
#include "menus/squad/ui_pack_showoff.h"
#include "meta/zb_pack.h"
#include "meta/zb_series.h"
#include "platform/deployment_settings.h"
#include "widgets/zb_menu_audio.h"

namespace luminars {

REGISTER_SCREEN(Menu_Results);

namespace {

// LoadResult runs at 1.3 - 0.15 = 1.15 s, while the verdict is still travelling and has 0.15 s to
// go.
constexpr float verdictSeconds = 1.3f;
constexpr float riseSeconds = 0.35f;
// The panel comes in as the verdict finishes moving.
constexpr float overlapSeconds = 0.15f;
constexpr float verdictScale = 1.7f;
constexpr float starInterval = 0.5f;

} // namespace

void Menu_Results::Build()
{
    isRememberedInHistory = false;
    hideTopBar = true;
    distanceOfTravel = 0;

    // Both buttons run this same action. The prize button pays nothing itself; what comes next is
    // left to FinishedMatchFlow.
    const Action close = [this] { ClickCloseScreen(); };
    // Called twice, and each call adds its picture to objectsWin, so PlayWinLose can switch both
    // cups together.
    const auto cup = [this] { return ui::Picture(art::picture::goldCup).Size(150).BIND(objectsWin); };
    Add(ui::Make<UIPrizeStage>().BIND(stage));
    stage->content->Add(
        ui::Column(ui::Row(cup(), theme::Display().TextShadow().BIND(txtVerdict), cup())
                       .CenterItems()
                       .Height(170)
                       .BIND(parentPopupWinLose),
                   ui::Column(BuildStars(), ui::Make<UIResultStatsChase>().BIND(parentMatchStats),
                              ui::Make<UIResultStatsPVP>().BIND(parentPvpStats),
                              ui::Make<UIResultStatsSlogFest>().BIND(parentSlogScore))
                       .Justify(ui::Align::Center)
                       .Height(660),
                   ui::Row(theme::PrimaryButton("Continue").Width(480).BIND(btnContinue).OnClick(close),
                           theme::GoldButton("Claim prize", "redeem").Width(480).BIND(btnPrize).OnClick(close))
                       .Justify(ui::Align::Center))
            .Justify(ui::Align::Center)
            .Cover());
}

// Fills starTiles, stars and starReqs in step, so index i means the same star in all three, as
// ShowStars expects. The gold star lies over the empty one, and hiding it uncovers the empty one.
ui::Piece<ui::Element> Menu_Results::BuildStars()
{
    auto layoutStars = ui::Row().Justify(ui::Align::Center);
    for (int i = 0; i < ZBSeries::starsPerMatch; ++i) {
        layoutStars->Add(theme::Panel(ui::Stack(ui::Picture(art::picture::emptyStar),
                                                ui::Picture(art::picture::goldStar).BIND(stars))
                                          .Size(260),
                                      theme::Body().CenterText().Grow().BIND(starReqs))
                             .Size(440, 460)
                             .BIND(starTiles));
    }
    return ui::Column(theme::Heading().Plain().CenterText().TextShadow().BIND(txtStarsResult), std::move(layoutStars))
        .Gap(theme::margin)
        .BIND(parentStars);
}

void Menu_Results::OnEnable()
{
    MenuTopBar::onBagsHide.Subscribe(whileEnabled, [this] { ClickCloseScreen(); });
}

void Menu_Results::Open()
{
    MenuGroup::Open();
    match = ZBMatchTracker::CurrentStaticMatch();
    data = ZBMatchTracker::MatchData();
    // This comes before the null check, so it runs even when there is no match to show.
    Menus().AfterMatchQueueRewards();
    if (!match || !data) {
        ClickCloseScreen();
        return;
    }

    btnContinue->SetActive(true);
    // Continue is visible from the start but takes no press until ShowPanel, or ShowStars after
    // its last star, enables it.
    btnContinue->SetInteractable(false);
    btnPrize->SetActive(false);
    parentStars->SetActive(false);
    parentPopupWinLose->SetActive(true);
    for (const auto& panel : {parentMatchStats, parentPvpStats, parentSlogScore})
        panel->SetActive(false);
    PlayWinLose(match->DidPlayerWinMatch());
    whileEnabled.After(verdictSeconds - overlapSeconds, [this] { LoadResult(); });
}

// The verdict lands in the middle of the screen, then makes room.
void Menu_Results::PlayWinLose(bool didWin)
{
    // A completed slog fest counts as happy even when it is not a win: it gets the gold light and
    // at least the Good burst, but the cups stay hidden.
    const bool isHappy = didWin || match->matchResult == ZBMatch::Result::SlogfestComplete;
    txtVerdict->SetText(match->GetMatchResultText());
    txtVerdict->SetColor(isHappy ? theme::color::gold : theme::color::text);
    for (const auto& object : objectsWin)
        object->SetActive(didWin && match->matchType != ZBMatch::Type::slogFest);
    stage->SetLight(isHappy ? theme::color::gold : theme::color::outline, isHappy ? 1.4f : 1);
    if (isHappy)
        stage->Burst(didWin ? Thrill::Rare : Thrill::Good);

    ui::Element& verdict = *parentPopupWinLose;
    verdict.SetCanvasPosition(CanvasPosition());
    verdict.SetLocalScale(0);
    // The pop ends at 0.4 s, and the shrink and the move both run from 1.3 - 0.35 = 0.95 s to 1.3
    // s, so the verdict stands large and still for 0.55 s.
    Tween::Sequence(verdict)
        .Then(ui::ScaleTo(verdict, verdictScale, 0.4f).SetEase(Ease::OutBack))
        .At(verdictSeconds - riseSeconds, ui::ScaleTo(verdict, 1, riseSeconds).SetEase(Ease::InOutCubic))
        .At(verdictSeconds - riseSeconds, ui::MoveTo(verdict, {0, 0}, riseSeconds).SetEase(Ease::InOutCubic));
}

void Menu_Results::LoadResult()
{
    const bool isChallenge = ZBMatchTracker::Genre() == ZBMatchTracker::ZBMatchGenre::StarChallenges;
    // Stars need both the series and its definition. A star challenge that lacks either falls
    // through to the chase panel whatever its match type, since the other two panels are closed to
    // challenges.
    const auto series = isChallenge ? ZBMainData::file->progressData.GetSeriesFromMatch(*match) : nullptr;
    if (const ZBMatchData* definition = series ? series->FindMatchDataByMatch(*match) : nullptr)
        ShowStars(*series, *definition);
    else if (!isChallenge && match->matchType == ZBMatch::Type::pvpHighestScore)
        ShowPanel(*parentPvpStats);
    else if (!isChallenge && match->matchType == ZBMatch::Type::slogFest) {
        // The slog fest's panel gives the score, which is its whole result.
        parentPopupWinLose->SetActive(false);
        ShowPanel(*parentSlogScore);
    }
    else
        ShowPanel(*parentMatchStats);

    // The user must be the side batting, so a win taken while bowling does not count, and a single
    // lost wicket rules it out.
    if (match->DidPlayerWinMatch() && match->IsUserBatting() && match->BattingTeam().GetWickets() == 0)
        ZBAchievements::TriggerAchievement(ZBAchievements::Ids().cleanWin);
}

// The match has been booked, so its own stars are among those earned.
void Menu_Results::ShowStars(const ZBSeriesProgress& series, const ZBMatchData& definition)
{
    // A star in earned shows at once. One that this match completed also gets a punch and a sound
    // after i * 0.5 s, so stars 0 and 2 go off at 0 s and 1 s.
    const std::vector<int> earned = series.GetStars(definition);
    const std::vector<int> completed = match->CheckCompletedStars(definition);
    txtStarsResult->SetText(match->GetCurrentMatchResultText());
    ui::FadeIn(*parentStars);
    for (int i = 0; i < Count(stars); ++i) {
        const bool isEarned = luminars::Contains(earned, i);
        stars[i]->SetActive(isEarned);
        starTiles[i]->box = theme::PanelBox(isEarned ? theme::Hue::Blue : theme::Hue::Navy);
        starReqs[i]->SetText(definition.GetStarRequirements(i));
        starReqs[i]->SetColor(isEarned ? theme::color::text : theme::color::quiet);
        if (luminars::Contains(completed, i)) {
            whileEnabled.After(i * starInterval, [star = stars[i]] {
                star->SetActive(true);
                ui::Punch(*star, 0.35f);
                ZBMenuAudio::Play(art::Sfx::Star);
            });
        }
    }
    // Continue wakes at the last star's turn, whether or not that star was completed: with three
    // stars, at (3 - 1) * 0.5 = 1 s.
    whileEnabled.After((Count(stars) - 1) * starInterval, [this] { btnContinue->SetInteractable(true); });
    OnStatsComplete(definition.HasRewardPack());
}

void Menu_Results::ShowPanel(UIResultStatsBase& panel)
{
    // Set before SetMatchStats, so a panel that completes within that call still finds its
    // callback.
    panel.onComplete = [this] { OnStatsComplete(data->HasRewardPack()); };
    ui::FadeIn(panel);
    ui::SlideIn(panel, {0, 80});
    panel.SetMatchStats(*match);
    btnContinue->SetInteractable(true);
}

// A definition may name a pack that this match does not earn, and the button must not promise it.
bool Menu_Results::IsAnythingPaid() const
{
    const auto& booking = ZBMatchTracker::currentMatchTrackerData.booking;
    // An unpaid pack with items settles the question. An empty or already paid one falls through
    // to the tests below.
    const ZBPack* matchPack = data->GetMatchRewardPack(match->DidPlayerWinMatch());
    if (matchPack && !matchPack->items.empty() && !booking.isPackPaid)
        return true;
    // An active star panel marks a series match, so ShowStars must bring it up before it calls
    // OnStatsComplete. There only a first win still pays.
    if (parentStars->IsActive())
        return booking.isFirstWin;

    // Outside a series, only a pack that goes into a slot is given, and only for a built-in match.
    const ZBMatchData* row = ZBData::match.Find(data->id);
    const ZBPack* slotPack = row ? row->GetRewardPack() : nullptr;
    return slotPack && !slotPack->IsInstantReward();
}

// Leaves exactly one button active. hasPrize picks which, while IsAnythingPaid only picks the
// prize button's face: a definition with a pack that this match did not earn shows btnPrize, but
// reading "Continue" and without its icon.
void Menu_Results::OnStatsComplete(bool hasPrize)
{
    const bool isEmptyHanded = !IsAnythingPaid();
    btnPrize->SetText(isEmptyHanded ? "Continue" : "Claim prize");
    btnPrize->GetIcon()->SetActive(!isEmptyHanded);
    // Gold promises a prize; a plain way on wears the face of every other Continue.
    btnPrize->box = theme::ButtonBox(isEmptyHanded ? theme::color::good : theme::color::gold);
    btnPrize->SetActive(hasPrize);
    btnContinue->SetActive(!hasPrize);
}

// Open may call this with match or data null, so it must not touch either. The main menu is only
// the fallback for when the match flow has nowhere to go.
void Menu_Results::ClickCloseScreen()
{
    Close();
    if (!Menus().FinishedMatchFlow())
        Menus().GoToMainMenu();
}

} // namespace luminars
