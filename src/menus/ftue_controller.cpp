/*
 * Shows the coach's tutorial prompts and reports each opening and completion to analytics.
 * ShowFTUE finds or creates the FTUE_Basic for a step and calls its Open, which stores the
 * caller's action, fills in the texts and decides how the prompt can be completed. A tap on the
 * full-screen surface, on the control or its copy, or the swap event all end in OnButtonClick,
 * which closes the prompt and then runs the action. Analytics names come from the tutorial
 * progress in the save, not from the FTUEStep, so the save must be loaded before a prompt opens.
 */
#include "menus/ftue_controller.h"

#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "menus/menu_system_controller.h"
#include "services/zb_analytics.h"
#include "services/zb_server_settings.h"

namespace luminars {
namespace {

constexpr float boxWidth = 1180;
constexpr float pulseAmount = 0.08f;
constexpr float pulseSeconds = 1.25f;
constexpr float pulseDelay = 0.5f;
constexpr float arrowSize = 96;
constexpr float arrowSwing = 20;

struct Template {
    // Becomes the name of the prompt's element, while the heading and text are defaults that Open
    // may override.
    const char* name;
    const char* heading;
    const char* text;
    // Unless the control that it points at is there.
    bool isAtTop = false;
};

// In the order of FTUEStep.
constexpr Template templates[] = {
    {"FTUE_Welcome", "Welcome to Luminars!", "I'm your coach. Together we'll build the best club in cricket."},
    {"FTUE_Welcome2", "Pad up!", "First, show me what you can do with the bat."},
    {"FTUE_BasicTop", "Play a league match", "Every win earns trophies and a pack.", true},
    {"FTUE_FirstPack", "Time to sign some players", "Your first packs hold a whole team. Let's open them!"},
    {"FTUE_GoToSquad", "Meet your squad", "New players are waiting. Let's put the best of them in the team."},
    {"FTUE_CustomiseTeam", "Make the club yours", "Choose a kit and a logo for your team."},
    {"FTUE_LeaveMySquad", "Your team is ready", "Let's take it out to the middle."},
    {"FTUE_SquadLookAtOvr", "Team rating", "Better players make a better team."},
    {"FTUE_SwapPlayers", "Swap a player", "Drag one card onto another to swap them.", true},
    {"FTUE_ChangeTeamName", "Name your club", "Pick a name that the crowd can chant. You can change it later."},
    {"FTUE_StartUnlockingPack", "Unlock your pack", "Packs take a little while to unlock."},
    {"FTUE_ClaimPrize", "A prize!", "Win every match of a series to earn its prize."},
    {"FTUE_SecondKeeperPack", "A new keeper", "Every team needs someone behind the stumps."},
    {"FTUE_SecondMatch", "Another match", "Keep winning to earn more stars."},
    {"FTUE_LookAtPack", "You won a pack", "It waits in a slot until you unlock it.", true},
    {"FTUE_EndUnlockingPack", "Your pack is ready", "Open it to see who is inside."},
    {"FTUE_SwapCharacterBench", "Use your bench", "Bring a better player into the eleven.", true},
};

// Names the progress held in the save. A value without an enum name is given as its number, so
// that the events of different steps stay apart.
std::string TutorialStepName()
{
    const TutorialProgress step = ZBMainData::file->progressData.tutorialProgress;
    return EnumName(step).empty() ? std::to_string(static_cast<int>(step)) : std::string(EnumName(step));
}

// The step is read at the moment of the call, so an event belongs to whatever progress the save
// holds just then.
void Track(const char* state)
{
    ZBAnalytics::TrackEvent("FTUE_" + TutorialStepName(), {{"state", state}});
}

void ReportProblem()
{
    // The step name is read when the answer arrives, not when the question opens. An answer
    // without an issue is recorded as "NotWorking".
    Menus().PopupProblemQuestion([](const std::string& issue) {
        ZBUtil::ProblemButtonClicked(TutorialStepName(), issue.empty() ? "NotWorking" : issue);
    });
}

} // namespace

// One prompt: the coach's box, and a copy of the control that it points at.
class FTUE_Basic : public ui::Element {
public:
    // The step is used as a plain index into templates, so a new FTUEStep needs its row at the
    // same position. A missing row would read past the end of the table, and a misplaced one would
    // show the wrong texts.
    explicit FTUE_Basic(FTUEStep step) : step(step), look(templates[static_cast<int>(step)])
    {
        ui::BoxStyle face = theme::PanelBox(theme::Hue::Navy);
        face.outline = theme::color::good;
        face.outlineWidth = 4;
        // The order of the children matters: the tap surface comes before the spotlight and the
        // coach's box, so the copied control and the help button lie over it and get their own
        // taps. The prompt starts hidden and waits for Open.
        ui::Edit(*this).Name(look.name).Cover().Hidden().Add(
            theme::Dimmer().Alpha(0.85f).BIND(dimmer),
            ui::TapSurface().BIND(button).OnClick([this] { OnButtonClick(); }), ui::Stack().Cover().BIND(spotlight),
            ui::Row(ui::Stack(ui::Picture(art::picture::Emblem("helmet")).Tint(theme::color::onBright))
                        .Box({.color = theme::color::good, .radius = 80})
                        .Padding(26)
                        .Size(160),
                    ui::Column(theme::Heading().BIND(txtHeading), theme::Body().BIND(txtDesc),
                               theme::Caption("Tap to continue").Tint(theme::color::good).BIND(txtTapToContinue))
                        .Gap(8)
                        .Justify(ui::Align::Center)
                        .Grow(),
                    theme::BareIconButton("help_outline").Name("btnProblem").OnClick(ReportProblem))
                .Box(face)
                .Padding(theme::panelPadding)
                .Gap(theme::panelPadding)
                .Width(boxWidth)
                .Margin(theme::margin)
                .BIND(coachBox));
    }

