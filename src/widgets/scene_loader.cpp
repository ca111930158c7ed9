/*
 * Turns scene numbers and names into loads by Scenes, with some held back so that the next scene
 * can get ready while the present one still runs.
 */
#include "widgets/scene_loader.h"

#include "engine/base/log.h"
#include "engine/base/maths.h"

namespace luminars {
namespace {

std::shared_ptr<SceneLoad> LoadAndHold(std::string_view scene, Action onComplete)
{
    auto load = Scenes::LoadAsync(scene, false);
    load->OnComplete.Add(std::move(onComplete));
    return load;
}

} // namespace

void SceneLoader::GoToScene(int index)
{
    const std::vector<std::string> names = Scenes::Names();
    if (HasIndex(names, index))
        GoToScene(names[index]);
    else
        Log::Error("There is no scene number {}", index);
}

void SceneLoader::ReloadGame()
{
    GoToScene(Scenes::ActiveName());
}

std::shared_ptr<SceneLoad> SceneLoader::LoadLevelMatch(Action onComplete)
{
    return LoadAndHold(matchScene, std::move(onComplete));
}

std::shared_ptr<SceneLoad> SceneLoader::LoadLevelLobbyAsync(Action onComplete)
{
    return LoadAndHold(lobbyScene, std::move(onComplete));
}

Steps SceneLoader::LoadScene(std::string scene, OnLoaded onLoaded, std::function<void(float)> onProgress)
{
    co_await NextStep();
    const auto load = Scenes::LoadAsync(scene, false);
    Log::Info("Scene loading progress :{}", load->progress);
    // The load is not done until its scene is activated, so progress goes on being reported while
    // the caller holds it back.
    while (!load->isDone) {
        Invoke(onProgress, load->progress);
        // The exchange empties `onLoaded` on the first pass that reaches `readyProgress`, so later
        // passes have nothing left to call.
        if (load->progress >= SceneLoad::readyProgress)
            Invoke(std::exchange(onLoaded, {}), load);
        co_await NextStep();
    }
}

} // namespace luminars
