#pragma once

namespace luminars {

class Node;

// Gives the menu scene's top bar its frame-rate counter, and the panel of developer operations behind its debug
// button. Both show only in debug mode.
void AddDeveloperTools(Node& lobbyRoot);

} // namespace luminars
