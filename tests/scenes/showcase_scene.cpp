/*
 * Builds a playable sampler of the interface: a hub, a squad page and a controls page that share
 * one element, with a top bar, a popup and a marker that follows a running figure. The constructor
 * assembles the parts through builder methods, and BIND stores the elements that later code needs
 * in handles. After that, clicks drive everything: Open changes the screen, GoBack closes the
 * popup or returns to the hub, and Win pays a prize. The coin count lives in Preferences, not in
 * the element.
 */
#include "scenes/test_scenes.h"

#include "engine/base/clock.h"
#include "engine/base/preferences.h"
#include "engine/base/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/painter.h"
#include "engine/ui/world_anchor.h"
#include "support/test_card.h"
#include "support/test_figure.h"

namespace luminars {
namespace {

using theme::Hue;
using ui::Align;

// Used for the first tab only; the other tab asks for 0 cards and so shows the empty note.
constexpr int cardCount = 300;
constexpr int prize = 1250;
// Coins reads this key and Win writes it, so both must keep to the same one.
constexpr std::string_view coinsKey = "showcase.coins";

// The handlers built here capture this and read the handles when they run, not when they are made.
// That is why the hub may refer to the popup and the other screens although they are added after
// it.
class Showcase : public ui::Element {
public:
    // The parameter hides the member of the same name, so figure is a plain reference in this body
    // and a Handle in the other methods. The hub starts as the only visible screen, because the
    // squad, the controls and the popup are added hidden.
    explicit Showcase(gfx::Animator& figure) : figure(figure)
    {
        ui::Edit(*this).Cover();
        Add(theme::Callout("Running", theme::color::good).TextSize(64).Pivot(ui::anchor::bottom).BIND(txtMarker));
        // Needs the marker that BIND stored on the line above, so the two cannot change places.
        // The offset keeps the callout 1.85 units up from the figure's node.
        ui::Follow(*txtMarker, figure.GetNode(), {0, 1.85f, 0});
        Add(Hub().BIND(hub));
        Add(ui::Stack(theme::Backdrop(), Squad()).Hidden().BIND(squad));
        Add(ui::Stack(theme::Backdrop(), Controls()).Hidden().BIND(controls));
        Add(TopBar());
        Add(Question().Hidden().BIND(popup));
        // Looks through the children that exist now, so it has to come after all the Add calls. A
        // back control added later would get no handler from here.
        for (theme::BackControl* back : GetAllInChildren<theme::BackControl>())
            back->onClick.Add([this] { GoBack(); });
    }

private:
    ui::Piece<ui::Element> TopBar()
    {
        // The progress text and its bar are fixed samples, but the coin text starts from the
        // stored count. Update fills the date caption, which is made without text.
        return ui::Row(
                   theme::NumberDisc("7"),
                   ui::Column(theme::Caption("1,240 / 2,500"), theme::ProgressBar(theme::color::info).FillAmount(0.5f))
                       .Gap(4)
                       .Width(260)
                       .Justify(Align::Center),
                   ui::Spacer(), theme::Caption().BIND(txtDate),
                   theme::Capsule().Width(280).Add(theme::IconDisc("payments", theme::color::cash),
                                                   theme::Heading(FormatNumber(Coins(), "N0")).Grow().BIND(txtCoins)),
                   theme::BareIconButton("settings").Name("btnSettings").OnClick([this] { Open(*controls); }))
            .Box({.color = theme::color::deep})
            .Padding({theme::margin, 0})
            .Height(theme::topBarHeight)
            .Span(ui::anchor::topLeft, ui::anchor::topRight);
    }

    ui::Piece<ui::Element> Hub()
    {
        auto seasons = theme::Banner(
            Hue::Blue,
            ui::Row(
                ui::Column(theme::Title("Seasons"), theme::Body("Novice 2 · 145 / 300"),
                           theme::ProgressBar().FillAmount(0.48f), ui::Spacer(),
                           theme::PrimaryButton("Play").Width(300).AlignSelf(Align::Start).OnClick([this] { Win(); }))
                    .Gap(8)
                    .Grow(),
                ui::Icon("emoji_events", 260, theme::color::gold))
                .Grow());
        // The card inside the Event tile ignores the pointer, so a click on it counts as a click
        // on the tile and opens the popup.
        auto tiles =
            ui::Row(theme::Tile(Hue::Teal, theme::Heading("Challenges"), theme::Body("Beginner I"), ui::Spacer(),
                                theme::Stars(2))
                        .Grow(),
                    theme::Tile(Hue::Purple, theme::Heading("Event"), theme::Body("Ends in 2d 04h"),
                                ui::Make<TestCard>().Width(130).At(ui::anchor::bottomRight).Margin(20).IgnorePointer())
                        .Grow()
                        .OnClick([this] { popup->SetActive(true); }));
        auto places = ui::Row(theme::MenuButton("My squad", "groups").Grow().OnClick([this] { Open(*squad); }),
                              theme::MenuButton("Play now", "sports_cricket").Grow(),
                              theme::MenuButton("Store", "storefront").Grow().Disabled());
        // The top padding adds the height of the top bar to the margin, because the bar spans the
        // same area and would otherwise cover the first row. Seasons and tiles share the height
        // that the 196 of places leaves, in the ratio 4 to 3: 700 left over, gaps aside, would
        // give 400 and 300.
        return ui::Row(ui::Column(theme::MenuButton("Daily", "redeem").Size(140).Add(theme::Badge()),
                                  theme::MenuButton("News", "newspaper").Size(140).Add(theme::Badge("12")),
                                  theme::MenuButton("Friends", "group").Size(140)),
                       ui::Spacer(), ui::Column(seasons.Grow(4), tiles.Grow(3), places.Height(196)).Width(932))
            .Padding({theme::margin, theme::topBarHeight + theme::margin, theme::margin, theme::margin});
    }

