/*
 * Shows a season's ladder of prizes and its quests on two tabs, next to a poster of the pass. The
 * record in parameters.progress drives all of it: Open makes sure the save still keeps that
 * record, watches for changes of season, and fills the chosen tab after a short wait. A click on a
 * prize goes from the cell through its tier to OnClaim, which marks the claim in the record and
 * then awards the pack; the tier then draws itself again. When the season changes, FollowSeasons
 * swaps the record or the screen closes.
 */
#include "art/pictures/picture_names.h"
#include "core/zb_main_data.h"
#include "data/sheet_battlepass_rewards.h"
#include "engine/base/text.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_battlepass_button.h"
#include "menus/squad/ui_prize_cell.h"
#include "meta/zb_battlepass.h"
#include "meta/zb_battlepass_data.h"
#include "meta/zb_battlepass_progress.h"
#include "services/zb_backend.h"
#include "widgets/ui_quests_summary.h"

namespace luminars {
namespace {

namespace color = theme::color;
using ui::Align;

// Scrolling relies on this too: the tiers stand in a row without gaps, so tier n begins at n *
// tierWidth.
constexpr float tierWidth = 236;
constexpr float cellInset = 8;
// Shared by the tiers and the column of labels, which keeps the labels level with their tracks.
constexpr float trackHeight = 84;
constexpr float openingSeconds = 0.24f;
constexpr float scrollDelay = 0.2f;
constexpr float scrollSeconds = 0.4f;
// How much of the ladder stays in view to the left of the tier that is scrolled to.
constexpr float scrollLead = 200;

// One step of the ladder: the tier's number between its free and its premium prize.
class UIBattlepassTierPrize : public ui::Element {
public:
    using OnClaim = std::function<void(int index, ZBBattlepassProgress&, const ZBPack&)>;

    UIBattlepassTierPrize();

