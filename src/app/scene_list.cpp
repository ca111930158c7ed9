#include "app/scene_list.h"

#include "app/title_scene.h"
#include "engine/scene/scenes.h"

namespace luminars {

void RegisterScenes()
{
    const SceneDefinition scenes[] = {
        {"main", BuildTitleScene},
    };
    for (const SceneDefinition& scene : scenes)
        Scenes::Register(scene);
}

} // namespace luminars
