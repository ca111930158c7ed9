/*
 * Builds the styled widgets that screens are put together from. A typical function starts a piece
 * from the ui library, chains on the sizes and colours kept in the header, and returns it so that
 * the caller can chain further or override what was set. Box styles come first: a hue or a face
 * colour becomes a BoxStyle, which buttons, tiles and rows then share. Pages, popups, tab bars and
 * star rows are classes, since they keep handles to their children for later changes. Their
 * constructors build the fixed parts, and the templates in the header add the content afterwards.
 */
#include "art/theme.h"

#include <fmt/core.h>

namespace luminars::theme {
namespace {

using ui::Align;
using ui::Piece;

// As a radius, it gives a capsule or a disc.
constexpr float fullyRound = 1000;
constexpr float outlineWidth = 2;
constexpr float lipHeight = 8;
constexpr float buttonRadius = 18;
constexpr float buttonTextSize = 52;
constexpr float buttonIconSize = 48;
constexpr Color shadow = Color::Black().WithAlpha(0.35f);
constexpr Color secondaryFace = Color::Rgb(0x2F55B8);
constexpr Color unlitStar = Color::Rgb(0x020612, 0.55f);

struct Gradient {
    Color top;
    Color bottom;
};

// The switch has no default label, so that a compiler can warn when a new hue is added without a
// case.
Gradient GradientOf(Hue hue)
{
    switch (hue) {
    case Hue::Blue:
        return {Color::Rgb(0x2366D9), Color::Rgb(0x15348C)};
    case Hue::Teal:
        return {Color::Rgb(0x0F8077), Color::Rgb(0x0A4A55)};
    case Hue::Purple:
        return {Color::Rgb(0x7D4DF0), Color::Rgb(0x2B1480)};
    case Hue::Red:
        return {Color::Rgb(0xCF2F4F), Color::Rgb(0x6E1236)};
    case Hue::Amber:
        return {Color::Rgb(0xB85C08), Color::Rgb(0x6B2A0C)};
    case Hue::Green:
        return {Color::Rgb(0x1F853A), Color::Rgb(0x0E4A2C)};
    case Hue::Navy:
        // Leaves the switch for the shared return below, which also serves a value outside the
        // enum.
        break;
    }
    return {color::panelTop, color::panelBottom};
}

ui::BoxStyle RowBox()
{
    return {.color = Color::Rgb(0x213468), .radius = 14};
}

// Works on a copy and takes over only the outline, so the box keeps its own fill and radius. A row
// stays at radius 14 although SelectionBox has 20.
ui::BoxStyle Ringed(ui::BoxStyle box)
{
    box.outline = SelectionBox().outline;
    box.outlineWidth = SelectionBox().outlineWidth;
    return box;
}

// The icon is always there, so that one can be set later; it takes room only when it has a name.
Piece<ui::Button> LabelledButton(std::string text, std::string_view icon, const ui::BoxStyle& box, Color ink)
{
    // The bottom padding equals the box's lip, which keeps the content on the face and off the
    // lip. Height and least width (2.5 * 88 = 220) are defaults that a caller may chain over, as
    // Tab does.
    return ui::Tappable(ui::Icon(icon, buttonIconSize, ink).Hidden(icon.empty()),
                        Heading(std::move(text)).TextSize(buttonTextSize).Tint(ink).CenterText())
        .Flow(ui::Flow::Row)
        .Gap(smallGap)
        .Justify(Align::Center)
        .Box(box)
        .Padding({panelPadding, 0, panelPadding, box.lipHeight})
        .MinWidth(2.5f * tapSize)
        .Height(buttonHeight);
}

// T is the button class to create, so that the back arrow can look like any other icon button and
// still be a BackControl.
template <class T>
Piece<T> SquareButton(std::string_view icon)
{
    return ui::Make<T>().Add(ui::Icon(icon, 56)).Box(PanelBox()).Size(96);
}

// The tween is kept so that disabling the view can stop it. Each enabling starts a new one, so the
// two calls have to stay paired.
class SpinnerView : public ui::Image {
    void OnEnable() override { spin = ui::Spin(*this); }
    void OnDisable() override { spin.Kill(); }

