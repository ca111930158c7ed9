#pragma once

#include "engine/scene/scenes.h"

namespace luminars {

// The changes of scene. One scene is open at a time, so loading one also closes the last.
class SceneLoader {
public:
    using OnLoaded = std::function<void(std::shared_ptr<SceneLoad> load)>;

    static constexpr const char* mainScene = "main";
    static constexpr const char* lobbyScene = "lobby";
    static constexpr const char* matchScene = "match";
    static constexpr const char* autoplayScene = "match-autoplay";
    static constexpr const char* squadScene = "squad";
    static constexpr const char* modeSelectScene = "modeselect";
    static constexpr const char* artStyleScene = "artstyle";
    static constexpr const char* shoeTestScene = "shoe-test";

    // These take effect at the end of the step.
    static void LoadLevelMatch() { GoToScene(matchScene); }
    static void LoadLevelLobby() { GoToScene(lobbyScene); }
    static void LoadLevelAutoplay() { GoToScene(autoplayScene); }
    static void LoadLevelSquad() { GoToScene(squadScene); }
    static void LoadLevelArtStyle() { GoToScene(artStyleScene); }
    static void LoadLevelShoes() { GoToScene(shoeTestScene); }
    static void LoadLevelModeSelect() { GoToScene(modeSelectScene); }
    static void GoToScene(std::string_view name) { Scenes::Load(name); }
    // By its place in the scene list.
    static void GoToScene(int index);
    static void ReloadGame();

    // These load in the background. The scene opens once the caller sets `allowActivation`.
    static std::shared_ptr<SceneLoad> LoadLevelMatch(Action onComplete);
    static std::shared_ptr<SceneLoad> LoadLevelLobbyAsync(Action onComplete);
    // Run it with Scope::Run. `onLoaded` is called once, when only the activation is left.
    static Steps LoadScene(std::string scene, OnLoaded onLoaded, std::function<void(float)> onProgress = {});

    // These do nothing when another scene is open.
    static void CloseMatchScene() { Scenes::Unload(matchScene); }
    static void CloseLobbyScene() { Scenes::Unload(lobbyScene); }
    static void CloseMainScene() { Scenes::Unload(mainScene); }
};

} // namespace luminars
