#pragma once

#include "menus/squad/ui_pack_item.h"

namespace luminars {

class UIButtonCurrency;
class ZBPackSlotProgressData;

// The popup of one pack slot: what the pack holds, and the ways to open it.
class UIPackInfoSpeedUp : public ui::Element {
public:
    struct Actions {
        // Takes the pack out of its slot and opens it.
        Action onPackUnlock;
        Action onVideoWatched;
        Action onTimerFinish;
        Action onStartUnlock;
    };

    UIPackInfoSpeedUp();

    void Setup(std::shared_ptr<ZBPackSlotData> shownSlot, Actions slotActions, bool isAnotherUnlocking);
    void Hide() { SetActive(false); }

    Handle<ui::Button> infoClose;

private:
    void Update() override;
    void Refresh();
    void ShowVideoOffer();
    void CheckTutorial();
    void StartUnlock();
    void OpenNow();
    void FollowClock();
    void ShowVideoText();
    void PayToOpen();
    void WatchVideo();

    std::shared_ptr<ZBPackSlotData> slot;
    Actions actions;
    bool isAnotherPackUnlocking = false;
    // A waiting pack cannot start until a ready one ahead of it has been opened.
    bool isReadyPackAhead = false;
    bool isPromptComing = false;
    // Until the clock is read again.
    float refreshSeconds = 0;

    Handle<ui::Element> panel, videoOffer, btnAnotherPackUnlocking;
    Handle<UIButtonCurrency> btnGold;
    Handle<ui::Button> btnVideo, btnOpennow, btnStartUnlock;
    Handle<ui::Label> txtHeader, txtDescription, txtContents, txtState, txtReduceText;
    Handle<UIPackItem> pack;
    Handle<UITimerLabel> timer;
};

// The pack slots side by side. It has no background and wants about 760 by 220, or more. Its popup covers the whole
// screen wherever the bar lies.
class UIBagControl : public ui::Element {
public:
    UIBagControl();
    ~UIBagControl() override;

    // `onChange` runs after the start of an unlock. Without one, the last one given stays.
    void Setup(Action onChange, bool hideWhenClosed);
    void CompletePackUnlock(int slotIndex, Action onChange = {});
    // Closes the popup, or else the bar if it was set up to hide.
    void ClickHide();
    bool IsShowingInfo() const { return packInfo && packInfo->IsActive(); }
    const std::vector<Handle<UIPackItem>>& Packs() const { return packs; }

    // For slots too small for a pack's words to read: the packs are drawn without them.
    bool showsPlainPacks = false;

    // A pack from a slot has been opened, and the player has left its screen.
    static inline Event<> OnPackOpened;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Rebuild() { Setup({}, true); }
    void OnNewPackAwarded();
    void ShowInfo(const std::shared_ptr<ZBPackSlotData>& slot);
    void HideInfo();

    std::vector<Handle<UIPackItem>> packs;
    Handle<UIPackInfoSpeedUp> packInfo;
    bool hideWhenClosed = false;
    Action onPackChange;
};

// The pack slots summed up in one pack and one word.
class UIButtonBags : public ui::Element {
public:
    UIButtonBags();

    // Without an action the button keeps the one that it has.
    void Set(Action onClick);

    Handle<ui::Button> btnBags;
    Handle<ui::Label> txtState;
    Handle<UITimerLabel> timer;
    Handle<ui::Element> exclamation, readyImage, startImage;

private:
    Handle<UIPackItem> pack;
};

} // namespace luminars
