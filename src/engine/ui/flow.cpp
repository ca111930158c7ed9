/*
 * Measures and places an element's children as a row, column, grid or stack, and handles pinned
 * ones separately against the parent's size. Measuring and arranging share the helpers that divide
 * a line and break a grid, so both follow the same rules. OuterSize adds margins to what items ask
 * for, and PlaceIn takes them off again before Arrange. Axes are indexes, so rows and columns run
 * through the same code. No state is kept here between calls.
 */
#include "engine/ui/flow.h"

#include "engine/ui/element.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace luminars::ui {
namespace {

constexpr int across = 0;
constexpr int down = 1;

using Items = std::span<Element* const>;

// Returns a copy, since the parent's own list must keep its pinned items. Items is only a view, so
// the callers hold this vector for as long as they use it.
std::vector<Element*> FlowingItems(const Element& parent)
{
    std::vector<Element*> items = parent.Items();
    std::erase_if(items, [](const Element* item) { return item->GetLayout().pin.has_value(); });
    return items;
}

// A shape that is fixed along one side is fixed along the other.
bool IsFixed(const Layout& layout, int axis)
{
    // With an aspect of 2 and only a width set, the height counts as fixed too.
    const bool keepsShape = layout.designSize || layout.aspect > 0;
    return keepsShape ? layout.width || layout.height : (axis == across ? layout.width : layout.height).has_value();
}

// With its margins.
Vec2 OuterSize(Element& item, float width)
{
    const Vec2 margin = item.GetLayout().margin.Total();
    return item.Measure(Narrowed(width, margin.x)) + margin;
}

float Gaps(const Layout& layout, int count)
{
    // No items give no gaps, rather than a negative one.
    return layout.gap * std::max(0, count - 1);
}

float Sum(const std::vector<float>& lengths)
{
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

// Finds an item's size in a room that no longer includes its margin. A fixed side ignores both
// stretching and the room, so it may overflow.
Vec2 SizeIn(Element& item, Vec2 room, glm::bvec2 stretches)
{
    const Layout& layout = item.GetLayout();
    Vec2 size{};
    // Across has to come first: the height is measured at the width that was just settled.
    for (const int axis : {across, down}) {
        const bool isFixed = IsFixed(layout, axis);
        if (isFixed || !stretches[axis])
            size[axis] = item.Measure(axis == across ? room.x : size.x)[axis];
        if (!isFixed) {
            const float wanted = stretches[axis] ? room[axis] : std::min(size[axis], room[axis]);
            // The clamp comes after the room's limit, so a minimum size holds even where it does
            // not fit.
            size[axis] = Clamp(wanted, layout.minSize[axis], layout.maxSize[axis]);
        }
    }
    // Shrinks the side that is too long for the shape: 300 by 100 with an aspect of 2 becomes 200
    // by 100.
    if (layout.aspect > 0)
        size = glm::min(size, Vec2(size.y * layout.aspect, size.x / layout.aspect));
    return size;
}

void PlaceIn(Element& item, const Rect& slot, Align alignAcross, Align alignDown)
{
    const Rect room = slot.Inset(item.GetLayout().margin);
    const Vec2 size = SizeIn(item, room.size, {alignAcross == Align::Stretch, alignDown == Align::Stretch});
    // The spare room is split around the item by its alignment. For an item that is too big the
    // spare is negative, and the same shares decide where it sticks out.
    item.Arrange({room.position + (room.size - size) * Vec2(LeadingShare(alignAcross), LeadingShare(alignDown)), size});
}

Align AlignOf(const Element& item, const Layout& parent)
{
    return item.GetLayout().alignSelf.value_or(parent.alignItems);
}

// Finds by halving the largest `level` at which the lengths still fit the room. They must not fall as it rises.
template <class LengthAt>
void FitLevel(std::vector<float>& lengths, float room, float highest, LengthAt lengthAt)
{
    // Leaves an error of the highest level divided by about 16 million, roughly 0.0001 for 1920.
    constexpr int halvings = 24;
    const auto fits = [&](float level) {
        for (int i = 0; i < Count(lengths); ++i)
            lengths[i] = lengthAt(i, level);
        return Sum(lengths) <= room;
    };
    float low = 0, high = highest;
    for (int i = 0; i < halvings; ++i) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    // The last trial may have been one that did not fit, so the lengths are filled in again for
    // the level that is kept. If even level 0 is too long, its lengths stand and the line
    // overflows.
    fits(low);
}

// Shares the length of a row or column out. Growers divide what the others leave. When there is too little, the
// longest of the others gives way first, so that a long list or text does not crush what is beside it.
std::vector<float> ShareOut(Items items, int axis, float room, float width)
{
    std::vector<float> wanted, least;
    float smallestGrow = unbounded;
    for (Element* item : items) {
        const Layout& layout = item->GetLayout();
        const bool isFixed = IsFixed(layout, axis);
        const bool grows = layout.grow > 0 && !isFixed;
        const float smallest = layout.minSize[axis] + layout.margin.Total()[axis];
        // A grower starts from its minimum and is not measured. In a row the others ask for their
        // natural width; in a column they are measured at the width they will have.
        wanted.push_back(grows ? smallest : OuterSize(*item, axis == across ? unbounded : width)[axis]);
        // A fixed item has its full length as its least, so it never gives way.
        least.push_back(isFixed ? wanted.back() : smallest);
        if (grows)
            smallestGrow = std::min(smallestGrow, layout.grow);
    }

    // Keeps a sum that is over by a float error from shrinking items that do fit.
    constexpr float rounding = 0.01f;
    std::vector<float> lengths = wanted;
    if (Sum(wanted) > room + rounding) {
        // The level is a cap on length. Wanted lengths of 50, 100 and 250 in a room of 300, with
        // no minimums, settle at a cap of 150 and give 50, 100 and 150.
        FitLevel(lengths, room, room, [&](int i, float cap) { return Clamp(cap, least[i], wanted[i]); });
    } else if (smallestGrow < unbounded) {
        // The level is the length per unit of grow, and at its upper end the smallest grower alone
        // would fill the room. Beside a fixed 60 in a room of 360, growers of 1 and 2 get 100 and
        // 200. An item with no grow is clamped up to what it wanted.
        FitLevel(lengths, room, room / smallestGrow, [&](int i, float share) {
            const Layout& layout = items[i]->GetLayout();
            return IsFixed(layout, axis)
                       ? wanted[i]
                       : Clamp(share * layout.grow, wanted[i], layout.maxSize[axis] + layout.margin.Total()[axis]);
        });
    }
    return lengths;
}

// The length at which nothing has to give way and every grower gets what it would like.
float NaturalLength(Items items, int axis, float width)
{
    float length = 0, totalGrow = 0, largestShare = 0;
    for (Element* item : items) {
        const Layout& layout = item->GetLayout();
        const float wanted = OuterSize(*item, width)[axis];
        // The neediest grower sets the share for all. Wants of 100 at grow 1 and 300 at grow 2
        // make the share 150, so the total is 450 and they get 150 and 300. A grower that wants
        // nothing still adds to the total.
        if (layout.grow > 0 && wanted > 0 && !IsFixed(layout, axis))
            largestShare = std::max(largestShare, wanted / layout.grow);
        else
            length += wanted;
        totalGrow += IsFixed(layout, axis) ? 0 : layout.grow;
    }
    return length + largestShare * totalGrow;
}

Vec2 MeasureRow(Items items, const Layout& layout, float width)
{
    const float gaps = Gaps(layout, Count(items));
    // The natural width may be more than the width given; MeasureAfresh holds it to the room.
    Vec2 size(NaturalLength(items, across, unbounded) + gaps, 0);
    const auto widths = width < unbounded ? ShareOut(items, across, Narrowed(width, gaps), width)
                                          : std::vector(items.size(), unbounded);
    // Heights are taken at the widths that the items would be given, since a narrower item may
    // need more height.
    for (int i = 0; i < Count(items); ++i)
        size.y = std::max(size.y, OuterSize(*items[i], widths[i]).y);
    return size;
}

Vec2 MeasureStack(Items items, float width)
{
    Vec2 size{};
    for (Element* item : items)
        size = glm::max(size, OuterSize(*item, width));
    return size;
}

// Places things of these lengths one after another along `content`.
void ArrangeLine(Items items, const std::vector<float>& lengths, const Layout& layout, int axis, const Rect& content)
{
    // Negative when the items overflow, which is why spreading below counts it as zero.
    const float spare = content.size[axis] - Sum(lengths) - Gaps(layout, Count(items));
    const bool spreads = layout.justify == Align::Stretch && items.size() > 1;
    // Three items with a spare of 60 and a gap of 10 are set 40 apart. A single item has no gap to
    // widen, so it is placed by its leading share instead.
    const float gap = layout.gap + (spreads ? std::max(0.0f, spare) / (Count(items) - 1) : 0);

    Rect slot = content;
    slot.position[axis] += spreads ? 0 : spare * LeadingShare(layout.justify);
    for (int i = 0; i < Count(items); ++i) {
        slot.size[axis] = lengths[i];
        const Align align = AlignOf(*items[i], layout);
        // Along the line the slot already has the item's length, so the item fills it; its own
        // alignment counts only on the other axis.
        PlaceIn(*items[i], slot, axis == across ? Align::Stretch : align, axis == across ? align : Align::Stretch);
        slot.position[axis] += lengths[i] + gap;
    }
}

struct GridLine {
    Items items;
    std::vector<float> widths;
    float height = 0;
};

std::vector<GridLine> BreakGrid(Items items, const Layout& layout, float width)
{
    float cell = 0;
    // For a width of 640, 3 columns and a gap of 20, a cell is (640 - 40) / 3 = 200 wide. With no
    // width to divide, the widest item sets the cell.
    if (layout.columns > 0)
        cell = width < unbounded ? Narrowed(width, Gaps(layout, layout.columns)) / layout.columns
                                 : MeasureStack(items, unbounded).x;

    constexpr float rounding = 0.1f;
    std::vector<GridLine> lines;
    float used = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 size = OuterSize(*items[i], layout.columns > 0 ? cell : width);
        // Without columns, a line ends where the next item would go past the width. An item wider
        // than that still gets a line of its own, since a new line takes its first item unchecked.
        if (lines.empty() || (layout.columns > 0 ? i % layout.columns == 0 : used + size.x > width + rounding)) {
            lines.push_back({items.subspan(i, 0)});
            used = 0;
        }
        GridLine& line = lines.back();
        // Extends the view by one over the same array, which works because the items of a line are
        // neighbours in it.
        line.items = {line.items.data(), line.items.size() + 1};
        line.widths.push_back(layout.columns > 0 ? cell : size.x);
        line.height = std::max(line.height, size.y);
        used += size.x + layout.gap;
    }
    return lines;
}

Vec2 MeasureGrid(Items items, const Layout& layout, float width)
{
    const std::vector<GridLine> lines = BreakGrid(items, layout, width);
    Vec2 size(0, Gaps(layout, Count(lines)));
    for (const GridLine& line : lines)
        size = {std::max(size.x, Sum(line.widths) + Gaps(layout, Count(line.widths))), size.y + line.height};
    return size;
}

void ArrangeGrid(Items items, const Layout& layout, const Rect& content)
{
    std::vector<GridLine> lines = BreakGrid(items, layout, content.size.x);
    const auto growsDown = [&](const Element* item) { return item->GetLayout().grow > 0; };
    // Growing cells share the grid's height; others keep their own, unless that is too much.
    const float evenHeight = Narrowed(content.size.y, Gaps(layout, Count(lines))) / std::max(1, Count(lines));
    // One growing item is enough to make every line the same height. The extra unit keeps rounding
    // from doing so when the lines just fit.
    const bool isEven =
        std::ranges::any_of(items, growsDown) || MeasureGrid(items, layout, content.size.x).y > content.size.y + 1;
    float top = content.position.y;
    for (const GridLine& line : lines) {
        const float height = isEven ? evenHeight : line.height;
        ArrangeLine(line.items, line.widths, layout, across, {{content.position.x, top}, {content.size.x, height}});
        top += height + layout.gap;
    }
}

} // namespace

