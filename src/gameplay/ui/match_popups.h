#pragma once

#include "gameplay/ui/zb_ui_popup_panel.h"

// The popups that tell the story of a match, from the line-ups to the fall of a wicket.

namespace luminars {

class DebugUIPlayerList;
class UIChallengeStars;
class UIPlayerCard;
class UIPlayerProfile;
class ZBUITeam;

// Both sides with their elevens, one over the other.
class UILineUps : public ui::Element {
public:
    UILineUps();

    void Set(const ZBMatch& match);

    Handle<ui::Element> myBand;
    Handle<ui::Element> versus;
    Handle<ui::Element> opponentBand;

private:
    Handle<ZBUITeam> myTeam;
    Handle<ZBUITeam> opponentTeam;
    Handle<DebugUIPlayerList> myList;
    Handle<DebugUIPlayerList> oppList;
};

// Any message.
class ZBUITextPanel : public ZBUIPopupPanel {
public:
    ZBUITextPanel();
};

// The line-ups before a match against the computer.
class ZBUIIntroMatchOpponentPanel : public ZBUIPopupPanel {
public:
    ZBUIIntroMatchOpponentPanel();
    void Popup(const PopupItem& item, Action uiControlClose) override;

private:
    Handle<UILineUps> lineUps;
};

// The line-ups before a head-to-head, with the two players and what it takes to win.
class ZBUIIntroMatchPvPPanel : public ZBUIPopupPanel {
public:
    ZBUIIntroMatchPvPPanel();
    void Popup(const PopupItem& item, Action uiControlClose) override;

private:
    Handle<UILineUps> lineUps;
    Handle<UIPlayerProfile> myProfile;
    Handle<UIPlayerProfile> opponentProfile;
    Handle<ui::Label> txtDetails;
};

// The target, and the stars that a series match offers.
class ZBUIGamePopup_MatchDetails : public ZBUIPopupPanel {
public:
    ZBUIGamePopup_MatchDetails();
    void Popup(const PopupItem& item, Action uiControlClose) override;

private:
    Handle<ui::Element> target;
    Handle<UIChallengeStars> stars;
    Handle<ui::Label> txtRuns;
    Handle<ui::Label> txtRunsUnit;
    Handle<ui::Label> txtBalls;
    Handle<ui::Label> txtBallsUnit;
};

// Holds the next ball back until the player taps.
class ZBUIWaitPanel : public ZBUIPopupPanel {
public:
    ZBUIWaitPanel();
    void Popup(const PopupItem& item, Action uiControlClose) override;
};

// A dismissed batter's innings in figures.
class UI_GamePanel_BatterOut : public ui::Element {
public:
    UI_GamePanel_BatterOut();
    void Set(const popup::BatterOut& out);

private:
    Handle<ui::Label> playerName;
    Handle<ui::Label> score;
    Handle<ui::Label> ballsFaced;
    Handle<ui::Label> strikeRate;
    Handle<ui::Label> howOut;
    Handle<ui::Label> fours;
    Handle<ui::Label> sixes;
};

// The fall of a wicket.
class ZBUIBatterOutPanel : public ZBUIPopupPanel {
public:
    ZBUIBatterOutPanel();
    void Popup(const PopupItem& item, Action uiControlClose) override;

private:
    Handle<UIPlayerCard> batterCard;
    Handle<UI_GamePanel_BatterOut> batterOutPanel;
};

// Introduces the batter who comes in.
class ZBUINewBatterPanel : public ZBUIPopupPanel {
public:
    ZBUINewBatterPanel();
    void Popup(const PopupItem& item, Action uiControlClose) override;

private:
    Handle<UIPlayerCard> batterCard;
    Handle<ui::Label> txtName;
    Handle<ui::Label> txtHand;
};

// A batter's and a bowler's cards, face to face.
class ZBUIBattervBowlerPanel : public ZBUIPopupPanel {
public:
    ZBUIBattervBowlerPanel();
    void Popup(const PopupItem& item, Action uiControlClose) override;

private:
    Handle<UIPlayerCard> batterCard;
    Handle<UIPlayerCard> bowlerCard;
};

// Stays until the opponent's ball arrives.
class ZBUIPvpLoadingPanel : public ZBUIPopupPanel {
public:
    ZBUIPvpLoadingPanel();
};

// Stays from a forfeit until the menus are back.
class ZBUIGamePopup_PVPDisconnected : public ZBUIPopupPanel {
public:
    ZBUIGamePopup_PVPDisconnected();
};

// Covers the match while the menus load.
class ZBUIGamePopup_LoadingExitMatch : public ZBUIPopupPanel {
public:
    ZBUIGamePopup_LoadingExitMatch();
};

// What the screen shows while the menus load.
ui::Piece<ui::Element> LeavingMatchCover();

} // namespace luminars
