/*
 * Keeps one environment of a list active and turns its own node by an eased drag. Pointer movement
 * feeds dragAmount, which dies away, and spinAmount follows that, so the turn outlasts the drag a
 * little.
 */
#include "debug/debug_stadium_environment.h"

#include "engine/base/clock.h"
#include "engine/host/input.h"
#include "widgets/scene_loader.h"

namespace luminars {

void Debug_StadiumEnvironment::SetIndex(int val)
{
    if (!HasIndex(environments, val))
        return;
    // Only positions that passed the check are ever stored, so the old index is valid as long as
    // the list has not shrunk.
    environments[chosenIndex]->SetActive(false);
    chosenIndex = val;
    environments[chosenIndex]->SetActive(true);
}

void Debug_StadiumEnvironment::CycleIndex()
{
    if (!environments.empty())
        SetIndex((chosenIndex + 1) % Count(environments));
}

void Debug_StadiumEnvironment::ExitToMainScene()
{
    SceneLoader::LoadLevelLobby();
}

void Debug_StadiumEnvironment::Update()
{
    // With a rate of 5 and a step of 0.02 seconds a tenth is lost, so 100 becomes 90 before this
    // step's movement is added.
    dragAmount = Lerp(dragAmount, 0.0f, easeBack * Clock::step);
    if (Input::IsPointerHeld()) {
        const float pointer = Input::PointerPosition().x;
        // The first held step just records the pointer. Otherwise the distance from where the last
        // drag ended would count as movement.
        if (wasDragging)
            dragAmount += pointer - dragStart;
        dragStart = pointer;
    }
    wasDragging = Input::IsPointerHeld();

    spinAmount = Lerp(spinAmount, dragAmount * dragMultiplier, easeSpin * Clock::step);
    // Normalizing keeps rounding errors from building up over many small turns.
    GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * AngleAxis(spinAmount, worldUp)));
}

} // namespace luminars
