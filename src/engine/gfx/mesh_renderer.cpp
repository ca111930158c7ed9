/*
 * Culls meshes against the view and hands those that may be seen to the draw list, in a detailed
 * or a distant form. Skinned meshes add the bone matrices of the nearest Animator and are tested
 * where those bones carry them. The helper functions create the child nodes that hold these
 * components.
 */
#include "engine/gfx/mesh_renderer.h"

#include "engine/gfx/animator.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/mesh_builder.h"

#include <algorithm>

namespace luminars::gfx {

void MeshRenderer::Submit(DrawList& list)
{
    if (!mesh)
        return;
    const Mat4& toWorld = GetNode().WorldMatrix();
    if (const Bounds bounds = Transformed(mesh->GetBounds(), toWorld); list.view.Sees(bounds))
        list.AddMesh(MeshFor(list.view, bounds), material, toWorld);
}

const Mesh& MeshRenderer::MeshFor(const View& view, const Bounds& worldBounds) const
{
    // At the default limit of 0.2, a mesh filling 0.15 of the height uses the distant one, if it
    // has one.
    return distantMesh && view.ApparentSize(worldBounds) < distantBelow ? *distantMesh : *mesh;
}

void SkinnedMeshRenderer::Submit(DrawList& list)
{
    Animator* animator = GetNode().GetInParents<Animator>();
    if (!mesh || !animator) {
        // Without an animator the mesh is drawn rigidly, and without a mesh the base method does
        // nothing.
        MeshRenderer::Submit(list);
        return;
    }

    // Wherever a vertex is, it lies in the mesh's sphere as carried by one of the bones, or between two of those.
    const Mat4& toWorld = GetNode().WorldMatrix();
    const std::vector<Mat4>& bones = animator->SkinMatrices();
    const Bounds atRest = Transformed(mesh->GetBounds(), toWorld);
    const bool isSeen = std::ranges::any_of(bones, [&](const Mat4& bone) {
        // The resting radius is used for each bone, which relies on bones that move and turn
        // without enlarging. With no bones, nothing is seen.
        return list.view.Sees({Vec3(toWorld * (bone * Vec4(mesh->GetBounds().centre, 1))), atRest.radius});
    });
    if (isSeen)
        list.AddMesh(MeshFor(list.view, atRest), material, toWorld, bones);
}

MeshRenderer& AddMesh(Node& parent, std::string name, MeshPtr mesh, Material material)
{
    return parent.CreateChild(std::move(name)).AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

MeshRenderer& AddMesh(Node& parent, std::string name, const MeshBuilder& shape, Material material)
{
    // Each call builds a new mesh. To share one among nodes, build it once and pass the pointer.
    return AddMesh(parent, std::move(name), shape.Build(), std::move(material));
}

SkinnedMeshRenderer& AddSkinnedMesh(Node& parent, std::string name, MeshPtr mesh, Material material)
{
    return parent.CreateChild(std::move(name)).AddComponent<SkinnedMeshRenderer>(std::move(mesh), std::move(material));
}

} // namespace luminars::gfx
