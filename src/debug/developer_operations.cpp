/*
 * Carries out the developer's commands by passing them to the game's own systems: the switches and
 * time shift in ZBUtil, the save in ZBMainData, the ads and the match clock. The toggles flip a
 * stored switch, refresh the menus if there are any, and then report the new state in a message.
 * The class keeps no state of its own beyond the tap counter.
 */
#include "debug/developer_operations.h"

#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "data/sheet_pack.h"
#include "engine/base/reset.h"
#include "engine/base/text.h"
#include "gameplay/time_manager.h"
#include "menus/menu_system.h"
#include "menus/menu_system_controller.h"
#include "menus/menu_top_bar.h"
#include "meta/zb_battlepass_progress.h"
#include "services/zb_ads.h"

namespace luminars {
namespace {

constexpr int lastAttempt = 20;
constexpr int giftedQuestXP = 200;

const ResetHook resetHook{[] { DeveloperOperations::attempts = 0; }};

void Tell(const std::string& heading, const std::string& text)
{
    GameFlow::Current().Tell(heading, text, {});
}

// The open screen shows what the switch governs, such as the hub's debug shortcuts, at once.
void ReportSwitch(const std::string& name, bool isOn)
{
    // Without a menu controller there is no screen to refresh, and the message below is still
    // sent.
    if (MenuSystemController::Instance()) {
        Menus().topBar->Refresh();
        Menus().menuSystem->RefreshMenu();
    }
    Tell(name, fmt::format("{} IS NOW : {}", name, FormatBool(isOn)));
}

} // namespace

void DeveloperOperations::ToggleDebugMode()
{
    // The report reads the switch again after setting it, so the message tells what is actually
    // stored.
    ZBUtil::SetDebugMode(!ZBUtil::IsDebugMode());
    ReportSwitch("DEBUG MODE", ZBUtil::IsDebugMode());
}

void DeveloperOperations::ToggleAutomatch()
{
    ZBUtil::SetAutomatch(!ZBUtil::IsAutomatch());
    ReportSwitch("AUTOMATCH", ZBUtil::IsAutomatch());
}

void DeveloperOperations::ToggleQuickmatchPlay()
{
    ZBUtil::SetPlayAnyQuickMatch(!ZBUtil::IsPlayAnyQuickMatch());
    ReportSwitch("QUICKMATCHPLAY", ZBUtil::IsPlayAnyQuickMatch());
}

void DeveloperOperations::TimeFastForward()
{
    if (!ZBUtil::IsDebugMode())
        return;
    // Presses add up: two of them move the shift from 0 to 2, and TimeReset returns it to 0 in one
    // go. The message counts one unit as 5 days.
    ZBUtil::SetTimeShift(ZBUtil::TimeShift() + 1);
    Tell("time shifted", "TIME SHIFTED 5 DAYS FORWARD");
}

void DeveloperOperations::TimeReset()
{
    if (!ZBUtil::IsDebugMode())
        return;
    ZBUtil::SetTimeShift(0);
    Tell("time reset", "TIME SHIFTED BACK TO NORMAL");
}

void DeveloperOperations::AttemptDDE()
{
    // The count climbs to 21 before it starts again: 20 is not above lastAttempt and becomes 21,
    // and 21 then becomes 0.
    attempts = attempts > lastAttempt ? 0 : attempts + 1;
}

void DeveloperOperations::DebugGimmePack()
{
    GameFlow::Current().AwardPack(ZBData::pack.TeamPack(), [] { GameFlow::Current().RefreshScreen(); });
}

void DeveloperOperations::DebugAddXp()
{
    // With no current season, or no open quest in it, control falls through to the currency at the
    // end.
    if (const auto season = ZBMainData::file->progressData.GetCurrentBattlepass()) {
        for (const auto& record : season->quests.progressions) {
            // A record may have no quest to go with it, and it is skipped because the amount comes
            // from the quest.
            if (record->GetQuest() && !record->IsCompleted()) {
                // Progress is set to the full amount, so a quest that asks for 10 gets 10. The
                // return keeps one press to one quest and skips the XP.
                ZBQuestsProgress::SetProgression(*record, record->GetQuest()->amount, false);
                return;
            }
        }
    }
    ZBMainData::file->userData.AddCurrency(CurrencyType::QuestXP, giftedQuestXP);
}

void DeveloperOperations::DebugLoadAds()
{
    ZBAds::LoadAds();
}

void DeveloperOperations::DebugShowAdInterstitial()
{
    ZBAds::ShowInterstitial();
}

void DeveloperOperations::DebugShowAdRewarded()
{
    // Only the failure callback says something; the first argument is left empty.
    ZBAds::ShowRewarded({}, [] { Tell("REWARDED VIDEO AD FAILED", "fail fail fail"); });
}

void DeveloperOperations::SetTimeMultiplierOverride(float value)
{
    TimeManager::SetTimeMultiplierUserMultiplier(value);
}

void DeveloperOperations::LoadFile()
{
    ZBMainData::LoadFile();
    // Where menus exist they go through StartMenuClick after the load. Elsewhere just the data is
    // loaded.
    if (MenuSystemController::Instance())
        Menus().StartMenuClick();
}

void DeveloperOperations::SaveFile()
{
    ZBMainData::SaveFile();
}

void DeveloperOperations::ResetSave()
{
    ZBMainData::SetupSaveFile();
}

} // namespace luminars
