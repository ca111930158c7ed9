#pragma once

#include "engine/gfx/bitmap.h"
#include "engine/gfx/draw_list.h"

#include <cstdint>
#include <memory>

namespace luminars {

class InterfaceLayer;
namespace gfx {
class Framebuffer;
}

// The main loop. Steps and frames are separate: a step never draws, and drawing never changes the game.
class Engine {
public:
    enum class Edges { Rough, Smooth };

    explicit Engine(InterfaceLayer* interface = nullptr);
    ~Engine();

    // One sixtieth of a second: input, the interface's events, scheduled work, updates, late updates, destruction.
    void Step(int count = 1);
    // Steps and draws in the open window until the game quits or the window is closed.
    void Run();

    // The frame as it stands, at Screen::Size. These need no window.
    gfx::Bitmap Screenshot();
    // The same without reading it back, for timing. It returns when the drawing is done.
    gfx::DrawStats DrawUnseen(Edges edges);

    // Ends Run after this step.
    static void Quit();
    // How many frames the window has shown.
    static int64_t FrameCount();

private:
    // On the window, or else on `plain`.
    gfx::DrawStats Draw(Edges edges, bool onWindow);

    InterfaceLayer* interface;
    std::unique_ptr<gfx::Framebuffer> plain;
    std::unique_ptr<gfx::Framebuffer> multisampled;
};

} // namespace luminars
