#pragma once

namespace luminars {

class Node;

// A wicket on a pitch. A tap knocks it over, and the back key leaves the game.
void BuildTitleScene(Node& root);

} // namespace luminars
