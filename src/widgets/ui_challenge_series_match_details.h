#pragma once

#include "art/theme.h"

namespace luminars {

class UIProgressbar;
class ZBSeriesProgress;
class ZBUITeam;
struct ZBMatchData;

// One objective of a match, with its star.
class UIChallengeStarItem : public ui::Element {
public:
    UIChallengeStarItem();

    void Set(std::string_view text, bool isStarComplete);

    Handle<ui::Image> starImage;
    Handle<ui::Label> txtDetails;
};

// The three objectives of a series match, one under the other.
class UIChallengeStars : public ui::Element {
public:
    UIChallengeStars();

    void Set(const ZBMatchData& matchData, const ZBSeriesProgress& progress);

    std::vector<Handle<UIChallengeStarItem>> stars;
};

// Says whether an opponent is weaker than the player's side, even with it, or stronger.
class UIDifficultyIndicator : public ui::Element {
public:
    // The size of its words: the match details keep it small, beside the sides' names.
    explicit UIDifficultyIndicator(float textSize = 32);

    void SetDifficulty(int myOvr, int opponentOvr);

    std::vector<Handle<ui::Element>> options;
};

// One match of a series: the two sides, the objectives, arrows to the other matches, and Play.
class UIChallengeSeriesMatchDetails : public ui::Element {
public:
    enum class Look {
        // A panel with everything. It wants about 740 by 780.
        Panel,
        // The same over a dimmer that closes it; it covers its parent.
        Popup,
        // The objectives alone, for the pause panel.
        Objectives,
    };

    explicit UIChallengeSeriesMatchDetails(Look look = Look::Panel);

    // Opens on the next match. The record may be a fresh one, of a series that has not been started.
    void Set(std::shared_ptr<ZBSeriesProgress> record);
    void Set(const ZBMatchData& match, std::shared_ptr<ZBSeriesProgress> record);
    void SetCurrentMatch(int index);
    void NextMatch() { SetCurrentMatch(currentIndex + 1); }
    void PrevMatch() { SetCurrentMatch(currentIndex - 1); }
    // Hides the objectives.
    void Clear();
    void CloseThis() { SetActive(false); }
    void PlayMatch();

    // When the player turns to another match with the arrows.
    Event<int> onPaged;

    Handle<UIChallengeStars> stars;
    // The rest are null in a look that lacks them.
    Handle<ui::Image> imgSeriesLogo;
    Handle<ui::Label> txtMatchTitle;
    Handle<ui::Label> txtTarget;
    Handle<ui::Button> btnPlay;
    Handle<ui::Button> btnPrev;
    Handle<ui::Button> btnNext;
    Handle<UIProgressbar> progress;
    Handle<ui::Button> btnCloseBackground;
    Handle<ZBUITeam> opponentTeam;
    Handle<ZBUITeam> myTeam;
    Handle<UIDifficultyIndicator> difficultyUI;

private:
    ui::Piece<ui::Element> BuildPanel();
    void Page(int by);

    Handle<ui::Element> panel;
    int currentIndex = 0;
    std::shared_ptr<ZBSeriesProgress> scp;
};

} // namespace luminars
