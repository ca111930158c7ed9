#pragma once

#include "art/theme.h"

namespace luminars {

class UIChallengeSeriesMatchDetails;
class UIPlayerCard;
class ZBLogoCreator;
class ZBSeriesProgress;
struct ZBMatchData;
struct ZBSeries;

// One match in the row of a series: its number, opponent and stars.
class UISeriesMatchCompletion : public ui::Button {
public:
    struct State {
        bool isComplete = false;
        // It is the next match.
        bool isCurrent = false;
        bool isPlayable = false;
        std::vector<int> finishedStars;
    };

    UISeriesMatchCompletion();

    void Set(const ZBMatchData& match, int index, const State& state, std::function<void(int)> onSelectMatch);
    void Select() { SetSelected(true); }
    void Unselect() { SetSelected(false); }

private:
    Handle<ui::Element> completionCheckbox, currentObject, locked;
    Handle<ui::Label> number;
    Handle<ZBLogoCreator> logo;
    std::vector<Handle<ui::Image>> stars;
};

// The pack at the end of a series' row.
class UISeriesChallengePrizeItem : public ui::Button {
public:
    UISeriesChallengePrizeItem();

    void Set(const ZBSeriesProgress& series, Action onClicked);

private:
    Handle<ui::Image> rewardImage;
    Handle<UIPlayerCard> teaseItemCard;
    Handle<ui::Element> rays, claimed, unclaimed, locked;
};

// A series in detail: the row of its matches and its prize, beside the match that is selected.
class UISeriesDetails : public ui::Element {
public:
    // `header` goes over the row; without one, the series' logo and title do.
    explicit UISeriesDetails(ui::Child header = {});

    // The record may be a fresh one, of a series that has not been started.
    void Set(std::shared_ptr<ZBSeriesProgress> record);
    void OnSelectMatch(int matchIndex);
    void ScrollTo(int matchIndex);
    void OnPrizeClicked();
    void GetSeriesRewards();
    // The selected match if it may be played, else the next one.
    void PlayMatch();

    // The selected match's panel takes the place of the summary.
    bool IsMatchDetailsOpen() const;
    void SetMatchDetailsOpen(bool isOpen);

    Handle<UIChallengeSeriesMatchDetails> selectedMatchDetails;

private:
    ui::Piece<ui::Element> Summary();

    void OnEnable() override;
    void OnDisable() override { selecting.Cancel(); }
    // Answers the index of the last match that has been won, or -1.
    int BuildRow(const ZBSeries& series);
    void ShowRewards(const ZBSeries& series);
    void ShowClaimPrompt();
    void MarkSelected(int matchIndex);
    void SetSelectedMatchData(const ZBMatchData* match);
    const ZBMatchData* MatchToPlay() const;

    Handle<ui::Label> heading, opponent, txtLevelReq, txtUnlockReq;
    Handle<ui::Image> seriesLogo;
    Handle<ZBLogoCreator> opponentLogo;
    Handle<ui::Button> playMatchButton, levelRequiredButton, btnSeriesCompleteReward;
    Handle<ui::Element> summary, nextMatch, rewardsGroup, completionGroup, seriesCompleted, lockedGroup;
    Handle<ui::ScrollView> rowScroller;
    std::vector<Handle<UISeriesMatchCompletion>> completionObjects;

    std::shared_ptr<ZBSeriesProgress> progress;
    const ZBMatchData* selectedMatch = nullptr;
    Job selecting;
};

// An earlier form of the details panel. None of its operations does anything.
class UISeriesChallengesDetails : public ui::Element {
public:
    void Set(const ZBSeriesProgress&) {}
    void Set(const ZBSeries&) {}
    void OnSelectMatch(int, const ZBSeriesProgress&) {}
    void SelectItem(int) {}
    void UnselectItem() {}
    void SetSelectedMatchData(const ZBMatchData&, const ZBSeriesProgress&) {}
    void GetSeriesRewards() {}
    void PlayMatch(const ZBSeriesProgress&, int) {}
};

} // namespace luminars
