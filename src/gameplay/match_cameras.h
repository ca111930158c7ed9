#pragma once

namespace luminars {

class Node;
class ZBGameControl;

// Places the match's cameras, angles and cutscenes and gives them to the controller, which must have its players.
void AddMatchCameras(Node& root, ZBGameControl& control);

} // namespace luminars
