#include "app/scene_list.h"

#include "engine/scene/scenes.h"
#include "menus/main_open_game.h"

namespace luminars {

void RegisterScenes()
{
    const SceneDefinition scenes[] = {
        {"main", BuildMainScene},
        {"lobby", BuildLobbyScene},
    };
    for (const SceneDefinition& scene : scenes)
        Scenes::Register(scene);
}

} // namespace luminars
