/*
 * Collects one camera's meshes and quads, sorts them and issues the GL calls. Add gives each item
 * a pass and a distance, from which Sorted derives the order: solids, decals, blended items, then
 * those on top, with the sky drawn straight after the solids. Quads gather in one vertex list,
 * which Draw uploads in one go before drawing. SetState sets what each item needs, and Draw resets
 * the state at the end.
 */
#include "engine/gfx/draw_list.h"

#include "engine/gfx/shaders.h"

#include <algorithm>

namespace luminars::gfx {
namespace {

void SetEnabled(GLenum capability, bool isOn)
{
    if (isOn)
        glEnable(capability);
    else
        glDisable(capability);
}

// Uploads one list's quads, and returns the vertex array that draws them.
GLuint UploadQuads(const std::vector<Vertex>& vertices)
{
    // One vertex array and buffer serve every list, made on first use with a GL context current.
    // Each upload replaces the last, so a list must draw its quads before another uploads.
    static GLuint vertexArray = 0;
    static GLuint buffer = 0;
    if (vertexArray == 0) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &buffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        // The vertex array records the buffer bound at this moment, so both must be bound first.
        Mesh::DescribeVertices();
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    return vertexArray;
}

} // namespace

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const Mat4& toWorld, std::span<const Mat4> bones)
{
    Item& item = Add(material, Transformed(mesh.GetBounds(), toWorld));
    item.mesh = &mesh;
    item.toWorld = toWorld;
    item.bones = bones;
}

void DrawList::AddQuad(const Material& material, const std::array<Vertex, 4>& corners)
{
    // A vertexCount of 0 marks a mesh, which also ends a run of quads. A run is sorted as a whole
    // by the centre of its first quad.
    if (items.empty() || items.back().vertexCount == 0 || items.back().material != material)
        Add(material, {.centre = (corners[0].position + corners[2].position) / 2.0f}).firstVertex = Count(quadVertices);
    // Splits the quad along the diagonal from 0 to 2, with both triangles clockwise. A second quad
    // in the run raises vertexCount from 6 to 12.
    for (const int corner : {0, 1, 2, 0, 2, 3})
        quadVertices.push_back(corners[corner]);
    items.back().vertexCount = Count(quadVertices) - items.back().firstVertex;
}

void DrawList::AddQuad(const Material& material, Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color tint)
{
    // Up (0, 1, 0) and right (1, 0, 0) give (0, 0, -1), facing a viewer who looks along +z.
    const Vec3 normal = material.lit ? Normalized(glm::cross(Normalized(halfUp), Normalized(halfRight))) : worldUp;
    const Pixel color = Pixel::From(tint);
    AddQuad(material, {Vertex{centre - halfRight + halfUp, normal, {0, 0}, color},
                       Vertex{centre + halfRight + halfUp, normal, {1, 0}, color},
                       Vertex{centre + halfRight - halfUp, normal, {1, 1}, color},
                       Vertex{centre - halfRight - halfUp, normal, {0, 1}, color}});
}

