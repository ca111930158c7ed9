#pragma once

#include "engine/base/vector.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace luminars {

class Tween;

// A place in the scene tree, with a transform, children and components. A parent owns its children; keep a Handle to
// refer to one. A tree can be built detached, and comes to life when it is added under a scene's root.
class Node : public Behaviour {
public:
    explicit Node(std::string name = {});
    ~Node() override;

    std::string name;

    // The tree.

    template <std::derived_from<Node> T>
    T& AddChild(std::unique_ptr<T> child)
    {
        T& added = *child;
        Adopt(std::move(child));
        return added;
    }

    template <std::derived_from<Node> T = Node, class... Args>
    T& CreateChild(Args&&... args)
    {
        return AddChild(std::make_unique<T>(std::forward<Args>(args)...));
    }

    Node* Parent() const { return parent; }
    // Take a copy before a loop that adds, removes or reorders children.
    const std::vector<Node*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    // The first descendant of that name, depth first.
    Node* Find(std::string_view descendantName) const;
    // True also for the node itself.
    bool IsUnder(const Node& ancestor) const;

    enum class Keep { LocalTransform, WorldTransform };
    // Moves a node that has a parent to the end of another's children.
    void SetParent(Node& newParent, Keep keep = Keep::LocalTransform);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Takes it out of the tree and ends its scopes at once; the memory is freed at the end of the step.
    void Destroy();
    void DestroyChildren();
    // A detached deep copy.
    std::unique_ptr<Node> Clone() const;

    bool IsActive() const { return isActive; }
    void SetActive(bool active);

    // Components.

    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // These find a component of that type, or a node that is itself of that type.
    template <class T>
    T* Get()
    {
        if (T* self = dynamic_cast<T*>(this))
            return self;
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    template <class T>
    T* GetInParents()
    {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    // Includes this node and inactive ones.
    template <class T>
    std::vector<T*> GetAllInChildren()
    {
        std::vector<T*> all;
        Visit([&](Node& node) {
            if (T* found = node.Get<T>())
                all.push_back(found);
        });
        return all;
    }

    template <class T>
    T* GetInChildren()
    {
        const auto all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    // Calls `visit` for this node and every descendant, parents first. It must not change the tree.
    void Visit(const std::function<void(Node&)>& visit);

    // The transform. A negative scale mirrors.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 target, Vec3 up = worldUp) { SetRotation(LookRotation(target - Position(), up)); }

    Vec3 Forward() const { return Rotation() * worldForward; }
    Vec3 Right() const { return Rotation() * worldRight; }
    Vec3 Up() const { return Rotation() * worldUp; }

    Mat4 LocalMatrix() const;
    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
    Vec3 WorldToLocal(Vec3 point) const;

    // The tweens that were started on this node. See tween.h.
    void KillTweens();
    void CompleteTweens();

protected:
    // Copies the name, the transform and the active flag.
    Node(const Node& other);

    // This node alone, without children or components. A class that does not override it is cloned as its base.
    virtual std::unique_ptr<Node> CloneSelf() const;
    // A child was added, removed or reordered, or had its active flag changed.
    virtual void OnChildrenChanged() {}
    virtual void OnParentChanged() {}

private:
    friend class Component;
    friend class Scenes;
    friend class Tween;

    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Release(Node& child);
    void Attach(std::unique_ptr<Component> component);
    std::vector<Component*> Components() const;
    void RefreshRunning();
    void EndTree();
    void MarkMoved();

    Node* parent = nullptr;
    // Owned; plain pointers so that the list can be handed out.
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Tween> tweens;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool hasMoved = true;
    bool isActive = true;
    bool isSceneRoot = false;
};

} // namespace luminars
