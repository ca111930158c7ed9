#include "app/scene_list.h"

#include "engine/scene/scenes.h"
#include "gameplay/match_scene.h"
#include "menus/main_open_game.h"

namespace luminars {

void RegisterScenes()
{
    const SceneDefinition scenes[] = {
        {"main", BuildMainScene},
        {"lobby", BuildLobbyScene},
        {"match", BuildMatchScene},
        {"match-autoplay", BuildAutoplayScene},
    };
    for (const SceneDefinition& scene : scenes)
        Scenes::Register(scene);
}

} // namespace luminars
