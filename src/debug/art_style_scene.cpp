/*
 * Builds a developer page that shows a batter in a chosen kit inside one of three stadium
 * settings. The constructor makes the world first, then the panels that bind to it, and fills both
 * through ShowVenue and ShowKit. A tab or button changes the index held by
 * Debug_StadiumEnvironment, and ShowVenue reads it back to set the tab and the camera's lighting.
 * The kit arrows step kitIndex through ShowKit, which dresses the figure and the flat shirt
 * preview alike.
 */
#include "art/figure/cricketer_creator.h"
#include "art/ground/ground_layout.h"
#include "art/ground/props.h"
#include "art/ground/stadium.h"
#include "data/sheet_kits.h"
#include "debug/debug_kit_creator.h"
#include "debug/debug_stadium_environment.h"
#include "debug/developer_page.h"
#include "debug/developer_scenes.h"
#include "engine/gfx/camera.h"
#include "gameplay/scene_start.h"

#include <fmt/format.h>

namespace luminars {
namespace {

using art::Venue;

// One index serves this array, the stadiums list and the tab labels, so all three must keep the
// same order. Index 1 is Dusk in each.
constexpr Venue venues[] = {Venue::Day, Venue::Dusk, Venue::Night};
const Vec3 crease{0, 0, art::ground::poppingCreaseZ};

// A batter at the crease, with a camera that a drag swings round him.
class ArtStyleScene : public DeveloperPage {
public:
    explicit ArtStyleScene(Node& world) : DeveloperPage("ArtStyleScene", "Art style", Background::ThreeDee)
    {
        // The order matters: the panels bind into kitCreator's lists, so it must exist before they
        // are built, and the two Show calls at the end use the world's handles as well as the
        // panels' labels.
        BuildWorld(world);
        kitCreator = AddComponent<Debug_KitCreator>();
        AddComponent<DebugKitTester>();
        ui::Edit(*body).Add(StadiumPanel().Width(640).AlignSelf(ui::Align::End), ui::Spacer(),
                            KitPanel().Width(560).AlignSelf(ui::Align::End));
        ShowVenue();
        ShowKit(0);
    }

private:
    void BuildWorld(Node& world)
    {
        // The environment component spins its own node, and the camera is that node's child, so a
        // drag carries the eye round the crease. The stadiums, stumps and figure hang from the
        // world instead and stay still.
        Node& turntable = world.CreateChild("turntable");
        turntable.SetLocalPosition(crease);
        stadiums = turntable.AddComponent<Debug_StadiumEnvironment>();
        // With 0.02, a drag amount of 50 pixels pulls the spin towards 50 * 0.02 = 1 degree a
        // step.
        stadiums->dragMultiplier = 0.02f;
        // The last argument is true for the first venue alone, in step with a chosen index that
        // starts at 0. SetIndex switches off just the stadium it leaves, so the others have to
        // start inactive.
        for (const Venue venue : venues)
            stadiums->environments.emplace_back(art::Stadium::AddTo(world, venue, venue == venues[0]).GetNode());

        Node& eye = turntable.CreateChild("camera");
        eye.SetLocalPosition({0, 1.3f, -4.6f});
        camera = eye.AddComponent<gfx::Camera>();
        camera->fieldOfView = 42;
        camera->shift = {0, -0.02f};

        art::AddStumps(world).GetNode().SetLocalPosition({0, 0, art::ground::stumpsZ});
        figure = CricketerCreator::AddTo(world);
        figure->GetNode().SetLocalPosition(crease);
        figure->GetNode().SetLocalRotation(Euler(0, 200, 0));
    }

    ui::Piece<ui::Element> StadiumPanel()
    {
        const auto choose = [this](int index) {
            stadiums->SetIndex(index);
            ShowVenue();
        };
        // Pressing this button does not touch the tabs, so ShowVenue has to move the selection.
        // From Night the index goes (2 + 1) % 3 = 0, back to Day.
        const auto cycle = [this] {
            stadiums->CycleIndex();
            ShowVenue();
        };
        return theme::Panel(theme::Fact("Drag the picture to spin it", theme::Subheading().BIND(txtAngle)),
                            theme::Tabs({"Day", "Dusk", "Night"}).OnChanged(choose).BIND(venueTabs),
                            theme::SecondaryButton("Next stadium", "skip_next").Name("btnCycle").OnClick(cycle));
    }

