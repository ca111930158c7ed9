#pragma once

namespace luminars {

// The new sessions and seasons that the clock brings, applied to the loaded save as their time comes, whatever the
// player has open: the runs pack's requirement falls back, the battle pass draws new quests, drops the record of a
// season that has ended and starts the next, the next daily reward comes due, a contract of the eleven that has run
// out renews for free once its wait is over, a pack whose wait is over is ready, and a new day's news is read, and its
// title data with the events and seasons that it announces. The records raise their own events, and screens only show
// the outcome.
class Rollovers {
public:
    // Once a step of the menus. It looks at the clock once in each second and asks the backend only when something is
    // due.
    static void Step();
};

} // namespace luminars
