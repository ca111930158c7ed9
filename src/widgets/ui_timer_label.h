#pragma once

#include "art/theme.h"
#include "engine/base/date_time.h"

namespace luminars {

// A countdown, such as "5h 07m". It is hidden until it is given a time, and again once that time has come.
class UITimerLabel : public ui::Element {
public:
    enum class Look {
        // A clock and the time, on a dark capsule.
        Chip,
        // The time alone. Style it through txtTimer.
        Bare,
    };

    // The caption goes before the time: "Ends in".
    explicit UITimerLabel(Look look = Look::Chip, std::string caption = {});

    // An action given earlier stays.
    void SetTimeExpire(DateTime time);
    // The action runs once, when the time comes. With a time that has passed already, it is not taken.
    void SetTimeExpire(DateTime time, Action onComplete);
    void SetShow(bool isShown) { SetActive(isShown); }
    void Reset();
    static std::string GetFormatted(TimeSpan left);

    Handle<ui::Label> txtTimer;
    float timeBetweenUpdates = 1;

private:
    void OnEnable() override { currentTime = -1; }
    void Update() override;

    DateTime timeExpire;
    bool hasSet = false;
    // The action has not run for this time yet.
    bool isArmed = false;
    // Until the next refresh.
    float currentTime = -1;
    Action onTimerComplete;
};

} // namespace luminars
