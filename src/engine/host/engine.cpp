#include "engine/host/engine.h"

#include "engine/base/clock.h"
#include "engine/base/reset.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/framebuffer.h"
#include "engine/gfx/gl.h"
#include "engine/host/input.h"
#include "engine/host/interface_layer.h"
#include "engine/host/step_pacer.h"
#include "engine/host/window.h"
#include "engine/scene/scenes.h"

#include <chrono>
#include <thread>

namespace luminars {
namespace {

using gfx::Framebuffer;

struct State {
    bool isQuitting = false;
    int64_t frameCount = 0;
} state;

const ResetHook resetHook{[] { state = {}; }};

Framebuffer& FitToScreen(std::unique_ptr<Framebuffer>& surface, Framebuffer::Kind kind)
{
    if (!surface || surface->Size() != Screen::Size())
        surface = std::make_unique<Framebuffer>(Screen::Size(), kind);
    return *surface;
}

} // namespace

Engine::Engine(InterfaceLayer* interface) : interface(interface) {}

Engine::~Engine() = default;

void Engine::Step(int count)
{
    for (; count > 0; --count) {
        Input::BeginStep();
        if (interface)
            interface->HandleInput();
        Scenes::Step();
    }
}

void Engine::Run()
{
    const Edges edges = gfx::IsSoftwareRenderer() ? Edges::Rough : Edges::Smooth;
    StepPacer pacer;
    double then = Clock::RealTime();
    while (!state.isQuitting) {
        const Window::Events events = Window::PollEvents();
        if (events.focus)
            Scenes::SetFocus(*events.focus);
        if (events.closeRequested)
            break;

        const double now = Clock::RealTime();
        const int steps = pacer.Advance(now - std::exchange(then, now));
        for (int i = 0; i < steps && !state.isQuitting; ++i)
            Step();

        if (steps == 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(pacer.SecondsToNextStep()));
        } else if (!Window::IsMinimised()) {
            Draw(edges, true);
            Window::Present();
            ++state.frameCount;
        }
    }
}

gfx::Bitmap Engine::Screenshot()
{
    DrawUnseen(Edges::Smooth);
    gfx::Bitmap picture = plain->Read();
    picture.FlipVertically();
    for (gfx::Pixel& pixel : picture.Pixels())
        pixel.a = 255;
    return picture;
}

gfx::DrawStats Engine::DrawUnseen(Edges edges)
{
    gfx::RequireContext();
    const gfx::DrawStats stats = Draw(edges, false);
    glFinish();
    return stats;
}

void Engine::Quit()
{
    state.isQuitting = true;
}

bool Engine::IsQuitting()
{
    return state.isQuitting;
}

int64_t Engine::FrameCount()
{
    return state.frameCount;
}

gfx::DrawStats Engine::Draw(Edges edges, bool onWindow)
{
    const glm::ivec2 size = Screen::Size();
    gfx::DrawStats stats = gfx::Camera::DrawTargets();

    // Only the 3D picture is multisampled: the interface smooths its own edges.
    const bool isSmoothed = edges == Edges::Smooth && gfx::Camera::Main();
    if (isSmoothed || !onWindow)
        FitToScreen(plain, Framebuffer::Kind::WithDepth);
    const GLuint destination = onWindow ? 0 : plain->Id();
    glBindFramebuffer(GL_FRAMEBUFFER,
                      isSmoothed ? FitToScreen(multisampled, Framebuffer::Kind::Multisampled).Id() : destination);
    glViewport(0, 0, size.x, size.y);
    gfx::ResetState();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    stats += gfx::Camera::DrawOnScreen(size);

    if (isSmoothed) {
        // Samples can be merged only into a surface of the very same format, which the window may not be.
        multisampled->CopyTo(plain->Id());
        if (onWindow)
            plain->CopyTo(destination);
        glBindFramebuffer(GL_FRAMEBUFFER, destination);
    }
    if (interface)
        interface->Draw(size);
    return stats;
}

} // namespace luminars
