#pragma once

#include "content/event_themes.h"
#include "content/rotation.h"

#include <string>
#include <vector>

namespace luminars {
struct ZBPack;
struct ZBSpecialEvent;
} // namespace luminars

namespace luminars::content {

// One running of an event theme.
struct LiveEvent {
    static LiveEvent At(DateTime now, EventKind kind);

    const EventTheme& Theme() const { return round.Pick(EventThemes(kind)); }
    std::string Id() const { return round.IdFor(Theme().id); }
    ZBSpecialEvent Definition() const;

    EventKind kind = EventKind::Chase;
    Round round;
};

// In order of their start: the running events and those after them, enough for a game that is left open for weeks.
// The last few cups are there too, so that a tournament that was left unfinished is seen to have ended.
std::vector<LiveEvent> AnnouncedEvents(DateTime now);

// The prizes of every theme.
std::vector<ZBPack> EventPacks();

} // namespace luminars::content
