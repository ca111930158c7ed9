/*
 * Shows one week of daily rewards on a free and a premium track and lets the player claim the next
 * day of each. Focus chooses the week and Refresh draws it, asking through ShowPrize whether a
 * next day can already be claimed. A tap runs ClickPack, which asks again, books the day with
 * ClaimReward and only then awards the pack. The answers to a drawing hang on the refresh scope
 * and are dropped by the next drawing, while those of a claim hang on the screen's own scope and
 * outlast it.
 */
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "engine/base/clock.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_prize_cell.h"
#include "services/zb_backend.h"
#include "widgets/ui_timer_label.h"

namespace luminars {
namespace {

namespace color = theme::color;
using ui::Align;
using ClaimReason = ZBDailyRewardData::ClaimReason;
using State = UIPrizeCell::State;

constexpr int daysInWeek = DailyRewardWeek::dayCount;
constexpr float popInSecondsPerDay = 0.05f;

ZBDailyRewardData& Daily()
{
    return ZBMainData::file->progressData.dailyRewards;
}

// Gives a zero-based index that runs on over all weeks. With seven days to a week, index 9 is the
// third day of the second week and is shown as Day 10.
int NextDay(bool isPremium)
{
    return isPremium ? Daily().GetCurrentRewardPremium() : Daily().GetCurrentReward();
}

// A refusal follows the loading notice that ClickPack put up, so that is taken down before the
// message. A reason without a branch of its own is told as a failed connection. The day is raised
// by one to match the calendar: index 4 reads as day 5.
void Refuse(ClaimReason reason, bool isPremium)
{
    Menus().LoadingEnd();
    if (reason == ClaimReason::WrongLevel) {
        Menus().Tell("Level too low", fmt::format("You're at day {}", NextDay(isPremium) + 1));
    } else if (reason == ClaimReason::AlreadyClaimed) {
        Menus().Tell("Already Claimed", "");
    } else if (reason == ClaimReason::NeedToWait) {
        const std::string wait = UITimerLabel::GetFormatted(Daily().NextRefresh() - ZBUtil::GetUtcTimeAdjusted());
        Menus().Tell("Wait until tomorrow", fmt::format("Come back again in {} to unlock this pack.", wait));
    } else {
        Menus().Tell("Error unlocking pack", "Couldn't connect to server. Check you are online and try again.");
    }
}

// The calendar of daily rewards, a week at a time, with a free and a premium track.
class Menu_DailyRewards : public MenuGroup {
public:
    void Build() override;
    void Focus() override;

private:
    struct Day {
        Handle<ui::Label> txtDay;
        Handle<UIPrizeCell> free, premium;
        Handle<UITimerLabel> timerNextDay;
    };

    void Refresh();
    void ShowPrize(UIPrizeCell& cell, const std::vector<std::string>& packIds, int weekday, bool isPremium);
    void ShowCountdown(UITimerLabel& timer);
    void TurnWeek(int by);
    void ClickPack(const ZBPack& pack, int dayIndex, bool isPremium);

    Handle<ui::Button> btnPrev, btnNext, backButton2;
    Handle<ui::Label> txtWeek;
    Handle<ui::Element> calendar, emptyNote;
    Day days[daysInWeek];