    ui::Piece<theme::PageView> Squad()
    {
        const auto stat = [](std::string name, std::string value, Color color, float amount) {
            return theme::Stat(name, theme::Body(value), theme::ProgressBar(color).FillAmount(amount));
        };
        // FillSquad uses grid, noteEmpty and no other part of the page, and both are bound while
        // this expression is built. The tab handler only calls it later, so the first fill is made
        // by hand below.
        auto page = theme::Page(
            {.title = "My squad",
             .corner = theme::Tabs({"Cards", "Bench"}).OnChanged([this](int tab) { FillSquad(tab); })},
            ui::Row(
                ui::Stack(
                    ui::ScrollDown(ui::Grid().Gap(20).Justify(Align::Center).BIND(grid)),
                    theme::EmptyNote("Nobody is on the bench. Open a pack to sign more cricketers.").BIND(noteEmpty))
                    .Grow(),
                theme::Panel(ui::Stack(theme::Glow(), ui::Make<TestCard>(1).IgnorePointer()).Grow(),
                             theme::Caption("Drag a card onto another").CenterText().BIND(txtSwap),
                             stat("Level", "4", theme::color::info, 0.6f),
                             stat("Confidence", "72", theme::color::gold, 0.72f), theme::PrimaryButton("Upgrade"))
                    .Width(460)));
        page->txtSubtitle->SetText("11/11");
        // Must follow the building of the page, since the grid handle is not bound before it. Tab
        // 0 matches the full list of cards.
        FillSquad(0);
        return page;
    }

    ui::Piece<theme::PageView> Controls()
    {
        auto rows = ui::Column().Gap(theme::smallGap);
        for (int place = 1; place <= 12; ++place) {
            // Rows 1 and 2 show the pill, rows 3 to 12 hide it, and row 2 alone is selected, so a
            // selected row can be compared with plain ones with and without a pill.
            rows->Add(theme::RowButton(theme::Subheading(std::to_string(place)).Width(48),
                                       theme::TableName("<b>Not bold</b> Zoë Øster-Ångström the Third").Grow(),
                                       theme::Pill("New", theme::color::good).Hidden(place > 2))
                          .Selected(place == 2));
        }
        // Draws in proportion to the size it is given. At 96 by 96 the triangle has its corners at
        // (0, 96), (48, 0) and (96, 96), and the line runs from (0, 96) to (96, 0) over it.
        const auto chart = [](ui::Painter& painter, Vec2 size) {
            painter.Triangle({0, size.y}, {size.x / 2, 0}, size, theme::color::outline);
            painter.Line({0, size.y}, {size.x, 0}, 6, theme::color::good);
        };
        auto art = ui::Row(theme::Spinner(), ui::Drawing(chart).Size(96),
                           ui::Picture("Test/Face/FF5468").Height(96).FillAmount(0.6f),
                           ui::Picture("Test/Frame/E3A91D").Height(96).With([](ui::Image& image) {
                               image.fill = {ui::FillMode::Clockwise, 0.8f};
                           }),
                           ui::Picture("Test/Frame/9AA9C0").Size(280, 96).With([](ui::Image& image) {
                               // The borders keep their size while the middle stretches. Opposite
                               // borders add up to 76 at most, which fits in the height of 96.
                               image.nineSlice = ui::Insets(28, 28, 28, 48);
                           }),
                           theme::Pill("Turned", theme::color::gold).Angle(-12));
        // Both the text field and the slider report to txtEcho, which is bound further down in the
        // same expression. That works because their handlers look the handle up only when the user
        // changes something.
        auto form = theme::Panel(
            theme::Body(
                "Text can be <b>bold</b>, <color=\"yellow\">coloured</color> or small<sub>FPS</sub>, can hold an "
                "<icon=star> icon, and wraps when it comes to the end of its line."),
            theme::TextField("Team name").Name("fieldName").OnChanged([this](const std::string& name) {
                // The name is typed by the user and may hold tags like those in the text above, so
                // it goes through SetPlainText. The slider's text is made here and uses SetText; a
                // value of 6.7 reads "Volume 7".
                txtEcho->SetPlainText("Go " + name);
            }),
            theme::Slider(0, 10).FillAmount(0.3f).Name("slider").OnChanged(
                [this](float value) { txtEcho->SetText(fmt::format("Volume {:.0f}", value)); }),
            theme::Well(theme::Fact("Last change", theme::Body("None").BIND(txtEcho))), art, ui::Spacer(),
            theme::ButtonRow(theme::DangerButton("Sell", "delete"), theme::GoldButton("<icon=star> 50"),
                             theme::SecondaryButton("Share"), theme::PrimaryButton("Locked").Disabled()));
        return theme::Page("Controls", ui::Row(form.Grow(2), ui::ScrollDown(rows.Name("rows")).Grow()));
    }

