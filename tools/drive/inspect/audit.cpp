#include "drive/inspect/audit.h"

#include "drive/inspect/picture_words.h"
#include "drive/inspect/survey.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/world_anchor.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <span>

namespace luminars::drive {
namespace {

using ui::Element;
using ui::Rect;
using ui::unbounded;

constexpr float smallestControl = 88;
constexpr float tolerance = 2;
constexpr float solidAlpha = 0.7f;
// Capitals shorter than this many pixels are hard to read on a window of 1024 by 768, where the canvas is drawn at
// 1024/1920 of its size. The least height grows and shrinks with the canvas, so that a layout passes at every window
// of its shape or at none: small print shows up in a run at any size.
constexpr float smallestCapitals = 8;
constexpr float smallWindowScale = 1024.0f / 1920;

bool Holds(const Rect& outer, const Rect& inner)
{
    const Rect loose = outer.Inset(-tolerance);
    return loose.Contains(inner.position) && loose.Contains(inner.End());
}

bool Collide(const Rect& a, const Rect& b)
{
    const Vec2 shared = a.Intersection(b).size;
    return shared.x > tolerance && shared.y > tolerance;
}

// A surface is a control with no look, which takes taps anywhere.
bool IsSurface(const Element& element)
{
    const auto* button = dynamic_cast<const ui::Button*>(&element);
    return button && !button->showsFeedback;
}

bool IsSolid(const Element& element)
{
    return element.box.color.a >= solidAlpha;
}

const ui::Label* AsText(const Element& element)
{
    const auto* label = dynamic_cast<const ui::Label*>(&element);
    return label && !label->Fitted().Glyphs().empty() && label->GetColor().a > 0 ? label : nullptr;
}

// The height of its capitals in pixels, after it shrank to fit and as it is scaled on the canvas. A lowered part,
// such as a unit after a figure, is smaller on purpose and does not count.
float CapitalsOf(const ui::Label& label)
{
    const float capitals = label.Fitted().FittedSize() * ui::Fonts::CapHeight(label.GetStyle().face);
    return capitals * label.ToCanvas().Scale().y * ui::Canvas::ToPixels().Scale().y;
}

// The first count of 1 that is followed by a plural, such as "1 runs", or nothing. A 1 that belongs to a longer
// number, a fraction, a score such as "1/20" or a code such as "S1" is not a count.
std::optional<std::string> CountOfOneInPlural(std::string_view text)
{
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '-'; };
    const auto isNumeral = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ','; };
    for (size_t at = text.find("1 "); at != std::string_view::npos; at = text.find("1 ", at + 1)) {
        if (at > 0 && (isNumeral(text[at - 1]) || isLetter(text[at - 1]) || text[at - 1] == '/'))
            continue;
        size_t end = at + 2;
        while (end < text.size() && isLetter(text[end]))
            ++end;
        const std::string_view word = text.substr(at + 2, end - at - 2);
        if (!word.empty() && Singular(word) != word)
            return std::string(text.substr(at, end - at));
    }
    return std::nullopt;
}

Rect InkOf(const ui::Label& label)
{
    return label.ToCanvas().Bounds(label.Fitted().InkBounds().Moved(label.GetLayout().padding.Leading()));
}

class Auditor {
public:
    std::vector<std::string> Run()
    {
        for (const Sighting& sighting : sightings) {
            if (IsSolid(*sighting.element) && sighting.element->blocksPointer && !sighting.element->IsControl())
                covers.push_back(&sighting);
        }
        for (const Sighting& sighting : sightings) {
            if (!IsBehindSomething(sighting))
                Check(sighting);
        }
        CheckOverlaps();
        return faults;
    }

private:
    struct Shape {
        const Sighting* sighting;
        Rect rect;
        bool isText;
    };

    void Report(const Element& element, std::string_view fault)
    {
        // A list's items all have the same faults.
        if (std::string line = fmt::format("{} {}", Describe(element), fault); !Contains(faults, line))
            faults.push_back(std::move(line));
    }

    bool IsBehindSomething(const Sighting& sighting) const
    {
        const Rect seen = sighting.IsVisible() ? sighting.VisiblePart() : sighting.clip;
        return std::ranges::any_of(covers, [&](const Sighting* cover) {
            return cover > &sighting && !cover->element->IsUnder(*sighting.element) &&
                   Holds(cover->VisiblePart(), seen);
        });
    }

    void Check(const Sighting& sighting)
    {
        const Element& element = *sighting.element;
        if (const auto* image = dynamic_cast<const ui::Image*>(&element)) {
            if (image->IsMissing())
                Report(element, "shows a picture that is missing");
            // Only where it is seen: a picture shrinks with the room it is given, as in a page that is turned away.
            else if (const auto fault = sighting.IsVisible() ? SmallWordsIn(*image) : std::nullopt)
                Report(element, *fault);
        }
        if (const auto* icon = dynamic_cast<const ui::IconView*>(&element); icon && icon->IsMissing())
            Report(element, "shows an icon that is missing");

        if (const ui::Label* label = AsText(element)) {
            CheckWhole(*label);
            CheckLegible(*label);
            CheckCount(*label);
            CheckPlace(sighting, InkOf(*label), true);
        }
        if (element.IsControl() && !IsSurface(element)) {
            const Vec2 size = element.RestingRect().size;
            if (std::min(size.x, size.y) < smallestControl - 0.5f && element.IsInteractableInHierarchy() &&
                !IgnoresPointer(element))
                Report(element, fmt::format("is too small to tap: {:.0f}x{:.0f}", size.x, size.y));
            CheckPlace(sighting, sighting.rect, false);
        }
    }

