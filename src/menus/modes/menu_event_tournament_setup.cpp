/*
 * Shows a tournament event with its rules and its prize pack, and sends the player on to the
 * tournament. Open looks for the event and downloads the event data first if there is neither an
 * event nor a match just played. FinishOpening then fills the screen through Refresh and, after a
 * match, hands over to DoAfterMatchThings. These steps share currentEvent, which is looked up
 * again at each opening and refresh and is null when no running or coming tournament event is
 * found.
 */
#include "art/ground/celebrations.h"
#include "art/pictures/picture_names.h"
#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "menus/menu_system_controller.h"
#include "menus/modes/event_theming.h"
#include "menus/modes/ui_tournament_item.h"
#include "menus/squad/ui_battlepass_button.h"
#include "meta/zb_battlepass_data.h"
#include "meta/zb_pack.h"
#include "meta/zb_special_event.h"
#include "services/zb_backend.h"
#include "widgets/ui_currency_button.h"
#include "widgets/ui_player_card.h"
#include "widgets/ui_timer_label.h"

namespace luminars {
namespace {

namespace color = theme::color;
using ui::Align;

// BuildPrize makes this many cards, and ShowPackInRotation asks the pack for an item for each of
// them.
constexpr int previewCount = 3;

using save::Progress;

// The way into an event's tournament. Every tournament match also returns through here to its own tournament.
class Menu_EventTournamentSetup : public MenuWith<EventTournamentParameters> {
public:
    void Build() override;
    void Open() override;
    std::optional<ScreenType> PreviousScreenFallback() const override { return ScreenType::Menu_Season; }

private:
    void OnEnable() override;
    ui::Child BuildRules();
    ui::Child BuildPrize();

    SpecialEventPtr FindEvent() const;
    void FinishOpening();
    void ShowBattlepass();
    void Refresh();
    void ShowPackInRotation();
    void DoAfterMatchThings(MatchPtr match);
    void OnClickPlay();

    EventTheming theming;
    Handle<UITimerLabel> timer;
    Handle<UITournamentSelectButton> tournamentItem;
    Handle<UICurrencyButton> currencyHowTo;
    Handle<UIBattlepassButton> btnBattlepass;
    Handle<ui::Element> prize;
    Handle<UIPackItem> rewardPack;
    std::vector<Handle<UIPlayerCard>> rewardItems;
    Handle<ui::Button> btnPlay;