    ui::Piece<theme::PopupView> Question()
    {
        return theme::Popup(
            "Enter the event?",
            theme::Body("It costs one ticket, and you keep every card that you win along the way.").CenterText(),
            theme::ButtonRow(theme::SecondaryButton("Not now").OnClick([this] { GoBack(); }),
                             theme::PrimaryButton("Enter").OnClick([this] { GoBack(); })));
    }

    // Sets the grid to 300 cards or to none, then wires the cards that PopulateUIList returns. The
    // note is shown on any tab but the first.
    void FillSquad(int tab)
    {
        const auto makeCard = [this] {
            // Number and name both come from the count of children at that moment: an empty grid
            // gives TestCard 0 the name "card1".
            return ui::Make<TestCard>(grid->ChildCount()).Name(fmt::format("card{}", grid->ChildCount() + 1));
        };
        for (TestCard* card : ui::PopulateUIList(*grid, tab == 0 ? cardCount : 0, makeCard)) {
            // The card is captured by pointer and its name is read at the click, so the text
            // follows a later change of name.
            card->onClick.Add([this, card] { txtSwap->SetText("Chose " + card->name); });
            ui::MakeDraggable(
                *card, [this, card](ui::Element* target) { Swap(*card, target); }, ui::DragAxis::Across);
        }
        noteEmpty->SetActive(tab != 0);
    }

    void Swap(const TestCard& card, const ui::Element* target)
    {
        // The cast gives null both for a drop on nothing and for a drop on something that is not a
        // card, and then the text stays as it was. A drop on a card only reports the pair, such as
        // "card3 onto card7"; no card moves.
        if (dynamic_cast<const TestCard*>(target))
            txtSwap->SetText(fmt::format("{} onto {}", card.name, target->name));
    }

    static int Coins() { return Preferences::GetInt(coinsKey); }

    void Win()
    {
        // Reads the old count, so it has to run before SetInt. From 1000 the text counts to 2250
        // and 2250 is stored; with the order reversed it would count from 2250 to 3500.
        ui::CountTo(*txtCoins, Coins(), Coins() + prize, 0.6f);
        ui::Punch(*txtMarker);
        Preferences::SetInt(coinsKey, Coins() + prize);
        figure->Play("Cheer");
    }

    // Hides all three screens, the requested one included, and leaves it to SlideIn to bring that
    // one back. The popup is not in the list, so it is not affected.
    void Open(ui::Element& screen)
    {
        for (const auto& other : {hub, squad, controls})
            other->SetActive(false);
        // The marker belongs to the view of the figure behind the hub, so it goes away with the
        // other screens.
        txtMarker->SetActive(hub == &screen);
        ui::SlideIn(screen, {600, 0});
    }

    // Serves the back controls, both popup buttons and the back key. An open popup takes the step
    // back for itself and the screen under it stays; with no popup, even the hub slides in again.
    void GoBack()
    {
        if (popup->IsActive())
            popup->SetActive(false);
        else
            Open(*hub);
    }

    void Update() override
    {
        txtDate->SetText(Clock::UtcNow().ToString("d MMM HH:mm"));
        if (ui::Interface::TakeBackKey())
            GoBack();
    }

    Handle<gfx::Animator> figure;
    // Filled through BIND while the constructor runs the builder methods.
    Handle<ui::Element> hub, squad, controls, popup, grid, noteEmpty;
    Handle<ui::Label> txtMarker, txtCoins, txtDate, txtSwap, txtEcho;
};

} // namespace

void BuildShowcaseScene(Node& root)
{
    // The pictures come first, because the Showcase constructor already builds elements that ask
    // for pictures by name. The figure must exist before it too, as the marker is tied to the
    // figure's node.
    TestCard::AddPictures();
    AddTestField(root).shift = {-0.2f, 0.08f};
    gfx::Animator& figure = AddTestFigure(root);
    root.CreateChild<ui::Canvas>().CreateChild<Showcase>(figure);
}

} // namespace luminars
