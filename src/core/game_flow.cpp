/*
 * Hands out the installed flow, or one shared default while none is installed.
 */
#include "core/game_flow.h"

#include "engine/base/log.h"
#include "meta/zb_pack.h"

namespace luminars {

namespace {

GameFlow* installed = nullptr;

} // namespace

GameFlow::~GameFlow()
{
    // A flow that ends after another was installed must not unhook its successor.
    if (installed == this)
        installed = nullptr;
}

GameFlow& GameFlow::Current()
{
    static GameFlow defaults;
    return installed ? *installed : defaults;
}

void GameFlow::Install(GameFlow& flow)
{
    installed = &flow;
}

void GameFlow::AwardPack(const ZBPack& pack, Action onComplete, bool, bool)
{
    Log::Error("There is no screen to open the pack {} on", pack.id);
    // The callback still runs, so a caller waiting on the pack can go on.
    Invoke(std::move(onComplete));
}

} // namespace luminars
