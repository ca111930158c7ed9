#pragma once

#include "engine/ui/ui.h"

namespace luminars {

class UIQuestsSummary;
class ZBMatch;
class ZBUITeam;
struct ZBMatchParticipant;

// A panel of the results screen: the line that says how the match ended, over the scores.
class UIResultStatsBase : public ui::Element {
public:
    virtual void SetMatchStats(const ZBMatch& match);
    // Tells the screen that there is no more to see.
    virtual void Complete() { Invoke(onComplete); }

    Action onComplete;

protected:
    // A side's badge and what it scored.
    struct Side {
        Handle<ZBUITeam> team;
        Handle<ui::Label> txtScore;
        Handle<ui::Label> txtOvers;
    };

    UIResultStatsBase();

    // The first is on the left. The second may be null, for a side that plays alone.
    void AddScoreboard(Side& first, Side* second);
    static void ShowSide(const Side& side, const ZBMatch& match, const ZBMatchParticipant* participant);

private:
    Handle<ui::Label> txtResult;
};

// A chase: the sides in the order they batted, and the quests that the match advanced.
class UIResultStatsChase : public UIResultStatsBase {
public:
    UIResultStatsChase();

    void SetMatchStats(const ZBMatch& match) override;

private:
    Side team1;
    Side team2;
    Handle<ui::Element> questPanel;
    Handle<UIQuestsSummary> quests;
};

// A head-to-head: the player, then the rival.
class UIResultStatsPVP : public UIResultStatsBase {
public:
    UIResultStatsPVP() { AddScoreboard(myTeam, &opponentTeam); }

    void SetMatchStats(const ZBMatch& match) override;

private:
    Side myTeam;
    Side opponentTeam;
};

// A slog fest, which has no opponent.
class UIResultStatsSlogFest : public UIResultStatsBase {
public:
    UIResultStatsSlogFest() { AddScoreboard(myTeam, nullptr); }

    void SetMatchStats(const ZBMatch& match) override;

private:
    Side myTeam;
};

// A side's innings on one line.
class UIResultsTeam : public ui::Element {
public:
    UIResultsTeam();

    void Set(std::string_view team, int runs, int wickets, int balls);

    Handle<ui::Label> teamName;
    Handle<ui::Label> teamScore;
    Handle<ui::Label> teamOvers;
};

} // namespace luminars
