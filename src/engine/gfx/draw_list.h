#pragma once

#include "engine/gfx/environment.h"
#include "engine/gfx/material.h"
#include "engine/gfx/view.h"

#include <functional>
#include <span>
#include <vector>

namespace luminars::gfx {

// How much was drawn, to hold against the budget.
struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;

    void operator+=(DrawStats more)
    {
        triangles += more.triangles;
        drawCalls += more.drawCalls;
    }
};

// Everything that one camera is about to draw. Renderers add to it, and it puts them in a cheap and correct order.
class DrawList {
public:
    explicit DrawList(const View& view) : view(view) {}

    const View view;

    // The mesh and the bones' matrices must last until the list is drawn.
    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& toWorld, std::span<const Mat4> bones = {});
    // Corners in the world, clockwise. Quads that follow one another with the same material are drawn together.
    void AddQuad(const Material& material, const std::array<Vertex, 4>& corners);
    // The same for a whole texture on a parallelogram, which reaches from `centre` by `halfRight` and `halfUp`.
    void AddQuad(const Material& material, Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color tint = {});

    // Draws on the bound surface's viewport.
    DrawStats Draw(const Environment& environment);

    // Each mesh that hides what lies behind it, with its placement, in the order it came in.
    using MeshVisitor =
        std::function<void(const Mesh& mesh, const Mat4& toWorld, std::span<const Mat4> bones)>;
    void VisitSolidMeshes(const MeshVisitor& visit) const;

private:
    enum class Pass { Solid, Decal, Blended, OnTop };

    struct Item {
        Material material;
        Pass pass = Pass::Solid;
        float distance = 0;
        const Mesh* mesh = nullptr;
        Mat4 toWorld{1};
        std::span<const Mat4> bones;
        // Of `quadVertices`, when there is no mesh.
        int firstVertex = 0;
        int vertexCount = 0;
    };

    Item& Add(const Material& material, const Bounds& bounds);
    std::vector<const Item*> Sorted() const;
    static void SetState(const Item& item);

    std::vector<Item> items;
    std::vector<Vertex> quadVertices;
};

} // namespace luminars::gfx