    Tween spin;
};

} // namespace

// Navy has an opaque outline of its own. The other hues share a faint white one, which lets their
// gradient show through and so needs no colour for each.
ui::BoxStyle PanelBox(Hue hue)
{
    const auto [top, bottom] = GradientOf(hue);
    return {.color = top,
            .gradient = bottom,
            .radius = radius,
            .outline = hue == Hue::Navy ? color::outline : Color::White().WithAlpha(0.14f),
            .outlineWidth = outlineWidth,
            .shadow = shadow,
            .shadowDrop = 7};
}

// Derives the whole button from one colour: a slightly lighter top, a slightly darker bottom and a
// much darker lip.
ui::BoxStyle ButtonBox(Color face)
{
    return {.color = face.Lighter(0.08f),
            .gradient = face.Darker(0.04f),
            .radius = buttonRadius,
            .lip = face.Darker(0.36f),
            .lipHeight = lipHeight};
}

ui::BoxStyle SelectionBox()
{
    return {.radius = radius, .outline = color::good, .outlineWidth = 5};
}

Piece<ui::Label> Display(std::string text)
{
    return ui::Text(std::move(text), style::display);
}

Piece<ui::Label> Title(std::string text)
{
    return ui::Text(std::move(text), style::title);
}

Piece<ui::Label> Heading(std::string text)
{
    return ui::Text(std::move(text), style::heading);
}

Piece<ui::Label> Subheading(std::string text)
{
    return ui::Text(std::move(text), style::subheading);
}

Piece<ui::Label> Body(std::string text)
{
    return ui::Text(std::move(text), style::body);
}

Piece<ui::Label> Caption(std::string text)
{
    return ui::Text(std::move(text), style::caption);
}

Piece<ui::Label> TableName(std::string text)
{
    // Capitals of 16 units are 8 pixels at 1024x768.
    constexpr float leastSize = 22;
    return Body(std::move(text)).Wrap(2).TextSize(style::body.size, leastSize).Plain();
}

Piece<ui::Label> Callout(std::string text, Color tint)
{
    return Title(std::move(text)).TextSize(104).Tint(tint).CenterText().TextShadow();
}

// Writes each channel as two hex digits, padded with a zero so that the code always has six: 255,
// 197 and 61 become FFC53D. The tint's alpha is dropped.
std::string Colored(std::string_view text, Color tint)
{
    const gfx::Pixel pixel = gfx::Pixel::From(tint);
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", pixel.r, pixel.g, pixel.b, text);
}

Piece<ui::Button> PrimaryButton(std::string text, std::string_view icon)
{
    return LabelledButton(std::move(text), icon, ButtonBox(color::good), color::onBright);
}

Piece<ui::Button> SecondaryButton(std::string text, std::string_view icon)
{
    return LabelledButton(std::move(text), icon, ButtonBox(secondaryFace), color::text);
}

Piece<ui::Button> DangerButton(std::string text, std::string_view icon)
{
    return LabelledButton(std::move(text), icon, ButtonBox(color::danger), color::onBright);
}

Piece<ui::Button> GoldButton(std::string text, std::string_view icon)
{
    return LabelledButton(std::move(text), icon, ButtonBox(color::gold), color::onBright);
}

Piece<ui::Button> IconButton(std::string_view icon)
{
    return SquareButton<ui::Button>(icon);
}

Piece<ui::Button> BareIconButton(std::string_view icon)
{
    return ui::Tappable(ui::Icon(icon, 60)).Size(tapSize);
}

Piece<ui::Button> MenuButton(std::string text, std::string_view icon)
{
    // The icon has no fixed size: it grows with the tile between 52 and 88 units high, so the tile
    // can be given any size. The padding and gap replace the wider ones that Tile sets.
    return Tile()
        .Add(ui::Icon(icon, 0, color::info).AutoSize().Grow().MinHeight(52).MaxHeight(88),
             Subheading(std::move(text)).CenterText())
        .Padding(16)
        .Gap(8)
        .Justify(Align::Center)
        .MinWidth(140)
        .MinHeight(140);
}

Piece<ui::Button> Tab(std::string text, std::string_view icon)
{
    ui::BoxStyle box = PanelBox();
    box.radius = buttonRadius;
    // Copied after the radius is changed, so that the tab keeps its shape when it lights up.
    ui::BoxStyle lit = box;
    lit.color = color::info.Lighter(0.15f);
    lit.gradient = color::info;
    lit.outlineWidth = 0;

    auto tab = LabelledButton(std::move(text), icon, box, color::quiet).Height(tapSize).MinWidth(2 * tapSize);
    // The piece is the button, so the text size is changed on its label, from 52 down to 44.
    tab->GetLabel()->EditStyle().size = style::subheading.size;
    tab->selectedLook = {lit, color::onBright};
    return tab;
}

Piece<BackControl> BackButton()
{
    return SquareButton<BackControl>("arrow_back").Name("btnBack");
}

// Made directly and without a box, because it must be a BackControl and only the cross should
// show.
Piece<BackControl> CloseButton()
{
    return ui::Make<BackControl>().Add(ui::Icon("close", 56, color::quiet)).Size(tapSize).Name("btnBack");
}

TabBar::TabBar(const std::vector<std::string>& titles)
{
    ui::Edit(*this).Flow(ui::Flow::Row).Gap(smallGap).Height(tapSize);
    for (int i = 0; i < Count(titles); ++i) {
        tabs.emplace_back(Add(Tab(titles[i]).Grow().OnClick([this, i] {
            // A click on the tab that is already lit raises nothing, so listeners hear only of
            // real changes.
            if (i == selected)
                return;
            // Comes before the event, so that a listener that reads SelectedIndex gets the new
            // tab.
            Select(i);
            onChanged.Raise(i);
        })));
    }
    Select(0);
}

// The index is stored unchecked. One that fits no tab, such as -1, unlights them all and is still
// what SelectedIndex returns.
void TabBar::Select(int index)
{
    selected = index;
    for (int i = 0; i < Count(tabs); ++i)
        tabs[i]->SetSelected(i == index);
}

Piece<TabBar> Tabs(const std::vector<std::string>& titles)
{
    return ui::Make<TabBar>(titles);
}

Piece<ui::Element> Backdrop()
{
    return ui::Box({.color = Color::Rgb(0x15275C), .gradient = color::background}).Cover();
}

Piece<ui::Element> Dimmer()
{
    // Used as a negative margin, it pushes each edge out by 2000 units, so that a sliding parent
    // bares no strip at the side.
    constexpr float reach = 2000;
    return ui::Box({.color = color::deep.WithAlpha(0.78f)}).Cover().Margin(-reach).BlockPointer();
}

Piece<ui::Element> Divider()
{
    return ui::Box({.color = color::outline}).Height(outlineWidth);
}

Piece<ui::Element> Glow(Color tint)
{
    return ui::Picture(gfx::Texture::SoftDot())
        .Fit(ui::Fit::Stretch)
        .Tint(tint.WithAlpha(0.5f))
        .Cover()
        .As<ui::Element>();
}

// Blocks the pointer so that a click between its children does not reach what lies behind.
Piece<ui::Element> Banner(Hue hue)
{
    return ui::Column().Box(PanelBox(hue)).Padding(panelPadding).BlockPointer();
}

// For a call without children, overload resolution prefers this plain function to the template of
// the same name. The template relies on that when it calls Panel() itself.
Piece<ui::Element> Panel()
{
    return Banner(Hue::Navy);
}

Piece<ui::Element> Well()
{
    return ui::Column().Box({.color = color::deep.WithAlpha(0.5f), .radius = 14}).Padding(gap).Gap(smallGap);
}

Piece<ui::Element> ListRow()
{
    return ui::Row().Box(RowBox()).Padding({gap, smallGap}).MinHeight(72);
}

Piece<ui::Button> Tile(Hue hue)
{
    auto tile = ui::Tappable().Flow(ui::Flow::Column).Box(PanelBox(hue)).Padding(panelPadding).Gap(smallGap);
    // Has to follow Box, since it copies the box as it is now. A box changed later does not carry
    // over to the selected look.
    tile->selectedLook = {Ringed(tile->box)};
    return tile;
}

Piece<ui::Button> RowButton()
{
    auto row = ui::Tappable().Flow(ui::Flow::Row).Box(RowBox()).Padding({gap, smallGap}).MinHeight(tapSize);
    row->selectedLook = {Ringed(row->box)};
    return row;
}

PageView::PageView(PageOptions options)
{
    // Under the top bar the content starts at 112 + 24 = 136 units, otherwise at the usual 48.
    const float top = options.isUnderTopBar ? topBarHeight + gap : margin;
    ui::Edit(*this).Flow(ui::Flow::Column).Padding({margin, top, margin, margin}).Cover();
    // The back button is hidden and not left out, so btnBack is bound on every page. The spacer
    // takes the free width and pushes the corner to the right.
    Add(ui::Row(BackButton().BIND(btnBack).Hidden(!options.hasBackButton).Margin({0, 0, 8, 0}),
                Title(std::move(options.title)).BIND(txtTitle),
                Subheading().Tint(color::quiet).Margin({8, 28, 0, 0}).BIND(txtSubtitle), ui::Spacer(), options.corner)
            .Height(96)
            .BIND(header));
}

// Must run after the content is added, as Page does. With a header, a text and a list, the list
// gets the spare height. Any child that already grows, wherever it stands, ends the search with
// nothing changed, and a page with only its header is left alone.
void PageView::GrowLastChild()
{
    ui::Element* last = nullptr;
    for (ui::Element* item : Items()) {
        if (item->GetLayout().grow > 0)
            return;
        if (header != item && !item->GetLayout().pin)
            last = item;
    }
    if (last)
        last->EditLayout().grow = 1;
}

PopupView::PopupView(PopupOptions options)
{
    constexpr float padding = 44;
    // The title keeps clear of the cross, on both sides so that it stays in the middle.
    const float clearance = options.hasCloseButton ? tapSize : 0;
    // The dimmer is added first so that the panel lies over it. Content belongs in the panel and
    // not in the view, which is why Popup adds to the bound handle.
    ui::Edit(*this).Cover().Add(
        Dimmer(),
        Panel(
            Title(std::move(options.title)).TextSize(76).CenterText().Height(76).Margin({clearance, 0}).BIND(txtTitle),
            CloseButton().At(ui::anchor::topRight).Margin(gap).Hidden(!options.hasCloseButton).BIND(btnBack))
            .Padding(padding)
            .Gap(panelPadding)
            .Width(options.width)
            .At(ui::anchor::center)
            .Margin(margin)
            .BIND(panel));
    // Set on the layout itself because the height is optional, and an empty one must stay empty
    // for the panel to fit its content.
    panel->EditLayout().height = options.height;
    panel->box.radius = 28;
}

// The cast is unchecked, so every child of the row must be a ui::Element.
Piece<ui::Element> ShareEqually(Piece<ui::Element> row)
{
    for (Node* child : row->Children())
        static_cast<ui::Element*>(child)->EditLayout().grow = 1;
    return row.Justify(Align::Center).Height(buttonHeight);
}

Piece<ui::Bar> ProgressBar(Color fill)
{
    auto bar = ui::Make<ui::Bar>().Box({.color = color::deep, .radius = fullyRound}).Height(18).MinWidth(tapSize);
    bar->fillStyle = {.color = fill, .radius = fullyRound};
    return bar;
}

Piece<ui::Slider> Slider(float min, float max)
{
    auto slider = ui::Make<ui::Slider>(min, max).Box({.color = color::deep, .radius = fullyRound});
    slider->fillStyle = {.color = color::info, .radius = fullyRound};
    slider->knobStyle = {.color = color::text, .radius = fullyRound, .shadow = shadow, .shadowDrop = 4};
    return slider.Height(tapSize).MinWidth(3 * tapSize);
}

Piece<ui::TextField> TextField(std::string placeholder, int maxLength)
{
    auto field = ui::Make<ui::TextField>(std::move(placeholder), ui::TextStyle{.size = 38});
    field->maxLength = maxLength;
    field->placeholderColor = color::quiet;
    field->focusColor = color::info;
    return field.Box({.color = color::deep, .radius = buttonRadius, .outline = color::outline, .outlineWidth = 3})
        .Padding({panelPadding, 0})
        .Height(96)
        .MinWidth(4 * tapSize);
}

// Height and least width are the same, so a single character gives a disc and a longer text widens
// it to a capsule.
Piece<ui::Label> Badge(std::string text)
{
    constexpr float size = 44;
    return ui::Text(std::move(text), {.face = ui::Face::Bold, .size = 27, .color = color::onBright})
        .CenterText()
        .Box({.color = color::danger, .radius = fullyRound})
        .Padding({smallGap, 0})
        .Height(size)
        .MinWidth(size)
        .CenterOn(ui::anchor::topRight, {-8, 8});
}

Piece<ui::Label> Pill(std::string text, Color fill)
{
    return Subheading(std::move(text))
        .TextSize(32)
        .Tint(color::onBright)
        .CenterText()
        .Box({.color = fill, .radius = fullyRound})
        .Padding({20, 0})
        .Height(46)
        .AlignSelf(Align::Center);
}

// The padding is a share of the size, so the icon keeps its proportion: 10.8 units a side at 60.
Piece<ui::IconView> IconDisc(std::string_view icon, Color fill, float size)
{
    return ui::Icon(icon, size, color::onBright).Box({.color = fill, .radius = fullyRound}).Padding(size * 0.18f);
}

// Everything scales with the disc: at 76 the text starts at about 47 units and may shrink to about
// 23. The side padding makes a long number shrink before it meets the round edge.
Piece<ui::Label> NumberDisc(std::string text, Color fill, float size)
{
    return Heading(std::move(text))
        .TextSize(size * 0.62f, size * 0.3f)
        .Tint(color::onBright)
        .CenterText()
        .Box({.color = fill, .radius = fullyRound})
        .Padding({size * 0.12f, 0})
        .Size(size);
}

// The left padding suits an IconDisc of 60: in a height of 72 it has (72 - 60) / 2 = 6 units above
// and below, and the same 6 at the round end.
Piece<ui::Element> Capsule()
{
    return ui::Row()
        .Box({.color = Color::Rgb(0x17254D), .radius = fullyRound})
        .Padding({6, 0, gap, 0})
        .Gap(16)
        .Height(72);
}

// The caption style wraps, so the name is held to one line here.
Piece<ui::Element> Fact(std::string name, ui::Child value)
{
    return ui::Row(Caption(std::move(name)).OneLine(), value).Justify(Align::Stretch);
}

Piece<ui::Element> Stat(std::string name, ui::Child value, ui::Child bar)
{
    return ui::Column(Fact(std::move(name), std::move(value)), bar).Gap(6);
}

Piece<ui::Element> Spinner(float size)
{
    auto spinner =
        ui::Make<SpinnerView>().Box({.radius = fullyRound, .outline = color::info, .outlineWidth = size / 9});
    // The ring is only an outline, drawn for 0.72 of the circle. The gap of about 100 degrees is
    // what makes the turning visible.
    spinner->fill = {ui::FillMode::Clockwise, 0.72f};
    return spinner.Size(size).As<ui::Element>();
}

StarRow::StarRow(int total, float size)
{
    ui::Edit(*this).Flow(ui::Flow::Row).Gap(0).Height(size);
    for (int i = 0; i < total; ++i)
        stars.emplace_back(Add(ui::Icon("star", size, unlitStar)));
}

// Clamps first, so 5 on a row of three lights three and Lit returns 3, while a negative count
// lights none. Repaints each star, which also undoes earlier calls of SetStarLit.
void StarRow::SetLit(int count)
{
    lit = Clamp(count, 0, Count(stars));
    for (int i = 0; i < Count(stars); ++i)
        SetStarLit(i, i < lit);
}

// Changes only the colour: Lit still returns the count from the last SetLit. An index outside the
// row is ignored.
void StarRow::SetStarLit(int index, bool isLit)
{
    if (HasIndex(stars, index))
        stars[index]->SetColor(isLit ? color::gold : unlitStar);
}

Piece<StarRow> Stars(int lit, int total, float size)
{
    // The lambda captures by reference, so With has to run it before this function returns.
    return ui::Make<StarRow>(total, size).With([&](StarRow& row) { row.SetLit(lit); });
}

// The label is bound to txtReason so that the reason can be changed once the note is shown.
EmptyNoteView::EmptyNoteView(std::string text, std::string_view icon)
{
    ui::Edit(*this).Flow(ui::Flow::Column).CenterItems().Gap(smallGap).Padding(gap).Cover();
    Add(ui::Icon(icon, 128, color::info)
            .Box({.color = color::info.WithAlpha(0.16f), .radius = fullyRound})
            .Padding(26));
    Add(Body(std::move(text)).Tint(color::quiet).CenterText().MaxWidth(760).BIND(txtReason));
}

Piece<EmptyNoteView> EmptyNote(std::string text, std::string_view icon)
{
    return ui::Make<EmptyNoteView>(std::move(text), icon);
}

} // namespace luminars::theme