    // Text ends in an ellipsis only where its element lets it, as a name on a small card: a code, a price, a title
    // or a name in a table is read whole, whoever wrote it.
    void CheckWhole(const ui::Label& label)
    {
        if (label.IsClipped())
            Report(label, fmt::format("is cut short: it has {:.0f}x{:.0f}", label.Size().x, label.Size().y));
    }

    void CheckLegible(const ui::Label& label)
    {
        const float scale = ui::Canvas::ToPixels().Scale().y;
        const float least = smallestCapitals * scale / smallWindowScale;
        if (label.GetStyle().isRepeat)
            return;
        if (const float capitals = CapitalsOf(label); capitals < least - 0.05f)
            Report(label,
                   fmt::format("is too small to read: its capitals are {:.1f} px tall here and would be {:.1f} px "
                               "at 1024x768, where {:.0f} px is the least",
                               capitals, capitals / scale * smallWindowScale, smallestCapitals));
    }

    void CheckCount(const ui::Label& label)
    {
        if (const auto count = CountOfOneInPlural(label.ShownText()))
            Report(label, fmt::format("reads \"{}\": a count of 1 takes the singular", *count));
    }

    static bool IgnoresPointer(const Element& element)
    {
        return element.ignoresPointer || (element.ParentElement() && IgnoresPointer(*element.ParentElement()));
    }

    // Follows it up through the boxes, clips and scroll views round it to the screen.
    void CheckPlace(const Sighting& sighting, Rect rect, bool isText)
    {
        if (sighting.element->GetInParents<ui::WorldAnchor>())
            return;
        if (const Rect seen = rect.Intersection(sighting.clip); !seen.IsEmpty())
            shapes.push_back({&sighting, seen, isText});

        // What is pinned or has been moved may hang over an edge on purpose.
        bool mayOverhang = false;
        for (const Element* inner = sighting.element; inner->ParentElement(); inner = inner->ParentElement()) {
            const Element& outer = *inner->ParentElement();
            if (inner->IsRaised())
                return;
            mayOverhang |= inner->GetLayout().pin || inner->LocalMatrix() != Mat4(1);
            const Rect bounds = outer.ToCanvas().Bounds(outer.ClipRect());
            if (const auto* scroll = dynamic_cast<const ui::ScrollView*>(&outer)) {
                const int axis = scroll->GetDirection() == ui::ScrollView::Direction::Across ? 0 : 1;
                rect.position[axis] = bounds.position[axis];
                rect.size[axis] = bounds.size[axis];
            }
            if (Holds(bounds, rect))
                continue;
            if (!outer.ParentElement())
                return Report(*sighting.element, "is off the screen");
            if (outer.clipsChildren)
                return Report(*sighting.element, "is clipped by " + Describe(outer));
            if (outer.box.color.a > 0 && !mayOverhang)
                return Report(*sighting.element, "spills out of " + Describe(outer));
        }
    }

    // Whether something drawn between the two hides the one behind, as with cards in a fan.
    static bool IsScreenedOff(const Shape& back, const Shape& front)
    {
        const Rect shared = back.rect.Intersection(front.rect);
        return std::ranges::any_of(std::span(back.sighting + 1, front.sighting + 1), [&](const Sighting& between) {
            const Element& element = *between.element;
            const bool isBacking =
                IsSolid(element) ? !element.IsControl() : dynamic_cast<const ui::Image*>(&element) != nullptr;
            return isBacking && !element.IsUnder(*back.sighting->element) && Holds(between.VisiblePart(), shared);
        });
    }

    void CheckOverlaps()
    {
        for (auto back = shapes.begin(); back != shapes.end(); ++back) {
            for (auto front = back + 1; front != shapes.end(); ++front) {
                const Element& backElement = *back->sighting->element;
                const Element& frontElement = *front->sighting->element;
                if (!Collide(back->rect, front->rect) || frontElement.IsUnder(backElement))
                    continue;
                // Text may lie on a control, a small control on a large one, and a control with no look on anything.
                const bool isFine = !back->isText ? front->isText || Holds(back->rect, front->rect)
                                                  : !front->isText && !IsSolid(frontElement);
                if (!isFine && !IsScreenedOff(*back, *front))
                    Report(backElement, "overlaps " + Describe(frontElement));
            }
        }
    }

    const std::vector<Sighting> sightings = Survey();
    std::vector<const Sighting*> covers;
    std::vector<Shape> shapes;
    std::vector<std::string> faults;
};

} // namespace

std::vector<std::string> Audit()
{
    return Auditor().Run();
}

} // namespace luminars::drive
