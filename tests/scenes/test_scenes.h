#pragma once

#include "match/zb_match_tracker.h"

namespace luminars {

class Node;

// The scenes that only the driver knows: "showcase", "empty", "broken" and the clubs below.
void RegisterTestScenes();

// Three more, which give an empty data folder a club that has been through the first run, and then start the game:
//   "first-day"  the first packs, with the news, the daily reward and the gifts still waiting;
//   "new-club"   the same with those dealt with, so that the hub opens nothing by itself;
//   "rich-club"  that with 300 cards, money, every mode unlocked and a record in each.
// "after-match" is a new club that has just won a match with a prize, and "choice-waiting" one with a choice pack open.
void RegisterClubScenes();
// A new club that `prepare` changes before its first save.
void RegisterClubScene(const char* name, void (*prepare)());
// "training-club" has work to do on every squad screen, and "squad-lesson" is at the tutorial's visit to the squad.
void RegisterSquadScenes();
// "event-club" is a new club in the first league that may play events, with two tokens.
// "semi-finalist" has won every group match of a built-in tournament.
void RegisterEventScenes();
// "near-promotion" is one win from the second league; "fourth-league" and "beyond-the-leagues" are further up.
void RegisterLeagueScenes();

// Leaves the tracker as the match scene would, after an innings in which every ball went for that many runs.
std::shared_ptr<ZBMatch> FinishTestMatch(const ZBMatchData& definition, ZBMatchTracker::ZBMatchGenre genre,
                                         int runsPerBall);

// Every piece of the theme, over a running figure.
void BuildShowcaseScene(Node& root);

} // namespace luminars
