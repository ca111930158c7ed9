#pragma once

#include "drive/inspect/robot.h"
#include "drive/lookout.h"
#include "drive/script.h"

namespace luminars {
class Engine;
}

namespace luminars::drive {

// The running game, as a command sees it.
struct Session {
    Engine& engine;
    Robot robot;
    uint64_t seed = 0;
    Lookout lookout;
};

using Arguments = std::vector<std::string>;

// A command of the journey language. Define one at file scope in any source of the driver, and it is known:
//
//     const Command shot{"shot FILE", "a screenshot", [](Session& session, const Arguments& arguments) { ... }};
class Command {
public:
    using Handler = Status (*)(Session&, const Arguments&);
    // A lasting command sets up the world outside the game, so it is run again after each restart.
    enum class Effect { Passing, Lasting };

    // The usage also says how many arguments there are: "[BALLS]" may be left out and "TEXT..." takes the rest.
    Command(std::string_view usage, std::string_view help, Handler handler, Effect effect = Effect::Passing);

    static const Command* Find(std::string_view name);
    static std::string HelpForAll();
    // Whether the line names a command and has the right number of arguments for it.
    static Status Check(const ScriptLine& line);

    std::string_view usage;
    std::string_view help;
    Handler handler;
    Effect effect;
};

} // namespace luminars::drive
