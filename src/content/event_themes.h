#pragma once

#include <span>
#include <string>
#include <string_view>

namespace luminars::content {

// One event of each kind is always running.
enum class EventKind { Chase, HeadToHead, SlogFest, Cup };

// The sort of cricketer that the later series of an event ask for, and that its earlier prizes supply.
struct Specialist {
    // The criterion's key, and the part of its value that comes before the count.
    std::string criterion;
    std::string argument;
    std::string dropTag;
    std::string singular;
    std::string plural;
};

// What gives an event its character. The themes of one kind take turns, a week each.
struct EventTheme {
    std::string id;
    EventKind kind = EventKind::Chase;
    std::string name;
    std::string subtitle;
    // What its logo shows.
    std::string emblem;
    // A dark colour for panels, and a bright one for buttons and headings.
    std::string baseColor;
    std::string accentColor;
    // The objective that scores on its leaderboard.
    std::string scoring;
    // A ladder has a specialist. A cup is played by the teams of a collection; a ladder gives their shards.
    Specialist specialist;
    std::string collection;
};

std::span<const EventTheme> EventThemes();
std::span<const EventTheme> EventThemes(EventKind kind);

} // namespace luminars::content
