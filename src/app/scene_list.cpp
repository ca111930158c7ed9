/*
 * Ties each scene name to the function that builds the scene and registers the pairs one by one.
 * The lobby goes through a small wrapper, which builds the scene first and then adds the developer
 * tools to the same root.
 */
#include "app/scene_list.h"

#include "debug/developer_panel.h"
#include "debug/developer_scenes.h"
#include "engine/scene/scenes.h"
#include "gameplay/match_scene.h"
#include "menus/main_open_game.h"

namespace luminars {
namespace {

void BuildLobbyWithDeveloperTools(Node& root)
{
    BuildLobbyScene(root);
    AddDeveloperTools(root);
}

} // namespace

void RegisterScenes()
{
    const SceneDefinition scenes[] = {
        {"main", BuildMainScene},         {"lobby", BuildLobbyWithDeveloperTools},
        {"match", BuildMatchScene},       {"match-autoplay", BuildAutoplayScene},
        {"squad", BuildSquadScene},       {"modeselect", BuildModeSelectScene},
        {"artstyle", BuildArtStyleScene}, {"shoe-test", BuildThrowingScene},
    };
    for (const SceneDefinition& scene : scenes)
        Scenes::Register(scene);
}

} // namespace luminars
