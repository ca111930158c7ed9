/*
 * Fills a developer page with four tiles that start test matches and a panel of overrides beside
 * them. A tile carries its own copy of a match's settings, and a press prepares that match and
 * then changes the scene.
 */
#include "art/pictures/picture_names.h"
#include "debug/debug_prints.h"
#include "debug/debug_sliders.h"
#include "debug/developer_page.h"
#include "debug/developer_scenes.h"
#include "engine/base/text.h"
#include "gameplay/scene_start.h"
#include "widgets/scene_loader.h"

namespace luminars {
namespace {

using theme::Hue;

// The match is captured by value, because the callers pass a temporary that is gone when the tile
// is pressed. The scene name is kept as a bare pointer, so its text must outlive the tile.
ui::Piece<ui::Button> MatchTile(Hue hue, std::string title, std::string note, std::string picture,
                                const TestMatch& match, const char* scene = SceneLoader::matchScene)
{
    return theme::Tile(
               hue, ui::Picture(std::move(picture)).AutoSize().Grow(),
               ui::Column(theme::Heading(std::move(title)).CenterText(), theme::Body(std::move(note)).CenterText())
                   .Gap(0))
        .Grow()
        .OnClick([match, scene] {
            // Before the scene change, so that the settings are in place when the new scene
            // starts.
            match.Prepare();
            SceneLoader::GoToScene(scene);
        });
}

ui::Piece<ui::Element> Matches()
{
    using art::picture::Emblem;
    // Settings not named here keep the defaults of TestMatch. With six balls to an over, 12 balls
    // are the two overs of the bowling match, and 30 balls give the chase of 40 five overs, or 8
    // runs an over.
    return ui::Grid(
               MatchTile(Hue::Blue, "Nets", "Bat for as long as you like", Emblem("crossed-bats"), {}),
               MatchTile(Hue::Red, "Bowl", "Defend 20 in two overs", Emblem("ball"),
                         {.target = 20, .balls = 12, .bowlInsteadOfBat = true}),
               MatchTile(Hue::Teal, "Tutorial", "The guided first match", Emblem("helmet"), {.testTutorial = true}),
               MatchTile(Hue::Purple, "Auto-play", "A simulated chase of 40", Emblem("bolt"),
                         {.target = 40, .balls = 30}, SceneLoader::autoplayScene))
        .Columns(2);
}

ui::Piece<ui::Element> Overrides()
{
    auto spare = ui::Make<SliderField>(SliderField::Options{
        .title = "Spare, for an experiment",
        .describe = [](float value) { return FormatNumber(value, "F1"); },
    });
    spare->slider->AddComponent<DebugSlider>();
    return theme::Panel(
        theme::Subheading("Overrides"), theme::Well(DifficultyControl()), theme::Well(spare.Name("spare")),
        // The match export hook does nothing, so no button offers it.
        ui::Spacer(), theme::SecondaryButton("Restart scene", "refresh").OnClick(DebugEditingStuff::RestartScene),
        ui::Make<DebugButtonEngage>().Name("btnBugReport").Add(theme::Body("Hold to report a bug")));
}

// The test matches, beside what can be forced on them.
class ModeSelectScene : public DeveloperPage {
public:
    ModeSelectScene() : DeveloperPage("ModeSelectScene", "Test matches", Background::Backdrop)
    {
        // The base class is constructed first, so its body is there to be filled. The overrides
        // keep a width of 640 and the tiles grow into the rest.
        ui::Edit(*body).Add(Matches().Grow(), Overrides().Width(640).AlignSelf(ui::Align::Stretch));
    }
};

} // namespace

void BuildModeSelectScene(Node& root)
{
    root.CreateChild<ModeSelectScene>();
}

} // namespace luminars
