#pragma once

#include "drive/inspect/survey.h"

#include <optional>
#include <string_view>

namespace luminars::drive {

// Something on the screen, as a journey writes it:
//     "Play now"     a text, in any case; whole words of a longer one will do if none is exactly that
//     #btnStore      a node's name, or the class of a screen or widget
//     #card[2]       the third such, from the back
//     #row[2]/"Buy"  what lies in, or is, the part before the slash
//     960,540        a point in canvas units
class Target {
public:
    // Nothing if it is none of those.
    static std::optional<Target> Parse(std::string_view text);

    const std::string& Written() const { return written; }
    const std::optional<Vec2>& Point() const { return point; }
    // The matches, including those that are scrolled away.
    std::vector<const Sighting*> FindIn(const std::vector<Sighting>& sightings) const;
    bool IsVisible() const;

private:
    struct Part {
        bool isText = false;
        std::string value;
        std::optional<int> index;
    };

    std::string written;
    std::optional<Vec2> point;
    std::vector<Part> parts;
};

// Where the pointer can get at an element, or else why it cannot.
struct Reached {
    std::optional<Vec2> point;
    std::string whyNot;

    explicit operator bool() const { return point.has_value(); }
};

// For a drag an element only has to be uncovered. For a tap something must also be there to take it.
enum class Purpose { Tap, Drag };
Reached Reach(const std::vector<Sighting>& sightings, const Sighting& wanted, Purpose purpose = Purpose::Tap);

} // namespace luminars::drive
