/*
 * Registers the driver's scenes by name and defines the broken one, a page of faults such as cut
 * text, a logged error, a crash and an undersized picture. Each scene is a function that fills the
 * root node it is given, so nothing is built at registration.
 */
#include "scenes/test_scenes.h"

#include "art/theme.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

#include <cstdlib>

namespace luminars {
namespace {

// Everything that the driver must not let pass.
void BuildBrokenScene(Node& root)
{
    // The canvas belongs to the node tree, not to this function. The Trap handler may therefore
    // keep a reference to it and add the dimmer long after the function has returned.
    auto& canvas = root.CreateChild<ui::Canvas>();
    canvas.Add(theme::Page(
        "Broken",
        ui::Row(theme::Heading("A heading far too long for its room").Width(160),
                theme::Body("abcdefghijklmnopqrstuvwxy").Plain().OneLine().Width(160).Name("txtCode"),
                theme::Body("A name that may shorten").Plain().OneLine().MayShorten().Width(160).Name("txtCardName"),
                theme::SecondaryButton("Disabled").Disabled(),
                theme::DangerButton("Complain").OnClick([] { Log::Error("A complaint"); }),
                theme::DangerButton("Crash").OnClick([] { std::abort(); }),
                theme::DangerButton("Trap").OnClick([&canvas] { canvas.Add(theme::Dimmer()); }),
                theme::Caption("Won by 1 runs"),
                ui::Picture("Packs/pack-basic-silvergold").Size(60, 84).Name("packTooSmall"),
                ui::Column(ui::Picture("Packs/pack-basic-bronzesilver")
                               .Size(60, 84)
                               .Name("packWithItsName")
                               .With([](ui::Image& image) { image.printIsRepeat = true; }),
                           theme::Caption("Players").OneLine()))));
}

} // namespace

void RegisterTestScenes()
{
    Scenes::Register({"showcase", BuildShowcaseScene});
    RegisterClubScenes();
    // Leaves the root as it came, so this scene shows the driver with no content at all.
    Scenes::Register({"empty", [](Node&) {}});
    Scenes::Register({"broken", BuildBrokenScene});
}

} // namespace luminars
