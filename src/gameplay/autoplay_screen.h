#pragma once

#include "engine/ui/canvas.h"

namespace luminars {

class ZBMatch;
class ZBUITeam;

namespace ui {
class Bar;
class Label;
} // namespace ui

// Shows the two sides and the player's chance for a moment, has the match decided, and goes back to the menus.
class AutoplayScreen : public ui::Canvas {
public:
    AutoplayScreen();

    // It does nothing without a live match.
    void Setup();

    float delayUntilFinish = 2;

private:
    void CompleteMatch();

    std::shared_ptr<ZBMatch> matchData;
    Handle<ui::Element> content;
    Handle<ZBUITeam> myTeam;
    Handle<ZBUITeam> otherTeam;
    Handle<ui::Label> winChanceUI;
    Handle<ui::Bar> progress;
};

} // namespace luminars
