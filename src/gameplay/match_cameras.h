#pragma once

#include "engine/base/vector.h"

#include <vector>

namespace luminars {

class CricketerCreator;
class Node;
class ZBGameControl;

// Round a part of someone, seen from any side.
struct Capsule {
    Vec3 from;
    Vec3 to;
    float radius;
};

// What of a figure, as he stands now and as he is drawn, the camera keeps its line to the ball clear of; without the
// bat, what of him the marks on the ball give way to.
std::vector<Capsule> FigureShapes(CricketerCreator& creator, bool withBat = true);

// Places the match's cameras, angles and cutscenes and gives them to the controller, which must have its players.
void AddMatchCameras(Node& root, ZBGameControl& control);

} // namespace luminars