    void Open(Action onComplete, ui::Button* thingToClick, bool allowUserInteraction, std::string heading,
              std::string text)
    {
        // A prompt is reused for its step, so whatever is left of an earlier opening must go
        // first. Otherwise its subscriptions would still be there beside the new ones.
        Close();
        SetActive(true);
        onClick = std::move(onComplete);
        txtHeading->SetText(heading.empty() ? look.heading : heading);
        txtDesc->SetText(text.empty() ? look.text : text);
        // The screen cannot complete any other prompt, so there a tap must.
        const bool isScreenUsable = allowUserInteraction && (thingToClick || step == FTUEStep::FTUE_SwapPlayers);
        // With a control and no user interaction, the dimmer is on but the tap surface is off, so
        // only the control completes the prompt. With neither, both are on and the caption invites
        // a tap. With interaction allowed and a control given, all three are off.
        dimmer->SetActive(!isScreenUsable);
        button->SetActive(!isScreenUsable && !thingToClick);
        txtTapToContinue->SetActive(!thingToClick && !isScreenUsable);

        original = thingToClick;
        if (original) {
            // The copy runs the control's handlers, so this follows a tap on either.
            original->onClick.Subscribe(whileOpen, [this] { OnButtonClick(); });
            PointAt(*original);
        } else {
            // With no control to keep clear of, the template decides where the box goes. Otherwise
            // PointAt places it.
            ui::Edit(*coachBox).At(look.isAtTop ? ui::anchor::top : ui::anchor::bottom);
        }
        ui::PopIn(*coachBox);
        // A swap completes this step even when no control was given. Whichever trigger comes first
        // closes the prompt, and that clears the other subscriptions.
        if (step == FTUEStep::FTUE_SwapPlayers)
            FTUE_SwapPlayers::OnComplete.Subscribe(whileOpen, [this] { OnButtonClick(); });
        Track("open");
    }

    void Close()
    {
        // Closing does not run the stored action, so HideAll can take prompts away without
        // completing their steps.
        SetActive(false);
        whileOpen.Clear();
        spotlight->DestroyChildren();
    }

private:
    // The window may have changed its shape.
    void Update() override
    {
        // PointAt records the control's place, so the copy and the arrow are rebuilt only when the
        // centre has moved since then, not at every step.
        if (original && original->IsActiveInHierarchy() && original->RestingRect().Center() != place.Center())
            PointAt(*original);
    }