    SpecialEventPtr currentEvent;
};

void Menu_EventTournamentSetup::Build()
{
    distanceOfTravel = 0;
    Add(ui::Picture(art::picture::stadium).Fit(ui::Fit::Cover).Tint(color::quiet).Cover().BIND(theming.logoBg));
    auto& page = Add(theme::Page(
        theme::PageOptions{.corner = ui::Make<UITimerLabel>(UITimerLabel::Look::Chip, "Ends in").BIND(timer)},
        ui::Row(ui::Column(ui::Make<UITournamentSelectButton>().Grow().BIND(tournamentItem),
                           ui::Make<UIBattlepassButton>().Height(120).BIND(btnBattlepass))
                    .Width(520),
                BuildRules(), BuildPrize())));
    // The page makes its own title and subtitle, so they are handed to theming here. They stand in
    // the colour lists too, since Load writes texts and tints through separate fields.
    theming.txtTitle = page.txtTitle;
    theming.txtSubtitle = page.txtSubtitle;
    theming.textColor1.push_back(page.txtTitle);
    theming.textColor2.push_back(page.txtSubtitle);
}

ui::Child Menu_EventTournamentSetup::BuildRules()
{
    // Refresh climbs two parents up from txtHowToShort to hide its whole line, so a change to this
    // nesting has to be matched there.
    const auto line = [](ui::Child mark, ui::Child text) { return theme::Well(ui::Row(mark, text)); };
    return ui::Column(
               theme::Panel(
                   theme::Heading("How to play").BIND(theming.textColor2),
                   theme::Body().TopText().Grow().BIND(theming.txtHowToPlay),
                   line(ui::Picture(art::picture::goldStar).Size(64), theme::Body().Grow().BIND(theming.txtHowToShort)),
                   line(ui::Make<UICurrencyButton>(UICurrencyButton::Look::Bare, 1.2f).BIND(currencyHowTo),
                        theme::Body("Every match costs Tokens").Grow()))
                   .Gap(16)
                   .Grow()
                   .BIND(theming.backgrounds2),
               theme::PrimaryButton("Play", "play_arrow").Height(120).BIND(btnPlay).OnClick([this] { OnClickPlay(); }))
        .Grow();
}

// The panel is bound twice: to theming.backgrounds, for the event's colour, and to prize, so that
// ShowPackInRotation can hide the whole of it.
ui::Child Menu_EventTournamentSetup::BuildPrize()
{
    auto previews = ui::Row().Gap(theme::smallGap).Justify(Align::Center);
    for (int index = 0; index < previewCount; ++index)
        previews->Add(ui::Make<UIPlayerCard>().Size(165, 231).BIND(rewardItems));
    return theme::Panel(ui::Make<art::Radiance>(color::gold).Size(760).CenterOn({0.5f, 0.36f}),
                        theme::Heading("The champion's pack").CenterText().TextShadow(),
                        ui::Make<UIPackItem>().Grow().BIND(rewardPack), previews)
        .Gap(16)
        .Padding(theme::gap)
        .Width(580)
        .Clip()
        .BIND(theming.backgrounds)
        .BIND(prize);
}

void Menu_EventTournamentSetup::Open()
{
    ZBMatchTracker::ClearCurrentGenre();
    // A match just played goes on at once, even if its event is not found, because
    // DoAfterMatchThings can look the tournament up from the parameters alone.
    if (FindEvent() || parameters.lastPlayed) {
        FinishOpening();
        return;
    }
    // The download may end after the player has moved to another screen, and this one must not
    // open itself then.
    Menus().DownloadSpecialEventData(scope.Guard([this] {
        if (IsCurrent())
            FinishOpening();
    }));
}

// The event of the tournament that was asked for, whichever is selected on the hub.
SpecialEventPtr Menu_EventTournamentSetup::FindEvent() const
{
    const ZBSpecialEventProgressData& events = Progress().specialEventProgressData;
    // With no tournament in the parameters, the current event is taken instead.
    const SpecialEventPtr evt =
        parameters.tournament ? events.FindTournamentEvent(parameters.tournament->id) : events.GetCurrentEvent();
    // An event that is not a tournament, or is already over, counts as no event at all. One that
    // has yet to begin still passes.
    return evt && evt->IsTournament() && evt->IsCurrentOrFuture() ? evt : nullptr;
}

void Menu_EventTournamentSetup::FinishOpening()
{
    // The match is taken out of the parameters, so that a second opening with the same ones does
    // not handle it again.
    const MatchPtr lastPlayedMatch = std::exchange(parameters.lastPlayed, nullptr);
    currentEvent = FindEvent();
    if (currentEvent) {
        MenuGroup::Open();
        ShowBattlepass();
    }
    // With neither an event nor a match, Refresh is what leads back. With a match but no event it
    // is skipped, because it would leave the screen before DoAfterMatchThings could go on to the
    // tournament.
    if (currentEvent || !lastPlayedMatch)
        Refresh();
    if (lastPlayedMatch)
        DoAfterMatchThings(lastPlayedMatch);
}

// A season may end and the next begin while the screen is open.
void Menu_EventTournamentSetup::OnEnable()
{
    MenuGroup::OnEnable();
    // The subscription is tied to whileEnabled. A change that comes while there is no event is
    // ignored.
    ZBBattlepassData::OnChanged.Subscribe(whileEnabled, [this] {
        if (currentEvent)
            ShowBattlepass();
    });
}

void Menu_EventTournamentSetup::ShowBattlepass()
{
    btnBattlepass->Set(Progress().battlepass.GetCurrentProgress(), {});
}

void Menu_EventTournamentSetup::Refresh()
{
    // The timer calls this again when it runs out, and the new lookup is what notices that the
    // event has ended.
    currentEvent = FindEvent();
    if (!currentEvent) {
        // The event may end while a popup lies over the screen.
        if (IsCurrent())
            Menus().GoBack();
        else
            btnPlay->SetInteractable(false);
        return;
    }
    // The time left is counted from the server's time and then added to the local clock, so a
    // difference between the two does not matter. If the server says 12:00, the event ends at
    // 13:00 and the local clock shows 12:10, the timer is set to 13:10, still one hour away.
    ZBBackend::GetServerTime(whileEnabled.Guard([this, end = currentEvent->GetEndTime()](DateTime serverTime) {
        timer->SetTimeExpire(Clock::UtcNow() + (end - serverTime), [this] { Refresh(); });
    }));
    Progress().specialEventProgressData.SelectEvent(*currentEvent);
    Progress().StartLoadQuickmatchData(currentEvent->id);

    theming.Load(*currentEvent);
    // This has to follow Load, which may just have written an empty text. The star beside the text
    // is hidden along with it.
    theming.txtHowToShort->ParentElement()->ParentElement()->SetActive(!theming.txtHowToShort->GetText().empty());
    tournamentItem->Set(currentEvent->tournamentData, {});
    currencyHowTo->Set("");
    currencyHowTo->SetEventCurrencySprite(currentEvent.get());
    btnPlay->SetInteractable(true);
    ShowPackInRotation();
}

void Menu_EventTournamentSetup::ShowPackInRotation()
{
    const ZBPack* pack = ZBBackend::GetPack(currentEvent->tournamentData.packInRotation);
    // A pack that the backend does not know hides the panel, and the cards are left as they were.
    prize->SetActive(pack != nullptr);
    if (!pack)
        return;
    rewardPack->SetPack(pack);
    for (const auto& card : rewardItems) {
        // The pack may have no item to show for a card. That card is hidden, and one hidden
        // earlier comes back when there is an item again.
        const std::optional<ZBReward> preview = pack->GetTeaseItem();
        card->SetActive(preview.has_value());
        if (preview)
            card->SetReward(*preview);
    }
}

// If the progress has the tournament, the match goes there with it. If not, the player stays here
// while the event lasts and is sent back once it is gone.
void Menu_EventTournamentSetup::DoAfterMatchThings(MatchPtr match)
{
    const auto played = parameters.tournament ? Progress().GetCurrentTournament(*parameters.tournament) : nullptr;
    if (played)
        Menus().GoToTournament(played, std::move(match));
    else if (!currentEvent)
        Menus().GoBack();
    // Without an event there is nothing here to come back to.
    if (played && !currentEvent)
        Menus().menuSystem->CloseMenu(Type());
    // Reached on all the paths above, so the progress is saved whichever screen comes next.
    ZBMainData::SaveFile();
}

// Needs currentEvent to be set. Refresh makes the button interactable only after it has found an
// event.
void Menu_EventTournamentSetup::OnClickPlay()
{
    Menus().GoToTournament(currentEvent->tournamentData);
}

REGISTER_SCREEN(Menu_EventTournamentSetup);

} // namespace
} // namespace luminars
