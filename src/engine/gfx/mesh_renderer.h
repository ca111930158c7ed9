#pragma once

#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/renderer.h"

namespace luminars::gfx {

class MeshBuilder;
class View;

// Shows a mesh at its node.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh = {}, Material material = {})
        : mesh(std::move(mesh)), material(std::move(material))
    {
    }

    MeshPtr mesh;
    Material material;
    // A simpler mesh for when this one would take up less than `distantBelow` of the picture's height.
    MeshPtr distantMesh;
    float distantBelow = 0.2f;

    void Submit(DrawList& list) override;

protected:
    const Mesh& MeshFor(const View& view, const Bounds& worldBounds) const;

private:
    std::unique_ptr<Component> CloneSelf() const override { return std::make_unique<MeshRenderer>(*this); }
};

// Shows a mesh bent by the Animator on its node or above it. One figure may have many: body, pads, helmet, bat.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    void Submit(DrawList& list) override;

private:
    std::unique_ptr<Component> CloneSelf() const override { return std::make_unique<SkinnedMeshRenderer>(*this); }
};

// These add a child node that shows a mesh.
MeshRenderer& AddMesh(Node& parent, std::string name, MeshPtr mesh, Material material = {});
MeshRenderer& AddMesh(Node& parent, std::string name, const MeshBuilder& shape, Material material = {});
SkinnedMeshRenderer& AddSkinnedMesh(Node& parent, std::string name, MeshPtr mesh, Material material = {});

} // namespace luminars::gfx
