#pragma once

#include "engine/ui/ui.h"

// The game's look. A screen is made of these pieces and has no colours or text sizes of its own.

namespace luminars::theme {

namespace color {
inline constexpr Color background = Color::Rgb(0x0B1530);
inline constexpr Color panelTop = Color::Rgb(0x1C2D5C);
inline constexpr Color panelBottom = Color::Rgb(0x121E40);
inline constexpr Color outline = Color::Rgb(0x2C3F74);
// Tracks, wells and the top bar.
inline constexpr Color deep = Color::Rgb(0x060C1E);
inline constexpr Color text = Color::White();
inline constexpr Color quiet = Color::Rgb(0xA9B8DE);
// Text on any of the bright colours below.
inline constexpr Color onBright = background;
// The one main action of a screen, and anything good.
inline constexpr Color good = Color::Rgb(0xB6F23C);
inline constexpr Color gold = Color::Rgb(0xFFC53D);
inline constexpr Color info = Color::Rgb(0x3FB9FF);
inline constexpr Color danger = Color::Rgb(0xFF5468);
// The danger red for a word on a bright face, such as a price that cannot be paid, where the plain red would not read.
inline constexpr Color dangerOnBright = Color::Rgb(0x8C2E39);
inline constexpr Color cash = Color::Rgb(0x4CD97B);
inline constexpr Color rare = Color::Rgb(0xB48CFF);
} // namespace color

inline constexpr float margin = 48;
inline constexpr float gap = 24;
inline constexpr float smallGap = 12;
inline constexpr float radius = 20;
inline constexpr float panelPadding = 32;
inline constexpr float tapSize = 88;
inline constexpr float buttonHeight = 104;
inline constexpr float topBarHeight = 112;

namespace style {
inline constexpr ui::TextStyle display{.face = ui::Face::Heading, .size = 150};
inline constexpr ui::TextStyle title{.face = ui::Face::Heading, .size = 88};
inline constexpr ui::TextStyle heading{.face = ui::Face::Heading, .size = 60};
inline constexpr ui::TextStyle subheading{.face = ui::Face::Heading, .size = 44};
inline constexpr ui::TextStyle body{.size = 32, .wraps = true};
inline constexpr ui::TextStyle caption{.size = 27, .color = color::quiet, .wraps = true};
} // namespace style

// The colours of tiles and banners. White text reads well on all of them.
enum class Hue { Navy, Blue, Teal, Purple, Red, Amber, Green };

ui::BoxStyle PanelBox(Hue hue = Hue::Navy);
// The face of a button in any colour.
ui::BoxStyle ButtonBox(Color face);
// The ring round a chosen tile, row or card.
ui::BoxStyle SelectionBox();

// Text. The first four are for headings and numbers: capitals, one line, shrinking to fit. The others wrap.

ui::Piece<ui::Label> Display(std::string text = {});
ui::Piece<ui::Label> Title(std::string text = {});
ui::Piece<ui::Label> Heading(std::string text = {});
ui::Piece<ui::Label> Subheading(std::string text = {});
ui::Piece<ui::Label> Body(std::string text = {});
ui::Piece<ui::Label> Caption(std::string text = {});
// A club's or a player's name in a row of a table, which is read whole: it takes a second line and shrinks further
// than body text, as far as it still reads at the smallest window, before it would end in an ellipsis.
ui::Piece<ui::Label> TableName(std::string text = {});
// Large, centred and shadowed, to stand over the 3D scene.
ui::Piece<ui::Label> Callout(std::string text = {}, Color tint = color::text);
// Wraps a part of a rich text in a colour.
std::string Colored(std::string_view text, Color tint);

// Buttons. The icon is a Material name. A label that is too long shrinks.

ui::Piece<ui::Button> PrimaryButton(std::string text = {}, std::string_view icon = {});
ui::Piece<ui::Button> SecondaryButton(std::string text = {}, std::string_view icon = {});
ui::Piece<ui::Button> DangerButton(std::string text = {}, std::string_view icon = {});
// For spending gold.
ui::Piece<ui::Button> GoldButton(std::string text = {}, std::string_view icon = {});
ui::Piece<ui::Button> IconButton(std::string_view icon);
// Only the icon shows, as on the top bar.
ui::Piece<ui::Button> BareIconButton(std::string_view icon);
// An icon over a word, as on the hub. Give it a size or let it grow.
ui::Piece<ui::Button> MenuButton(std::string text, std::string_view icon);
// A tab, or one option of several. SetSelected lights it.
ui::Piece<ui::Button> Tab(std::string text = {}, std::string_view icon = {});

// A page's arrow or a popup's cross. It is a class so that the screen round it can find it; it is named "btnBack".
class BackControl : public ui::Button {};
ui::Piece<BackControl> BackButton();
ui::Piece<BackControl> CloseButton();

// A row of tabs of which one is selected, at first the first.
class TabBar : public ui::Element {
public:
    explicit TabBar(const std::vector<std::string>& titles);

    int SelectedIndex() const { return selected; }
    // Does not raise onChanged, which is for what the player does.
    void Select(int index);

