/*
 * Draws special events as cards and offers them in three settings: a carousel, a scrolling row of
 * posters, and a panel that lays that row over a screen. UIEventTheme is the card itself;
 * SetEventTheme fills it from one event and runs again when its countdown expires. The carousel
 * does not hand its choice to the card directly: it selects an event in the profile's event data,
 * then Set reads it back and redraws. The poster row instead gives each card its event and leaves
 * the selection alone until Play is pressed.
 */
#include "menus/modes/ui_event_theme.h"

#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "data/sheet_trophies.h"
#include "engine/base/clock.h"
#include "engine/ui/interface.h"
#include "engine/ui/pictures.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_pack_item.h"
#include "meta/zb_pack.h"
#include "meta/zb_special_event.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "widgets/ui_timer_label.h"

#include <algorithm>

namespace luminars {
namespace {

using ui::Align;
namespace color = theme::color;

// Only the poster builds these tiles. ShowRewards counts the tiles that exist instead of using
// this number, so it can change freely as long as they fit.
constexpr int rewardTileCount = 3;
constexpr float cardPadding = 12;
// Wide enough for three prize cards that can be read.
constexpr float posterWidth = 480;
constexpr float posterHeight = 752;
// Keeps the floodlights from outshining the text.
constexpr Color sceneryShade = Color::Rgb(0x80869A);
constexpr float rotationDuration = 5;
// A press on an arrow buys the chosen event a longer stay than the usual 5 seconds.
constexpr float rotationDurationLastTouched = 15;
constexpr float punchAmount = 0.05f;
constexpr float punchSeconds = 0.35f;

using save::Progress;

// The cards, the carousel and the spawner share this one record in the profile, so an event
// selected by one of them is the selected event for the others too.
ZBSpecialEventProgressData& Events()
{
    return Progress().specialEventProgressData;
}

// Debug mode opens events at any time. Otherwise both conditions must hold: the server's switch is
// on, and the event is within its own time.
bool IsLive(const ZBSpecialEvent& evt)
{
    return ZBUtil::IsDebugMode() ||
           (ZBServerSettings::GetBool(ZBServerSettings::QUICKMATCHES_ACTIVE) && evt.IsHappeningNow());
}

// The picture is inset by 3, which leaves the card's edge visible, and its corner radius shrinks
// by the same 3 so that the two curves run parallel.
ui::Piece<ui::Image> Scenery()
{
    return ui::Picture().Fit(ui::Fit::Cover).Tint(sceneryShade).Cover().Margin(3).With([](ui::Image& image) {
        image.cornerRadius = theme::radius - 3;
    });
}

// The backend may name a picture that we do not have, and the last event's must not stand in for it.
void ShowPicture(ui::Image& image, const std::string& picture)
{
    if (!picture.empty())
        image.SetPicture(ui::Pictures::Has(picture) ? picture : "");
}

} // namespace

// The two looks bind different members: bgVert, txtDesc and the prize tiles exist only on a
// poster. Code that fills the card must therefore test those handles, as SetEventTheme does. The
// button row is common to both.
UIEventTheme::UIEventTheme(Look look, float buttonInset)
{
    ui::Edit(*this).Flow(ui::Flow::Column).Box(theme::PanelBox(theme::Hue::Purple)).Padding(cardPadding).Gap(6);
    if (look == Look::Tile) {
        ui::Edit(*this).Add(Scenery().BIND(bg),
                            ui::Row(ui::Picture().Size(136).BIND(icon),
                                    ui::Column(theme::Subheading().Plain().TextShadow().CenterText().BIND(txtName),
                                               Timers(), Standing())
                                        .Gap(2)
                                        .Justify(Align::Center)
                                        .Grow())
                                .Gap(4)
                                .Grow());
        // The tile is too small for the words on the logo, and its name stands beside it.
        icon->printIsRepeat = true;
    } else {
        auto prizes = ui::Row().Gap(theme::smallGap).Justify(Align::Center).Margin({0, theme::smallGap});
        // Each pass binds one more tile into the packRewards vector. On a tile card the vector
        // stays empty, and the loop in ShowRewards does nothing.
        for (int i = 0; i < rewardTileCount; ++i)
            prizes->Add(ui::Make<UIPackItem>(UIPackItem::Look::Icon).Size(140, 196).IgnorePointer().BIND(packRewards));
        ui::Edit(*this).Add(
            Scenery().BIND(bg), Scenery().BIND(bgVert), ui::Picture().AutoSize().Grow().BIND(icon),
            theme::Subheading().Plain().TextShadow().CenterText().BIND(txtName),
            theme::Caption().Plain().Tint(color::text).TextShadow().CenterText().Wrap(2).Height(68).BIND(txtDesc),
            ui::Row(Timers(), Standing()).Gap(theme::smallGap).Justify(Align::Center), prizes);
    }
    Add(Buttons().Margin({buttonInset, 0}));
}

// Holds both the rank and the word for having none; SetRank shows one of the two. The whole row is
// bound to rankParent, which lets the carousel hide it in one step.
ui::Piece<ui::Element> UIEventTheme::Standing()
{
    const auto number = [] { return theme::Subheading().TextSize(34).TextShadow(); };
    return ui::Row(ui::Row(ui::Icon("leaderboard", 30, color::gold), number().BIND(txtLeaderboardRanking))
                       .Gap(4)
                       .BIND(rankingShown),
                   theme::Subheading("Unranked").TextSize(30).TextShadow().BIND(rankingNotRanked),
                   ui::Row(ui::Icon("star", 30, color::gold), number().BIND(txtScore)).Gap(4).BIND(scoreParent))
        .Gap(theme::smallGap)
        .Justify(Align::Center)
        .BIND(rankParent);
}

// Two labels share one place. SetEventTheme resets both and starts just one, so they do not count
// side by side.
ui::Piece<ui::Element> UIEventTheme::Timers()
{
    return ui::Row(ui::Make<UITimerLabel>().BIND(timer), ui::Make<UITimerLabel>().BIND(timerComingSoon))
        .Justify(Align::Center);
}

ui::Piece<ui::Element> UIEventTheme::Buttons()
{
    // The buttons are built in the constructor, before there is an event, so the handler captures
    // the card and reads evt at the click. Play stays hidden until SetEventTheme has set evt.
    const auto openEvent = [this] {
        Events().SelectEvent(*evt);
        Menus().GoToEventScreen(evt);
    };
    const auto explain = [] { Menus().menuSystem->GoToMenu(ScreenType::Menu_PopupQuestion_HowQuickmatchEvent); };
    const auto button = [](ui::Piece<ui::Button> piece) {
        return piece.AutoSize().MinWidth(0).MinHeight(0).Padding({theme::smallGap, 0}).Hidden();
    };
    // The three pieces lie on top of each other. The lock comes last and blocks the pointer, so
    // while it shows, a tap cannot reach the button beneath it.
    auto buttons = ui::Stack(
        button(theme::PrimaryButton("Play")).OnClick(openEvent).BIND(btnQuickmatch),
        button(theme::SecondaryButton("Coming soon")).OnClick(explain).BIND(btnQuickmatchDisabled),
        ui::Row(ui::Icon("lock", 36, color::gold),
                theme::Subheading("Reach\n" + ZBData::trophies.Clamped(1).leagueName).TextSize(32).Wrap(2).CenterText())
            .Box({.color = color::deep, .radius = theme::radius, .outline = color::outline, .outlineWidth = 3})
            .Padding({theme::smallGap, 0})
            .Gap(8)
            .Justify(Align::Center)
            .BlockPointer()
            .Hidden()
            .BIND(lockedProgress));
    // The label belongs to the disabled button, and SetEventTheme rewrites it to tell a coming
    // event from one that is over.
    eventComingSoon = btnQuickmatchDisabled->GetLabel();
    return buttons.Height(theme::tapSize).MinHeight(theme::tapSize);
}

void UIEventTheme::SetEventTheme(SpecialEventPtr event)
{
    if (!event)
        return;
    evt = std::move(event);
    ShowPicture(*icon, evt->logoId);
    ShowPicture(*bg, evt->bgId);
    txtName->SetText(evt->name);
    if (bgVert)
        ShowPicture(*bgVert, evt->bgVert);
    if (txtDesc)
        txtDesc->SetText(evt->subtitle);

    // Only the selected event's record is shown; any other card reads as not ranked.
    const auto record = Events().GetEventProgress();
    // There may be no record, or it may belong to another event. The -1 then makes SetRank show
    // Unranked and SetScore hide the score.
    const bool isOwnRecord = record && record->eventId == evt->id;
    SetRank(isOwnRecord ? record->lastRankRecorded : -1);
    SetScore(isOwnRecord ? record->score : -1);

    const bool isLive = IsLive(*evt);
    btnQuickmatch->SetActive(isLive);
    if (!evt->bgVert.empty())
        btnQuickmatch->box = theme::ButtonBox(ZBUtil::GetColorFromHex(evt->bgBtnColor));
    btnQuickmatchDisabled->SetActive(!isLive);
    // An event stays listed until the next load, also once it is over.
    eventComingSoon->SetText(evt->HasEnded() ? "Event over" : "Coming soon");
    // Both timers are cleared, because a card is reused and the earlier event may have run the
    // other one.
    timer->Reset();
    timerComingSoon->Reset();
    // The card reads afresh as the event begins or ends under the player's eyes.
    const Action redraw = [this, shown = evt] { SetEventTheme(shown); };
    // A live event counts down to its end, and one that is yet to begin counts down to its start.
    // The redraw action holds its own shared pointer to the event, so the event outlives a change
    // of card.
    if (isLive)
        timer->SetTimeExpire(evt->GetEndTime(), redraw);
    else
        timerComingSoon->SetTimeExpire(evt->GetStartTime(), redraw);
    ShowRewards();
    // Independent of the two buttons: the lock covers whichever of them is active.
    lockedProgress->SetActive(!Progress().CanPlayEvents());
}

void UIEventTheme::ShowRewards()
{
    const auto& tiers = evt->format.tiers;
    for (int i = 0; i < Count(packRewards); ++i) {
        // Lines the tiles up with the last tiers. With five tiers and three tiles they show tiers
        // 2, 3 and 4. With two tiers the first tile gets -1 and is hidden, and the others show 0
        // and 1.
        const int tier = i + Count(tiers) - Count(packRewards);
        const ZBPack* pack = tier >= 0 ? ZBBackend::GetPack(tiers[tier].rewardPack) : nullptr;
        packRewards[i]->SetActive(pack != nullptr);
        if (!pack)
            continue;
        packRewards[i]->SetPack(pack);
        if (const auto tease = pack->GetTeaseItem())
            packRewards[i]->SetTease(*tease);
    }
}

void UIEventTheme::SetRank(int rank)
{
    // Zero counts as a rank here, and only negative numbers mean none. The text is written in
    // either case, but its label lies inside rankingShown and so stays unseen for -1.
    rankingShown->SetActive(rank >= 0);
    rankingNotRanked->SetActive(rank < 0);
    txtLeaderboardRanking->SetText(std::to_string(rank));
}

void UIEventTheme::SetScore(int score)
{
    scoreParent->SetActive(score >= 0);
    txtScore->SetText(std::to_string(score));
}

UISpecialEventControl::UISpecialEventControl(UIEventTheme::Look look)
{
    // The sizes fit together: the card's padding of 12 and the button inset of tapSize - 8 make
    // tapSize + 4, the same as an arrow's margin of 4 plus its width. Change one and the arrows
    // may overlap the button.
    const auto arrow = [](std::string_view icon, Vec2 corner) {
        return theme::BareIconButton(icon).Size(theme::tapSize).At(corner).Margin({4, cardPadding});
    };
    // The card has a countdown of its own, so this one only keeps the time.
    ui::Edit(*this).Add(ui::Make<UITimerLabel>().At(ui::anchor::top).Alpha(0).BIND(timerQuickmatches),
                        ui::Make<UIEventTheme>(look, theme::tapSize - 8).Hidden().BIND(eventTheme));
    // The arrows are children of the card, so they vanish with it when there is no event to show.
    eventTheme->Add(arrow("chevron_left", ui::anchor::bottomLeft).OnClick([this] { OnPrevClicked(); }).BIND(btnPrev));
    eventTheme->Add(arrow("chevron_right", ui::anchor::bottomRight).OnClick([this] { OnNextClicked(); }).BIND(btnNext));
}

// The click handlers are attached in the constructor. This only enables or disables the arrows by
// the number of events, so it has to run again when that number changes.
void UISpecialEventControl::SetupListeners()
{
    btnPrev->SetInteractable(Events().GetEventCount() > 0);
    btnNext->SetInteractable(Events().GetEventCount() > 0);
}

void UISpecialEventControl::Set(Action onRefresh, bool dontOverrideOnRefresh)
{
    // A punch still under way is stopped and the scale put back to 1, so that quick presses do not
    // start each punch from a scale left halfway.
    changeTween.Kill();
    SetLocalScale(1);
    changeTween = Tween::PunchScale(*this, punchAmount, punchSeconds, 1);

    const SpecialEventPtr current = Events().GetCurrentEvent();
    // Falls back to the next coming event when none is selected. Without either, the card is
    // hidden and nothing further is touched.
    const SpecialEventPtr shown = current ? current : Events().GetNextFutureEvent();
    timerQuickmatches->Reset();
    eventTheme->SetActive(shown != nullptr);
    if (!shown)
        return;
    if (!dontOverrideOnRefresh) {
        timerQuickmatches->SetTimeExpire(shown->GetEndTime(), [onRefresh = std::move(onRefresh)] {
            Events().LoadEvent();
            Invoke(onRefresh);
        });
    }
    eventTheme->SetEventTheme(shown);
    // SetEventTheme does not touch rankParent, so it is decided here: a coming event used as the
    // fallback has no standing to show.
    eventTheme->rankParent->SetActive(current != nullptr);
}

void UISpecialEventControl::OnNextClicked()
{
    currentRotationTime = rotationDurationLastTouched;
    ChangeCurrentEvent(1);
}

void UISpecialEventControl::OnPrevClicked()
{
    currentRotationTime = rotationDurationLastTouched;
    ChangeCurrentEvent(-1);
}

void UISpecialEventControl::ChangeCurrentEvent(int change)
{
    const int count = Events().GetEventCount();
    // Wraps at both ends. With three events, a step forward from 2 gives 0, and a step back from 0
    // gives 2.
    index += change;
    if (index < 0)
        index = count - 1;
    else if (index >= count)
        index = 0;
    // The selection has to come before Set, which takes no event and reads the current one from
    // the profile.
    Events().SelectEvent(index);
    Set({}, true);
}

void UISpecialEventControl::Update()
{
    if (!autoRotateBetweenEvents)
        return;
    // Automatic turns and arrow presses share this countdown, so after a press the next turn comes
    // 15 seconds later, and those after it every 5.
    currentRotationTime -= Clock::step;
    if (currentRotationTime <= 0) {
        currentRotationTime = rotationDuration;
        ChangeCurrentEvent(1);
    }
}

UISpecialEventSpawner::UISpecialEventSpawner()
{
    Add(ui::ScrollAcross(ui::Row().Padding({0, 0, 0, theme::gap}).BIND(prototypeParent)));
}

void UISpecialEventSpawner::Set()
{
    auto& events = Events().eventsCurrently;
    // Reorders the profile's own list, as events is a reference. Stable means that each group
    // keeps its order: A coming, B running, C coming, D running becomes B, D, A, C.
    std::ranges::stable_partition(events, &ZBSpecialEvent::IsHappeningNow);
    // The minimum width equals the width, so the posters do not shrink to fit and the row scrolls
    // instead.
    eventsSpawned = ui::PopulateUIList(*prototypeParent, Count(events), [] {
        return ui::Make<UIEventTheme>().Size(posterWidth, posterHeight).MinWidth(posterWidth);
    });
    for (int i = 0; i < Count(events); ++i)
        SetItem(events[i], *eventsSpawned[i]);
}

void UISpecialEventSpawner::SetItem(SpecialEventPtr evt, UIEventTheme& card)
{
    card.SetEventTheme(std::move(evt));
}

UISpecialEventsPanel::UISpecialEventsPanel()
{
    const auto close = [this] { SetActive(false); };
    // The backdrop comes first and blocks the pointer, so taps beside the posters do not reach the
    // screen underneath.
    ui::Edit(*this).Cover().Hidden().Add(
        theme::Backdrop().BlockPointer(),
        ui::Column(
            ui::Row(theme::IconButton("arrow_back").Name("btnCloseEvents").OnClick(close), theme::Title("Events"))
                .Height(96),
            ui::Make<UISpecialEventSpawner>().Grow().BIND(specialEventSpawner))
            .Padding({theme::margin, theme::topBarHeight + theme::gap, theme::margin, theme::margin})
            .Cover());
}

void UISpecialEventsPanel::Open()
{
    ui::FadeIn(*this);
    specialEventSpawner->Set();
}

void UISpecialEventsPanel::Refresh()
{
    // While the panel is hidden there is nothing to redo, since Open fills the row again anyway.
    if (IsActive())
        specialEventSpawner->Set();
}

void UISpecialEventsPanel::Update()
{
    // The order of the two tests matters: the back key is taken only when no popup is on top.
    // Otherwise the panel would use up the key press meant for the popup and close beneath it.
    if (!Menus().menuSystem->CurrentMenu()->isPopupMenu && ui::Interface::TakeBackKey())
        SetActive(false);
}

} // namespace luminars
