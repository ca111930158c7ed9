#pragma once

#include "drive/cricket/match_robot.h"
#include "drive/inspect/robot.h"
#include "menus/screen_type.h"

#include <memory>
#include <optional>

namespace luminars {
struct ZBMatchData;
}

namespace luminars::drive {

// Finds its way through the menus by pointer, and plays any match that they start.
// The first failure is kept, and after it nothing more is done.
class MenuRobot {
public:
    // How the matches are played from now on.
    struct Approach {
        // Where a difficulty is asked for, the one at this place in the list, the easiest first.
        int difficulty = 0;
        // How often the ball is lifted, when not as the skill has it.
        std::optional<float> loftChance;
    };

    MenuRobot(Robot& robot, uint64_t seed, Skill skill) : robot(robot), seed(seed), skill(skill) {}

    // Goes through matches, prizes, questions and prompts, until a screen waits for the player's own choice.
    void Settle();
    void GoHome();
    // A tap, and then Settle. It fails if the target cannot be tapped.
    void Choose(std::string_view target);
    // The same, but it only answers false if the target is not there.
    bool TryChoose(std::string_view target);
    // Only the tap.
    void Tap(std::string_view target);
    void Wait(float seconds) { robot.Wait(seconds); }

    static bool IsOn(ScreenType screen);
    static bool CanTap(std::string_view target);
    // What a target matches, in the order of its [n].
    static std::vector<ui::Element*> Find(std::string_view target);

    void Fail(std::string problem);
    const Status& GetStatus() const { return status; }

    Approach approach;
    // As the last match was played, once it has started.
    std::shared_ptr<const ZBMatchData> lastMatch;
    // What the league's difficulty popup offered, and which of its difficulties was tapped, since it was cleared.
    struct LeagueChoice {
        bool offeredHard = false;
        std::optional<int> picked;
    };
    LeagueChoice leagueChoice;

private:
    // False when nothing is in the way.
    bool ClearTheWay();
    void TapFirstOf(const std::vector<std::string_view>& targets);
    void PlayMatch();

    Robot& robot;
    uint64_t seed;
    Skill skill;
    Status status = Status::Ok();
};

} // namespace luminars::drive
