#include "core/game_flow.h"

namespace luminars {

namespace {

GameFlow* installed = nullptr;

} // namespace

GameFlow::~GameFlow()
{
    if (installed == this)
        installed = nullptr;
}

GameFlow& GameFlow::Current()
{
    static GameFlow defaults;
    return installed ? *installed : defaults;
}

bool GameFlow::IsInstalled()
{
    return installed != nullptr;
}

void GameFlow::Install(GameFlow& flow)
{
    installed = &flow;
}

} // namespace luminars
