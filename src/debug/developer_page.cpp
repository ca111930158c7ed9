/*
 * Provides the frame shared by the developer scenes: a background, a titled page with scene tabs
 * in its corner, a way back to the lobby, and a log panel. The constructor binds body, which a
 * derived page then fills with its own content. LogPanel links the log to a label through the
 * UIGameplayDebugTest event, which DebugPrints listens to.
 */
#include "debug/developer_page.h"

#include "debug/debug_prints.h"
#include "debug/debug_stadium_environment.h"
#include "debug/util_fps_counter.h"
#include "engine/base/log.h"
#include "engine/ui/interface.h"
#include "widgets/scene_loader.h"

namespace luminars {
namespace {

constexpr float titleBandHeight = 172;

ui::Piece<ui::Element> SceneTabs()
{
    auto row = ui::Row(FrameRateLabel().Margin({theme::smallGap, 0})).Gap(theme::smallGap);
    for (const auto& [title, scene] : {std::pair{"Matches", SceneLoader::modeSelectScene},
                                       {"Cards", SceneLoader::squadScene},
                                       {"Art", SceneLoader::artStyleScene},
                                       {"Throwing", SceneLoader::shoeTestScene}}) {
        // The click comes long after the loop, so the handler holds its own copy of scene. The
        // selected tab is settled while the row is built, by comparing with the active scene's
        // name.
        row.Add(theme::Tab(title).Width(220).Selected(scene == Scenes::ActiveName()).OnClick([scene = scene] {
            SceneLoader::GoToScene(scene);
        }));
    }
    return row.Name("sceneTabs");
}

} // namespace

DeveloperPage::DeveloperPage(std::string name, std::string title, Background background) : Canvas(std::move(name))
{
    if (background == Background::Backdrop) {
        Add(theme::Backdrop());
    } else {
        // The title must read against any sky.
        Add(ui::Box({.color = theme::color::deep.WithAlpha(0.85f)})
                .Span(ui::anchor::topLeft, ui::anchor::topRight)
                .Height(titleBandHeight));
    }
    // Derived constructors add their panels to body, so it has to be bound by the time this one
    // ends.
    auto& page =
        Add(theme::Page(theme::PageOptions{.title = std::move(title), .isUnderTopBar = false, .corner = SceneTabs()},
                        ui::Row().AlignItems(ui::Align::Stretch).BIND(body)));
    page.btnBack->onClick.Add(Debug_StadiumEnvironment::ExitToMainScene);
}

// It comes late so that the scene can take the key first.
void DeveloperPage::LateUpdate()
{
    if (ui::Interface::TakeBackKey())
        SceneLoader::LoadLevelLobby();
}

ui::Piece<ui::Element> DeveloperPage::LogPanel()
{
    Handle<ui::Label> debugText;
    auto content =
        ui::Column(theme::Well(ui::ScrollDown(ui::Column(theme::Caption().TopText().BIND(debugText))).Grow()).Grow());
    // Building the content has bound debugText, which must be set before it is dereferenced here.
    // DebugPrints keeps a handle of its own, so the local one may go.
    content->AddComponent<DebugPrints>(*debugText);
    // This sits on the outer column, whose first child is the well with the text. Folding
    // therefore hides the well and leaves the heading and its button in place.
    auto& panel = content->AddComponent<UIGameplayDebugTest>();
    // The panel's scope owns the subscription, so log lines stop coming here once the panel is
    // gone.
    Log::OnMessage.Subscribe(panel.scope,
                             [](Log::Level, std::string_view line) { UIGameplayDebugTest::Print(std::string(line)); });

    auto btnFold = theme::IconButton("visibility_off").Name("btnFold");
    btnFold.OnClick([&panel, icon = btnFold->GetIcon()] {
        // Passing the hidden state as the wish to show flips the panel. The icon is chosen
        // afterwards from the new state, and so depicts what the next press will do.
        panel.ShowHide(panel.IsHidden());
        icon->SetIcon(panel.IsHidden() ? "visibility" : "visibility_off");
    });
    return theme::Panel(ui::Row(theme::Subheading("Log").Grow(), btnFold), content.Grow());
}

} // namespace luminars
