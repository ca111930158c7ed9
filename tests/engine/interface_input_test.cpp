/*
 * Plays pointer, wheel and key events into the interface and checks the clicks, drags, scrolling
 * and text that result. The fixture puts one button on one screen and keeps handles to both, which
 * test false once their elements are destroyed. Tests act through the robot and then read the
 * click counter, scroll offset or handles; Press, MoveTo and Release are followed by Step so that
 * the interface takes them in. The button and the rows of the optional list share one counter, so
 * a stray tap on either is noticed.
 */
#include "engine/host/desktop.h"
#include "support/interface_fixture.h"

#include <gmock/gmock.h>

namespace luminars::ui {
namespace {

using testing::ElementsAre;

// The middle of the fixture's button, which covers 100 to 300 across and 100 to 200 down.
const Vec2 onButton{200, 150};

class InterfaceInput : public InterfaceFixture {
protected:
    InterfaceInput()
    {
        canvas->Add(
            Stack(Tappable().Place(100, 100, 200, 100).BIND(button).OnClick([this] { ++clicks; })).BIND(screen));
    }

    // Fifty rows of 100 in a view of 500.
    ScrollView& AddList()
    {
        Element& list = screen->Add(ScrollDown(Column().Gap(0)).Padding(0).Place(1000, 0, 300, 500));
        // Without gaps, row n covers 100n to 100n + 100 of the content, which the scroll checks
        // count on.
        rows =
            PopulateUIList(*list.Items()[0], 50, [&] { return Tappable().Height(100).OnClick([this] { ++clicks; }); });
        return static_cast<ScrollView&>(list);
    }

