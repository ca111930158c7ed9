#pragma once

#include "art/theme.h"

namespace luminars {

class ZBLogoCreator;
class ZBSquad;
struct ZBTeam;

// A team's crest with its name, rating and chemistry.
class ZBUITeam : public ui::Element {
public:
    enum class Look {
        // The crest over the name, as on either side of a "VS".
        Column,
        // The crest at the left, or at the right, of the name.
        Row,
        RowReversed,
        // The crest, with the rating on its corner and the chemistry on the one across from it.
        Crest,
        // The crest, with the rating over the chemistry beside it: a small badge for a corner of a screen.
        CrestAside,
    };

    // The text grows with the crest. Until it is set, it shows the placeholder and no crest.
    explicit ZBUITeam(Look look = Look::Column, float crestSize = 200, std::string placeholder = {});

    // An override other than 0 is shown in place of the team's own rating.
    void Set(const ZBTeam& shownTeam, int overallOverride = 0);
    void Set(const ZBSquad& squad);
    // Puts the placeholder back. The crest and Team stay.
    void Clear();
    // A copy of the team that was shown last, or null.
    const ZBTeam* Team() const { return team.get(); }

    Handle<ZBLogoCreator> logo;
    Handle<ui::Label> txtName;
    Handle<ui::Label> txtOvr;
    Handle<ui::Label> txtChem;
    // The rating and the chemistry together, for hiding both.
    Handle<ui::Element> ratings;
    Handle<ui::Element> chemParent;

private:
    std::string nameCleared;
    std::shared_ptr<const ZBTeam> team;
};

// By how much a rating has moved: green, grey or red. It is hidden at first.
class OverallChangeText : public ui::Label {
public:
    OverallChangeText();

    void SetText(std::string_view text, bool playAnimation, bool isPositive, bool isNeutral);
    void Hide() { SetActive(false); }
};

// The squad's overall, batting and bowling ratings in a row, each with what the last change did to it.
class SquadOverallChangeControl : public ui::Element {
public:
    SquadOverallChangeControl();

    // Takes the ratings as they are now, and hides the changes.
    void Setup();
    // A rating that has not moved keeps the change that it showed.
    void ShowChange();

    Handle<OverallChangeText> txtOvr;
    Handle<OverallChangeText> txtBat;
    Handle<OverallChangeText> txtBowl;

private:
    void SetHistory();

    std::array<int, 3> history{};
    std::vector<Handle<ui::Label>> txtRating;
};

} // namespace luminars
