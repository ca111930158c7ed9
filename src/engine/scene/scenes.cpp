#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/base/reset.h"

#include <algorithm>
#include <malloc.h>

namespace luminars {

namespace {

struct PendingLoad {
    SceneDefinition scene;
    std::shared_ptr<SceneLoad> status;
    size_t prepared = 0;
    bool isImmediate = false;
};

struct State {
    std::vector<SceneDefinition> definitions;
    std::shared_ptr<PendingLoad> load;
    std::string activeName;
    bool isUnloading = false;
    bool hasFocus = true;

    std::unique_ptr<Node> root;
    std::unique_ptr<Node> persistent;
    // Those that still have to start, or have work in each step.
    std::vector<Handle<Behaviour>> listed;
    std::vector<std::unique_ptr<Behaviour>> destroyed;
};

// Never freed: nodes may hold things that are gone by the time static objects are destroyed.
State& state = *new State;

const ResetHook resetHook{[] {
    Scenes::Clear();
    state.definitions.clear();
    state.hasFocus = true;
}};

SceneDefinition* FindDefinition(std::string_view name)
{
    const auto found = std::ranges::find(state.definitions, name, &SceneDefinition::name);
    return found == state.definitions.end() ? nullptr : &*found;
}

void FreeDestroyed()
{
    // A destructor may destroy more.
    while (!state.destroyed.empty())
        std::exchange(state.destroyed, {});
}

} // namespace

void Scenes::Register(SceneDefinition definition)
{
    if (SceneDefinition* earlier = FindDefinition(definition.name))
        *earlier = std::move(definition);
    else
        state.definitions.push_back(std::move(definition));
}

bool Scenes::IsRegistered(std::string_view name)
{
    return FindDefinition(name) != nullptr;
}

std::vector<std::string> Scenes::Names()
{
    std::vector<std::string> names;
    for (const SceneDefinition& definition : state.definitions)
        names.push_back(definition.name);
    return names;
}

void Scenes::Load(std::string_view name)
{
    if (!LoadAsync(name)->isDone)
        state.load->isImmediate = true;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, bool allowActivation)
{
    const auto status = std::make_shared<SceneLoad>();
    status->allowActivation = allowActivation;
    if (const SceneDefinition* definition = FindDefinition(name)) {
        state.load = std::make_shared<PendingLoad>(PendingLoad{*definition, status});
    } else {
        Log::Error("There is no scene \"{}\"", name);
        status->isDone = true;
    }
    return status;
}

void Scenes::Unload(std::string_view name)
{
    state.isUnloading |= name == state.activeName;
}

const std::string& Scenes::ActiveName()
{
    return state.activeName;
}

Node& Scenes::Root()
{
    if (!state.root)
        BringToLife(*(state.root = std::make_unique<Node>()));
    return *state.root;
}

Node& Scenes::Persistent()
{
    if (!state.persistent)
        BringToLife(*(state.persistent = std::make_unique<Node>("persistent")));
    return *state.persistent;
}

void Scenes::Update()
{
    // Counting, since the list grows under a callback. Whatever is enabled during the updates waits for the next step.
    for (size_t index = 0; index < state.listed.size(); ++index) {
        Behaviour* behaviour = state.listed[index].Get();
        if (behaviour && behaviour->isRunning && !std::exchange(behaviour->hasStarted, true))
            behaviour->Start();
    }
    for (size_t index = 0, count = state.listed.size(); index < count; ++index) {
        Behaviour* behaviour = state.listed[index].Get();
        if (behaviour && behaviour->isRunning && behaviour->hasStarted && behaviour->hasUpdate)
            behaviour->Update();
    }
}

void Scenes::LateUpdate()
{
    for (size_t index = 0, count = state.listed.size(); index < count; ++index) {
        Behaviour* behaviour = state.listed[index].Get();
        if (behaviour && behaviour->isRunning && behaviour->hasStarted && behaviour->hasLateUpdate)
            behaviour->LateUpdate();
    }
}

void Scenes::EndStep()
{
    std::erase_if(state.listed, [](const Handle<Behaviour>& handle) {
        Behaviour* behaviour = handle.Get();
        if (!behaviour)
            return true;
        behaviour->isListed = behaviour->isRunning && (behaviour->hasUpdate || behaviour->hasLateUpdate);
        return !behaviour->isListed;
    });
    if (std::exchange(state.isUnloading, false)) {
        Close(state.root);
        state.activeName.clear();
    }
    AdvanceLoad();
    FreeDestroyed();
}

void Scenes::AdvanceLoad()
{
    const auto load = state.load;
    if (!load)
        return;
    const auto& preparations = load->scene.preparations;
    SceneLoad& status = *load->status;
    while (load->prepared < preparations.size()) {
        preparations[load->prepared++]();
        if (!load->isImmediate)
            break;
    }
    // It rests on "ready" for a step at least, so that whoever is watching sees it.
    const bool wasReady = status.progress >= SceneLoad::readyProgress;
    const float share = static_cast<float>(load->prepared + 1) / static_cast<float>(preparations.size() + 1);
    status.progress = SceneLoad::readyProgress * share;
    if (!load->isImmediate && !(wasReady && status.allowActivation))
        return;

    // The old scene is gone altogether before the new one is built, so the two never meet in a static.
    state.load.reset();
    Close(state.root);
    FreeDestroyed();
    // What a scene freed lies in holes all over the heap, between blocks that live on, and the allocator keeps those
    // pages until it is told to give them back. Otherwise the game grows a few megabytes with every match.
    malloc_trim(0);
    state.activeName = load->scene.name;
    state.root = std::make_unique<Node>(load->scene.name);
    load->scene.build(*state.root);
    BringToLife(*state.root);

    status.progress = 1;
    status.isDone = true;
    status.OnComplete.Raise();
    OnLoaded.Raise(load->scene.name);
}

void Scenes::Step(int count)
{
    for (; count > 0; --count) {
        Scheduler::Step();
        Update();
        LateUpdate();
        EndStep();
    }
}

void Scenes::SetFocus(bool hasFocus)
{
    if (std::exchange(state.hasFocus, hasFocus) == hasFocus)
        return;
    std::vector<Behaviour*> all;
    for (Node* root : {&Persistent(), &Root()}) {
        root->Visit([&](Node& node) {
            all.push_back(&node);
            for (Component* component : node.Components())
                all.push_back(component);
        });
    }
    for (Behaviour* behaviour : all) {
        if (behaviour->isRunning)
            behaviour->OnFocusChanged(hasFocus);
    }
}

bool Scenes::HasFocus()
{
    return state.hasFocus;
}

void Scenes::Clear()
{
    Close(state.root);
    Close(state.persistent);
    FreeDestroyed();
    state.listed.clear();
    state.load.reset();
    state.activeName.clear();
    state.isUnloading = false;
}

void Scenes::List(Behaviour& behaviour)
{
    if ((behaviour.hasUpdate || behaviour.hasLateUpdate) && !std::exchange(behaviour.isListed, true))
        state.listed.emplace_back(behaviour);
}

void Scenes::FreeLater(std::unique_ptr<Behaviour> behaviour)
{
    state.destroyed.push_back(std::move(behaviour));
}

void Scenes::BringToLife(Node& root)
{
    root.isSceneRoot = true;
    root.RefreshRunning();
}

void Scenes::Close(std::unique_ptr<Node>& root)
{
    if (!root)
        return;
    root->Destroy();
    FreeLater(std::move(root));
}

} // namespace luminars