    Handle<Element> screen;
    Handle<Button> button;
    std::vector<Button*> rows;
    int clicks = 0;
};

TEST_F(InterfaceInput, ATapNeedsAnUncoveredInteractableButtonFromPressToRelease)
{
    robot.Tap(onButton);
    EXPECT_EQ(clicks, 1);
    // Neither drag may click: the first ends off the button, the second begins off it.
    robot.Drag(onButton, {900, 900});
    robot.Drag({900, 900}, onButton);

    screen->SetInteractable(false);
    robot.Tap(onButton);
    screen->SetInteractable(true);
    Element& cover = canvas->Add(Stack().BlockPointer());
    robot.Tap(onButton);
    EXPECT_EQ(clicks, 1);

    cover.ignoresPointer = true;
    robot.Tap(onButton);
    EXPECT_EQ(clicks, 2);

    robot.Press(onButton);
    robot.Step();
    // Hiding the screen between press and release must cancel the click and also let go of the
    // button, or it would still look held when shown again.
    screen->SetActive(false);
    robot.Release(onButton);
    robot.Step();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button->IsHeld());
}

TEST_F(InterfaceInput, APressBelongsToWhereItBegan)
{
    for (const auto& [from, to, isOver] : {std::tuple(onButton, Vec2(900), true), {Vec2(900), onButton, false}}) {
        robot.Press(from);
        robot.Step();
        robot.MoveTo(to);
        robot.Step();
        // While the pointer is down the answer stays with the place of the press. After the
        // release it follows the pointer, so it flips in both cases.
        EXPECT_EQ(Interface::IsPointerOver(), isOver);
        robot.Release(to);
        robot.Step(2);
        EXPECT_EQ(Interface::IsPointerOver(), !isOver);
    }
}

TEST_F(InterfaceInput, AHandlerMayRebindItsButtonOrDestroyItsScreen)
{
    std::vector<std::string> heard;
    // The handler replaces itself while running and then reads its captured word. The caller must
    // therefore keep the running function alive; the long string lies on the heap, so a freed
    // capture would not go unnoticed by luck.
    button->SetOnClick([&, word = std::string("a word too long to be kept inside a string")] {
        button->SetOnClick([&, word] {
            // The button goes with its screen, yet it must stay usable until this handler returns.
            screen->Destroy();
            button->SetText("still there");
            heard.push_back("second " + word.substr(0, 1));
        });
        heard.push_back("first " + word.substr(0, 1));
    });
    for (int i = 0; i < 3; ++i)
        robot.Tap(onButton);
    EXPECT_THAT(heard, ElementsAre("first a", "second a"));
    EXPECT_FALSE(button);
}

TEST_F(InterfaceInput, NothingOutlivesAScreenThatIsDestroyedInMidUse)
{
    ScrollView& list = AddList();
    bool hasRun = false;
    const auto run = [&] { hasRun = true; };
    Label& label = screen->Add(Text("", {}));
    // This and the calls below leave work, focus and a drag running on the screen. Anything that
    // outlived it would set hasRun during the two-second wait.
    CountTo(label, 0, 100, 1).OnComplete(run);
    FadeTo(*button, 0, 1).OnComplete(run);
    list.ScrollTo(900, 1).OnComplete(run);
    screen->Add(Make<TextField>().Place(0, 900, 300, 100)).Focus();
    MakeDraggable(*button, [&](Element*) { run(); });
    // Destroys the dragged button's screen from inside its own drag callback, once the pointer
    // passes x 500 on its way from 200 to 900.
    button->Drags().onMove.Add([&](const Drag& drag) {
        if (drag.position.x > 500)
            screen->Destroy();
    });

    robot.Drag(onButton, {900, 150});
    robot.Type("x");
    robot.Wait(2);
    engine.Screenshot();
    EXPECT_FALSE(hasRun);
    EXPECT_FALSE(Interface::IsDragging());
}

TEST_F(InterfaceInput, ACloneLiesOverItsOriginalAndRunsItsHandlersWhileItLives)
{
    Element& overlay = canvas->Add(Stack().BlockPointer());
    // The screen starts its slide from 1200 to the side, but the clone must be found where the
    // button is laid out.
    SlideIn(*screen, {1200, 0});
    int cloneClicks = 0;
    CloneOnto(overlay, *button).onClick.Add([&] { ++cloneClicks; });
    robot.Tap(onButton);
    button->Click();
    // One click came through the clone and one directly. Clicking the original does not run the
    // clone's own handler, so cloneClicks ends at 2, from the two taps.
    EXPECT_EQ(clicks, 2);

    screen->Destroy();
    robot.Tap(onButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(cloneClicks, 2);
}

TEST_F(InterfaceInput, AListScrollsGlidesAndComesToRestWithoutTappingItsRows)
{
    ScrollView& list = AddList();
    robot.Drag({1100, 450}, {1100, 150}, 0.2f);
    const float released = list.Scroll();
    EXPECT_GE(released, 300);
    robot.Wait(0.1f);
    // This tap only catches the list.
    robot.Tap({1100, 250});
    const float caught = list.Scroll();
    EXPECT_GT(caught, released);
    robot.Wait(1);
    // Exact equality is meant: a caught list has no glide left at all.
    EXPECT_EQ(list.Scroll(), caught);
    // Rows that are scrolled away cannot be tapped.
    robot.Tap({1100, 600});
    EXPECT_EQ(clicks, 0);

    robot.Wheel({1100, 250}, 99);
    robot.Wait(1);
    robot.Drag({1100, 50}, {1100, 450});
    // The list may be pulled past its start while held, and springs back to 0 afterwards.
    EXPECT_LT(list.Scroll(), 0);
    robot.Wait(2);
    EXPECT_NEAR(list.Scroll(), 0, 0.01f);

    list.ScrollTo(*rows[20]);
    // Row 20 has its middle at 2050 in the content, so showing it at 250, the middle of the view,
    // means a scroll of 1800.
    EXPECT_FLOAT_EQ(rows[20]->CanvasPosition().y, 250);
    // Emptying the list must pull the scroll back into range at once, as no step runs before the
    // checks.
    PopulateUIList<Button>(*list.Items()[0], 0);
    EXPECT_EQ(list.MaxScroll(), 0);
    EXPECT_EQ(list.Scroll(), 0);
}

TEST_F(InterfaceInput, AnItemIsCarriedOutOfAListOnlyAcrossIt)
{
    ScrollView& list = AddList();
    std::vector<Element*> drops;
    MakeDraggable(
        *rows[3], [&](Element* target) { drops.push_back(target); }, DragAxis::Across);
    const Vec2 home = rows[3]->CanvasPosition();

    // Goes 950 sideways and 200 up, so it counts as across: the row is carried to the button, then
    // returns home. The next drag is purely upwards and scrolls the list instead.
    robot.Drag(home, onButton);
    robot.Wait(1);
    EXPECT_EQ(rows[3]->CanvasPosition(), home);
    robot.Drag(home, home - Vec2(0, 200));
    EXPECT_GT(list.Scroll(), 0);
    EXPECT_THAT(drops, ElementsAre(button.Get()));
    EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceInput, ATextFieldEditsByCharacterAndKeepsTheFirstBackKey)
{
    TextField& field = screen->Add(Make<TextField>().Place(0, 900, 600, 100));
    field.maxLength = 6;
    // Nothing has focus yet, so this text must not turn up in the field.
    robot.Type("unheard");
    robot.Tap({500, 950});
    robot.Type("Zoë名");
    robot.PressKey(Key::Left);
    robot.PressKey(Key::Backspace);
    Desktop::SetClipboardText("a\nbcdef");
    robot.PressKey(Key::Paste);
    // Left and Backspace remove the ë as one character, leaving two before the cursor and one
    // after. The paste loses its line break, and three more characters reach the limit of six, so
    // "def" is cut off.
    EXPECT_EQ(field.GetText(), "Zoabc名");

    int backs = 0;
    // Two listeners ask for the key in each step. The field uses up the first Escape, and the
    // second goes to one listener, giving 1 and not 2.
    for (int i = 0; i < 2; ++i) {
        screen->scope.EveryStep([&] {
            backs += Interface::TakeBackKey();
            return true;
        });
    }
    robot.PressKey(Key::Escape);
    EXPECT_EQ(backs, 0);
    robot.PressKey(Key::Escape);
    EXPECT_EQ(backs, 1);
}

} // namespace
} // namespace luminars::ui
