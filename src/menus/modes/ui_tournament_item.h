#pragma once

#include "art/theme.h"
#include "meta/zb_tournament_data.h"

namespace luminars {

class ZBLogoCreator;
class ZBUITeam;
struct TournamentCompleteData;
struct ZBTeam;

using OnTournamentClick = std::function<void(const ZBTournamentData&)>;

// A tournament's pictures, or plain ones for a tournament that has none of ours.
std::string TournamentLogo(const ZBTournamentData& tournament);
std::string TournamentCup(const ZBTournamentData& tournament);
std::string TournamentScenery(const ZBTournamentData& tournament);

// A tournament's logo beside its title. It is a button only while it has something to do.
class UITournamentItem : public ui::Button {
public:
    UITournamentItem();

    virtual void Set(const ZBTournamentData& definition, OnTournamentClick onPicked);
    virtual void SetClick(Action action);
    bool IsControl() const override { return onClick.HasHandlers(); }

    Handle<ui::Image> icon;
    Handle<ui::Label> txtName;

protected:
    // For a tile that lays itself out.
    struct Unbuilt {};
    explicit UITournamentItem(Unbuilt) {}
};

// A cup on its plinth, with a star for each difficulty at which it was won.
class UITournamentTrophyItem : public UITournamentItem {
public:
    UITournamentTrophyItem();

    using UITournamentItem::Set;
    void Set(const TournamentCompleteData& record, OnTournamentClick onPicked);

    std::vector<Handle<ui::Element>> difficultyStars;

private:
    Handle<ui::Image> cup;
};

// A tournament's poster, which shows whether it is running, open or still to be qualified for.
class UITournamentSelectButton : public ui::Button {
public:
    UITournamentSelectButton();

    void Set(const ZBTournamentData& definition, OnTournamentClick onPicked);
    bool IsControl() const override { return onClick.HasHandlers(); }

private:
    Handle<ui::Image> card;
    Handle<ui::Image> icon;
    Handle<ui::Label> txtName;
    Handle<ui::Label> txtFormat;
    Handle<ui::Element> running;
    Handle<ZBLogoCreator> teamLogo;
    Handle<ui::Element> reqTournament;
    Handle<ui::Image> reqTourmamentLogo;
    Handle<ui::Element> locked;
};

// A team that can be picked once the player has collected it. No screen has one.
class UITournamentTeamSelectButton : public ui::Button {
public:
    UITournamentTeamSelectButton();

    void Set(const ZBTeam& shownTeam, std::function<void(const ZBTeam&)> onPicked);

    Handle<ZBUITeam> team;
};

} // namespace luminars
