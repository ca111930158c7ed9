#pragma once

#include "art/theme.h"
#include "gameplay/match_events.h"
#include "match/zb_ball_data.h"

// The score along the foot of the screen.

namespace luminars {

class Animation;
struct Inning;
class UIPlayerCard;
class ZBLogoCreator;
struct ZBMatchParticipant;
struct ZBTeam;
class ZBUITeam;

// The score bar of every match but a head-to-head, with the striker on one wing and the bowler on the other.
class UIScorebox : public ui::Element {
public:
    UIScorebox();

    void Setup(ZBGameControl& gameControl);
    void MatchSetup(const ZBMatch& match);
    void UpdateScorebox(const ZBEventUpdateScore& update);
    void HideScorebox() { parent->SetActive(false); }

private:
    struct Player {
        Handle<ui::Element> wing;
        Handle<ui::Label> name;
        Handle<ui::Label> score;
        Handle<ui::Label> secondary;
        Handle<UIPlayerCard> card;
    };

    static ui::Piece<ui::Element> BuildWing(Player& player, bool isOnLeft);
    void ShowScore(const ZBMatch& match, int runsChange);
    void ShowTarget(const ZBMatch& match);
    void ShowPlayers(const ZBMatch& match, bool showPlayerCards);

    Handle<ui::Element> parent;
    Handle<ui::Element> boxMain;
    Handle<ui::Element> panel_Score;
    Handle<ui::Element> panel_Target;
    Handle<ui::Element> panel_TargetScore;
    Handle<ui::Label> score;
    Handle<ui::Label> overs;
    Handle<ui::Label> targetRuns;
    Handle<ui::Label> targetRuns2;
    Handle<ui::Label> targetBalls;
    Handle<ui::Label> wickets;
    Handle<ui::Element> wicketWarning;
    Handle<ZBLogoCreator> logoBattingTeam;
    Handle<ZBLogoCreator> logoBowlingTeam;
    Player striker;
    Player bowler;
    Tween count;
};

// One side's score in a head-to-head, with the balls of the over so far.
class UIPvpScorebox : public ui::Element {
public:
    enum class Side { Mine, Opponent };

    explicit UIPvpScorebox(Side side);

    // The first call fixes what it shows.
    void Set(ZBGameControl& control, const Inning& shownInning, const ZBMatchParticipant& shownParticipant);
    void SetTeam(const ZBTeam& shownTeam);
    void AnimateScore(ZBBallData::BallResult result, int score);

private:
    void OnEnable() override;
    void Refresh();
    void SetOverData();
    void ShowBall(ui::Label& label, ZBBallData::BallResult result, int runs) const;

    Handle<ui::Element> parent;
    Handle<ZBUITeam> team;
    Handle<ui::Label> txtPlayername;
    Handle<ui::Label> txtTrophies;
    std::vector<Handle<ui::Label>> overScores;
    std::vector<Handle<ui::Element>> overBgs;
    Handle<ui::Label> txtScore;
    Handle<ui::Label> txtScoreChange;
    Handle<Animation> animScoreChange;

    // It holds the other two.
    std::shared_ptr<ZBMatch> match;
    const Inning* inning = nullptr;
    const ZBMatchParticipant* participant = nullptr;
    int prevScore = 0;
};

// Which over of a head-to-head this is.
class UIPvpOvers : public ui::Element {
public:
    UIPvpOvers();

private:
    void OnEnable() override;
    void OnNewBall();

    Handle<ui::Element> parent;
    Handle<ui::Label> txtOvers;
    Handle<ui::Element> finalOver;
    std::shared_ptr<ZBMatch> match;
};

} // namespace luminars
