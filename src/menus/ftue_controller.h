#pragma once

#include "engine/ui/button.h"

#include <map>

namespace luminars {

class FTUE_Basic;

// The prompts of the menu tutorial. Each has its own texts, and its own place on the screen.
enum class FTUEStep {
    FTUE_Welcome,
    FTUE_Welcome2,
    FTUE_BasicTop,
    FTUE_FirstPack,
    FTUE_GoToSquad,
    FTUE_CustomiseTeam,
    FTUE_LeaveMySquad,
    FTUE_SquadLookAtOvr,
    FTUE_SwapPlayers,
    FTUE_ChangeTeamName,
    FTUE_StartUnlockingPack,
    FTUE_ClaimPrize,
    FTUE_SecondKeeperPack,
    FTUE_SecondMatch,
    FTUE_LookAtPack,
    FTUE_EndUnlockingPack,
    FTUE_SwapCharacterBench,
};

// The squad screen raises this when the player has made the swap, which completes that prompt.
struct FTUE_SwapPlayers {
    static inline Event<> OnComplete;
};

// Lays one tutorial prompt at a time over the menus.
class FTUEController : public ui::Element {
public:
    FTUEController();

    void Setup() { HideAll(); }
    void HideAll();
    bool IsShown() const;

    // With the server setting "ftue" off, `onComplete` runs at once and nothing is shown. A copy of `thingToClick`
    // pulses over the dimmed screen; a tap on it does what the control does, then completes the prompt. Without one, a
    // tap anywhere completes it. With `allowUserInteraction` the screen stays usable. Empty texts leave the step's own.
    void ShowFTUE(FTUEStep step, Action onComplete, ui::Button* thingToClick = nullptr,
                  bool allowUserInteraction = false, std::string overrideHeading = {}, std::string overrideDesc = {});

private:
    std::map<FTUEStep, Handle<FTUE_Basic>> ftueList;
};

} // namespace luminars
