#pragma once

#include "art/theme.h"

namespace luminars {

class UIPackItem;
class UITimerLabel;
struct ZBSpecialEvent;

// The card of one special event, with the button that leads to it.
class UIEventTheme : public ui::Element {
public:
    enum class Look {
        // At least 400 by 260.
        Tile,
        // At least 400 by 660, with the prizes of the last tiers.
        Poster,
    };

    // `buttonInset` leaves room at both ends of the button.
    explicit UIEventTheme(Look look = Look::Poster, float buttonInset = 0);

    // Null leaves the card as it was.
    void SetEventTheme(std::shared_ptr<const ZBSpecialEvent> event);
    // A negative number stands for none.
    void SetRank(int rank);
    void SetScore(int score);

    std::shared_ptr<const ZBSpecialEvent> evt;
    Handle<ui::Element> rankParent;

private:
    ui::Piece<ui::Element> Standing();
    ui::Piece<ui::Element> Timers();
    ui::Piece<ui::Element> Buttons();
    void ShowRewards();

    Handle<ui::Image> icon, bg, bgVert;
    Handle<ui::Label> txtName, txtDesc, txtLeaderboardRanking, txtScore, eventComingSoon;
    Handle<UITimerLabel> timer, timerComingSoon;
    Handle<ui::Button> btnQuickmatch, btnQuickmatchDisabled;
    Handle<ui::Element> lockedProgress, rankingShown, rankingNotRanked, scoreParent;
    std::vector<Handle<UIPackItem>> packRewards;
};

// A carousel of the current and coming events. The one on show is the game's selected event.
class UISpecialEventControl : public ui::Element {
public:
    explicit UISpecialEventControl(UIEventTheme::Look look = UIEventTheme::Look::Tile);

    void SetupListeners();
    // Unless `dontOverrideOnRefresh`, the events are loaded again when the one on show ends, and `onRefresh` runs.
    void Set(Action onRefresh, bool dontOverrideOnRefresh);
    void OnNextClicked();
    void OnPrevClicked();
    void ChangeCurrentEvent(int change);

    bool autoRotateBetweenEvents = true;
    // Shown only while there is an event.
    Handle<UIEventTheme> eventTheme;

private:
    void Update() override;

    Handle<ui::Button> btnPrev, btnNext;
    Handle<UITimerLabel> timerQuickmatches;
    int index = 0;
    float currentRotationTime = 0;
    Tween changeTween;
};

// A row of posters that scrolls across, one for each current or coming event, those that are running first.
class UISpecialEventSpawner : public ui::Element {
public:
    UISpecialEventSpawner();

    void Set();
    static void SetItem(std::shared_ptr<const ZBSpecialEvent> evt, UIEventTheme& card);

    std::vector<UIEventTheme*> eventsSpawned;

private:
    Handle<ui::Element> prototypeParent;
};

// The posters of all events, over the screen that holds it. It is hidden until it is opened.
class UISpecialEventsPanel : public ui::Element {
public:
    UISpecialEventsPanel();

    void Open();
    // Shows the events on offer afresh, while it is open.
    void Refresh();

private:
    void Update() override;

    Handle<UISpecialEventSpawner> specialEventSpawner;
};

} // namespace luminars