DrawStats DrawList::Draw(const Environment& environment)
{
    // Painting a texture for the first time may draw, so that is got out of the way before any state is set.
    for (const Item& item : items) {
        if (item.material.texture)
            item.material.texture->Bind();
    }
    const GLuint quads = quadVertices.empty() ? 0 : UploadQuads(quadVertices);
    // Accepting equal depth lets a later surface show on one it coincides with.
    glDepthFunc(GL_LEQUAL);
    // Negative values pull surfaces towards the viewer, but only while SetState has the offset
    // enabled, which it does for decals.
    glPolygonOffset(-1, -4);

    DrawStats stats;
    const SurfaceShader* shaderInUse = nullptr;
    const auto draw = [&](const Item& item) {
        SetState(item);
        ++stats.drawCalls;
        const SurfaceShader& shader = SurfaceShader::For(item.material, !item.bones.empty());
        // The view and environment are handed over only when the shader changes; the material and
        // placement follow for every item.
        if (std::exchange(shaderInUse, &shader) != &shader)
            shader.Use(view, environment);
        shader.SetMaterial(item.material);
        shader.SetPlacement(item.toWorld, item.bones);
        if (item.mesh) {
            item.mesh->Bind();
            glDrawElements(GL_TRIANGLES, Count(item.mesh->Indices()), GL_UNSIGNED_INT, nullptr);
            stats.triangles += item.mesh->TriangleCount();
        } else {
            glBindVertexArray(quads);
            glDrawArrays(GL_TRIANGLES, item.firstVertex, item.vertexCount);
            stats.triangles += item.vertexCount / 3;
        }
    };

    const std::vector<const Item*> sorted = Sorted();
    auto next = sorted.begin();
    for (; next != sorted.end() && (*next)->pass == Pass::Solid; ++next)
        draw(**next);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The sky has to be there before the blended items, which mix with what lies behind them.
    if (environment.sky) {
        DrawSky(*environment.sky, view);
        // Forgetting the shader makes the next item call Use again, since the sky was drawn in
        // between.
        shaderInUse = nullptr;
    }
    for (; next != sorted.end(); ++next)
        draw(**next);

    glDisable(GL_POLYGON_OFFSET_FILL);
    ResetState();
    return stats;
}

void DrawList::VisitSolidMeshes(const MeshVisitor& visit) const
{
    for (const Item& item : items) {
        if (item.mesh && item.pass == Pass::Solid)
            visit(*item.mesh, item.toWorld, item.bones);
    }
}

// The reference lasts only until the next Add, which may move the items.
DrawList::Item& DrawList::Add(const Material& material, const Bounds& bounds)
{
    Item& item = items.emplace_back(Item{.material = material});
    item.distance = glm::distance(view.position, bounds.centre);
    // The depth setting outranks the blend, so an additive material marked OnTop goes in the OnTop
    // pass.
    if (material.depth == Depth::Decal)
        item.pass = Pass::Decal;
    else if (material.depth == Depth::OnTop)
        item.pass = Pass::OnTop;
    else if (material.blend == Blend::Alpha || material.blend == Blend::Additive)
        item.pass = Pass::Blended;
    else
        // Going by the far side puts the ground and the stands after whatever stands in front of them.
        item.distance += bounds.radius;
    return item;
}

std::vector<const DrawList::Item*> DrawList::Sorted() const
{
    std::vector<const Item*> sorted;
    // These point into `items`, so nothing may be added while they are in use.
    for (const Item& item : items)
        sorted.push_back(&item);
    std::ranges::stable_sort(sorted, {}, [](const Item* item) {
        // Near solids come first, so that what they hide is never shaded. Decals keep the order they came in.
        if (item->pass == Pass::Solid)
            return std::tuple(item->pass, 0, item->distance);
        // The material's order decides first, then the negated distance puts far before near: 20
        // and 5 sort as -20 and -5.
        return std::tuple(item->pass, item->material.order, item->pass == Pass::Decal ? 0 : -item->distance);
    });
    return sorted;
}

void DrawList::SetState(const Item& item)
{
    const Material& material = item.material;
    SetEnabled(GL_DEPTH_TEST, item.pass != Pass::OnTop);
    // Other passes leave depth alone, so a blended surface never hides one drawn after it.
    glDepthMask(item.pass == Pass::Solid);
    SetEnabled(GL_POLYGON_OFFSET_FILL, item.pass == Pass::Decal);
    SetEnabled(GL_BLEND, material.blend == Blend::Alpha || material.blend == Blend::Additive);
    // Adds the colour and keeps the surface's alpha, so a glow does not make a transparent picture
    // more opaque.
    if (material.blend == Blend::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Culling relies on the winding chosen below, where clockwise is the front unless the
    // placement mirrors.
    SetEnabled(GL_CULL_FACE, !material.doubleSided);
    // A mirrored node turns every triangle over.
    glFrontFace(glm::determinant(glm::mat3(item.toWorld)) < 0 ? GL_CCW : GL_CW);
}

} // namespace luminars::gfx
