/*
 * Checks the rectangles that layout gives to elements and the text that TextLayout shows. Layout
 * tests build a tree, bind the elements of interest to handles and compare canvas rectangles,
 * often right after a change with no step between, so reading a rectangle must bring the layout up
 * to date. The TextLayout tests need no canvas: they set a string, measure or fit it, and read
 * back the text, glyphs or ink bounds.
 */
#include "support/interface_fixture.h"

#include <gmock/gmock.h>

namespace luminars::ui {
namespace {

MATCHER_P4(IsAt, x, y, width, height, "")
{
    const Rect rect = arg->CanvasRect();
    // Position and size are compared as one vector, so 0.1 limits the combined error of all four
    // numbers.
    const Vec4 actual(rect.position, rect.size);
    *result_listener << "at " << actual.x << "," << actual.y << " " << actual.z << "x" << actual.w;
    return glm::distance(actual, Vec4(x, y, width, height)) < 0.1f;
}

class InterfaceLayout : public InterfaceFixture {
protected:
    Handle<Element> a, b, c;
};

TEST_F(InterfaceLayout, GrowersShareWhatIsLeftAndHiddenElementsTakeNoRoom)
{
    // Of 560, padding takes 20, gaps 40 and the fixed element 100. The remaining 400 is split 1 to
    // 3 into 100 and 300.
    canvas->Add(Row(Stack().Size(100, 50).BIND(a), Stack().Grow().BIND(b), Stack().Grow(3).BIND(c))
                    .Padding(10)
                    .Gap(20)
                    .Place(0, 0, 560, 220));
    EXPECT_THAT(a, IsAt(10, 85, 100, 50));
    EXPECT_THAT(b, IsAt(130, 10, 100, 200));
    EXPECT_THAT(c, IsAt(250, 10, 300, 200));
    // BIND also names the element after the handle.
    EXPECT_EQ(c->name, "c");

    // With a hidden, one gap remains and 520 is shared. Its cap holds c at 200, and what it cannot
    // take goes to b, making 320.
    c->EditLayout().maxSize.x = 200;
    a->SetActive(false);
    EXPECT_THAT(b, IsAt(10, 10, 320, 200));
    b->SetAsLastSibling();
    EXPECT_THAT(c, IsAt(10, 10, 200, 200));
}

TEST_F(InterfaceLayout, ALongListGivesWayBeforeWhatIsBesideIt)
{
    // Margins leave 1000 of the canvas height of 1080. The 60 above is kept whole and the
    // scrolling list gets 940, however long its content.
    canvas->Add(Column(Stack(Stack().Height(60)).BIND(a), ScrollDown(Stack().Height(9000)).BIND(b))
                    .Gap(0)
                    .Width(500)
                    .At(anchor::center)
                    .Margin(40));
    EXPECT_THAT(a, IsAt(710, 40, 500, 60));
    EXPECT_THAT(b, IsAt(710, 100, 500, 940));
}

TEST_F(InterfaceLayout, GridsWrapAndDesignSizesScaleTheirContent)
{
    Element& grid = canvas->Add(Grid().Gap(10).Justify(Align::Center).Place(0, 0, 340, 900));
    // Three cards and two gaps take 320 of 340, so the fourth wraps and is centred alone. A design
    // of 200 by 300 shown 100 wide is halved: the height is 150 and the inner offset of 100
    // becomes 50. The handle is bound again for each card and ends on the last.
    const auto cards = PopulateUIList(
        grid, 4, [&] { return Stack(Stack().Place(100, 0, 100, 20).BIND(a)).DesignSize(200, 300).Width(100); });
    EXPECT_THAT(cards[2], IsAt(230, 0, 100, 150));
    EXPECT_THAT(cards[3], IsAt(120, 160, 100, 150));
    EXPECT_THAT(a, IsAt(170, 160, 50, 10));
}

TEST_F(InterfaceLayout, PinsFollowTheWindowAndTweensDoNotDisturbNeighbours)
{
    canvas->Add(Row(Stack().Size(100).BIND(a), Stack().Size(100).BIND(b)).Gap(0).At(anchor::bottomRight).Margin(48));
    a->SetOffset({-30, 0});
    // Scales about the centre, which the offset moved to 1692,982, so the doubled element starts
    // at 1592,882. Its neighbour keeps its place because offset and scale come after layout.
    a->SetLocalScale(2);
    EXPECT_THAT(a, IsAt(1592, 882, 200, 200));
    EXPECT_THAT(b, IsAt(1772, 932, 100, 100));

    Screen::SetSize({2520, 1080});
    EXPECT_THAT(b, IsAt(2372, 932, 100, 100));
    // Narrower than 4:3, the canvas stays 4:3 between two bars.
    Screen::SetSize({960, 960});
    // The canvas is now 1920 by 1440, shown as 960 by 720 pixels with bars of 120 above and below.
    EXPECT_THAT(b, IsAt(1772, 1292, 100, 100));
    EXPECT_EQ(Canvas::FromPixels({0, 120}), Vec2(0, 0));
}

TEST_F(InterfaceLayout, OnlyWhatChangedIsArrangedAgain)
{
    struct Counting : Element {
        void ArrangeContent(const Rect&) override { ++count; }
        int count = 0;
    };
    Handle<Counting> counting;
    Handle<Label> label;
    canvas->Add(Column(Text("1", {}).BIND(label), Make<Counting>().Height(50).BIND(counting)));
    engine.Step();
    label->SetText("1,000,000");
    // The move ends within the ten steps. Neither it nor the longer label changes this element's
    // own content, so the single arrangement from the first step must do.
    MoveTo(*counting, {50, 50}, 0.1f);
    engine.Step(10);
    EXPECT_EQ(counting->count, 1);
}

TEST_F(InterfaceLayout, ListsAreRebuiltOrReused)
{
    // The prototype stays in the list as a child but is not counted among its items, hence three
    // children for two items at the end.
    Element& list = canvas->Add(Column(Text("prototype", {}).BIND(a)));
    const Handle<Element> first = PopulateUIList(*a, list, 3).front();
    EXPECT_EQ(first->ShownText(), "prototype");
    EXPECT_EQ(list.Items().size(), 3u);

    EXPECT_THAT(PopulateUIList(*a, list, 1, Existing::Reuse), testing::ElementsAre(first.Get()));
    EXPECT_EQ(list.Items().size(), 1u);
    // Without Existing::Reuse the old copies are destroyed, so the handle to the first one goes
    // empty.
    PopulateUIList(*a, list, 2);
    EXPECT_FALSE(first);
    EXPECT_EQ(list.ChildCount(), 3);
}

TEST(TextLayout, ObeysTagsOnlyInRichText)
{
    // Known tags vanish, even unmatched closing ones, while unknown or malformed tags stay as
    // text. A byte that is not valid UTF-8 becomes the replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Six</b> <color=\"yellow\">runs</color><sub>!</sub>", "Six runs!"},
        {"</b></color>a < b <i> <color=nonsense> <b", "a < b <i> <color=nonsense> <b"},
        {"Zo\xC3\xAB \xFF", "Zoë \uFFFD"},
    };
    TextLayout layout;
    for (const auto& [text, shown] : cases) {
        layout.Set(text, {}, Markup::Rich);
        EXPECT_EQ(layout.Shown(), shown);
    }

