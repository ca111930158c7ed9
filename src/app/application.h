#pragma once

#include "app/options.h"
#include "engine/base/status.h"
#include "engine/host/engine.h"

#include <memory>

namespace luminars {

// The whole game, wired together: data folder, window, sound, platform and scenes. The game's main and the test driver
// each make one. Destroying it closes everything, after which another can start.
class Application {
public:
    enum class Display { Window, None };

    Application();
    ~Application();

    // The first scene is open when this returns. An error is one line for the player. A scene that is not in the scene
    // list can be started in if it has been registered beforehand.
    Status Start(const Options& options, Display display);

    Engine& GetEngine() { return engine; }

private:
    std::unique_ptr<InterfaceLayer> interface;
    Engine engine;
};

} // namespace luminars
