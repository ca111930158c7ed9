/*
 * Keeps the scene tree: ownership, active state and transforms. A parent owns its children through
 * raw pointers, and nodes change hands only through Release and Adopt. RefreshRunning carries the
 * active state down from parent to child, while MarkMoved marks world matrices as stale and
 * WorldMatrix rebuilds them when asked. Callbacks may change the tree midway, so loops that raise
 * them walk copies of the lists.
 */
#include "engine/scene/node.h"

#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"

#include <algorithm>

namespace luminars {

Node::Node(std::string name) : name(std::move(name)) {}

// Parent, children, components and tweens are not copied; Clone adds copies of the children and
// components.
Node::Node(const Node& other)
    : Behaviour(other), name(other.name), localPosition(other.localPosition), localRotation(other.localRotation),
      localScale(other.localScale), isActive(other.isActive)
{
}

Node::~Node()
{
    components.clear();
    // The list is emptied first, so nothing can reach a half-deleted child through it.
    for (const Node* child : std::exchange(children, {}))
        delete child;
}

void Node::Adopt(std::unique_ptr<Node> child)
{
    Node& adopted = *children.emplace_back(child.release());
    adopted.parent = this;
    adopted.MarkMoved();
    adopted.OnParentChanged();
    OnChildrenChanged();
    // Comes last, so that OnEnable finds the node already in its new place.
    adopted.RefreshRunning();
}

// Ownership passes to the caller. The running state is left alone, so a move between two active
// parents raises neither OnDisable nor OnEnable.
std::unique_ptr<Node> Node::Release(Node& child)
{
    std::erase(children, &child);
    child.parent = nullptr;
    OnChildrenChanged();
    return std::unique_ptr<Node>(&child);
}

// Goes depth first: a match deep under the first child wins over the second child itself.
Node* Node::Find(std::string_view descendantName) const
{
    for (Node* child : children) {
        if (Node* found = child->name == descendantName ? child : child->Find(descendantName))
            return found;
    }
    return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const
{
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

// Parents come before their children. The lists are walked live, so `visit` must not add, remove
// or reorder children.
void Node::Visit(const std::function<void(Node&)>& visit)
{
    visit(*this);
    for (Node* child : children)
        child->Visit(visit);
}

void Node::SetParent(Node& newParent, Keep keep)
{
    // A node placed under itself would form a loop cut off from the tree.
    assert(!newParent.IsUnder(*this));
    if (!parent || hasEnded)
        return;
    // The fields are written directly because Adopt marks the node as moved. This must happen
    // before Release, while the old parent still gives the world values.
    if (keep == Keep::WorldTransform) {
        const auto worldScale = [](const Node& node) {
            Vec3 scale(1);
            for (const Node* above = &node; above; above = above->parent)
                scale *= above->localScale;
            return scale;
        };
        const Vec3 parentScale = worldScale(newParent);
        localPosition = newParent.WorldToLocal(Position());
        localRotation = glm::inverse(newParent.Rotation()) * Rotation();
        // A world scale of 2 under a parent of scale 4 becomes 0.5. With a zero in the parent's
        // scale there is nothing to divide by, and the local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0)
            localScale = worldScale(*this) / parentScale;
    }
    newParent.Adopt(parent->Release(*this));
}

int Node::SiblingIndex() const
{
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Node::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C, and moving
    // it to 3 is held to 2 and gives B, C, A.
    siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
    parent->OnChildrenChanged();
}

void Node::SetAsLastSibling()
{
    if (parent)
        SetSiblingIndex(parent->ChildCount());
}

void Node::Destroy()
{
    if (hasEnded)
        return;
    isActive = false;
    // Disables the whole tree before EndTree raises the first OnDestroy.
    RefreshRunning();
    EndTree();
    // Looked up only now, since a callback may have destroyed the node already and cleared its
    // parent.
    if (parent)
        Scenes::FreeLater(parent->Release(*this));
}

void Node::EndTree()
{
    End();
    for (Component* component : Components())
        component->End();
    for (Node* child : std::vector(children))
        child->EndTree();
}

void Node::DestroyChildren()
{
    for (Node* child : std::vector(children))
        child->Destroy();
}

std::unique_ptr<Node> Node::CloneSelf() const
{
    return std::unique_ptr<Node>(new Node(*this));
}

std::unique_ptr<Node> Node::Clone() const
{
    auto clone = CloneSelf();
    for (const auto& component : components) {
        // A component that returns null is left out of the clone.
        if (auto copy = component->CloneSelf())
            clone->Attach(std::move(copy));
    }
    for (const Node* child : children)
        clone->Adopt(child->Clone());
    return clone;
}

void Node::SetActive(bool active)
{
    if (hasEnded || std::exchange(isActive, active) == active)
        return;
    if (parent)
        parent->OnChildrenChanged();
    RefreshRunning();
}

void Node::Attach(std::unique_ptr<Component> component)
{
    Component& attached = *components.emplace_back(std::move(component));
    attached.node = this;
    attached.OnAttach();
    attached.RefreshRunning();
}

std::vector<Component*> Node::Components() const
{
    std::vector<Component*> all;
    for (const auto& component : components)
        all.push_back(component.get());
    return all;
}

void Node::RefreshRunning()
{
    // Reads the parent's state, so a change has to settle in the parent before its children are
    // refreshed.
    const bool running = isActive && !hasEnded && (isSceneRoot || (parent && parent->isRunning));
    if (running == isRunning)
        return;
    // Any callback may change the tree, so each of these works out its state afresh.
    SetRunning(running);
    for (Component* component : Components())
        component->RefreshRunning();
    for (Node* child : std::vector(children))
        child->RefreshRunning();
}

void Node::MarkMoved()
{
    // A marked node has only marked descendants, because WorldMatrix clears the parents along with
    // the child. So the walk can stop here.
    if (std::exchange(hasMoved, true))
        return;
    for (Node* child : children)
        child->MarkMoved();
}

void Node::SetLocalPosition(Vec3 position)
{
    localPosition = position;
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation)
{
    localRotation = rotation;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale)
{
    localScale = scale;
    MarkMoved();
}

Quat Node::Rotation() const
{
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Node::SetPosition(Vec3 position)
{
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

void Node::SetRotation(Quat rotation)
{
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Mat4 Node::LocalMatrix() const
{
    Mat4 matrix = glm::mat4_cast(localRotation);
    // Scaling the columns applies scale before rotation. With x scaled by 2, a quarter turn about
    // z and a position of (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and then (5,
    // 2, 0).
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= localScale[axis];
    matrix[3] = Vec4(localPosition, 1);
    return matrix;
}

const Mat4& Node::WorldMatrix() const
{
    if (std::exchange(hasMoved, false))
        worldMatrix = parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    return worldMatrix;
}

Vec3 Node::WorldToLocal(Vec3 point) const
{
    const Mat4& matrix = WorldMatrix();
    // A node flattened by a zero scale has no inverse, so every point maps to its origin.
    return glm::determinant(matrix) == 0 ? Vec3(0) : Vec3(glm::inverse(matrix) * Vec4(point, 1));
}

void Node::KillTweens()
{
    // Emptied before the loop, so changes to the list during Kill cannot disturb it.
    for (Tween& tween : std::exchange(tweens, {}))
        tween.Kill();
}

void Node::CompleteTweens()
{
    for (Tween& tween : std::vector(tweens))
        tween.Complete();
}

} // namespace luminars
