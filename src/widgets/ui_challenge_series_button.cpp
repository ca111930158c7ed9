/*
 * Shows a series of matches as a tile or a banner and, on a tile, lets a press unlock it. Set
 * reads the saved progress and derives from it the lock, the stars and which one of the marks is
 * visible. A press goes through Press, which either runs the caller's action at once or unlocks
 * the series, pays its cash, plays an animation and runs the action afterwards. Both Set overloads
 * must have a series before the match count can be drawn, and the star bar needs its fill before
 * its counter.
 */
#include "widgets/ui_challenge_series_button.h"

#include "art/pictures/picture_names.h"
#include "core/game_flow.h"
#include "core/zb_main_data.h"
#include "engine/ui/pictures.h"
#include "meta/zb_series.h"
#include "meta/zb_series_progress.h"
#include "widgets/zb_menu_audio.h"

#include <fmt/format.h>

namespace luminars {
namespace {

namespace color = theme::color;
using ui::Align;

constexpr float unlockSeconds = 0.9f;
constexpr float pauseAfterUnlock = 0.2f;
constexpr float lockedLogoAlpha = 0.3f;

ui::Piece<ui::Element> StarCount(ui::Child count, float starSize)
{
    return ui::Row(ui::Picture(art::picture::goldStar).Size(starSize), count).Gap(8).Justify(Align::Center);
}

} // namespace

// Asks for the picture before using its name, so a series whose logo is not among the pictures
// gets the fallback instead.
std::string SeriesLogoPicture(const ZBSeries& series)
{
    const std::string logo = series.GetSeriesLogoSprite();
    return ui::Pictures::Has(logo) ? logo : ZBSeries::GetFallbackLogoSprite();
}

UIChallengeStarTotaliserBar::UIChallengeStarTotaliserBar()
{
    ui::Edit(*this).Height(48).Add(theme::ProgressBar(color::gold).BIND(fill),
                                   StarCount(theme::Subheading().TextSize(34).BIND(txtStarsCount), 32)
                                       .Size(104, 48)
                                       .Box({.color = color::deep, .radius = 24})
                                       .At(ui::anchor::left)
                                       .Hidden()
                                       .BIND(starCounter));
}

// The distance is taken from the fill at the time of the call, so set the fill first. With the
// counter 104 wide, a fill of 0.5 moves it by 104 and a full bar by 208.
void UIChallengeStarTotaliserBar::SetStarsCounter(int stars)
{
    starCounter->SetActive(true);
    txtStarsCount->SetText(std::to_string(stars));
    ui::MoveTo(*starCounter, {fill->FillAmount() * *starCounter->GetLayout().width * 2, 0}, 1);
}

UIChallengeSeriesButton::UIChallengeSeriesButton(Look look, theme::Hue hue)
{
    const bool isTile = look == Look::Tile;
    auto emblem = ui::Stack(theme::Glow(color::text), ui::Picture().Cover().BIND(imgSeriesLogo),
                            ui::Column(ui::Icon("lock", 72), StarCount(theme::Heading().BIND(txtLockedStars), 52))
                                .Gap(0)
                                .CenterItems()
                                .Cover()
                                .Hidden()
                                .BIND(lockedObject));
    auto facts =
        ui::Column(theme::Heading().TextSize(52).AlignText(isTile ? Align::Center : Align::Start).BIND(txtSeriesName),
                   theme::ProgressBar().Height(14).BIND(matchesBar),
                   ui::Row(theme::Subheading().TextSize(32).BIND(txtProgressNumbers),
                           StarCount(theme::Subheading().TextSize(36).Tint(color::gold).BIND(txtStarsCurrent), 34))
                       .Gap(theme::smallGap)
                       .Justify(Align::Stretch),
                   ui::Make<UIChallengeStarTotaliserBar>().Hidden().BIND(totaliser))
            .Gap(8)
            .Justify(Align::Center);

    auto self = ui::Edit(*this).Box(theme::PanelBox(hue)).Padding(theme::gap).OnClick([this] { Press(); });
    if (isTile)
        self.Flow(ui::Flow::Column).Gap(theme::smallGap).MinWidth(340).Add(emblem.Grow().MinHeight(180), facts);
    else
        self.Flow(ui::Flow::Row).MinWidth(560).Add(emblem.Size(150), facts.Grow());
    // Starts from the box as it is now and changes just the outline, so selecting the button keeps
    // its panel colours. It has to come after the box is set above.
    selectedLook = {box};
    selectedLook->box.outline = theme::SelectionBox().outline;
    selectedLook->box.outlineWidth = theme::SelectionBox().outlineWidth;

    const auto mark = [](std::string text, Color fill) {
        return theme::Pill(std::move(text), fill).CenterOn(ui::anchor::top, {0, 8}).Hidden();
    };
    self.Add(mark("Coming soon", color::quiet).BIND(comingSoonObject),
             mark("Prize ready", color::gold).BIND(prizeReadyObject));
    // On a banner the handle stays null, and Press relies on that to leave out unlocking.
    if (isTile)
        Add(mark("Tap to unlock", color::good).BIND(readyUnlockObject));
}

void UIChallengeSeriesButton::Set(const ZBSeries& shownSeries)
{
    // Keeps a pointer and no copy, so the series must outlive the button or be replaced by another
    // Set.
    series = &shownSeries;
    const ZBProgressData& progress = ZBMainData::file->progressData;
    const bool isLocked = !progress.CanPlaySeriesStars(*series);
    const auto record = progress.GetSeriesProgress(*series);
    // A series may have no record yet, hence the check before asking it about the prize.
    const bool hasPrize = progress.HasCompletedSeries(*series) && record && !record->IsPrizeClaimed();

    totaliser->SetActive(false);
    txtSeriesName->SetText(series->GetTitle(false));
    imgSeriesLogo->SetPicture(SeriesLogoPicture(*series));
    imgSeriesLogo->alpha = isLocked ? lockedLogoAlpha : 1;
    lockedObject->SetActive(isLocked);
    txtLockedStars->SetText(std::to_string(series->reqStarsSpecial));
    // A plain series says nothing of matches won, so the count starts at zero; the overload for
    // progress writes the real one afterwards.
    ShowMatchesWon(0);
    txtStarsCurrent->SetText(fmt::format("{}/{}", progress.GetStarsFromSeries(*series), series->GetStarsTotal()));
    SetInteractable(!isLocked);

    // The marks share one place, and a prize matters most.
    prizeReadyObject->SetActive(hasPrize);
    comingSoonObject->SetActive(!series->showInGame && !hasPrize);
    if (readyUnlockObject) {
        readyUnlockObject->SetActive(!isLocked && series->showInGame && !progress.HasUnlockedSeries(*series) &&
                                     !hasPrize);
        // Set may run many times on one tile. Ending the old pulse first keeps pulses from piling
        // up, and stops it on a mark that is now hidden.
        readyUnlockObject->KillTweens();
        if (readyUnlockObject->IsActive())
            ui::Pulse(*readyUnlockObject);
    }
}

void UIChallengeSeriesButton::Set(const ZBSeriesProgress& progress)
{
    // Without a series the button keeps what it showed before.
    if (const ZBSeries* shownSeries = progress.GetSeries()) {
        Set(*shownSeries);
        // Must follow Set, which puts the count back to zero. A nextMatchIndex of 3 in a series of
        // 5 reads "3/5 COMPLETE".
        ShowMatchesWon(progress.nextMatchIndex);
    }
}

void UIChallengeSeriesButton::ShowMatchesWon(int won)
{
    const int total = Count(series->GetMatches());
    txtProgressNumbers->SetText(fmt::format("{}/{} COMPLETE", won, total));
    // A series without matches is measured against 1, so the bar is not given a length of zero.
    matchesBar->SetProgress(static_cast<float>(won), static_cast<float>(std::max(total, 1)));
}

void UIChallengeSeriesButton::SetTotaliser(float perc)
{
    totaliser->SetActive(true);
    totaliser->Set(perc);
}

void UIChallengeSeriesButton::Press()
{
    // Presses during the animation are dropped, or the click action would run before the unlock
    // has been shown.
    if (unlocking.IsRunning())
        return;
    // The order matters: UnlockSeries changes the progress, so it is asked last, and just for a
    // tile with a series. When it returns false there is nothing to celebrate and the press is an
    // ordinary click.
    if (!series || !readyUnlockObject || !ZBMainData::file->progressData.UnlockSeries(*series)) {
        Invoke(clickAction);
        return;
    }

    // The cash is saved together with the unlock, so that leaving during the animation cannot lose it.
    const ZBReward cash(ZBReward::eRewardType::currency, series->unlockCash, std::string(EnumName(CurrencyType::CR)));
    readyUnlockObject->SetActive(false);
    PlayUnlockAnimation();
    // Runs 1.1 seconds after the press: 0.9 for the animation and 0.2 of rest. It holds just the
    // display and the click, as the cash is added below without waiting.
    unlocking = scope.After(unlockSeconds + pauseAfterUnlock, [this, cash] {
        // The player has gone elsewhere.
        if (!IsActiveInHierarchy())
            return;
        Invoke(clickAction);
        if (cash.value > 0)
            GameFlow::Current().ShowGrantedReward(cash);
    });
    ZBMainData::file->userData.AddCurrency(CurrencyType::CR, cash.value);
    ZBMainData::SaveFile();
}

void UIChallengeSeriesButton::PlayUnlockAnimation()
{
    ZBMenuAudio::StartUnlockSeries();
    ui::Element& emblem = *imgSeriesLogo->ParentElement();
    // The burst is added last to the logo's parent, so it lies over the logo and the lock.
    ui::Element& burst = emblem.Add(
        ui::Stack(ui::Picture(art::picture::rays).Tint(color::gold).Cover(), ui::Icon("lock_open", 110)).Cover());
    ui::Punch(*imgSeriesLogo, 0.2f, unlockSeconds);
    // Grows from 0.6 to 2.2 while fading slowly at first: halfway, the scale is 1.4 and the alpha
    // 0.75. The burst is destroyed at the end, so repeated unlocks leave nothing behind in the
    // emblem.
    Tween::Run(burst, unlockSeconds, [&burst](float progress) {
        burst.SetLocalScale(Lerp(0.6f, 2.2f, progress));
        burst.alpha = 1 - progress * progress;
    }).OnComplete([&burst] { burst.Destroy(); });
}

} // namespace luminars