    ui::Piece<ui::Element> KitPanel()
    {
        // The handler reads kitIndex when it is clicked, so each press steps from the kit then on
        // show.
        const auto turn = [this](const char* name, const char* icon, int kits) {
            return theme::IconButton(icon).Name(name).OnClick([this, kits] { ShowKit(kitIndex + kits); });
        };
        // These bindings fill the lists that SetKit writes to. ShowKit also takes the front of
        // both label lists, so each needs at least one label by then.
        auto shirt = ui::Stack(ui::Picture("Debug/shirt").Cover().BIND(kitCreator->imageColorized),
                               ui::Picture("Debug/shirt_trim").Cover().BIND(kitCreator->imageColorized2),
                               theme::Subheading().CenterText().Place(105, 80, 190, 56).BIND(kitCreator->nameText),
                               theme::Display().CenterText().Place(105, 130, 190, 170).BIND(kitCreator->numberText));
        return theme::Panel(theme::Fact("Kit", theme::Subheading().BIND(txtKitNumber)), theme::Well(shirt.Size(400)),
                            ui::Row(turn("btnPreviousKit", "chevron_left", -1),
                                    theme::Subheading().CenterText().Grow().BIND(txtKit),
                                    turn("btnNextKit", "chevron_right", 1)));
    }

    void ShowVenue()
    {
        // Reading the index back, rather than passing in the one asked for, keeps tab, stadium and
        // lighting in agreement even when SetIndex turns a value down.
        venueTabs->Select(stadiums->ChosenIndex());
        camera->environment = art::Stadium::Lighting(venues[stadiums->ChosenIndex()]);
    }

    void ShowKit(int index)
    {
        const int count = ZBData::kits.Length();
        // Adding count first keeps a step back from 0 in range: with 10 kits, (-1 + 10) % 10 = 9,
        // and a step on from 9 gives 20 % 10 = 0. The sheet must hold at least one kit, since
        // count is the divisor.
        kitIndex = (index + count) % count;
        const ZBKit& kit = ZBData::kits[kitIndex];
        txtKit->SetPlainText(kit.name);
        txtKitNumber->SetText(fmt::format("{} of {}", kitIndex + 1, count));

        figure->CreateAnon(&kit, Equipment::Batter());
        figure->SetAnimationTrigger(CricketerCreator::eAnimationTrigger::MatchSetupIdle);
        kitCreator->SetKit("PLAYER", 21, kit.GetColor(0), kit.GetColor(1));
        // SetKit colours the pictures but not the labels, so the name and number get their colour
        // here.
        for (const auto& label : {kitCreator->nameText.front(), kitCreator->numberText.front()})
            label->SetColor(ZBKit::GetColor(kit.nameColor));
    }

    void Update() override
    {
        // The heading is 0° when the turntable faces along +z and 90° along +x, and it stays
        // between -180° and 180°.
        const Vec3 facing = stadiums->GetNode().Forward();
        txtAngle->SetText(fmt::format("{}°", RoundToInt(Degrees(std::atan2(facing.x, facing.z)))));
    }

    Handle<Debug_StadiumEnvironment> stadiums;
    Handle<Debug_KitCreator> kitCreator;
    Handle<gfx::Camera> camera;
    Handle<CricketerCreator> figure;
    Handle<theme::TabBar> venueTabs;
    Handle<ui::Label> txtAngle, txtKit, txtKitNumber;
    int kitIndex = 0;
};

} // namespace

void BuildArtStyleScene(Node& root)
{
    FallBackOnBuiltInRoster();
    root.CreateChild<ArtStyleScene>(root);
}

} // namespace luminars
