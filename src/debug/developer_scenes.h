#pragma once

namespace luminars {

class Node;

// The test scenes. None needs a save, a sign-in or debug mode.

// Any row of the roster on a card, and any pack pulled by its id.
void BuildSquadScene(Node& root);
// Starts test matches, at any difficulty.
void BuildModeSelectScene(Node& root);
// The kits, on a cricketer in each of the stadiums.
void BuildArtStyleScene(Node& root);
// A fielder's throw at a target.
void BuildThrowingScene(Node& root);

} // namespace luminars