    Event<int> onChanged;
    std::vector<Handle<ui::Button>> tabs;

private:
    int selected = 0;
};

ui::Piece<TabBar> Tabs(const std::vector<std::string>& titles);

// Surfaces.

// The night-blue gradient behind a screen that has no 3D scene.
ui::Piece<ui::Element> Backdrop();
// Darkens all that is behind it and keeps the pointer from it. It reaches far past its parent, which may slide.
ui::Piece<ui::Element> Dimmer();
ui::Piece<ui::Element> Divider();
// A soft disc of light, to go behind a prize.
ui::Piece<ui::Element> Glow(Color tint = color::info);

ui::Piece<ui::Element> Banner(Hue hue);
ui::Piece<ui::Element> Panel();
ui::Piece<ui::Element> Well();
ui::Piece<ui::Element> ListRow();
ui::Piece<ui::Button> Tile(Hue hue = Hue::Navy);
ui::Piece<ui::Button> RowButton();

// A raised column.
template <class... Children>
ui::Piece<ui::Element> Panel(Children&&... children)
{
    return Panel().Add(children...);
}

// A panel in a colour.
template <class... Children>
ui::Piece<ui::Element> Banner(Hue hue, Children&&... children)
{
    return Banner(hue).Add(children...);
}

// A sunken column, inside a panel.
template <class... Children>
ui::Piece<ui::Element> Well(Children&&... children)
{
    return Well().Add(children...);
}

// One row of a list or a table.
template <class... Children>
ui::Piece<ui::Element> ListRow(Children&&... children)
{
    return ListRow().Add(children...);
}

// A panel that is a button. SetSelected rings it.
template <class... Children>
ui::Piece<ui::Button> Tile(Hue hue, Children&&... children)
{
    return Tile(hue).Add(children...);
}

// A list row that is a button. SetSelected rings it.
template <class... Children>
ui::Piece<ui::Button> RowButton(Children&&... children)
{
    return RowButton().Add(children...);
}

// Whole screens.

struct PageOptions {
    std::string title;
    bool hasBackButton = true;
    // Leaves the top of the screen free.
    bool isUnderTopBar = true;
    // Goes at the right of the title's line.
    ui::Child corner;
};

// A column inside the screen's margins, headed by a back button and a title. It has no background.
class PageView : public ui::Element {
public:
    explicit PageView(PageOptions options);

    // Has the last child take the spare height, unless another has asked for it.
    void GrowLastChild();

    Handle<ui::Element> header;
    Handle<BackControl> btnBack;
    Handle<ui::Label> txtTitle;
    // Quiet, beside the title, and empty at first.
    Handle<ui::Label> txtSubtitle;
};

template <class... Children>
ui::Piece<PageView> Page(PageOptions options, Children&&... children)
{
    return ui::Make<PageView>(std::move(options)).Add(children...).With([](PageView& page) { page.GrowLastChild(); });
}

template <class... Children>
ui::Piece<PageView> Page(std::string title, Children&&... children)
{
    return Page(PageOptions{.title = std::move(title)}, children...);
}

struct PopupOptions {
    std::string title;
    float width = 1040;
    // Without one it is as high as its content, up to the height of the screen.
    std::optional<float> height;
    bool hasCloseButton = true;
};

// A panel in the middle of the screen, over a dimmer.
class PopupView : public ui::Element {
public:
    explicit PopupView(PopupOptions options);

    // The column that holds the title and the content.
    Handle<ui::Element> panel;
    Handle<BackControl> btnBack;
    Handle<ui::Label> txtTitle;
};

template <class... Children>
ui::Piece<PopupView> Popup(PopupOptions options, Children&&... children)
{
    auto popup = ui::Make<PopupView>(std::move(options));
    ui::Edit(*popup->panel).Add(children...);
    return popup;
}

template <class... Children>
ui::Piece<PopupView> Popup(std::string title, Children&&... children)
{
    return Popup(PopupOptions{.title = std::move(title)}, children...);
}

// Buttons of equal width side by side, as at the foot of a popup.
ui::Piece<ui::Element> ShareEqually(ui::Piece<ui::Element> row);

template <class... Children>
ui::Piece<ui::Element> ButtonRow(Children&&... children)
{
    return ShareEqually(ui::Row(children...));
}

// Small parts.

ui::Piece<ui::Bar> ProgressBar(Color fill = color::good);
ui::Piece<ui::Slider> Slider(float min = 0, float max = 1);
ui::Piece<ui::TextField> TextField(std::string placeholder = {}, int maxLength = 24);
// The red mark on the top right corner of its parent.
ui::Piece<ui::Label> Badge(std::string text = "!");
// A word on a bright capsule. Tint recolours the word, and `box.color` the capsule.
ui::Piece<ui::Label> Pill(std::string text = {}, Color fill = color::info);
// A navy icon, or a navy number, on a bright disc.
ui::Piece<ui::IconView> IconDisc(std::string_view icon, Color fill = color::info, float size = 60);
ui::Piece<ui::Label> NumberDisc(std::string text = {}, Color fill = color::info, float size = 76);
// The dark capsule that holds an amount: `Capsule().Add(IconDisc(...), Subheading())`.
ui::Piece<ui::Element> Capsule();
// A quiet name on the left and its value on the right.
ui::Piece<ui::Element> Fact(std::string name, ui::Child value);
// A fact over a bar.
ui::Piece<ui::Element> Stat(std::string name, ui::Child value, ui::Child bar);
// Turns while it is shown.
ui::Piece<ui::Element> Spinner(float size = 96);

// A row of stars of which the first few are lit.
class StarRow : public ui::Element {
public:
    StarRow(int total, float size);

    int Lit() const { return lit; }
    void SetLit(int count);
    // For stars that are won in any order.
    void SetStarLit(int index, bool isLit);

    std::vector<Handle<ui::IconView>> stars;

private:
    int lit = 0;
};

ui::Piece<StarRow> Stars(int lit = 0, int total = 3, float size = 64);

// Says why a list is empty. It covers its parent, so stack it with the list.
class EmptyNoteView : public ui::Element {
public:
    EmptyNoteView(std::string text, std::string_view icon);

    Handle<ui::Label> txtReason;
};

ui::Piece<EmptyNoteView> EmptyNote(std::string text, std::string_view icon = "inbox");

} // namespace luminars::theme
