#pragma once

#include "engine/gfx/texture.h"
#include "engine/ui/geometry.h"

#include <array>
#include <memory>
#include <vector>

namespace luminars::ui {

// Gathers a frame's quads and draws them in as few calls as their order allows.
class QuadBatch {
public:
    // From the cheapest for each pixel to the dearest. Shaped is textured and cut to a rounded rectangle.
    enum class Shader { Opaque, Flat, Textured, Shaped };

    // Lengths are pixels and colours are premultiplied.
    struct Vertex {
        Vec2 position{};
        Vec2 uv{};
        gfx::Pixel color;
        gfx::Pixel outline;
        // From the middle of the shape, and the half size of the shape less its radius. The default cuts nothing.
        Vec4 place{0, 0, 0, 0};
        // The radius, the outline's width, and one over the width of the soft edge.
        Vec3 edge{1000, 0, 1};
    };

    using Quad = std::array<Vertex, 4>;

    QuadBatch();
    ~QuadBatch();

    void Begin(glm::ivec2 surfaceSize);
    // The corners go round the quad. `clip` is in pixels from the top left.
    void Add(const Quad& quad, Shader shader, unsigned texture, const Rect& clip);
    // Keeps the texture alive until it has been drawn, and gives its GL name.
    unsigned Hold(const gfx::TexturePtr& texture);
    void Flush();
    // Forgets what was added.
    void Discard();

private:
    struct Run {
        Shader shader;
        unsigned texture;
        Rect clip;
        int firstQuad;
        int quadCount;
    };

    struct Programs;

    void Upload();

    std::unique_ptr<Programs> programs;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    size_t indexedQuads = 0;
    glm::ivec2 surfaceSize{1, 1};
    std::vector<Quad> quads;
    std::vector<Run> runs;
    std::vector<gfx::TexturePtr> held;
};

} // namespace luminars::ui
