/*
 * Flattens the element trees of the canvases into one list of sightings, each with its rectangle,
 * clip and depth, and puts elements into words for reports and dumps. An element comes before its
 * items, and the audit takes a later entry to lie in front of an earlier one, so the order
 * matters. Sightings point at live elements and keep the rectangles of that moment, so a list goes
 * stale once the game steps.
 */
#include "drive/inspect/survey.h"

#include "drive/inspect/target.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/world_anchor.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>
#include <map>
#include <typeindex>

namespace luminars::drive {
namespace {

// Compared with the product of the alphas from the canvas down: 0.2 inside 0.2 gives 0.04, which
// drops the element and everything under it.
constexpr float faintestSeen = 0.05f;

void Gather(ui::Element& element, ui::Rect clip, float alpha, int depth, std::vector<Sighting>& sightings)
{
    alpha *= element.alpha;
    if (alpha < faintestSeen)
        return;
    // A raised element escapes the clips of those above it and starts again from the whole canvas.
    if (element.IsRaised())
        clip = {{0, 0}, ui::Canvas::CurrentSize()};
    // Recorded before its own clip is applied, since that clip narrows its items and not the
    // element itself.
    sightings.push_back({&element, element.CanvasRect(), clip, depth});
    if (element.clipsChildren)
        clip = clip.Intersection(element.ToCanvas().Bounds(element.ClipRect()));
    for (ui::Element* item : element.Items())
        Gather(*item, clip, alpha, depth + 1, sightings);
}

std::string NamesOf(const ui::Element& element)
{
    const std::string className = ClassNameOf(element);
    std::vector<std::string> names;
    if (!element.name.empty())
        names.push_back("#" + element.name);
    // An element named after its class gets the name once.
    if (!className.empty() && className != element.name)
        names.push_back("#" + className);
    return Join(names, " ");
}

std::string QuotedText(const ui::Element& element)
{
    const std::string text = element.ShownText();
    return text.empty() ? text : fmt::format("\"{}\"", ReplaceAll(text, "\n", " "));
}

std::string ArtOf(const ui::Element& element)
{
    if (const auto* icon = dynamic_cast<const ui::IconView*>(&element); icon && !icon->GetIcon().empty())
        return fmt::format("<icon {}>", icon->GetIcon());
    if (const auto* image = dynamic_cast<const ui::Image*>(&element); image && !image->GetPicture().empty())
        return fmt::format("<picture {}>", image->GetPicture());
    return {};
}

std::string JoinFilled(std::vector<std::string> parts)
{
    std::erase(parts, "");
    return Join(parts, " ");
}

// Searches depth first and stops at the first text or art, so a button without text of its own is
// described by the label inside it.
std::string FirstContent(const ui::Element& element)
{
    std::string content = JoinFilled({QuotedText(element), ArtOf(element)});
    for (auto item = element.Items().begin(); content.empty() && item != element.Items().end(); ++item)
        content = FirstContent(**item);
    return content;
}

} // namespace

std::vector<Sighting> Survey()
{
    ui::WorldAnchor::PlaceAll();
    std::vector<Sighting> sightings;
    for (ui::Canvas* canvas : ui::Canvas::All())
        Gather(*canvas, {{0, 0}, ui::Canvas::CurrentSize()}, 1, 0, sightings);
    return sightings;
}

std::string ClassNameOf(const Node& node)
{
    // Keyed by the type, so each is demangled once. Classes of the ui and theme namespaces keep an
    // empty entry, which leaves them out of descriptions. Others lose their namespace:
    // "luminars::drive::Robot" gives "Robot", and a name without a colon stays whole, as npos + 1
    // is 0.
    static std::map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(typeid(node));
    if (isNew) {
        const std::string full = boost::core::demangle(typeid(node).name());
        if (!full.starts_with("luminars::ui::") && !full.starts_with("luminars::theme::"))
            entry->second = full.substr(full.rfind(':') + 1);
    }
    return entry->second;
}

// A control owns itself. The result is null if no control is found on the way up, or if null is
// passed in.
ui::Element* OwningControl(ui::Element* element)
{
    while (element && !element->IsControl())
        element = element->ParentElement();
    return element;
}

std::string Describe(const ui::Element& element)
{
    std::string description = JoinFilled({NamesOf(element), FirstContent(element)});
    if (description.empty())
        description = element.IsControl() ? "a control" : "an element";
    // Adds just the nearest ancestor that has a name.
    for (const ui::Element* above = element.ParentElement(); above; above = above->ParentElement()) {
        if (const std::string names = NamesOf(*above); !names.empty())
            return description + " in " + names;
    }
    return description;
}

std::string Dump()
{
    const Vec2 size = ui::Canvas::CurrentSize();
    std::string dump = fmt::format("scene \"{}\", canvas {:.0f}x{:.0f}\n", Scenes::ActiveName(), size.x, size.y);
    const std::vector<Sighting> sightings = Survey();
    // The depths of the elements above that got a line.
    std::vector<int> listed;
    for (const Sighting& sighting : sightings) {
        const ui::Element& element = *sighting.element;
        // Forgets the branches that the walk has left, before any skipping, so that a skipped
        // element closes them too. With depths 0 and 2 listed, another element at depth 2 leaves
        // only 0 and is indented by two spaces, whatever lies unlisted between.
        std::erase_if(listed, [&](int depth) { return depth >= sighting.depth; });
        const std::string label = JoinFilled({NamesOf(element), QuotedText(element), ArtOf(element)});
        if (!sighting.IsVisible() || (label.empty() && !element.IsControl()))
            continue;

        std::string state;
        // Disabled is settled first, so "covered" stands for an enabled control that Reach turns
        // down, for whatever reason.
        if (element.IsControl())
            state = !element.IsInteractableInHierarchy() ? "disabled"
                    : Reach(sightings, sighting)         ? "tappable"
                                                         : "covered";
        const ui::Rect& rect = sighting.rect;
        const std::string place =
            fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", rect.position.x, rect.position.y, rect.size.x, rect.size.y);
        dump += std::string(2 * listed.size(), ' ') + JoinFilled({label, place, state}) + "\n";
        listed.push_back(sighting.depth);
    }
    return dump;
}

} // namespace luminars::drive