    // Owns the answers that the latest refresh is waiting for.
    Scope refresh;
    int currentWeek = 0;
};

REGISTER_SCREEN(Menu_DailyRewards);

void Menu_DailyRewards::Build()
{
    constexpr float titleHeight = 56, cellGap = 16;
    auto week =
        ui::Row(ui::Column(ui::Stack().Height(titleHeight), PrizeTrackLabel(false).Grow(), PrizeTrackLabel(true).Grow())
                    .Gap(cellGap))
            .Gap(cellGap)
            .BIND(calendar);
    for (Day& day : days) {
        week->Add(ui::Column(theme::Heading().TextSize(52).CenterText().Height(titleHeight).BIND(day.txtDay),
                             ui::Make<UIPrizeCell>(false).Grow().BIND(day.free),
                             ui::Make<UIPrizeCell>(true).Grow().BIND(day.premium))
                      .Gap(cellGap)
                      .Grow());
        // The countdown sits in the foot of the free cell, so a day has one at most and the
        // premium cell has none.
        day.free->foot->Add(ui::Make<UITimerLabel>().At(ui::anchor::center).BIND(day.timerNextDay));
    }

    // Each arrow stands in a box of fixed size, so hiding it at the first or last week does not
    // shift the title or the other arrow.
    const auto arrowPlace = [](ui::Piece<ui::Button> arrow) { return ui::Stack(arrow).Size(theme::buttonHeight); };
    auto controls =
        ui::Row(arrowPlace(theme::IconButton("chevron_left").BIND(btnPrev).OnClick([this] { TurnWeek(-1); })),
                theme::Heading().CenterText().Width(220).BIND(txtWeek),
                arrowPlace(theme::IconButton("chevron_right").BIND(btnNext).OnClick([this] { TurnWeek(1); })),
                theme::SecondaryButton("Done").Width(240).BIND(backButton2).OnClick([this] { PressBackButton(); }))
            .AlignItems(Align::Center);
    Add(theme::Page(theme::PageOptions{.title = "Daily rewards", .corner = std::move(controls)},
                    ui::Stack(week, theme::EmptyNote("There are no daily rewards just now", "event").BIND(emptyNote))));
    // A free claim leaves the week in view, though the screen opens on the week of the next free day.
    txtWeek->namesPage = true;
}

void Menu_DailyRewards::Focus()
{
    MenuGroup::Focus();
    // The free track decides the week. With seven-day weeks and three of them, index 16 gives 16 /
    // 7 = 2, and index 21 gives 3, which is held to the last week, 2. With no weeks the upper
    // bound is -1 and the outer max brings the result back to 0; std::clamp would be undefined
    // with such bounds.
    currentWeek = std::max(0, std::min(NextDay(false) / daysInWeek, Count(ZBBackend::GetDailyRewardPrizes()) - 1));
    Refresh();
}

// The step is not checked here, because Refresh hides the arrow that would lead past either end.
void Menu_DailyRewards::TurnWeek(int by)
{
    currentWeek += by;
    Refresh();
}

void Menu_DailyRewards::Refresh()
{
    // The cells and timers are used again for whichever week is drawn, so a late answer for the
    // previous drawing could light up the wrong day.
    refresh.Clear();
    const std::vector<DailyRewardWeek>& weeks = ZBBackend::GetDailyRewardPrizes();
    btnPrev->SetActive(!weeks.empty() && currentWeek > 0);
    btnNext->SetActive(currentWeek < Count(weeks) - 1);
    txtWeek->SetText(fmt::format("Week {}", currentWeek + 1));

    // HasIndex has to be tested first, as it keeps the read of the week in range. The free packs
    // alone decide: a week without them shows the note.
    const bool hasPrizes = HasIndex(weeks, currentWeek) && !weeks[currentWeek].packs.empty();
    calendar->SetActive(hasPrizes);
    emptyNote->SetActive(!hasPrizes);
    if (!hasPrizes)
        return;

    for (int weekday = 0; weekday < daysInWeek; ++weekday) {
        Day& day = days[weekday];
        const int dayIndex = currentWeek * daysInWeek + weekday;
        const bool isToday = dayIndex == NextDay(false);
        day.txtDay->SetText(fmt::format("Day {}", dayIndex + 1));
        day.txtDay->SetColor(isToday ? color::good : dayIndex < NextDay(false) ? color::quiet : color::text);
        ShowPrize(*day.free, weeks[currentWeek].packs, weekday, false);
        ShowPrize(*day.premium, weeks[currentWeek].packsPremium, weekday, true);
        // The label may still be counting for another week, so it is reset on each day before
        // today's alone is started again.
        day.timerNextDay->Reset();
        if (isToday)
            ShowCountdown(*day.timerNextDay);
    }
}

void Menu_DailyRewards::ShowPrize(UIPrizeCell& cell, const std::vector<std::string>& packIds, int weekday,
                                  bool isPremium)
{
    const int dayIndex = currentWeek * daysInWeek + weekday, next = NextDay(isPremium);
    const ZBPack* pack = HasIndex(packIds, weekday) ? ZBBackend::GetPack(packIds[weekday]) : nullptr;
    // Days before the track's next one count as claimed and get an empty action. Later days can
    // still be tapped, and the player is then told why they cannot be claimed yet.
    if (dayIndex < next)
        cell.Set(pack, State::Claimed, {});
    else
        cell.Set(pack, dayIndex == next ? State::Next : State::Ahead,
                 [=, this] { ClickPack(*pack, dayIndex, isPremium); });
    cell.prize->AnimatePopIn(weekday * popInSecondsPerDay);
    if (dayIndex != next)
        return;

    // The next day is drawn as Next and turns Ready only on Success; another answer leaves it as
    // it is. The cell is held by reference, which works because the cells are built once and kept
    // for the screen's life.
    const auto lightUp = [&cell](ClaimReason reason, DateTime) {
        if (reason == ClaimReason::Success)
            cell.SetState(State::Ready);
    };
    Daily().CanClaimReward(dayIndex, isPremium, refresh.Guard(lightUp), true);
}

void Menu_DailyRewards::ShowCountdown(UITimerLabel& timer)
{
    // The wait is measured against the server's time and then added to Clock::UtcNow, so a
    // difference between the two clocks does not alter its length. With the server at 22:00, the
    // refresh at 00:00 and UtcNow at 22:05, the label runs out at 00:05, still two hours on.
    // Running out draws the week again, which asks anew whether the day can be claimed.
    ZBBackend::GetServerTime(refresh.Guard([this, &timer](DateTime now) {
        // A day that the premium track has passed need not be waited for.
        if (!Daily().CanClaimTime(now) && !Daily().HasAlreadyClaimed(NextDay(false), true))
            timer.SetTimeExpire(Clock::UtcNow() + (Daily().NextRefresh() - now), [this] { Refresh(); });
    }));
}

// The answers belong to the screen rather than to its being open: a day that has been booked must be paid.
void Menu_DailyRewards::ClickPack(const ZBPack& pack, int dayIndex, bool isPremium)
{
    // The player may have left while the pack was being opened, and then nothing is redrawn. A
    // premium claim goes through Focus and so may turn to the week of the next free day.
    const Action onOpened = [this, isPremium] {
        if (!IsOpen())
            return;
        if (isPremium)
            Focus();
        else
            Refresh();
    };
    // The pack is held by reference through the whole claim, so the object passed to ClickPack
    // must live until the award.
    const auto award = [&pack, onOpened] {
        Menus().LoadingEnd();
        Menus().AwardPack(pack, onOpened);
    };
    const auto onAnswer = [=, this](ClaimReason reason, DateTime) {
        if (reason == ClaimReason::Success) {
            // Success so far means only that the day may be claimed. The pack is given in the
            // callback for a completed booking, so a booking that fails gives nothing.
            Daily().ClaimReward(dayIndex, isPremium, scope.Guard(award),
                                scope.Guard([isPremium] { Refuse(ClaimReason::Failed, isPremium); }));
            return;
        }
        // The backend's record has replaced the one that the week was drawn from.
        if (reason == ClaimReason::AlreadyClaimed)
            Refresh();
        Refuse(reason, isPremium);
    };
    // The notice goes up before the question is asked, so that the LoadingEnd in award or Refuse
    // comes after it even if the answer arrives at once.
    Menus().Loading("Loading..", "Please wait...");
    Daily().CanClaimReward(dayIndex, isPremium, scope.Guard(onAnswer), false);
}

} // namespace
} // namespace luminars
