/*
 * Builds small interfaces on the fixture's canvas and checks what drive::Audit reports about them,
 * then how the robot finds elements by a target string. Audit returns a list of messages: a faulty
 * layout must give exactly one, holding the expected words, and a sound one must give none. The
 * loops empty the canvas before each case, so that no fault carries over to the next.
 */
#include "drive/inspect/audit.h"
#include "support/interface_fixture.h"

#include <gmock/gmock.h>

namespace luminars::ui {
namespace {

using Auditing = InterfaceFixture;

constexpr BoxStyle solid{.color = Color::Black()};

Piece<Label> Words()
{
    return Text("Several words", {});
}

TEST_F(Auditing, NamesEachKindOfFaultUnlessItIsBehindAPopup)
{
    // Each fault is paired with a function that builds it, so every case gets fresh elements. The
    // sizes are chosen to break one rule each: two tappables 90 wide at x 0 and 50 share 40,
    // children of 90 and 50 overfill a box 100 high, and a tappable of 100 in a design 200 wide
    // shown at 100 shrinks to half.
    const std::pair<const char*, Piece<Element> (*)()> cases[] = {
        {"is cut short", [] { return Stack(Words().Width(60)); }},
        {"is cut short", [] { return Stack(ScrollDown(Column(Stack().Height(3000), Words().Width(60)))); }},
        {"is cut short", [] { return Stack(Words().Plain().Width(60)); }},
        {"overlaps", [] { return Stack(Words().Place(0, 0, 300, 50), Words().Place(100, 10, 300, 50)); }},
        {"overlaps", [] { return Stack(Words().Place(0, 0, 300, 50), Tappable().Box(solid).Place(100, 0, 300, 90)); }},
        {"overlaps", [] { return Stack(Tappable().Place(0, 0, 90, 90), Tappable().Place(50, 0, 90, 90)); }},
        {"spills out", [] { return Stack(Column(Stack().Height(90), Words().Height(50)).Box(solid).Size(300, 100)); }},
        {"is clipped", [] { return Stack(Stack(Words().Place(50, 0, 300, 50)).Clip().Size(100)); }},
        {"is off the screen", [] { return Stack(Tappable().Place(1900, 0, 90, 90)); }},
        {"too small", [] { return Stack(Stack(Tappable().Size(100)).DesignSize(200, 200).Width(100)); }},
        {"picture that is missing", [] { return Stack(Picture("nothing")); }},
        {"icon that is missing", [] { return Stack(Icon("nothing")); }},
        {"too small to read", [] { return Stack(Stack(Words().Size(300, 50)).DesignSize(1200, 200).Width(300)); }},
        {"a count of 1 takes the singular", [] { return Stack(Text("Won by 1 runs", {})); }},
    };
    for (const auto& [fault, build] : cases) {
        canvas->DestroyChildren();
        canvas->Add(build());
        EXPECT_THAT(drive::Audit(), testing::ElementsAre(testing::HasSubstr(fault)));
        // A solid box that blocks the pointer goes on top, as a popup would. The faulty piece is
        // still on the canvas, but what is covered is no longer reported.
        canvas->Add(Box(solid).BlockPointer());
        EXPECT_THAT(drive::Audit(), testing::IsEmpty()) << fault;
    }
}

TEST_F(Auditing, LetsSmallPrintPassOnlyWhereItRepeatsWhatReads)
{
    // A design 1200 wide shown at 300 draws its text at a quarter of its size. Only isRepeat
    // excuses that.
    const auto shrunk = [](TextStyle style) {
        return Stack(Stack(Text("Several words", style).Size(300, 50)).DesignSize(1200, 200).Width(300));
    };
    canvas->Add(shrunk({.isRepeat = true}));
    EXPECT_THAT(drive::Audit(), testing::IsEmpty());
    // Text that shrank to fit counts at the size it was drawn.
    canvas->DestroyChildren();
    canvas->Add(Stack(Text("Several words that go on", {.size = 30, .minSize = 8}).Size(200, 50)));
    EXPECT_THAT(drive::Audit(), testing::ElementsAre(testing::HasSubstr("too small to read")));
}

TEST_F(Auditing, LetsTextEndInAnEllipsisOnlyWhereItsElementSaysItMay)
{
    canvas->Add(Column(Words().Plain().MayShorten().Width(60), Words().MayShorten().Width(60)));
    EXPECT_THAT(drive::Audit(), testing::IsEmpty());
    // The two shortened texts stay on the canvas, so the single message shows that just the new
    // one is at fault. It gives the element's name, its text and the named element that holds it.
    canvas->Add(Words().Plain().Width(60).Name("txtCode"));
    EXPECT_THAT(drive::Audit(),
                testing::ElementsAre(testing::HasSubstr("#txtCode \"Several words\" in #Canvas is cut short")));
}

TEST_F(Auditing, FindsACountOfOneBeforeAPlural)
{
    // The second of each pair is the count and word as the message quotes them: in any case, with
    // tags left out, with a hyphenated word whole, and from the middle of a text.
    const std::pair<const char*, const char*> wrong[] = {
        {"India won by 1 wickets", "\"1 wickets\""}, {"1 RUNS FROM\n6 BALLS", "\"1 RUNS\""},
        {"<b>1</b> Matches", "\"1 Matches\""},       {"Score 1 half-centuries", "\"1 half-centuries\""},
        {"Hit 2 fours and 1 sixes", "\"1 sixes\""},
    };
    for (const auto& [text, fault] : wrong) {
        canvas->DestroyChildren();
        canvas->Add(Stack(Text(text, {})));
        EXPECT_THAT(drive::Audit(), testing::ElementsAre(testing::HasSubstr(fault))) << text;
    }
    // Other numbers, a 1 inside a number, a score, a code or a name, and what is no plural.
    for (const char* text : {"1 run from 1 ball", "21 runs", "0 wickets", "11 players", "1.1 overs", "1,001 runs",
                             "5/1 runs", "S1 matches", "1 of 8 teams", "1 is left", "1 series", "1 Gold", "1 XP"}) {
        // A final s alone is not enough to be reported: "1 series" and "1 is left" both pass.
        canvas->DestroyChildren();
        canvas->Add(Stack(Text(text, {})));
        EXPECT_THAT(drive::Audit(), testing::IsEmpty()) << text;
    }
}

TEST_F(Auditing, TargetsPickByNameIndexPathAndWholeWords)
{
    // All rows share one name, so an index is needed to tell them apart: 0 is the score, 1 is
    // "Play now".
    const auto row = [](const char* text) { return Row(Text(text, {})).Name("row"); };
    canvas->Add(Column(row("Score <b>10</b>"), row("Play now"), row("Hidden").Hidden(), row("Faded").Alpha(0)));
    // Quoted words match whatever their case and without their tags, and a slash looks inside the
    // element before it. Words and names must match whole: "1" does not find 10, nor #ro a row.
    for (const char* seen : {"\"PLAY NOW\"", "\"score 10\"", "\"10\"", "#row[1]/\"now\"", "#Canvas/#row"})
        EXPECT_TRUE(robot.Sees(seen)) << seen;
    for (const char* unseen : {"\"1\"", "\"Hidden\"", "\"Faded\"", "#row[0]/\"now\"", "#row[2]", "#ro"})
        EXPECT_FALSE(robot.Sees(unseen)) << unseen;
}

} // namespace
} // namespace luminars::ui