    void Set(std::shared_ptr<ZBBattlepassProgress> progress, int index, OnClaim onClaimFree, OnClaim onClaimPremium);

private:
    Handle<UIPrizeCell> prizeFree, prizePremium;
    Handle<ui::Element> progressComplete;
    Handle<ui::Label> txtLevel, txtXP;
};

// The bar runs across the full width, so that the bars of neighbouring tiers join into one line.
// Both cells grow equally above and below the track. The XP caption hangs on the foot of the free
// cell alone, since the threshold belongs to the tier and not to either prize.
UIBattlepassTierPrize::UIBattlepassTierPrize()
{
    const auto cell = [](bool isPremium) { return ui::Make<UIPrizeCell>(isPremium).Margin({cellInset, 0}).Grow(); };
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Gap(8)
        .Width(tierWidth)
        .AlignSelf(Align::Stretch)
        .Add(cell(false).BIND(prizeFree),
             ui::Stack(ui::Box({}).Span({0, 0.5f}, {1, 0.5f}).Height(14).BIND(progressComplete),
                       theme::NumberDisc().CenterOn(ui::anchor::center).BIND(txtLevel))
                 .Height(trackHeight),
             cell(true).BIND(prizePremium));
    prizeFree->foot->Add(theme::Caption().OneLine().CenterText().BIND(txtXP));
}

// Draws the whole tier from the record, so it can be called again at any time, on a new row or a
// reused one. The index must be one of the built-in ladder's, which supplies the level and the XP
// even when the pass comes from the backend.
void UIBattlepassTierPrize::Set(std::shared_ptr<ZBBattlepassProgress> progress, int index, OnClaim onClaimFree,
                                OnClaim onClaimPremium)
{
    const ZBDataTypes::BattlepassRewards& tier = ZBData::battlepassRewards[index];
    const bool isReached = progress->IsTierComplete(index);
    // The tier being worked on now: not complete yet, and at the player's present level.
    const bool isNext = !isReached && progress->GetLevel().level == tier.level;
    // Levels count from 0 in the data and from 1 on screen, so level 0 reads as 1.
    txtLevel->SetText(FormatNumber(tier.level + 1, "N0"));
    txtLevel->box.color = isReached ? color::gold : isNext ? color::info : color::outline;
    txtLevel->SetColor(isReached || isNext ? color::onBright : color::text);
    progressComplete->SetColor(isReached ? color::gold : color::deep);
    txtXP->SetText(FormatNumber(tier.xpRequired, "N0") + " XP");
    txtXP->SetColor(isNext ? color::text : color::quiet);
    txtXP->SetActive(!isReached);

    // Claimed is tested first, so a prize that was taken shows as taken whatever the tier's
    // progress says. Only the last case gets a click action; the others pass an empty one.
    const auto show = [&](UIPrizeCell& cell, const ZBPack* pack, const std::vector<int>& claimed, OnClaim onClaim) {
        using enum UIPrizeCell::State;
        if (luminars::Contains(claimed, index)) {
            cell.Set(pack, Claimed, {});
        } else if (!isReached) {
            cell.Set(pack, isNext ? Next : Ahead, {});
        } else {
            // Copies what it needs, as it runs long after Set has returned. The shared pointer
            // keeps this record alive even if the screen has moved on to another season by then.
            cell.Set(pack, Ready, [=, this] {
                onClaim(index, *progress, *pack);
                // Drawn again whether or not the claim went through, reading the claimed lists
                // anew.
                Set(progress, index, onClaimFree, onClaimPremium);
            });
        }
    };
    // A tier without a free pack gives the cell null instead of looking up a reward.
    show(*prizeFree, tier.packFree.empty() ? nullptr : progress->GetBattlepassFreeReward(index),
         progress->rewardsFreeClaimed, onClaimFree);
    show(*prizePremium, progress->GetBattlepassPremiumReward(index), progress->rewardsPremiumClaimed, onClaimPremium);
}

// The record in the save itself, not a copy, so what is asked of it reflects the latest change of
// season.
ZBBattlepassData& Seasons()
{
    return ZBMainData::file->progressData.battlepass;
}

// Afterwards the banner's mark may be out of date.
void Award(const ZBPack& pack)
{
    Menus().AwardPack(pack, [] { Menus().RefreshScreen(); });
}

// The season pass: its ladder of prizes, and the quests that climb it.
class Menu_Battlepass : public MenuWith<BattlepassParameters> {
public:
    void Build() override;
    void Open() override;
    void Focus() override;

private:
    // The values are also the indexes of the tabs, so their order has to match the titles given to
    // the tab row in Build.
    enum Tab { Rewards, Quests };

    void OnOpenTabRewards();
    void OnOpenTabQuests();
    void LoadRewards();
    void WaitThenScrollRewards();
    // Moves on to the season that is current when the one shown has been dropped, or leaves when none is. False when
    // the screen has gone back.
    bool FollowSeasons();
    void OnSeasonsChanged();
    void OnClaim(int index, ZBBattlepassProgress& progress, const ZBPack& pack, bool isPremium);

    Handle<theme::PageView> page;
    Handle<theme::TabBar> tabs;
    Handle<ui::Element> attentionQuests, screenRewards, screenQuests, prizeParent;
    Handle<ui::ScrollView> areaScrollPull;
    Handle<UIBattlepassButton> battlepassButton;
    Handle<UIQuestsSummary> quests;