Vec2 MeasureFlow(const Element& parent, float width)
{
    const Layout& layout = parent.GetLayout();
    const std::vector<Element*> items = FlowingItems(parent);
    switch (layout.flow) {
    case Flow::Row:
        return MeasureRow(items, layout, width);
    case Flow::Column:
        // Heights depend on width, so a column's length is worked out at the width given.
        return {MeasureStack(items, width).x, NaturalLength(items, down, width) + Gaps(layout, Count(items))};
    case Flow::Grid:
        return MeasureGrid(items, layout, width);
    case Flow::Stack:
        break;
    }
    return MeasureStack(items, width);
}

void ArrangeFlow(const Element& parent, const Rect& content)
{
    const Layout& layout = parent.GetLayout();
    const std::vector<Element*> items = FlowingItems(parent);
    if (layout.flow == Flow::Stack) {
        // In a stack, one alignment serves both axes.
        for (Element* item : items)
            PlaceIn(*item, content, AlignOf(*item, layout), AlignOf(*item, layout));
    } else if (layout.flow == Flow::Grid) {
        ArrangeGrid(items, layout, content);
    } else {
        const int axis = layout.flow == Flow::Row ? across : down;
        // The gaps come off before the room is shared out, and ArrangeLine puts them back between
        // the items.
        const float room = Narrowed(content.size[axis], Gaps(layout, Count(items)));
        ArrangeLine(items, ShareOut(items, axis, room, content.size.x), layout, axis, content);
    }
}

