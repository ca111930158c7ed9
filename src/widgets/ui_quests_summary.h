#pragma once

#include "art/theme.h"

namespace luminars {

class UITimerLabel;
class ZBBattlepassData;
class ZBBattlepassProgress;
class ZBMatch;
struct ZBQuest;
struct ZBQuestProgression;

// One quest: what to do, how far it has come, what it pays, and a button to claim that.
class UIQuestItem : public ui::Element {
public:
    using Record = std::shared_ptr<ZBQuestProgression>;

    UIQuestItem();

    // `onClick` runs only if the quest can be claimed at the moment of the press. Without it the row is only read:
    // a finished quest says that it waits, and there is no button.
    void Set(Record record, std::function<void(Record)> onClick);
    // Shows the same quest as it stands now.
    void Refresh();

    Handle<ui::Button> btnClaim;
    Handle<ui::Label> claimLater;
    Handle<ui::Label> txtTitle;
    Handle<ui::Label> txtScore;
    Handle<ui::Label> txtXP;
    Handle<ui::Element> tick;
    Handle<ui::Bar> fillProgress;
    Handle<ui::Element> lockedTime;
    Handle<UITimerLabel> lockedTimeTimer;

private:
    Record progression;
    bool canClaimHere = true;
};

// The quests of the running season. It has no background, and is empty each time it is switched on, until it is set.
class UIQuestsSummary : public ui::Element {
public:
    enum class Look {
        // Daily and season quests side by side, each scrolling. Give it a height.
        Wide,
        // One under the other, scrolling together. Give it a height.
        Narrow,
        // Only the rows, as high as they are: for after a match.
        Rows,
    };

    explicit UIQuestsSummary(Look look = Look::Narrow);

    // The data is the save's own. The first of these downloads the seasons, and the second does not.
    void Set(ZBBattlepassData& data);
    void SetBattlepassData(ZBBattlepassData& data);
    // For a panel that is being shown again: as SetBattlepassData, but when the quest session it last saw has ended,
    // as Set, so that the new session's quests are drawn and shown.
    void ShowCurrent(ZBBattlepassData& data);
    void LoadQuests(std::shared_ptr<ZBBattlepassProgress> progress);
    // Shows up to three quests that the match advanced, and answers whether there were any. It does not save.
    bool SetUpdatedQuestsAfterMatch(const ZBMatch& match, std::shared_ptr<ZBBattlepassProgress> progress,
                                    bool automaticallyClaimQuests);
    // Open quests, the nearest to done first; then claimed ones; then locked ones by their day.
    static void GetSortedQuestsList(std::vector<ZBQuest>& quests, ZBBattlepassProgress& progress);
    void SetQuestCurrencyFlyTo(Vec2 canvasPoint) { flyTo = canvasPoint; }
    void Reset();

    // While it is off a press claims nothing, so the rows it makes offer no claim button.
    bool isInteractive = true;
    // Where claimed XP flies to, on the canvas.
    Vec2 flyTo{};

private:
    void OnEnable() override { Reset(); }
    void ShowSeason(ZBBattlepassData& data);
    void ShowNextSeason(ZBBattlepassData& data);
    void SetQuestProgress(const std::shared_ptr<ZBBattlepassProgress>& progress, ui::Element& list,
                          std::vector<ZBQuest>& quests);
    void Claim(ZBBattlepassProgress& progress, const UIQuestItem::Record& record, Vec2 from);

    Handle<ui::Element> active;
    Handle<ui::Element> inactive;
    Handle<ui::Element> loading;
    Handle<ui::Element> dailyParent;
    Handle<ui::Element> permanentParent;
    std::vector<Handle<ui::Element>> headings;
    Handle<UITimerLabel> timerDay;
    Handle<UITimerLabel> timerSeason;
    Handle<ui::Image> battlepassLogo;
    Handle<ui::Image> nextBPLogo;
    Handle<UITimerLabel> nextBPTimer;
    Handle<ui::Element> unlockLevelGameobject;
    Handle<ui::Image> unlockBPLogo;
    Handle<ui::Label> txtUnlockLevel;
    ZBBattlepassData* lastSetData = nullptr;
    Job fallback;
};

} // namespace luminars