    // False makes the next visit to the rewards tab build the ladder again.
    bool rewardsLoaded = false;
    // The level that the ladder was last drawn for. Quests can raise it while the other tab is
    // open, and the tiers are then out of date.
    int lastLevelSeen = 0;
    // Ends with each opening.
    Scope seasonWatch;
};

REGISTER_SCREEN(Menu_Battlepass);

void Menu_Battlepass::Build()
{
    // The tab row is bound here, before it joins the page, because the next lines already reach
    // its tabs through the handle.
    auto tabRow = theme::Tabs({"Rewards", "Quests"}).Width(600).BIND(tabs).OnChanged([this](int tab) {
        tab == Quests ? OnOpenTabQuests() : OnOpenTabRewards();
    });
    tabs->tabs[Rewards]->name = "btnTabRewards";
    tabs->tabs[Quests]->name = "btnTabQuests";
    tabs->tabs[Quests]->Add(theme::Badge().Hidden().BIND(attentionQuests));

    // Repeats the gap and the track height of a tier, so that each label sits beside its own row
    // of prizes. It stays outside the scrolling part and remains in view.
    auto labels =
        ui::Column(PrizeTrackLabel(false).Grow(),
                   ui::Stack(ui::Picture(art::picture::Currency(CurrencyType::QuestXP)).Size(64)).Height(trackHeight),
                   PrizeTrackLabel(true).Grow())
            .Gap(8);
    // The rewards and the quests are stacked in one place, and the tab handlers switch one off as
    // they show the other. The poster ignores the pointer, so it is only a display here.
    Add(theme::Page(
            theme::PageOptions{.title = "Season pass", .corner = std::move(tabRow)},
            ui::Row(ui::Make<UIBattlepassButton>(UIBattlepassButton::Look::Poster)
                        .Width(420)
                        .AlignSelf(Align::Stretch)
                        .IgnorePointer()
                        .BIND(battlepassButton),
                    ui::Stack(ui::Row(labels,
                                      ui::ScrollAcross(ui::Row().Gap(0).BIND(prizeParent)).Grow().BIND(areaScrollPull))
                                  .Gap(cellInset)
                                  .BIND(screenRewards),
                              theme::Panel(ui::Make<UIQuestsSummary>(UIQuestsSummary::Look::Wide).Grow().BIND(quests))
                                  .Padding(theme::gap)
                                  .BIND(screenQuests))
                        .Grow()))
            .BIND(page));
}

void Menu_Battlepass::Open()
{
    // The null test has to come first, since FollowSeasons reads through the pointer. Either
    // failure leaves before anything is subscribed or shown.
    if (!parameters.progress || !FollowSeasons()) {
        Menus().GoBack();
        return;
    }
    // Drops the subscription of an earlier opening, which would otherwise make each change run
    // twice.
    seasonWatch.Clear();
    ZBBattlepassData::OnChanged.Subscribe(seasonWatch, [this] { OnSeasonsChanged(); });
    rewardsLoaded = false;
    screenRewards->SetActive(false);
    screenQuests->SetActive(false);
    // Fresh parameters decide the tab. Coming back without them keeps the tab that was selected
    // before.
    const bool showsQuests = hasNewParameters ? parameters.showQuestsInstead : tabs->SelectedIndex() == Quests;
    tabs->Select(showsQuests ? Quests : Rewards);
    MenuGroup::Open();

    Menus().Loading("Loading..", "Please wait...");
    // Both pages stay hidden behind the loading popup until this runs, so the tiers are built
    // after the opening and not during it.
    whileEnabled.After(openingSeconds, [this, showsQuests] {
        Menus().LoadingEnd();
        showsQuests ? OnOpenTabQuests() : OnOpenTabRewards();
    });
}

// Refreshes the parts outside the two tabs: poster, quest mark and subtitle. It copes with a
// missing record, and with a pass that the backend does not know, by showing an empty subtitle.
void Menu_Battlepass::Focus()
{
    MenuGroup::Focus();
    const auto& progress = parameters.progress;
    battlepassButton->Set(progress, {});
    attentionQuests->SetActive(progress && progress->quests.HasClaimableQuest());
    const ZBBattlepass* pass = progress ? ZBBackend::GetBattlepass(progress->id) : nullptr;
    page->txtSubtitle->SetPlainText(pass ? pass->title : "");
}

// Needs a record to be set. One that the save still keeps is left alone, even if another season is
// current, so its prizes can still be claimed.
bool Menu_Battlepass::FollowSeasons()
{
    if (Seasons().IsKept(*parameters.progress))
        return true;
    // The record of a season that has ended is gone, with whatever it had left to claim.
    parameters.progress = Seasons().GetCurrentProgress();
    rewardsLoaded = false;
    return parameters.progress != nullptr;
}

void Menu_Battlepass::OnSeasonsChanged()
{
    if (!IsOpen())
        return;
    if (!FollowSeasons()) {
        // The record is null from here on, so the watch ends before the screen closes: another
        // change would make FollowSeasons read through null.
        seasonWatch.Clear();
        // With another menu on top, going back would act on that one, so this screen is closed by
        // its type instead.
        if (Menus().menuSystem->CurrentMenu() == this)
            Menus().GoBack();
        else
            Menus().menuSystem->CloseMenu(Type());
        return;
    }
    Focus();
    // New quests, or another season's ladder.
    if (screenRewards->IsActive())
        LoadRewards();
    else
        rewardsLoaded = false;
    if (screenQuests->IsActive())
        quests->ShowCurrent(Seasons());
}

// The record comes from the tier that was clicked, which may be older than parameters.progress, so
// it is checked again here.
void Menu_Battlepass::OnClaim(int index, ZBBattlepassProgress& progress, const ZBPack& pack, bool isPremium)
{
    // A prize of a record that the save no longer keeps would be recorded nowhere.
    if (!Seasons().IsKept(progress)) {
        // After the row has drawn itself again.
        whileEnabled.OnNextStep([this] { OnSeasonsChanged(); });
        return;
    }
    // The pack is awarded only when the record accepts the claim, so a refused one gives nothing.
    if (isPremium ? progress.ClaimRewardPremium(index) : progress.ClaimRewardFree(index))
        Award(pack);
}

void Menu_Battlepass::OnOpenTabRewards()
{
    screenQuests->SetActive(false);
    ui::FadeIn(*screenRewards);
    // Building the tiers is skipped while neither the season nor the level has changed. The scroll
    // below happens on each visit.
    if (!rewardsLoaded || parameters.progress->GetLevel().level != lastLevelSeen)
        LoadRewards();
    WaitThenScrollRewards();
}

void Menu_Battlepass::OnOpenTabQuests()
{
    screenRewards->SetActive(false);
    ui::FadeIn(*screenQuests);
    quests->ShowCurrent(ZBMainData::file->progressData.battlepass);
    // Earned quest XP flies to the middle of the poster's progress bar.
    quests->SetQuestCurrencyFlyTo(battlepassButton->progressBar->RestingRect().Center());
}

void Menu_Battlepass::LoadRewards()
{
    const auto& progress = parameters.progress;
    const ZBBattlepass* pass = ZBBackend::GetBattlepass(progress->id);
    // The thresholds are those of the built-in ladder, so a pass cannot be longer than that.
    const int longest = ZBData::battlepassRewards.Length();
    // A pass of 30 rewards on a ladder of 50 shows 30, and one of 60 shows 50. If the backend does
    // not know the pass, the whole ladder shows.
    const int count = pass ? std::min(pass->GetRewardCount(), longest) : longest;
    // Rows from an earlier load are kept, which is why every one is named and set again below.
    const auto tiers = ui::PopulateUIList<UIBattlepassTierPrize>(*prizeParent, count, ui::Existing::Reuse);
    for (int index = 0; index < count; ++index) {
        tiers[index]->name = "tier";
        // Both actions lead to OnClaim and differ only in the last argument, which picks the free
        // or the premium claim.
        tiers[index]->Set(
            progress, index,
            [this](int tier, ZBBattlepassProgress& record, const ZBPack& pack) { OnClaim(tier, record, pack, false); },
            [this](int tier, ZBBattlepassProgress& record, const ZBPack& pack) { OnClaim(tier, record, pack, true); });
    }
    lastLevelSeen = progress->GetLevel().level;
    rewardsLoaded = true;
}

// Brings the last claimed tier into view. The wait lets a newly built ladder take its size before
// MaxScroll is read.
void Menu_Battlepass::WaitThenScrollRewards()
{
    whileEnabled.After(scrollDelay, [this] {
        // Turns the highest claimed level, counted from 1, into an index. With nothing claimed it
        // would be below zero, so it is held at 0.
        const int tier = std::max(0, parameters.progress->GetHighestLevelClaimed() - 1);
        // With level 5 claimed the tier is 4, and 4 * 236 - 200 scrolls to 744. For the first tier
        // the sum is -200, which becomes 0, and near the end the limit is the furthest scroll.
        areaScrollPull->ScrollTo(Clamp(tier * tierWidth - scrollLead, 0.0f, areaScrollPull->MaxScroll()),
                                 scrollSeconds);
    });
}

} // namespace
} // namespace luminars