    layout.Set("a<color=#FF0000>b</color>c", {}, Markup::Rich);
    layout.Fit({500, 50});
    EXPECT_THAT(layout.Glyphs(), testing::SizeIs(3));
    EXPECT_EQ(layout.Glyphs()[1].color, Color::Rgb(0xFF0000));
    // After the closing tag a glyph has no colour of its own, rather than a copy of some default.
    EXPECT_FALSE(layout.Glyphs()[2].color);
    layout.Set("<b>x</b>", {}, Markup::Plain);
    EXPECT_EQ(layout.Shown(), "<b>x</b>");
}

TEST(TextLayout, WrapsThenShrinksThenCutsButNeverSpills)
{
    TextLayout layout;
    layout.Set("Win more matches to unlock the Supercalifragilistic Cup", {.size = 40, .wraps = true}, Markup::Rich);
    // Used again as the first box below, so Measure and Fit must agree: text has to fit the size
    // it was measured at without shrinking.
    const Vec2 wrapped = layout.Measure(500);
    EXPECT_GT(wrapped.y, layout.Measure(unbounded).y);

    // The second box is too low and the third too narrow at full size, so the text shrinks. The
    // last is too small even at the least size, 26, so the text is cut as well.
    const std::tuple<Vec2, bool, bool> cases[] = {
        {wrapped, false, false}, {{500, 70}, true, false}, {{120, 900}, true, false}, {{200, 40}, true, true}};
    for (const auto& [box, isShrunk, isCutShort] : cases) {
        layout.Fit(box);
        EXPECT_EQ(layout.FittedSize() < 40, isShrunk) << box.x;
        EXPECT_EQ(layout.IsCutShort(), isCutShort) << box.x;
        EXPECT_GE(layout.FittedSize(), 26);
        EXPECT_LE(layout.InkBounds().End().x, box.x + 0.1f);
        EXPECT_LE(layout.InkBounds().End().y, box.y + 0.1f);
    }
}

} // namespace
} // namespace luminars::ui
