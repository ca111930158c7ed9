/*
 * Gathers quads and draws them in the order they were added, so later ones cover earlier ones. Add
 * joins a quad to the last run when shader, texture and clip match, and Flush spends one draw call
 * on each run. A frame goes Begin, then Add and Hold, then Flush, which empties the batch. The
 * constructor, Begin and Flush make GL calls and so need a current context.
 */
#include "engine/ui/quad_batch.h"

#include "engine/gfx/gl.h"

namespace luminars::ui {
namespace {

// On an 800 by 600 surface, pixel (0, 0) becomes (-1, 1) and (800, 600) becomes (1, -1). A flat
// value comes from one vertex of the triangle, so outline and edge must match at all corners of a
// quad.
constexpr std::string_view vertexSource = R"(
uniform vec2 surfaceSize;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inOutline;
layout(location = 4) in vec4 inPlace;
layout(location = 5) in vec3 inEdge;
out vec2 uv;
out vec4 color;
flat out vec4 outline;
out vec4 place;
flat out vec3 edge;
void main() {
    gl_Position = vec4(inPosition / surfaceSize * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
    uv = inUv;
    color = inColor;
    outline = inOutline;
    place = inPlace;
    edge = inEdge;
})";

constexpr std::string_view flatSource = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

constexpr std::string_view texturedSource = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

// Here depth is how far a pixel lies inside the rounded edge. With a half size of 50 by 20 and a
// radius of 10, place.zw is 40 by 10: the middle has depth 20, and the point 50 to its right has
// depth 0, which is half covered. The outline shows where depth is less than its width, and is
// laid over the fill.
constexpr std::string_view shapedSource = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
flat in vec4 outline;
in vec4 place;
flat in vec3 edge;
out vec4 result;
void main() {
    vec2 beyond = abs(place.xy) - place.zw;
    float depth = edge.x - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float covered = smoothstep(0.0, 1.0, (depth + 0.5) * edge.z);
    float inside = edge.y > 0.0 ? clamp(depth - edge.y + 0.5, 0.0, 1.0) : 1.0;
    vec4 fill = texture(picture, uv) * color;
    vec4 rim = outline * (1.0 - inside);
    result = (rim + fill * (1.0 - rim.a)) * covered;
})";

constexpr int indicesPerQuad = 6;

// Works on whatever is bound, so the vertex array and its buffer must be bound first. Bytes are
// normalised: 255 reads as 1.
void DescribeAttribute(GLuint location, int count, GLenum type, size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(QuadBatch::Vertex),
                          reinterpret_cast<const void*>(offset));
}

struct SurfaceProgram {
    gfx::Program program;
    GLint surfaceSize;

    explicit SurfaceProgram(std::string_view fragmentSource)
        : program(vertexSource, fragmentSource), surfaceSize(program.Uniform("surfaceSize"))
    {
    }
};

} // namespace

struct QuadBatch::Programs {
    SurfaceProgram flat{flatSource};
    SurfaceProgram textured{texturedSource};
    SurfaceProgram shaped{shapedSource};

    // Opaque shares the flat program and differs only in blending, which Flush sets.
    SurfaceProgram& For(Shader shader)
    {
        return shader == Shader::Shaped ? shaped : shader == Shader::Textured ? textured : flat;
    }
};

QuadBatch::QuadBatch() : programs(std::make_unique<Programs>())
{
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, so Upload gets the index buffer back by binding the
    // array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, outline));
    DescribeAttribute(4, 4, GL_FLOAT, offsetof(Vertex, place));
    DescribeAttribute(5, 3, GL_FLOAT, offsetof(Vertex, edge));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch()
{
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void QuadBatch::Begin(glm::ivec2 newSurfaceSize)
{
    surfaceSize = newSurfaceSize;
    for (const Shader shader : {Shader::Flat, Shader::Textured, Shader::Shaped}) {
        programs->For(shader).program.Use();
        glUniform2f(programs->For(shader).surfaceSize, surfaceSize.x, surfaceSize.y);
    }
}

void QuadBatch::Add(const Quad& quad, Shader shader, unsigned texture, const Rect& clip)
{
    // Only the last run is compared, since joining an earlier one would change what covers what:
    // textures 1, 2, 1 make three runs.
    if (runs.empty() || runs.back().shader != shader || runs.back().texture != texture || runs.back().clip != clip)
        runs.push_back({shader, texture, clip, Count(quads), 0});
    ++runs.back().quadCount;
    quads.push_back(quad);
}

unsigned QuadBatch::Hold(const gfx::TexturePtr& texture)
{
    // A run holds only the GL name, so without this the picture cache could drop the texture
    // before Flush.
    held.push_back(texture);
    return texture->Id();
}

void QuadBatch::Upload()
{
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, quads.size() * sizeof(Quad), quads.data(), GL_STREAM_DRAW);
    if (quads.size() <= indexedQuads)
        return;

    // Indices depend only on the number of quads, so they are built for twice the need and reused
    // until a frame outgrows them. The second quad gets 4, 5, 6, 4, 6, 7.
    indexedQuads = quads.size() * 2;
    std::vector<uint32_t> indices;
    for (uint32_t first = 0; first < indexedQuads * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
}

void QuadBatch::Flush()
{
    Upload();
    glEnable(GL_SCISSOR_TEST);
    const Run* last = nullptr;
    for (const Run& run : runs) {
        if (!last || last->shader != run.shader) {
            programs->For(run.shader).program.Use();
            (run.shader == Shader::Opaque ? glDisable : glEnable)(GL_BLEND);
        }
        if (!last || last->clip != run.clip) {
            // GL counts from the bottom: on a surface 600 high, a clip from 100 to 250 starts at
            // 350. Rounding the edges, not the size, leaves no gap between clips that touch.
            const glm::ivec2 min = glm::round(run.clip.position), max = glm::round(run.clip.End());
            glScissor(min.x, surfaceSize.y - max.y, max.x - min.x, max.y - min.y);
        }
        if (run.texture != 0)
            glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawElements(GL_TRIANGLES, run.quadCount * indicesPerQuad, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstQuad * indicesPerQuad * sizeof(uint32_t)));
        last = &run;
    }
    gfx::ResetState();
    Discard();
}

void QuadBatch::Discard()
{
    quads.clear();
    runs.clear();
    held.clear();
}

} // namespace luminars::ui
