/*
 * Two commands that bring about a player's gains without play: one hands a pack to the open menus
 * for a slot, and the other raises the running season's daily quests to their full amount. Each
 * returns a failure with the reason when something it needs is not there.
 */
#include "core/zb_main_data.h"
#include "drive/command.h"
#include "menus/menu_system_controller.h"
#include "meta/zb_battlepass_progress.h"
#include "services/zb_backend.h"

namespace luminars::drive {
namespace {

Status WinPack(Session&, const Arguments& arguments)
{
    if (!MenuSystemController::Instance())
        return Status::Failure("the menus are not open");
    const ZBPack* pack = ZBBackend::GetPack(arguments[0]);
    if (!pack)
        return Status::Failure("there is no such pack");
    Menus().AddPackToSlots(*pack);
    return Status::Ok();
}

Status FinishQuests(Session&, const Arguments&)
{
    const auto season = ZBMainData::file->progressData.GetCurrentBattlepass();
    if (!season)
        return Status::Failure("no season is running");
    for (const ZBQuest& quest : season->quests.dailyQuests) {
        // A quest without a progression record is passed over, and the command still succeeds.
        if (const auto record = season->quests.GetProgression(quest))
            ZBQuestsProgress::SetProgression(*record, quest.amount, false);
    }
    return Status::Ok();
}

const Command winPack{"win-pack PACK", "puts it into a pack slot if one is free, as a won match does", WinPack};
const Command finishQuests{"finish-quests", "completes today's quests, which are then there to claim", FinishQuests};

} // namespace
} // namespace luminars::drive
