#pragma once

#include "drive/career/menu_robot.h"

namespace luminars::drive {

// Runs a club as a keen player would. It knows what the screens tell a player, and acts only through the pointer.
// Each errand may begin on any screen.
class ClubManager {
public:
    // What it has done so far.
    struct Matches {
        int played = 0;
        int won = 0;
    };
    struct Tally {
        Matches series;
        Matches league;
        Matches event;
        Matches tournament;
        // The league's matches at each difficulty, easiest first.
        Matches leagueAt[3];
        // The league's matches before which it offered a hard one.
        int hardOffers = 0;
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
    // Taps what starts a match, and adds it to the count. It answers whether the match was won.
    bool Play(std::string_view button, Matches& count);
    void MendEleven();
    void TendPackSlots();

    MenuRobot& menus;
    // Like a keen player, it asks for more after two wins running, and for less after a loss.
    int difficulty = 0;
    int winsRunning = 0;
};

} // namespace luminars::drive