    void PointAt(ui::Button& control)
    {
        spotlight->DestroyChildren();
        buttonToDisplay = ui::CloneOnto(*spotlight, control);
        // The copy is shown and enabled whatever the state of the control it was made from, and it
        // must take the pointer itself.
        ui::Edit(*buttonToDisplay).Name("buttonToDisplay").Hidden(false).Disabled(false);
        buttonToDisplay->ignoresPointer = false;
        // The screen may have rebuilt or rebound the control in the meantime.
        buttonToDisplay->onClick.Subscribe(whileOpen, [this] { OnButtonClick(); });
        ui::Pulse(*buttonToDisplay, pulseAmount, pulseSeconds).SetDelay(pulseDelay);

        // Here y grows downwards. On a screen 1080 high, a control 100 high with its centre at y =
        // 900 is low, so side is -1 and the arrow's centre lies (100 + 96 + 20) / 2 = 108 above
        // it, at 792. The arrow then ends at 840, 10 short of the control's top edge at 850.
        place = control.RestingRect();
        const bool isLow = place.Center().y > Size().y / 2;
        const float side = isLow ? -1.0f : 1.0f;
        const Vec2 tip = place.Center() + Vec2(0, side * (place.size.y + arrowSize + arrowSwing) / 2);
        auto& arrow = spotlight->Add(
            ui::Icon(isLow ? "arrow_downward" : "arrow_upward", arrowSize, theme::color::good).CenterOn({0, 0}, tip));
        // One way takes half of pulseSeconds, 0.625, so the arrow is there and back in 1.25
        // seconds.
        ui::MoveTo(arrow, {0, side * arrowSwing}, pulseSeconds / 2).SetLoops(Tween::forever, Tween::Loop::Yoyo);
        // The box goes to the opposite end of the screen from the control, so that it does not
        // cover it.
        ui::Edit(*coachBox).At(isLow ? ui::anchor::top : ui::anchor::bottom);
    }

    // It closes first, since the action may open this very prompt again.
    void OnButtonClick()
    {
        // Tracked before the action runs, since the action may move the tutorial progress on and
        // the event would then carry the next step's name.
        Track("closed");
        Close();
        // The action is taken out of onClick before it runs. If it reopens this prompt, the new
        // action that Open stores is not wiped afterwards.
        Invoke(std::exchange(onClick, {}));
    }

    FTUEStep step;
    const Template& look;
    Action onClick;
    // Holds the subscriptions of the current opening. Close clears them together.
    Scope whileOpen;

    Handle<ui::Button> original;
    // Where the control was when PointAt last ran, for Update to compare with.
    ui::Rect place;

    Handle<ui::Element> dimmer;
    Handle<ui::Button> button;
    Handle<ui::Element> spotlight;
    Handle<ui::Button> buttonToDisplay;
    Handle<ui::Element> coachBox;
    Handle<ui::Label> txtHeading;
    Handle<ui::Label> txtDesc;
    Handle<ui::Label> txtTapToContinue;
};

FTUEController::FTUEController()
{
    ui::Edit(*this).Cover();
}

void FTUEController::HideAll()
{
    // Holds just the steps that have been shown so far, since ShowFTUE creates prompts on demand.
    for (const auto& [step, prompt] : ftueList)
        prompt->Close();
}

bool FTUEController::IsShown() const
{
    // The controller itself is checked too, because the problem popup switches it off while a
    // prompt beneath may still be marked active.
    return IsActive() && std::ranges::any_of(ftueList, [](const auto& entry) { return entry.second->IsActive(); });
}

void FTUEController::ShowFTUE(FTUEStep step, Action onComplete, ui::Button* thingToClick, bool allowUserInteraction,
                              std::string overrideHeading, std::string overrideDesc)
{
    if (!ZBServerSettings::GetBool(ZBServerSettings::SHOW_FTUE)) {
        Invoke(std::move(onComplete));
        return;
    }
    // A step asked for the first time gets an empty handle here, which is filled below. Later
    // calls open the same prompt again.
    Handle<FTUE_Basic>& prompt = ftueList[step];
    if (!prompt)
        prompt = CreateChild<FTUE_Basic>(step);
    // Prompts are children in order of first use, so an older one has to be moved to the end to
    // lie over those created after it.
    prompt->SetAsLastSibling();
    prompt->Open(std::move(onComplete), thingToClick, allowUserInteraction, std::move(overrideHeading),
                 std::move(overrideDesc));
}

} // namespace luminars
