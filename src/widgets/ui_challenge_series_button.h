#pragma once

#include "art/theme.h"

namespace luminars {

class ZBSeriesProgress;
struct ZBSeries;

// A bar with a count of stars that slides along it.
class UIChallengeStarTotaliserBar : public ui::Element {
public:
    UIChallengeStarTotaliserBar();

    void Set(float perc) { fill->SetFillAmount(perc); }
    void SetStarsCounter(int stars);

    Handle<ui::Bar> fill;
    Handle<ui::Element> starCounter;
    Handle<ui::Label> txtStarsCount;
};

// A series as a tile: its logo, title, matches and stars, and whether it is locked or has something waiting.
class UIChallengeSeriesButton : public ui::Button {
public:
    enum class Look {
        // Upright, for the list of series. The first press on a series that has its stars unlocks it.
        Tile,
        // Wide, for the series being played. It never unlocks anything.
        Banner,
    };

    explicit UIChallengeSeriesButton(Look look = Look::Tile, theme::Hue hue = theme::Hue::Blue);

    // The series is a row of the table.
    void Set(const ZBSeries& shownSeries);
    void Set(const ZBSeriesProgress& progress);
    // Use this, not SetOnClick: it runs after any unlocking.
    void SetClick(Action action) { clickAction = std::move(action); }
    void SetTotaliser(float perc);
    void SetTotaliserCounter(int starsSoFar) { totaliser->SetStarsCounter(starsSoFar); }

    const ZBSeries* series = nullptr;
    Handle<ui::Image> imgSeriesLogo;
    Handle<ui::Label> txtSeriesName;
    Handle<ui::Label> txtProgressNumbers;
    Handle<ui::Label> txtStarsCurrent;
    Handle<ui::Element> lockedObject;
    Handle<ui::Label> txtLockedStars;
    Handle<ui::Element> comingSoonObject;
    // Null on a banner.
    Handle<ui::Element> readyUnlockObject;
    Handle<ui::Element> prizeReadyObject;
    Handle<UIChallengeStarTotaliserBar> totaliser;

private:
    void ShowMatchesWon(int won);
    void Press();
    void PlayUnlockAnimation();

    Handle<ui::Bar> matchesBar;
    Action clickAction;
    Job unlocking;
};

// The picture of a series' logo, or the general one when we have none for it.
std::string SeriesLogoPicture(const ZBSeries& series);

} // namespace luminars
