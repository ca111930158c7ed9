#pragma once

namespace luminars {

class Node;

namespace ui {
class Element;
}

// How far the element may show, from 0 to 1: it fades as the ball, while shown, comes near it in the picture, so that
// the marks that follow the players and the finger never hide the ball.
float ShareClearOfBall(const ui::Element& element, const Node* ballModel);

} // namespace luminars
