/*
 * Lets the player change the club's kit and logo and see the result at once on a 3D figure and on
 * the crest. Focus puts up the figure and opens the kits; OpenTab fills the one shelf that both
 * tabs share, and a tap on an item there runs ClickCustomiseItem, which writes an owned choice
 * into the squad and merely previews a locked one. Update turns the figure under a drag. The three
 * tutorial steps lead into one another, and their delayed prompts hang on a scope that Focus and
 * Close clear.
 */
#include "menus/squad/menu_customise_team.h"

#include "art/figure/zb_logo_creator.h"
#include "art/theme.h"
#include "core/save_batch.h"
#include "core/zb_kit.h"
#include "core/zb_logo.h"
#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/ui/interface.h"
#include "menus/ftue_controller.h"
#include "menus/menu_system_controller.h"
#include "menus/three_dee_controller.h"
#include "services/zb_backend.h"
#include "widgets/zb_menu_audio.h"
#include "widgets/zb_ui_team.h"

namespace luminars {

REGISTER_SCREEN(Menu_CustomiseTeam);

namespace {

// The two slowdowns are multiplied by Clock::step to give Lerp its fraction. At a step of 0.02 the
// spin loses 0.02 * 4 = 8% of what is left, and the drag's anchor closes 0.02 * 6 = 12% of its
// distance to the pointer.
constexpr float rotationSlowdown = 4;
constexpr float rotationMultiplier = 0.25f;
constexpr float deltaSlowdown = 6;
// A drag is measured in these parts of the window's width.
constexpr float dragUnits = 1000;
constexpr float promptDelay = 1;
constexpr const char* shelfHint = "Find more kits and logos in packs.";

using save::Progress;
using save::Squad;

ZBCustomisationInventory& Inventory()
{
    return ZBMainData::file->userData.inventory;
}

// What the player owns, then what is shown although it is locked.
template <class Row>
std::vector<ClubItem> OnOffer(const std::vector<const Row*>& catalogue, const Row* ClubItem::*field)
{
    // Going over the catalogue twice keeps its order within each group. With A locked but shown, B
    // owned and C locked and not shown, the result is B, A. An owned row is offered whatever its
    // showLocked says.
    std::vector<ClubItem> items;
    for (const bool isOwned : {true, false}) {
        for (const Row* row : catalogue) {
            if (Inventory().Exists(row->id) == isOwned && (isOwned || row->showLocked))
                items.emplace_back().*field = row;
        }
    }
    return items;
}

} // namespace

void Menu_CustomiseTeam::Build()
{
    background = Background::ThreeDee;
    hideTopBar = true;
    auto shelf = theme::Panel(
        theme::ButtonRow(
            theme::Tab("Kits", "checkroom").Add(theme::Badge().BIND(attentionKits)).BIND(btnPatterns).OnClick([this] {
                OpenTab(true);
            }),
            theme::Tab("Logos", "shield").Add(theme::Badge().BIND(attentionLogos)).BIND(btnLogos).OnClick([this] {
                OpenTab(false);
            })),
        ui::Make<UIKitItemParent>().Grow().BIND(kitParent),
        ui::Row(theme::Caption().Grow().BIND(txtShelfNote),
                theme::PrimaryButton("Confirm", "check").BIND(btnConfirm).OnClick([this] { PressBackButton(); }))
            .Height(theme::buttonHeight));

    constexpr float shelfWidth = 960;
    // The shelf is laid over the right side of this page, so the page keeps about the shelf's
    // width free there. Both use shelfWidth, and the figure and name plate would slide under the
    // shelf if only one were changed.
    Add(theme::Page(theme::PageOptions{.title = "Customise", .isUnderTopBar = false},
                    ui::Stack().Grow().BIND(figureArea), BuildNamePlate())
            .Margin({0, 0, shelfWidth + theme::margin - theme::gap, 0}));
    Add(std::move(shelf).Span(ui::anchor::topRight, ui::anchor::bottomRight).Width(shelfWidth).Margin(theme::margin));
}

ui::Piece<ui::Element> Menu_CustomiseTeam::BuildNamePlate()
{
    // Both popups are handed the same callback, so the plate is redrawn through ShowClub whichever
    // part of the name was changed.
    const Action showClub = [this] { ShowClub(); };
    return theme::Panel(
               ui::Make<ZBUITeam>(ZBUITeam::Look::Crest, 170).AlignSelf(ui::Align::Center).BIND(team),
               ui::Column(theme::Heading().Tint(theme::color::quiet).BIND(txtName1), theme::Title().BIND(txtName2))
                   .Gap(0)
                   .Justify(ui::Align::Center)
                   .Grow(),
               ui::Column(theme::SecondaryButton("Name", "edit")
                              .Height(theme::tapSize)
                              .Name("btnChangeName")
                              .OnClick([showClub] { Menus().PopupChooseTeamName(showClub); }),
                          theme::SecondaryButton("City", "place")
                              .Height(theme::tapSize)
                              .Name("btnChangeCity")
                              .OnClick([showClub] { Menus().PopupChooseCity(showClub); }))
                   .Gap(theme::smallGap))
        .Flow(ui::Flow::Row)
        .Padding(theme::gap);
}

void Menu_CustomiseTeam::Focus()
{
    MenuGroup::Focus();
    // An empty squad gives a null model, because calling front() on an empty list is undefined.
    const Cricketer* model = Squad().HasCricketers() ? Squad().cricketersList.front()->GetCricketer() : nullptr;
    threeDee = Menus().threeDee->Show<ThreeDeeCharacterOne>(model, Squad().GetTeam(true), false);
    threeDee->StandIn(*figureArea);
    rotationY = 0;

    ShowClub();
    // Until something is chosen, the back arrow is the way on.
    btnConfirm->SetActive(false);
    OpenTab(true);
    RefreshAttention();
    // A prompt still waiting from an earlier visit is dropped before the steps are looked at
    // again. OpenTab has to come before the tutorial, whose first prompt points at item 0 of the
    // list it fills.
    tutorial.Clear();
    tutorial.OnNextStep([this] { CheckTutorials(); });
}

void Menu_CustomiseTeam::Close()
{
    ZBMainData::SaveFile();
    // A prompt still in its delay is dropped, so it cannot appear over the screen that comes next.
    tutorial.Clear();
    if (threeDee)
        threeDee->Hide();
    MenuGroup::Close();
}

// The current spin is applied first, then damped, and only then does the drag add to it, so a pull
// shows on the figure one step later. After release the damping alone lets the figure coast to a
// stop.
void Menu_CustomiseTeam::Update()
{
    MenuGroup::Update();
    if (threeDee)
        threeDee->CustomiseRotate(-rotationY);
    rotationY = Lerp(rotationY, 0, Clock::step * rotationSlowdown);

    // Scaling by the window's width makes the same sweep turn the figure equally in windows of
    // different sizes: x = 960 in a window 1920 wide gives 500.
    const float pointer = Input::PointerPosition().x * dragUnits / Screen::Width();
    // A drag can begin only on a press outside the interface, so scrolling the shelf does not turn
    // the figure. Once begun, it goes on until release, even across the interface.
    if (Input::WasPointerPressed() && !ui::Interface::IsPointerOver())
        dragAnchor = pointer;
    if (!Input::IsPointerHeld())
        dragAnchor.reset();
    if (dragAnchor) {
        // With the anchor at 500, the pointer at 600 and a step of 0.02, this adds 0.02 * -100 *
        // 0.25 = -0.5, and the anchor then moves to 512. A pointer held still therefore pulls less
        // and less.
        rotationY += Clock::step * (*dragAnchor - pointer) * rotationMultiplier;
        dragAnchor = Lerp(*dragAnchor, pointer, Clock::step * deltaSlowdown);
    }
}

void Menu_CustomiseTeam::ShowClub()
{
    team->Set(Squad());
    txtName1->SetText(Squad().GetTitle());
    txtName2->SetText(Squad().GetSubtitle());
}

// Both tabs fill the same list, so item 0, which the tutorial points at, is a kit or a logo
// according to the tab opened last. Resetting the note also removes a warning left by a locked
// item.
void Menu_CustomiseTeam::OpenTab(bool isKits)
{
    btnPatterns->SetSelected(isKits);
    btnLogos->SetSelected(!isKits);
    txtShelfNote->SetText(shelfHint);
    kitParent->CreateList(isKits ? OnOffer(ZBBackend::GetKits(), &ClubItem::kit)
                                 : OnOffer(ZBBackend::GetLogos(), &ClubItem::logo),
                          [this](ClubItem item) { ClickCustomiseItem(item); });
}

void Menu_CustomiseTeam::RefreshAttention()
{
    attentionKits->SetActive(Inventory().HasNewKits());
    attentionLogos->SetActive(Inventory().HasNewLogos());
}

void Menu_CustomiseTeam::ClickCustomiseItem(ClubItem item)
{
    // What is chosen, and the mark that it has been seen, are saved as they are made.
    const SaveBatch oneWrite;
    const std::string& id = item.kit ? item.kit->id : item.logo->id;
    const bool isOwned = Inventory().Exists(id);
    if (isOwned)
        Inventory().SeenItem(id);
    if (item.kit)
        SetPattern(*item.kit);
    else
        SetPattern(*item.logo);

    ZBMenuAudio::TeamSelectCard();
    txtShelfNote->SetText(
        isOwned ? shelfHint
                : theme::Colored("Locked: this is only a preview. Find it in a pack to keep it.", theme::color::gold));
    btnConfirm->SetActive(true);
    kitParent->SoftRefresh();
    // This has to follow SeenItem, so that the badges are worked out with the tapped item already
    // marked as seen.
    RefreshAttention();
}

void Menu_CustomiseTeam::SetPattern(const ZBKit& kit)
{
    if (Inventory().Exists(kit.id))
        Squad().kitID = kit.id;
    // The figure gets the tapped kit even when it is locked, but the logo comes from the squad, so
    // a locked logo under preview is not carried over to it.
    threeDee->ChangeKit(&kit, ZBBackend::GetLogo(Squad().logoID));
}

void Menu_CustomiseTeam::SetPattern(const ZBLogo& logo)
{
    if (Inventory().Exists(logo.id))
        Squad().logoID = logo.id;
    // The crest is first drawn from the squad and the tapped logo put on afterwards. The other way
    // round, the squad's own logo would replace the preview of a locked one.
    team->Set(Squad());
    team->logo->SetLogo(logo.id);
    ui::Punch(*team->logo, 0.5f, 0.5f);
}

// Each step returns at once unless progress stands at it, so all three can be called here and an
// interrupted tutorial resumes at the step it had reached.
void Menu_CustomiseTeam::CheckTutorials()
{
    TutorialIntro();
    TutorialClickLogosTab();
    TutorialSelectLogo();
}

void Menu_CustomiseTeam::TutorialIntro()
{
    if (!Progress().IsOnTutorialStep(TutorialProgress::CustomiseSelectKit))
        return;
    // The way back stays hidden until the finish action of the logo step shows it again.
    backButton->SetActive(false);
    Menus().DelayBlock(promptDelay, tutorial.Guard([this] {
        const Action next = [this] {
            // Progress has to move on before the next step is called, because
            // TutorialClickLogosTab checks it and would otherwise return without a prompt.
            Progress().FinishedTutorialStep(TutorialProgress::CustomiseSelectKit);
            ZBMainData::SaveFile();
            TutorialClickLogosTab();
        };
        Menus().ftue->ShowFTUE(FTUEStep::FTUE_Welcome, next, kitParent->GetItem(0), false, "Select a kit",
                               "You can unlock more kits in <b>PACKS</b>");
    }));
}

void Menu_CustomiseTeam::TutorialClickLogosTab()
{
    if (!Progress().IsOnTutorialStep(TutorialProgress::CustomiseSelectLogoTab))
        return;
    Menus().DelayBlock(promptDelay, tutorial.Guard([this] {
        const Action next = [this] {
            Progress().FinishedTutorialStep(TutorialProgress::CustomiseSelectLogoTab);
            ZBMainData::SaveFile();
            TutorialSelectLogo();
        };
        Menus().ftue->ShowFTUE(FTUEStep::FTUE_Welcome2, next, btnLogos.Get(), false, "Let's choose a logo",
                               "Click the <b>LOGOS</b> tab");
    }));
}

void Menu_CustomiseTeam::TutorialSelectLogo()
{
    if (!Progress().IsOnTutorialStep(TutorialProgress::CustomiseSelectLogoActual))
        return;
    // The game may have been closed since the player turned to the logos.
    if (!btnLogos->IsSelected())
        OpenTab(false);
    Menus().DelayBlock(promptDelay, tutorial.Guard([this] {
        const Action finish = [this] {
            Progress().FinishedTutorialStep(TutorialProgress::CustomiseSelectLogoActual);
            ZBMainData::SaveFile();
            backButton->SetActive(true);
        };
        Menus().ftue->ShowFTUE(FTUEStep::FTUE_Welcome, finish, kitParent->GetItem(0), false, "Select a LOGO",
                               "You can unlock more logos in <b>PACKS</b>, including those of your favourite teams");
    }));
}

} // namespace luminars
