#pragma once

#include "art/theme.h"
#include "menus/ask_again.h"
#include "platform/backend_records.h"

namespace luminars {

class UIBagControl;
class ZBMatch;
class ZBTrophiesProgressData;
struct ZBMatchData;
struct ZBPack;

// The banner of a league match that has just ended. It covers its parent, and is unseen until it is set up.
class UITrophiesMatchComplete : public ui::Element {
public:
    static constexpr float seconds = 2;

    UITrophiesMatchComplete();

    void Reset();
    void Setup(bool didWin, int pointsChange);

private:
    Handle<ui::Label> txtResult, txtPoints;
    Tween animation;
};

// A row that begins with a pack that has been earned. Its owner adds the rest.
class UITrophiesHubMilestoneComplete : public ui::Element {
public:
    UITrophiesHubMilestoneComplete();

    void SetPack(const ZBPack* pack);

private:
    Handle<ui::Image> packImage;
};

// The player's standing in the trophy league, with the way into its next match. It wants a width of 760 or more.
class UITrophiesHub : public ui::Element {
public:
    enum class Look {
        // The badge beside the points, over the pack slots.
        WithSlots,
        // A large badge over the points.
        Upright,
    };

    explicit UITrophiesHub(Look look);

    // The record is the save's own.
    void SetProgress(ZBTrophiesProgressData& record);
    void OnClickPlayMatch();
    void OnClickClaimReward();

    // The league's next match, against a side whose strength follows the player's win rate.
    static std::shared_ptr<ZBMatchData> MakeAdaptiveMatch(const ZBTrophiesProgressData& record);

    Handle<ui::Button> btnPlay;
    // The badge. What it does is left to the screen.
    Handle<ui::Button> btnTrophies;
    Handle<UIBagControl> bags;

private:
    ui::Piece<ui::Element> LeagueBadge(float size);
    ui::Piece<ui::Element> Standing(bool showsThresholds);

    void Update() override;
    void ShowLevel();
    void ShowPointsBeforeChange();
    void PlayChange();
    void RequestRank();
    void OnLeaderboardAroundPlayerLoaded(const platform::Leaderboard& entries);

    ZBTrophiesProgressData* trophiesProgress = nullptr;
    std::weak_ptr<ZBMatch> lastMatchCompleteShown;
    // The prizes of a match lie over the panel at first, so what it brought waits until the panel is in view.
    bool isChangeDue = false;
    bool isBannerDue = false;
    // The rank asks again as the leaderboards do, for the clock moves the other clubs on.
    AskAgain rankAsking;
    Tween countUp, barFill;
    Job shower;

    Handle<UITrophiesHubMilestoneComplete> milestoneComplete;
    Handle<UITrophiesMatchComplete> matchComplete;
    Handle<ui::Image> imgLeague, promotedDemoted;
    Handle<ui::Label> txtPoints, txtPointsNext, txtPointsLast, txtPointsChange, txtRank;
    Handle<ui::Label> txtLevelCurrent, txtLevelNext, txtLevelName;
    Handle<ui::Bar> progressbar, progressbarChange;
};

} // namespace luminars
