#pragma once

#include "art/theme.h"
#include "meta/tournament_progress_data.h"

// How a running tournament stands: the group table, the player's fixtures and the knockout bracket.

namespace luminars {

class ZBLogoCreator;
class ZBUITeam;

// One team's line of the group table.
class UITournamentTableItem : public ui::Element {
public:
    explicit UITournamentTableItem(float height);

    void Set(const TournamentProgressData& progress, const TournamentGroupData& group, const TournamentTeamData& team,
             int index);

private:
    Handle<ui::Label> txtPlace;
    Handle<ui::Label> txtName;
    Handle<ui::Label> wins;
    Handle<ui::Label> losses;
    Handle<ui::Label> ties;
    Handle<ui::Label> points;
    Handle<ZBLogoCreator> logo;
    Handle<ui::Element> myTeamBackground;
    Handle<ui::Element> progressingToNextStageBackground;
};

// The teams of a group, the best first.
class UITournamentTable : public ui::Element {
public:
    UITournamentTable();

    void SetTable(const TournamentProgressData& progress, const TournamentGroupData& group);

private:
    Handle<ui::Element> rows;
};

// A fixture, and how it went for the player.
class UITournamentMatch : public ui::Element {
public:
    enum class Look {
        // Two crests side by side.
        Strip,
        // One named team over the other.
        Bracket,
    };

    explicit UITournamentMatch(Look look = Look::Strip);

    void Set(const TournamentMatchData& fixture);
    void Set(const TournamentMatchData& fixture, std::shared_ptr<const ZBTeam> playerTeam);
    void Clear();

    std::shared_ptr<const ZBTeam> myTeam;
    Handle<ZBUITeam> teamA;
    Handle<ZBUITeam> teamB;
    Handle<ui::Label> txtVersus;
};

// The player's fixtures of the group stage, in a strip that scrolls across.
class UITournamentFixturesList : public ui::Element {
public:
    UITournamentFixturesList();

    void Set(const TournamentProgressData& progress);

private:
    Handle<ui::ScrollView> scroll;
    Handle<ui::Element> grid;
    Handle<UITournamentMatch> selectedItem;
};

// One round of the bracket.
class UITournamentKnockoutStage : public ui::Element {
public:
    explicit UITournamentKnockoutStage(int pairings);

    void SetStage(const std::vector<TournamentProgressData::Fixture>& fixtures, const TournamentProgressData& progress);
    void Clear();

    std::vector<Handle<UITournamentMatch>> matches;
};

// The knockout rounds so far, leading to the cup.
class UITournamentKnockout : public ui::Element {
public:
    UITournamentKnockout();

    void SetKnockoutStages(const TournamentProgressData& progress);

    // The quarter-finals, the semi-finals and the final.
    std::vector<Handle<UITournamentKnockoutStage>> stages;

private:
    Handle<ui::Element> prize;
    Handle<ui::Image> cup;
};

// What a knockout round of that many pairings is called. Empty for a round without a name.
std::string KnockoutStageTitle(int pairings);

} // namespace luminars
