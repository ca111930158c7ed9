#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"

#include <memory>
#include <string>
#include <vector>

namespace luminars {

struct SceneDefinition {
    std::string name;
    // Fills the scene's root. The scene comes to life when it returns.
    std::function<void(Node& root)> build;
    // Slow work that can be done beforehand, such as filling caches. A load does one a step.
    std::vector<Action> preparations = {};
};

// A scene on its way in.
struct SceneLoad {
    static constexpr float readyProgress = 0.9f;

    // Stays at `readyProgress` until activation is allowed.
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
    Event<> OnComplete;
};

// The named scenes, of which one is open at a time, and the step loop of their nodes and components.
class Scenes {
public:
    // Replaces an earlier definition of that name.
    static void Register(SceneDefinition definition);
    static bool IsRegistered(std::string_view name);
    // In the order of registering.
    static std::vector<std::string> Names();

    // The open scene is replaced at the end of this step. An unknown name is logged and changes nothing.
    static void Load(std::string_view name);
    // The same over several steps. A later load of either kind takes the place of one still under way.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, bool allowActivation = true);
    // Closes the scene at the end of this step if it is the open one.
    static void Unload(std::string_view name);

    // Empty while no scene is open.
    static const std::string& ActiveName();
    // The open scene's root. There is one even when no scene is open.
    static Node& Root();
    // What is put under this node survives a change of scene.
    static Node& Persistent();

    // One step is these three in turn: Start and Update; LateUpdate; then freeing and changes of scene.
    static void Update();
    static void LateUpdate();
    static void EndStep();
    // For tests without an engine: the scheduler's step and those three.
    static void Step(int count = 1);

    static void SetFocus(bool hasFocus);
    static bool HasFocus();

    // Destroys every node, the persistent ones too, and drops a pending load. Definitions stay.
    static void Clear();

    // After a scene has come to life, with its name.
    static inline Event<const std::string&> OnLoaded;

private:
    friend class Behaviour;
    friend class Component;
    friend class Node;

    static void List(Behaviour& behaviour);
    static void FreeLater(std::unique_ptr<Behaviour> behaviour);
    static void BringToLife(Node& root);
    static void Close(std::unique_ptr<Node>& root);
    static void AdvanceLoad();
};

} // namespace luminars
