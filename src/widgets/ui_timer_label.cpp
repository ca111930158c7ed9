/*
 * Counts down to a moment, then hides itself and runs an action once. SetTimeExpire writes the
 * text at once and arms the label, and Update rewrites it each time currentTime has run below
 * zero.
 */
#include "widgets/ui_timer_label.h"

#include "core/countdown.h"
#include "engine/base/clock.h"

namespace luminars {

UITimerLabel::UITimerLabel(Look look, std::string caption)
{
    const bool isChip = look == Look::Chip;
    const bool hasCaption = !caption.empty();
    isLive = true;
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Gap(8)
        .Justify(ui::Align::Center)
        .Hidden()
        .Add(isChip ? ui::Child(ui::Icon("schedule", 32, theme::color::gold)) : ui::Child(),
             hasCaption ? ui::Child(theme::Caption(std::move(caption)).OneLine()) : ui::Child(),
             theme::Subheading().TextSize(36).CenterText().BIND(txtTimer));
    if (isChip) {
        ui::Edit(*this)
            .Box({.color = theme::color::deep.WithAlpha(0.68f), .radius = 26})
            .Padding({14, 0, 20, 0})
            .Height(52)
            .AlignSelf(ui::Align::Center);
    }
}

void UITimerLabel::SetTimeExpire(DateTime time)
{
    timeExpire = time;
    hasSet = true;
    // A passed time arms nothing, but it does not disarm a label whose action is still due.
    isArmed |= time > Clock::UtcNow();
    // Below zero makes the next Update check the time straight away.
    currentTime = -1;
    txtTimer->SetText(GetFormatted(time - Clock::UtcNow()));
    SetShow(true);
}

void UITimerLabel::SetTimeExpire(DateTime time, Action onComplete)
{
    // With a passed time the new action is dropped and an earlier one stays.
    if (time > Clock::UtcNow())
        onTimerComplete = std::move(onComplete);
    SetTimeExpire(time);
}

void UITimerLabel::Reset()
{
    onTimerComplete = nullptr;
    hasSet = isArmed = false;
    currentTime = -1;
    SetShow(false);
}

std::string UITimerLabel::GetFormatted(TimeSpan left)
{
    return FormatCountdown(left);
}

void UITimerLabel::Update()
{
    if (!hasSet)
        return;
    if (currentTime >= 0) {
        currentTime -= Clock::step;
        return;
    }

    const TimeSpan left = timeExpire - Clock::UtcNow();
    txtTimer->SetText(GetFormatted(left));
    currentTime = timeBetweenUpdates;
    if (left > TimeSpan{})
        return;
    // Hidden first, because the action may start the next countdown.
    SetShow(false);
    // Disarmed before the action runs, so that an action which sets a new time leaves the label
    // armed for it.
    if (std::exchange(isArmed, false))
        Invoke(onTimerComplete);
}

} // namespace luminars
