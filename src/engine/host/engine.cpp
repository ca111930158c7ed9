#include "engine/host/engine.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/reset.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/framebuffer.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/render_target.h"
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

// Smooth edges about double the cost of drawing in software, so there they are kept only while the frame rate holds.
class EdgeChooser {
public:
    Engine::Edges Current() const { return edges; }

    void Record(double frameSeconds)
    {
        // One stall, such as a shader being compiled, must not decide it.
        average += (std::min(frameSeconds, 2.0 * Clock::step) - average) / framesRemembered;
        if (edges == Engine::Edges::Smooth && average > Clock::step) {
            edges = Engine::Edges::Rough;
            // Each failure makes the next try less likely, so the picture cannot flicker between the two.
            retryBelow *= retryShrink;
        } else if (average < retryBelow) {
            edges = Engine::Edges::Smooth;
        }
    }

private:
    static constexpr int framesRemembered = 60;
    static constexpr double retryShrink = 0.8;

    Engine::Edges edges = Engine::Edges::Smooth;
    double average = 0;
    double retryBelow = Clock::step / 2;
};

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
    EdgeChooser edges;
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
            Draw(edges.Current(), true);
            if (gfx::IsSoftwareRenderer()) {
                glFinish();
                edges.Record(Clock::RealTime() - now);
            }
            Window::Present();
            if (++state.frameCount == 1)
                Log::Info("The first frame is shown after {:.2f} s", Clock::RealTime());
            // Once the first frame is up, so that it does not wait for this.
            gfx::RenderTarget::PrimeCopies();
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
    gfx::RenderTarget::PrimeCopies();
    glFinish();
    return stats;
}

void Engine::Quit()
{
    state.isQuitting = true;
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