void ArrangePinned(const Element& parent, Vec2 size)
{
    for (Element* item : parent.Items()) {
        const Layout& layout = item->GetLayout();
        if (!layout.pin)
            continue;
        const Pin& pin = *layout.pin;
        // Differing ends on an axis stretch the item between them; equal ends make a point from
        // which it hangs at its own size.
        const glm::bvec2 stretches = glm::notEqual(pin.min, pin.max);
        const Vec2 margin = layout.margin.Total();
        const Vec2 span = (pin.max - pin.min) * size;
        // What hangs from a point is held to the size of its parent, unless that is only a marker with no size.
        const Vec2 limit = glm::mix(size, Vec2(unbounded), glm::lessThanEqual(size, Vec2(0)));
        const Vec2 room = glm::mix(limit, span, stretches);
        const Vec2 own = SizeIn(*item, {Narrowed(room.x, margin.x), Narrowed(room.y, margin.y)}, stretches);
        // At a point the span is 0, so the pivot says which part of the item sits on it: pinned at
        // the right edge of a 400 wide parent, an item 100 wide with a pivot of 1 and no margin
        // starts at 300. When stretched, the pivot only shares out what a maximum size leaves
        // over.
        const Vec2 corner = pin.min * size + (span - own - margin) * pin.pivot + layout.margin.Leading();
        item->Arrange({corner + pin.offset, own});
    }
}

} // namespace luminars::ui
