#pragma once

namespace luminars {

class Node;

// The scenes that only the driver knows: "showcase", "empty", "broken" and the clubs below.
void RegisterTestScenes();

// Three more, which give an empty data folder a club that has been through the first run, and then start the game:
//   "first-day"  the first packs, with the news, the daily reward and the gifts still waiting;
//   "new-club"   the same with those dealt with, so that the hub opens nothing by itself;
//   "rich-club"  that with 300 cards, money, every mode unlocked and a record in each.
void RegisterClubScenes();

// Every piece of the theme, over a running figure.
void BuildShowcaseScene(Node& root);

} // namespace luminars
