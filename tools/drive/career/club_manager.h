#pragma once

#include "drive/career/menu_robot.h"

namespace luminars::drive {

// Runs a club as a keen player would. It knows what the screens tell a player, and acts only through the pointer.
// Each errand may begin on any screen.
class ClubManager {
public:
    // What it has done so far.
    struct Tally {
        int seriesMatches = 0;
        int leagueMatches = 0;
        int eventMatches = 0;
        int tournamentMatches = 0;
        int eventPrizes = 0;
        int dailyRewards = 0;
        int passPrizes = 0;
        int slotPacks = 0;
        int purchases = 0;
        int upgrades = 0;
    };

    explicit ClubManager(MenuRobot& menus) : menus(menus) {}

    void CollectGifts();
    void CollectPassPrizes();
    void Shop();
    void Train();

    // Each plays one match if the mode has one to offer.
    void PlaySeries();
    void PlayLeague();
    void PlayEvent();
    void PlayTournament();

    Tally tally;

private:
    void Open(std::string_view hubButton);
    // Taps what starts a match, and adds to the count if one was played.
    void Play(std::string_view button, int& count);
    void MendEleven();
    void TendPackSlots();

    MenuRobot& menus;
};

} // namespace luminars::drive
