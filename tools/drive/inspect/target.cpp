/*
 * Turns a written target into either a point or a chain of parts, matches the chain against a
 * survey, and finds a spot where the pointer gets at a match. FindIn reads the parts alone, so a
 * target that is a point matches nothing there. Reach tries several spots and asks ProblemAt about
 * each. The survey's order is what an index counts in and also what tells which element is in
 * front, so the Sighting given to Reach must be an item of the very vector given with it.
 */
#include "drive/inspect/target.h"

#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"

#include <algorithm>
#include <cctype>

namespace luminars::drive {
namespace {

std::string Normalised(std::string_view text)
{
    return ToLower(Trim(ReplaceAll(text, "\n", " ")));
}

// So that "1" is not found in "10", nor "play" in "player".
bool ContainsWords(std::string_view text, std::string_view words)
{
    // True when the characters on both sides of the place are letters or digits. For "1" in "10"
    // the start at 0 passes, but the end at 1 lies between two digits, so the match is refused.
    const auto isInsideWord = [&](size_t at) {
        return at > 0 && at < text.size() && std::isalnum(static_cast<unsigned char>(text[at - 1])) &&
               std::isalnum(static_cast<unsigned char>(text[at]));
    };
    for (size_t at = text.find(words); at != text.npos; at = text.find(words, at + 1)) {
        if (!isInsideWord(at) && !isInsideWord(at + words.size()))
            return true;
    }
    return false;
}

// A "tap to continue" lies over the very words that name it.
bool IsSurfaceOver(const ui::Element& hit, const ui::Element& element)
{
    const auto* button = dynamic_cast<const ui::Button*>(&hit);
    return button && !button->showsFeedback && element.IsUnder(*hit.Parent());
}

std::string ProblemAt(Vec2 point, const std::vector<Sighting>& sightings, const Sighting& wanted, Purpose purpose)
{
    ui::Element& element = *wanted.element;
    ui::Element* hit = ui::Interface::ElementAt(point);
    ui::Element* owner = OwningControl(&element);
    const bool isTap = purpose == Purpose::Tap;
    if (!hit)
        return owner && isTap ? "lets the pointer through" : "";

    const auto hitSighting = std::ranges::find(sightings, hit, &Sighting::element);
    // The sightings lie in one vector, so a higher address means further in front. A hit that the
    // survey does not hold counts as in front.
    const bool isInFront = hitSighting == sightings.end() || &*hitSighting > &wanted;
    // A tap may land on anything that belongs to the same control, such as a button's label.
    // Otherwise the element itself must be uncovered, though what lies in it does not cover it.
    const bool isCovered = owner && isTap ? OwningControl(hit) != owner
                                          : isInFront && !hit->IsUnder(element) && !IsSurfaceOver(*hit, element);
    if (isCovered)
        return isInFront ? "is covered by " + Describe(*hit) : "lets the pointer through";
    if (isTap && !ui::Interface::ControlAt(point))
        return OwningControl(hit) ? "is disabled" : "is nothing that can be tapped";
    return {};
}

} // namespace

std::optional<Target> Target::Parse(std::string_view text)
{
    Target target;
    target.written = text;
    if (const auto numbers = Split(text, ',');
        numbers.size() == 2 && ParseFloat(numbers[0]) && ParseFloat(numbers[1])) {
        target.point = Vec2(*ParseFloat(numbers[0]), *ParseFloat(numbers[1]));
        return target;
    }

    for (;; text.remove_prefix(1)) {
        Part part{.isText = text.starts_with('"')};
        // An end below 2 means an empty text or name. For #card[2]/"Buy" the end is 5, which gives
        // card, then the index 2, and the loop's own step drops the slash before the next part.
        const size_t end = part.isText ? text.find('"', 1) : std::min(text.find_first_of("[/"), text.size());
        if ((!part.isText && !text.starts_with('#')) || end == text.npos || end < 2)
            return std::nullopt;
        part.value = part.isText ? Normalised(text.substr(1, end - 1)) : text.substr(1, end - 1);
        text.remove_prefix(end + part.isText);

        if (text.starts_with('[')) {
            const size_t close = text.find(']');
            part.index = close == text.npos ? std::nullopt : ParseInt(text.substr(1, close - 1));
            if (!part.index)
                return std::nullopt;
            text.remove_prefix(close + 1);
        }
        target.parts.push_back(std::move(part));
        if (!text.starts_with('/'))
            return text.empty() ? std::optional(target) : std::nullopt;
    }
}

std::vector<const Sighting*> Target::FindIn(const std::vector<Sighting>& sightings) const
{
    std::vector<const Sighting*> found;
    for (const Part& part : parts) {
        // The matches of the part before become the containers for this one; if there were none,
        // nothing further can match.
        const std::vector<const Sighting*> containers = std::exchange(found, {});
        std::vector<const Sighting*> partly;
        for (const Sighting& sighting : sightings) {
            const ui::Element& element = *sighting.element;
            // A name part leaves this empty, so ContainsWords finds nothing and names match only
            // whole.
            const std::string text = part.isText ? Normalised(element.ShownText()) : "";
            const bool isExact =
                part.isText ? text == part.value : element.name == part.value || ClassNameOf(element) == part.value;
            const auto holdsIt = [&](const Sighting* container) { return element.IsUnder(*container->element); };
            if ((isExact || ContainsWords(text, part.value)) &&
                (&part == &parts.front() || std::ranges::any_of(containers, holdsIt)))
                (isExact ? found : partly).push_back(&sighting);
        }
        // Partial matches count only where this part has no exact one, and the index then picks
        // from whichever list is left.
        if (found.empty())
            found = partly;
        if (part.index)
            found = HasIndex(found, *part.index) ? std::vector{found[*part.index]} : std::vector<const Sighting*>();
    }
    return found;
}

bool Target::IsVisible() const
{
    const std::vector<Sighting> sightings = Survey();
    return std::ranges::any_of(FindIn(sightings), &Sighting::IsVisible);
}

Reached Reach(const std::vector<Sighting>& sightings, const Sighting& wanted, Purpose purpose)
{
    if (!wanted.IsVisible())
        return {.whyNot = "is out of sight"};
    // The middle may be under a badge or a smaller button.
    const Vec2 tries[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.05f, 0.05f}};
    std::string firstProblem;
    for (const Vec2 fraction : tries) {
        const Vec2 point = wanted.VisiblePart().At(fraction);
        const std::string problem = ProblemAt(point, sightings, wanted, purpose);
        if (problem.empty())
            return {point};
        // The middle is tried first, so its problem is the one told when every try fails.
        if (firstProblem.empty())
            firstProblem = problem;
    }
    return {.whyNot = firstProblem};
}

} // namespace luminars::drive
