/*
 * Shows the meter that fills with the runs of a match and pays out a pack when full. Open
 * refreshes the session, counts the match through AddReward and offers to double it.
 * CheckClaimObjectShouldActivate then picks the buttons from the meter and from whether that offer
 * still stands. Declining the offer, claiming a pack and a failed video all lead to Continue,
 * which closes the popup. Session changes can arrive at any time and redraw the meter from the
 * save.
 */
#include "menus/squad/menu_popup_run_pack.h"

#include "art/ground/celebrations.h"
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "match/zb_match.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_house_ad_card.h"
#include "menus/squad/ui_runs_pack.h"
#include "services/zb_ads.h"
#include "widgets/ui_timer_label.h"

#include <fmt/core.h>

namespace luminars {

REGISTER_SCREEN(Menu_PopupRunPack);

namespace {

constexpr float showerHeight = 120;

ZBRunsPackProgressData& Meter()
{
    return ZBMainData::file->progressData.runsPackProgressData;
}

} // namespace

void Menu_PopupRunPack::Build()
{
    SetAsPopup();
    Add(theme::Popup(
        theme::PopupOptions{.title = "Runs pack", .width = 1200},
        theme::Banner(
            theme::Hue::Blue,
            ui::Make<art::Radiance>(theme::color::gold).Size(760).CenterOn(ui::anchor::left, {190, 0}).BIND(light),
            ui::Make<UIRunsPack>(UIRunsPack::Look::Large).BIND(runsPack),
            theme::Heading().Tint(theme::color::good).At(ui::anchor::right).Margin(theme::margin).BIND(txtRunsAdded))
            .Padding({theme::margin + 8, theme::margin})
            .Clip(),
        ui::Row(theme::Body().BIND(txtLimit), ui::Make<UITimerLabel>().BIND(timerLimitReset))
            .CenterItems()
            .Gap(theme::smallGap)
            .BIND(limitResetObject),
        theme::ButtonRow(
            theme::GoldButton("Double runs", "ondemand_video").BIND(btnWatchAdDoubleRewards).OnClick([this] {
                WatchAdDoubleReward();
            }),
            theme::PrimaryButton("Continue").BIND(btnContinue).OnClick([this] { Continue(); }),
            theme::PrimaryButton("Claim", "redeem").BIND(btnClaim).OnClick([this] { Claim(); }))));
}

void Menu_PopupRunPack::Open()
{
    if (!hasNewParameters)
        parameters = {};
    MenuGroup::Open();
    shower.Clear();
    // A video of an earlier opening is over; left set, it would swallow the first back key of this one.
    isDoublingAdWatch = false;
    limitResetObject->SetActive(false);
    // The game applies a new session on the clock, also while this is open.
    sessionWatch.Clear();
    // The subscription is dropped at the next opening and not on closing, so the event may come
    // while the popup is closed.
    ZBRunsPackProgressData::OnSessionChanged.Subscribe(sessionWatch, [this] {
        if (IsOpen())
            ShowNewSession();
    });
    // First, since a new day may put the target back before the runs of a match count towards it.
    RefreshSession();
    runsPack->Setup();
    txtRunsAdded->SetActive(false);

    const MatchPtr match = parameters.data ? parameters.data->match : nullptr;
    // The match is taken out of the parameters, so opening again without new ones cannot count its
    // runs twice.
    parameters.data.reset();
    if (match && Meter().CanGiveReward()) {
        AddReward(match->BattingTeam().GetScore());
        // Set after AddReward and before the check below, so the offer to double comes up ahead of
        // any claim.
        afterMatchChanceToDouble = true;
    }
    CheckClaimObjectShouldActivate();
}

void Menu_PopupRunPack::AddReward(int amountAdded)
{
    // Both are read before AddXP, which may change them, because the animation counts up from the
    // old value.
    const int lastValue = Meter().xp;
    const int nextValue = Meter().NextXp();
    rewardAmountToAdd = amountAdded;
    Meter().AddXP(amountAdded);
    // Saved before the animation, so the runs are kept even if the popup closes halfway.
    ZBMainData::SaveFile();

    const float fill = Meter().GetPercentage();
    runsPack->progressbarChange->SetFillAmount(fill);
    txtRunsAdded->SetText(fmt::format("+{}", amountAdded));
    ui::PopIn(*txtRunsAdded);
    shower.Clear();
    // The points follow the share that has arrived: from 40 with 30 added, half of them shows 40 +
    // 15 = 55. The buttons are checked again once all have landed, which is when a full meter can
    // offer its pack.
    Menus().Shower(CurrencyType::RunsPoints, amountAdded,
                   runsPack->RestingRect().At(ui::anchor::top) - Vec2(0, showerHeight),
                   runsPack->progressbar->RestingRect().Center(), shower.Guard([=, this](float arrived) {
                       runsPack->ShowPoints(lastValue + ToInt(amountAdded * arrived), nextValue);
                       runsPack->progressbar->SetFillAmount(fill);
                       if (arrived >= 1) {
                           ui::Punch(*runsPack->pack);
                           CheckClaimObjectShouldActivate();
                       }
                   }));
}

void Menu_PopupRunPack::CheckClaimObjectShouldActivate()
{
    // Without a pack to give, Claim would be a dead end.
    const bool canClaim = !afterMatchChanceToDouble && Meter().CanRedeemPack() && !runsPack->potentialPacks.empty();
    // Claim and Continue exclude each other, so there is one way on at any time. The light follows
    // the meter alone, and can shine while the offer to double still hides Claim.
    btnClaim->SetActive(canClaim);
    btnContinue->SetActive(!canClaim);
    btnWatchAdDoubleRewards->SetActive(afterMatchChanceToDouble);
    light->SetActive(Meter().CanRedeemPack());
}

void Menu_PopupRunPack::CheckLimitReset()
{
    limitResetObject->SetActive(Meter().IsLimitResetInProgress());
    // Without a reset under way the row stays hidden and no timer is set. Otherwise the end of the
    // timer asks for the session again.
    if (!Meter().IsLimitResetInProgress())
        return;
    txtLimit->SetText(fmt::format(R"(Reset back from <color="yellow">{}</color> to <color="yellow">{}</color> in)",
                                  Meter().NextXp(), Meter().GetXpForLevel(0)));
    timerLimitReset->SetTimeExpire(Meter().GetNextSessionTime(), [this] { RefreshSession(); });
}

void Menu_PopupRunPack::RefreshSession()
{
    // The number is read before the request, since the answer may come with a new one. If 7 was
    // shown and 8 comes back, everything is redrawn; if 7 comes back, only the countdown is. An
    // error leaves the screen as it is.
    const int64_t sessionShown = Meter().lastSessionNumber;
    Meter().GetRefreshSession(whileEnabled.Guard([this, sessionShown](const RunsPackRefreshEvent& event) {
        if (event.error)
            return;
        if (event.lastSessionNumber != sessionShown)
            ShowNewSession();
        else
            CheckLimitReset();
    }));
}

void Menu_PopupRunPack::ShowNewSession()
{
    // The target is back, so the meter shows what the save now holds.
    shower.Clear();
    // The shower is cleared first, as its callback would write the old session's points over the
    // fresh meter.
    runsPack->Setup();
    CheckClaimObjectShouldActivate();
    CheckLimitReset();
}

void Menu_PopupRunPack::Claim()
{
    // RedeemPack may give nothing, and then the popup stays as it is. Otherwise Continue waits
    // until the pack has been awarded.
    if (const ZBPack* pack = Meter().RedeemPack()) {
        shower.Clear();
        Menus().AwardPack(*pack, whileEnabled.Guard([this] { Continue(); }), false);
    }
}

void Menu_PopupRunPack::WatchAdDoubleReward()
{
    if (rewardAmountToAdd <= 0) {
        OnFailed();
        return;
    }
    // The offer is used up before the video starts, and only Open makes a new one, so the runs are
    // doubled once at most.
    afterMatchChanceToDouble = false;
    isDoublingAdWatch = true;
    CheckClaimObjectShouldActivate();
    // Doubling means adding the same amount again: 45 runs from the match and 45 for the video
    // make 90.
    UIHouseAdCard::ShowRewarded(scope.Guard([this] { AddReward(rewardAmountToAdd); }),
                                whileEnabled.Guard([this] { OnFailed(); }));
}

void Menu_PopupRunPack::OnFailed()
{
    Menus().Tell("Couldn't find video", "There was an error with video playback. No video is available at this time.",
                 whileEnabled.Guard([this] { Continue(); }));
}

void Menu_PopupRunPack::Continue()
{
    shower.Clear();
    // Leaving with the offer still open gives it up. The meter jumps to its final state, and if
    // that brings up Claim the popup stays for it. Otherwise an interstitial is shown and the
    // popup closes. A second call finds the flag down and goes straight to closing.
    if (std::exchange(afterMatchChanceToDouble, false)) {
        runsPack->Setup();
        CheckClaimObjectShouldActivate();
        if (btnClaim->IsActive())
            return;
        ZBAds::ShowInterstitial();
    }
    // Taken out before the menu closes and called after the refresh, so it runs once and may open
    // a screen of its own.
    const Action onClose = std::exchange(parameters.onComplete, {});
    Menus().menuSystem->CloseMenu(Type());
    Menus().menuSystem->RefreshMenu();
    Invoke(onClose);
}

void Menu_PopupRunPack::PressBackButton()
{
    // The first back key after a video was started only drops the flag and checks the buttons; the
    // next one can reach Continue.
    if (std::exchange(isDoublingAdWatch, false)) {
        afterMatchChanceToDouble = false;
        CheckClaimObjectShouldActivate();
    } else if (!IsBackBlocked()) {
        // Whatever is waiting for this popup must go on, so there is only one way out.
        Continue();
    }
}

} // namespace luminars
