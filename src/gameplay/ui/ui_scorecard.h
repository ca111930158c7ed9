#pragma once

#include "art/theme.h"

// The widgets that sum up a match, an innings or one cricketer's part in it.

namespace luminars {

struct Inning;
class UIPlayerCard;
class ZBBatter;
class ZBBowler;
class ZBMatch;
class ZBUITeam;

// One batter's line of the scorecard.
class UIScorecardPlayerInfo : public ui::Element {
public:
    UIScorecardPlayerInfo();
    void Set(const ZBBatter& batter, bool isBatting);

private:
    Handle<ui::Label> txtName;
    Handle<ui::Label> txtHowOut;
    Handle<ui::Label> txtScore;
    Handle<ui::Label> txtBalls;
    Handle<ui::Element> imgNotOut;
};

// The batting card of an innings. It wants a height of about 660.
class UIScorecard : public ui::Element {
public:
    UIScorecard();
    void Set(const Inning& inning);

private:
    std::vector<Handle<UIScorecardPlayerInfo>> players;
    Handle<ui::Label> txtTotal;
    Handle<ui::Label> txtOvers;
};

// A batter's card and figures.
class UIBatterInfo : public ui::Element {
public:
    explicit UIBatterInfo(float cardWidth);
    void Set(const ZBBatter& batter);

private:
    Handle<UIPlayerCard> batterCard;
    Handle<ui::Label> txtName;
    Handle<ui::Label> txtScore;
    Handle<ui::Label> txtBalls;
    Handle<ui::Label> txtFours;
    Handle<ui::Label> txtSixes;
};

// A bowler's card and figures.
class UIBowlerInfo : public ui::Element {
public:
    explicit UIBowlerInfo(float cardWidth);
    void Set(const ZBBowler& bowler);

private:
    Handle<UIPlayerCard> card;
    Handle<ui::Label> txtName;
    Handle<ui::Label> txtWickets;
    Handle<ui::Label> txtOvers;
    Handle<ui::Label> txtRuns;
    // The words under the numbers follow them.
    Handle<ui::Label> wicketsName;
    Handle<ui::Label> runsName;
};

// The two sides, their scores, and either what is still needed or the result.
class UIMatchDetails : public ui::Element {
public:
    explicit UIMatchDetails(float crestSize);

    void Setup(const ZBMatch& match);
    void CloseThis() { SetActive(false); }

private:
    struct InningsLine {
        Handle<ui::Element> line;
        Handle<ui::Label> txtSide;
        Handle<ui::Label> txtScore;
    };

    Handle<ZBUITeam> mine;
    Handle<ZBUITeam> opponent;
    Handle<ui::Element> stillNeeded;
    Handle<ui::Element> runsNeeded;
    Handle<ui::Label> txtTargetCurrent;
    Handle<ui::Label> runsNeededName;
    Handle<ui::Label> txtBallsCurrent;
    Handle<ui::Label> ballsLeftName;
    std::array<InningsLine, 2> innings;
    Handle<ui::Label> resultText;
};

} // namespace luminars
