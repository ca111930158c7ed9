#pragma once

namespace luminars {

class Node;

// The scene "match": the ground, the players, the cameras, the interface and their controller. It plays the match that
// ZBMatchTracker holds, or a test match when no save has been loaded.
void BuildMatchScene(Node& root);

// The scene "match-autoplay", which decides that match without playing it.
void BuildAutoplayScene(Node& root);

} // namespace luminars
