/*
 * Runs the main squad screen, where the eleven is swapped, upgraded, reordered and trimmed, with a
 * paged bench to draw replacements from. Three pieces of state decide what shows: whose details
 * are open, who is waiting to be swapped out, and whether a tap on the bench means absorbing.
 * Taps, drags and buttons change that state, and ShowBench, HideBench and RefreshLists then bring
 * the panels and cards into line with it. Changes to the squad also arrive as an event while the
 * screen is enabled. On Focus the details close, and a step later the account level and the
 * tutorial are looked at.
 */
#include "art/figure/zb_logo_creator.h"
#include "core/save_batch.h"
#include "engine/base/log.h"
#include "menus/ftue_controller.h"
#include "menus/squad/squad_page.h"
#include "menus/squad/ui_runs_pack.h"
#include "menus/squad/ui_squad_corner.h"
#include "menus/squad/ui_squad_cricketer_details.h"
#include "widgets/debug_ui_player_list.h"
#include "widgets/ui_currency_button.h"
#include "widgets/ui_player_card_drag.h"
#include "widgets/zb_menu_audio.h"
#include "widgets/zb_ui_team.h"

namespace luminars {
namespace {

using ui::Align;
namespace color = theme::color;

// Also the step by which benchIndex moves, so pages start at 0, 8, 16 and so on.
constexpr int BENCH_MAX_PLAYERS_SHOWN = 8;
constexpr float tutorialPause = 1;
constexpr float slideDistance = 80;
// The bench's cards: three to a line beside the eleven, and four when it takes the eleven's place.
constexpr Vec2 narrowBench{592, 748};
// Bench cards are 170 wide and 14 apart, so four need 4 * 170 + 3 * 14 = 722, which fits in 730
// but not in 592, where three need 538. A full page of eight makes two lines here and three in
// narrowBench.
constexpr Vec2 wideBench{730, 510};

using save::Progress;
using save::Squad;

bool NeedsAttention(const CricketerModified& cricketer)
{
    return cricketer.ShouldShowUpgradeNotify();
}

// One level at a time, each with its celebration.
void RaiseAccountLevel()
{
    ZBUserData& user = ZBMainData::file->userData;
    // Does nothing when the experience is short of a level or the last level has been reached, so
    // callers need not check first.
    if (!user.CanLevelMetaXP() || user.Has(CurrencyType::Level, ZBData::leveling.LastLevel()))
        return;
    user.AddCurrency(CurrencyType::Level, 1);
    // Saved before the celebration opens, so the level is already written if the game is closed
    // during it. A second level that is due waits for the next call, from Focus or
    // CricketerWasUpgraded.
    ZBMainData::SaveFile();
    Menus().GoToLevelingUp(0, 0, 0);
}

// The eleven, with the club, one cricketer's details or the bench beside it.
class Menu_MySquadXI : public MenuWith<MySquadParameters> {
public:
    void Build() override;
    void Open() override;
    void Focus() override;
    void PressBackButton() override;

private:
    ui::Piece<theme::PageView> ElevenPage();
    ui::Piece<ui::Element> ClubPanel();
    ui::Piece<UISquadCricketerDetails> DetailsPanel();
    ui::Piece<ui::Element> BenchPanel();

    void OnEnable() override;
    void LateUpdate() override;
    void RefreshLists();
    void ShowPanels();

    void SelectedPlayer(UIPlayerCard& card);
    void ShowCricketerDetails(CricketerPtr cricketer);
    void HideDetails();
    void CricketerWasUpgraded();
    void ViewSelectedPlayer(ScreenType screen);
    void RemoveCricketer();
    void OnClickApplyRecommended();

    void ShowBench();
    void HideBench();
    void RefreshBench();
    void TurnBenchPage(int direction);
    void Swap();
    void SelectedBenchedPlayer(UIPlayerCard& card);
    void SwapWithBench(CricketerPtr incoming);
    void OnCardDragged(UIPlayerCard& to, UIPlayerCard& from);

    void CheckAllTutorial();

    Handle<theme::PageView> page;
    Handle<DebugUIPlayerList> squadPlayerList, benchPlayerList;
    Handle<SquadOverallChangeControl> overallChange;
    Handle<UISquadCricketerDetails> cricketerDetails;
    Handle<ZBLogoCreator> logo;
    Handle<UIPlayerCard> cardSwappable;
    Handle<ui::Label> teamName, overall, ovrBatting, ovrBowling, chem, txtBenchTitle, txtBenchHint, txtBenchPage;
    Handle<ui::Element> clubPanel, chemObject, attentionCustomise, benchUI;
    Handle<theme::EmptyNoteView> benchEmpty;
    Handle<ui::Button> btnBenchShow, btnBenchPrev, btnBenchNext, btnRecommendedSquad, btnCancelSelection, btnSwap;

    // Whose details are open.
    CricketerPtr selectedCricketer;
    // Who is waiting to be swapped out.
    CricketerPtr swappableCricketer;
    // Set by the details panel's onAbsorbStart before the bench opens, and cleared by HideBench.
    // It changes the bench's layout and hint, and what a tap on a bench card does.
    bool isAbsorbMode = false;
    // A list rings whichever card was tapped, once its handlers have run.
    bool areRingsStale = false;
    // Position in the bench list of the first cricketer on the page, not a page number. It is kept
    // when the bench closes, so reopening returns to the same page.
    int benchIndex = 0;
};

REGISTER_SCREEN(Menu_MySquadXI);

// Layout.

void Menu_MySquadXI::Build()
{
    // The eleven's page has to be made before the details, because DetailsPanel reads cornerSquad,
    // which ElevenPage binds. Both lists must also exist before the loop and the handlers below
    // use them.
    Add(ElevenPage());
    Add(squad_page::AtSide(ClubPanel()));
    Add(squad_page::AtSide(DetailsPanel()));
    Add(BenchPanel());
    for (DebugUIPlayerList* list : {squadPlayerList.Get(), benchPlayerList.Get()})
        list->SetDraggable(true);
    squadPlayerList->hideCardsThatAreMoreThanRequiredCount = true;
    benchPlayerList->hideCardsIfMissingPlayers = true;
    squadPlayerList->OnPlayerClicked.Add([this](UIPlayerCard& card) { SelectedPlayer(card); });
    benchPlayerList->OnPlayerClicked.Add([this](UIPlayerCard& card) { SelectedBenchedPlayer(card); });
}

ui::Piece<theme::PageView> Menu_MySquadXI::ElevenPage()
{
    const CardListLayout eleven{.cardWidth = 178, .gap = 14, .showsPositions = true};
    auto corner = ui::Make<UISquadCorner>(false).BIND(cornerSquad);
    // Three parts of the corner are switched off here. Its currencyXP is still needed, as
    // DetailsPanel hands it to the details as their xpCounter.
    corner->btnClick->SetActive(false);
    corner->runsPack->SetActive(false);
    corner->btnFriends->SetActive(false);
    return theme::Page(
               theme::PageOptions{.title = "My squad",
                                  .corner = ui::Make<SquadOverallChangeControl>().BIND(overallChange)},
               ui::Stack(ui::TapSurface().BIND(btnCancelSelection).OnClick([this] { HideDetails(); }),
                         ui::Make<DebugUIPlayerList>(eleven, Squad().maxCricketers)
                             .DesignSize(1160, 600)
                             .Cover()
                             .BIND(squadPlayerList))
                   .Grow(),
               ui::Row(
                   corner, theme::SecondaryButton("Bench", "event_seat").Grow().BIND(btnBenchShow).OnClick([this] {
                       HideDetails();
                       ShowBench();
                   }),
                   theme::PrimaryButton("Recommended", "auto_awesome").Grow().BIND(btnRecommendedSquad).OnClick([this] {
                       OnClickApplyRecommended();
                   }))
                   .Gap(16))
        .Padding(squad_page::mainInsets)
        .BIND(page);
}

ui::Piece<ui::Element> Menu_MySquadXI::ClubPanel()
{
    const auto figure = [](std::string title, ui::Child value) {
        return theme::Well(value, theme::Caption(std::move(title)).OneLine()).Padding({0, 12}).Gap(0).CenterItems();
    };
    return theme::Panel(
               ui::Stack(theme::Glow().Cover(), ui::Make<ZBLogoCreator>().Cover().Margin(theme::smallGap).BIND(logo))
                   .Grow(),
               theme::Title().TextSize(76).Plain().CenterText().BIND(teamName),
               theme::ButtonRow(figure("Overall", theme::Title().Tint(color::gold).BIND(overall)),
                                figure("Batting", theme::Title().BIND(ovrBatting)),
                                figure("Bowling", theme::Title().BIND(ovrBowling)))
                   .Gap(theme::smallGap),
               theme::Fact("Chemistry", theme::Subheading().Tint(color::good).BIND(chem)).BIND(chemObject),
               theme::Caption("Tap a card to upgrade it, or drag it to change the batting order.").CenterText(),
               theme::ButtonRow(theme::SecondaryButton("Customise")
                                    .Add(theme::Badge().BIND(attentionCustomise))
                                    .Name("btnCustomise")
                                    .OnClick([] { Menus().GoToCustomiseTeam(); }),
                                theme::SecondaryButton("Store").Name("btnStore").OnClick([] {
                                    Menus().GoToGoldBuy(StoreTab::Packs);
                                }))
                   .Gap(16))
        .Padding(theme::gap)
        .Gap(16)
        .BIND(clubPanel);
}

ui::Piece<UISquadCricketerDetails> Menu_MySquadXI::DetailsPanel()
{
    const auto action = [](std::string text, std::string_view icon, Action onClick) {
        auto button = theme::MenuButton(std::move(text), icon).Padding({0, 6, 0, 10}).Gap(0).MinWidth(0).Height(104);
        ui::Edit(*button->GetLabel()).TextSize(32);
        ui::Edit(*button->GetIcon()).Size(44);
        return button.OnClick(std::move(onClick));
    };
    // This is how the details panel reaches back into the screen. onAbsorbStart sets the mode
    // before calling ShowBench, because ShowBench picks the layout from it, and onAbsorbFinish
    // needs only HideBench, which resets the mode itself.
    const UISquadCricketerDetails::Owner owner{
        .onRefresh = [this] { CricketerWasUpgraded(); },
        .onAbsorbStart =
            [this] {
                isAbsorbMode = true;
                ShowBench();
            },
        .onAbsorbFinish = [this] { HideBench(); },
        .onReturnAbsorbPlayer = [this] { RefreshBench(); },
        .xpCounter = cornerSquad->currencyXP.Get(),
    };
    using enum ScreenType;
    // The close button goes through PressBackButton instead of HideDetails, so the details panel
    // gets the chance to step back within itself first, just as with the back button.
    return ui::Make<UISquadCricketerDetails>(
               owner,
               theme::IconButton("close")
                   .Size(theme::tapSize)
                   .AlignSelf(Align::Start)
                   .Name("btnCloseDetails")
                   .OnClick([this] { PressBackButton(); }),
               theme::ButtonRow(
                   action("Swap", "swap_horiz", [this] { Swap(); }).BIND(btnSwap),
                   action("Extend", "assignment", [this] { ViewSelectedPlayer(Menu_PlayerContract); })
                       .Name("btnPlayerContract"),
                   action("Progress", "trending_up", [this] { ViewSelectedPlayer(Menu_PlayerLeveling); })
                       .Name("btnPlayerLeveling"),
                   action("Remove", "person_remove", [this] { RemoveCricketer(); }).Name("btnRemoveCricketer"))
                   .Gap(theme::smallGap))
        .Hidden()
        .BIND(cricketerDetails);
}

ui::Piece<ui::Element> Menu_MySquadXI::BenchPanel()
{
    const auto pager = [this](std::string_view icon, int direction) {
        return theme::IconButton(icon).Size(theme::tapSize).OnClick([this, direction] { TurnBenchPage(direction); });
    };
    const CardListLayout bench{.cardWidth = 170, .gap = 14, .justify = Align::Start};
    // Unlike the other side panels, this one is not placed by Build. ShowBench positions it at
    // each opening, since it goes beside the eleven or takes its place.
    return theme::Panel(
               ui::Row(ui::Make<UIPlayerCard>().Height(theme::tapSize).BIND(cardSwappable),
                       ui::Column(theme::Subheading().Plain().BIND(txtBenchTitle),
                                  theme::Caption().OneLine().BIND(txtBenchHint))
                           .Gap(0)
                           .Grow(),
                       theme::IconButton("close").Size(theme::tapSize).Name("btnBenchHide").OnClick([this] {
                           HideBench();
                       }))
                   .Gap(theme::smallGap)
                   .Height(theme::tapSize),
               ui::Stack(ui::Make<DebugUIPlayerList>(bench, BENCH_MAX_PLAYERS_SHOWN).Cover().BIND(benchPlayerList),
                         theme::EmptyNote("Nobody is on the bench.", "event_seat").BIND(benchEmpty))
                   .Grow(),
               ui::Column(
                   theme::Subheading().Tint(color::quiet).CenterText().BIND(txtBenchPage),
                   ui::Row(pager("chevron_left", -1).BIND(btnBenchPrev), pager("chevron_right", 1).BIND(btnBenchNext))
                       .Gap(8))
                   .Gap(8)
                   .At(ui::anchor::bottomRight)
                   .Margin(theme::gap))
        .Padding(theme::gap)
        .Gap(theme::smallGap)
        .Hidden()
        .BIND(benchUI);
}

// The screen.

void Menu_MySquadXI::OnEnable()
{
    // Both subscriptions are tied to whileEnabled. Through the first, a change to the squad made
    // by other code reloads the cards as well, so RefreshLists can run in the middle of a squad
    // call made by this class.
    ZBSquad::OnPlayersChanged.Subscribe(whileEnabled, [this] { RefreshLists(); });
    UIPlayerCardDrag::OnDragCardToCard.Subscribe(
        whileEnabled, [this](UIPlayerCard& to, UIPlayerCard& from) { OnCardDragged(to, from); });
}

void Menu_MySquadXI::Open()
{
    overallChange->Setup();
    MenuGroup::Open();
    // Only a member of the eleven can be opened through the parameters. For anybody else,
    // including a cricketer on the bench, the screen opens with no details.
    if (hasNewParameters && luminars::Contains(Squad().cricketersList, parameters.cricketer))
        ShowCricketerDetails(parameters.cricketer);
}

void Menu_MySquadXI::Focus()
{
    // Coming back to the screen starts it afresh: selection, pending swap and absorbing are all
    // dropped, and the cards are reloaded.
    HideDetails();
    MenuGroup::Focus();
    attentionCustomise->SetActive(ZBMainData::file->userData.inventory.HasNewItems());
    // Left to the next step, by which time another screen may have come to the front. The level is
    // raised only if this one is still current.
    whileEnabled.OnNextStep([this] {
        // The experience may have been earned on one of the cricketer's own screens.
        if (IsCurrent())
            RaiseAccountLevel();
        // CheckAllTutorial tests IsCurrent again for itself, so no prompt appears here if raising
        // the level has just led to another screen.
        CheckAllTutorial();
    });
}

void Menu_MySquadXI::PressBackButton()
{
    // With nobody selected, back has its usual meaning. Otherwise the details panel is asked
    // first, and only if it has nothing of its own to undo are the details closed.
    if (!selectedCricketer)
        MenuGroup::PressBackButton();
    else if (!cricketerDetails->PressBackButton())
        HideDetails();
}

void Menu_MySquadXI::LateUpdate()
{
    // Reading and clearing the flag in one go means the rings are set once per request, however
    // many calls asked for it during the frame.
    if (!std::exchange(areRingsStale, false))
        return;
    // The test on selectedCricketer keeps cards without a cricketer from being ringed when nobody
    // is selected, as two null pointers would compare equal.
    for (const auto& card : squadPlayerList->cards)
        card->SetSelected(selectedCricketer && card->cricketerModified == selectedCricketer);
    for (const auto& card : benchPlayerList->cards)
        card->SetSelected(false);
}

void Menu_MySquadXI::RefreshLists()
{
    Log::Info("Refresh List");
    const ZBSquad& squad = Squad();
    page->txtSubtitle->SetText(fmt::format("{}/{}", squad.cricketersList.size(), squad.maxCricketers));
    squadPlayerList->SetRequired(squad.maxCricketers);
    squadPlayerList->SetFilter(squad.cricketersList);
    squadPlayerList->SetAttention(NeedsAttention);
    // The cards may now stand for other cricketers, so the rings have to be matched to them again
    // in LateUpdate.
    areRingsStale = true;

    const auto team = squad.GetTeam(true);
    teamName->SetText(squad.GetTitle() + "\n" + squad.GetSubtitle());
    overall->SetText(std::to_string(squad.GetOvr()));
    ovrBatting->SetText(std::to_string(squad.GetBattingOvr()));
    ovrBowling->SetText(std::to_string(squad.GetBowlingOvr()));
    logo->SetLogo(*team);
    const int chemistry = team->GetChemistry();
    // A chemistry of 0 is shown as unknown, not as a number.
    chem->SetText(chemistry == 0 ? "???" : std::to_string(chemistry));
    chemObject->SetActive(Progress().IsChemistryActive());
    if (Progress().IsChemistryActive())
        squadPlayerList->ShowChemistry(*team, squad.cricketersList);
    overallChange->ShowChange();

    // Both ways to the bench depend on somebody being there: the Bench button disappears, while
    // Swap stays in its row but cannot be pressed.
    btnBenchShow->SetActive(squad.HasCricketersInBench());
    btnSwap->SetInteractable(squad.HasCricketersInBench());
    // A hidden bench is not rebuilt. ShowBench always refreshes it on opening, so it cannot come
    // up out of date.
    if (benchUI->IsActive())
        RefreshBench();
}

// There is room for two of the eleven, the bench and the details.
void Menu_MySquadXI::ShowPanels()
{
    // With nobody selected, the page and the club show. Selecting somebody puts the details in
    // place of the club, and a bench at the side replaces either. While absorbing, the bench takes
    // the page's place and the details stay, since the choice is made for the cricketer shown
    // there.
    const bool isBenchAtSide = benchUI->IsActive() && !isAbsorbMode;
    page->SetActive(!isAbsorbMode);
    cricketerDetails->SetActive(selectedCricketer && !isBenchAtSide);
    clubPanel->SetActive(!selectedCricketer && !isBenchAtSide);
    // The tap surface that closes the details is there only while somebody is selected, which
    // includes the time a swap is being chosen.
    btnCancelSelection->SetActive(selectedCricketer != nullptr);
    areRingsStale = true;
}

// The selected cricketer.

void Menu_MySquadXI::SelectedPlayer(UIPlayerCard& card)
{
    // A pending swap comes first, so during one a tap on the eleven exchanges two places in the
    // order and opens no details. OnCardDragged relies on this branch for a drop within the
    // eleven.
    if (swappableCricketer) {
        // The squad leaves an exchange within the eleven to its caller to save.
        Squad().SwapCricketer(swappableCricketer, card.cricketerModified);
        ZBMainData::SaveFile();
        // Also clears swappableCricketer, through HideBench. Otherwise the next tap would be taken
        // as another exchange.
        HideDetails();
    } else if (card.cricketerModified == selectedCricketer) {
        // A second tap on the same card closes its details.
        HideDetails();
    } else {
        ShowCricketerDetails(card.cricketerModified);
    }
}

void Menu_MySquadXI::ShowCricketerDetails(CricketerPtr cricketer)
{
    // An empty place in the eleven, or an entry without a cricketer behind it, is ignored and
    // whatever is open stays open.
    if (!cricketer || !cricketer->GetCricketer())
        return;
    selectedCricketer = cricketer;
    cricketerDetails->SetCricketer(cricketer);
    cricketerDetails->Show();
    // Has to follow the new selection: HideBench ends in ShowPanels, which shows the details
    // because selectedCricketer is already set. It also ends any swap or absorbing begun for the
    // previous cricketer.
    HideBench();
    ui::SlideIn(*cricketerDetails, {slideDistance, 0});
}

void Menu_MySquadXI::HideDetails()
{
    // Cleared before HideBench, whose ShowPanels would otherwise put the details straight back.
    selectedCricketer = nullptr;
    HideBench();
    RefreshLists();
}

void Menu_MySquadXI::CricketerWasUpgraded()
{
    // The cards and ratings are brought up to date first, because raising the level may lead to
    // another screen.
    RefreshLists();
    RaiseAccountLevel();
}

void Menu_MySquadXI::ViewSelectedPlayer(ScreenType screen)
{
    if (selectedCricketer)
        Menus().menuSystem->GoToMenu(screen, CricketerParameters{selectedCricketer});
}

void Menu_MySquadXI::RemoveCricketer()
{
    if (!selectedCricketer)
        return;
    // The pointer is copied into the callback, so the cricketer who was asked about is the one
    // removed, even if the selection has changed by the time the answer comes.
    squad_page::AskToRemove(*selectedCricketer, [this, leaving = selectedCricketer] {
        Squad().RemoveCricketer(leaving);
        // Focus does the whole clean-up: it closes the details of the one who left, reloads the
        // lists and checks the level and tutorial again.
        Focus();
    });
}

void Menu_MySquadXI::OnClickApplyRecommended()
{
    Squad().ApplyRecommendedSquad();
    // Whoever was selected may be on the bench now.
    HideDetails();
    ZBMenuAudio::UnlockOldCard();
    // Runs after HideDetails has reloaded the list, so the cards that animate are those of the new
    // eleven.
    for (const auto& card : squadPlayerList->cards)
        card->AnimateEnter();
}

// The bench.

void Menu_MySquadXI::ShowBench()
{
    // Absorbing and swapping exclude each other, so a waiting swap is dropped here. The one panel
    // serves both layouts and must be placed again at each opening, or it would keep the previous
    // one.
    if (isAbsorbMode) {
        swappableCricketer = nullptr;
        ui::Edit(*benchUI).Cover().AutoSize().Margin(squad_page::mainInsets);
    } else {
        (void)squad_page::AtSide(ui::Edit(*benchUI));
    }
    const Vec2 size = isAbsorbMode ? wideBench : narrowBench;
    ui::Edit(*benchPlayerList).DesignSize(size.x, size.y);
    // While absorbing, the list gives up tapSize + gap along one edge. The 0 in the other case
    // matters, as it takes away a margin left from an earlier absorbing.
    ui::Edit(*benchPlayerList->ParentElement()).Margin({0, 0, 0, isAbsorbMode ? theme::tapSize + theme::gap : 0});
    ui::SlideIn(*benchUI, {0, slideDistance});
    ZBMenuAudio::BagOpenDetails();
    RefreshBench();
    // Comes last because ShowPanels reads whether benchUI is active. This is what hides the club
    // or the details behind a bench at the side.
    ShowPanels();
}

void Menu_MySquadXI::HideBench()
{
    // The three pieces of bench state are reset together, and before ShowPanels, which works out
    // the layout from two of them. Callers that want a swap must therefore set swappableCricketer
    // after this, as Swap does.
    benchUI->SetActive(false);
    swappableCricketer = nullptr;
    isAbsorbMode = false;
    cricketerDetails->DisableAbsorbMode();
    ShowPanels();
}

void Menu_MySquadXI::RefreshBench()
{
    // Both ends of the slice are held to the bench's size so that the iterators stay in range.
    // With 17 on the bench and benchIndex 8, it runs from 8 to 16. With 5 left and benchIndex
    // still 8, both ends are 5 and the page is empty.
    const CricketerList& bench = Squad().cricketersBenchList;
    // The page stays where it was when the bench shrinks under it, and may then be empty.
    const int start = std::min(benchIndex, Count(bench));
    const int end = std::min(benchIndex + BENCH_MAX_PLAYERS_SHOWN, Count(bench));
    CricketerList shown(bench.begin() + start, bench.begin() + end);
    // The one held by the details panel is taken out after slicing, so the page shows one card
    // fewer and nobody moves up from the next page.
    std::erase(shown, cricketerDetails->HeldCricketer());
    benchPlayerList->SetFilter(shown);
    benchPlayerList->SetAttention(NeedsAttention);
    areRingsStale = true;

    const bool isPageEmpty = start == end;
    benchEmpty->SetActive(isPageEmpty);
    benchEmpty->txtReason->SetText(bench.empty() ? "Nobody is on the bench."
                                                 : "Everyone on the bench is on an earlier page.");
    btnBenchPrev->SetInteractable(benchIndex - BENCH_MAX_PLAYERS_SHOWN >= 0);
    btnBenchNext->SetInteractable(benchIndex + BENCH_MAX_PLAYERS_SHOWN < Count(bench));
    const int page = benchIndex / BENCH_MAX_PLAYERS_SHOWN;
    // Never less than the current page, so the label stays sensible on a page past the end. With
    // 17 on the bench and benchIndex 8 it reads 2/3, and with 5 left it reads 2/2, not 2/1.
    const int lastPage = std::max(std::max(Count(bench) - 1, 0) / BENCH_MAX_PLAYERS_SHOWN, page);
    txtBenchPage->SetText(fmt::format("{}/{}", page + 1, lastPage + 1));

    cardSwappable->SetActive(swappableCricketer != nullptr);
    if (swappableCricketer) {
        cardSwappable->SetCharacter(*swappableCricketer->GetCricketer());
        // The eleven shows the same card whole.
        cardSwappable->MarkPrintAsRepeat();
        txtBenchTitle->SetText("Swap " + swappableCricketer->GetCricketer()->PrefName());
        txtBenchHint->SetText("Tap the replacement");
        // A swap has its own title and hint, so the general ones below must not overwrite them.
        return;
    }
    txtBenchTitle->SetText(fmt::format("Bench ({})", bench.size()));
    txtBenchHint->SetText(isAbsorbMode            ? "Pick a player to absorb. They leave the club for good."
                          : Squad().IsSquadFull() ? "Drag a card onto the eleven"
                                                  : "Tap a player to promote them");
}

void Menu_MySquadXI::TurnBenchPage(int direction)
{
    // The page is rebuilt even when there is no page to turn to.
    const int turned = benchIndex + direction * BENCH_MAX_PLAYERS_SHOWN;
    // Going back asks only that the index stay at 0 or above, so a page left beyond a shrunken
    // bench can still be turned back from. Going forward needs somebody to show: from 0, a bench
    // of 8 does not turn and a bench of 9 does.
    const bool turns = turned >= 0 && (direction < 0 || turned < Count(Squad().cricketersBenchList));
    if (turns)
        benchIndex = turned;
    RefreshBench();
    if (turns)
        ui::SlideIn(*benchPlayerList, {static_cast<float>(direction) * theme::gap, 0});
}

void Menu_MySquadXI::Swap()
{
    // Comes first because HideBench clears swappableCricketer. selectedCricketer stays set, so the
    // back button still leads through HideDetails and calls the swap off.
    HideBench();
    swappableCricketer = selectedCricketer;
    ShowBench();
}

void Menu_MySquadXI::SelectedBenchedPlayer(UIPlayerCard& card)
{
    areRingsStale = true;
    // The same tap means three things. Absorbing is tested first, then a waiting swap, and only a
    // bench opened on its own offers promotion.
    if (isAbsorbMode) {
        cricketerDetails->AbsorbSelectCricketer(card.cricketerModified);
        RefreshBench();
    } else if (swappableCricketer) {
        SwapWithBench(card.cricketerModified);
    } else {
        squad_page::AskToPromote(card.cricketer, [this] { HideBench(); });
    }
}

void Menu_MySquadXI::SwapWithBench(CricketerPtr incoming)
{
    using enum ZBSquad::ResultSwapError;
    // The waiting cricketer is cleared before the squad is touched, so a refresh set off by the
    // change no longer shows a swap in progress. It also means that a refused swap has to be
    // started again.
    const auto result = Squad().SwapBenchCricketer(std::exchange(swappableCricketer, nullptr), incoming);
    if (result == NoError) {
        // Reloads the eleven, which has to happen before FindCard can find the newcomer's card
        // there.
        HideDetails();
        if (UIPlayerCard* card = squadPlayerList->FindCard(incoming))
            card->AnimateEnter();
        return;
    }
    // Brings the bench's heading back to its general form, now that nobody is waiting to be
    // swapped.
    RefreshBench();
    if (result == DuplicatePlayer)
        Menus().Tell("Duplicate player", "Cannot have duplicates of the same player in the squad");
    else if (result == MissingKeeper)
        Menus().Tell("No keepers in squad", "Cannot remove keeper without replacing with another");
}

void Menu_MySquadXI::OnCardDragged(UIPlayerCard& to, UIPlayerCard& from)
{
    // The exchange and the lesson it completes are written together.
    const SaveBatch oneWrite;
    areRingsStale = true;
    const bool isFromBench = luminars::Contains(benchPlayerList->cards, &from);
    const bool isToBench = luminars::Contains(benchPlayerList->cards, &to);
    // Moving cards about within the bench has no meaning here, and a place without a cricketer can
    // be neither end of a drag.
    if ((isFromBench && isToBench) || !to.cricketerModified || !from.cricketerModified)
        return;
    to.AnimateClicked();
    from.AnimateClicked();

    // The one to be swapped out is whichever card belongs to the eleven. Dragging from the bench
    // makes that the target, and dragging to the bench makes it the dragged card. Within the
    // eleven it is the dragged card too, and SelectedPlayer then exchanges it with the target.
    swappableCricketer = (isFromBench ? to : from).cricketerModified;
    if (isFromBench || isToBench)
        SwapWithBench((isFromBench ? from : to).cricketerModified);
    else
        SelectedPlayer(to);

    if (Progress().IsOnTutorialStep(TutorialProgress::SquadSwapPlayer)) {
        FTUE_SwapPlayers::OnComplete.Raise();
        Progress().FinishedTutorialStep(TutorialProgress::SquadSwapPlayer);
        // The lesson has no finish action of its own, so the drop has to look for the next prompt
        // itself.
        CheckAllTutorial();
    }
}

// The tutorial.

void Menu_MySquadXI::CheckAllTutorial()
{
    using enum TutorialProgress;
    using enum FTUEStep;
    struct Prompt {
        TutorialProgress step;
        FTUEStep look;
        const char* heading = "";
        const char* text = "";
    };
    // The first entry whose step is active is used. SquadSwapPlayer has no text, because its
    // prompt is shown without any.
    static constexpr Prompt prompts[] = {
        {SquadSeeWhole, FTUE_Welcome, "This is your squad",
         "You need 11 players to compete. The others will be on the <b>BENCH</b>"},
        {SquadSwapPlayer, FTUE_SwapPlayers},
        {SquadApplyRecommendedLineup, FTUE_Welcome2, "Automatically choose the best players",
         "Your assistant coach will recommend some players. But you can still improve it yourself!"},
        {LeaveMySquad, FTUE_LeaveMySquad},
        {SquadSeeOldRating, FTUE_SquadLookAtOvr, "Team Overall Rating (OVR)",
         "Get better OVR with better players. Higher OVR makes it easier to win matches!"},
        {SquadRecommendedAgain, FTUE_Welcome2, "Use my recommended team!", "It should increase your OVR"},
        {SquadSeeNewRating, FTUE_SquadLookAtOvr, "Nice one!", "OVR has increased"},
        {LeaveMySquadAgain, FTUE_LeaveMySquad, "Let's go!", "Play more matches!"},
    };

    // Undoes the hiding done below for a recommendation. It comes before the early return, so the
    // button is back even when no prompt is due.
    backButton->SetActive(true);
    const auto due =
        std::ranges::find_if(prompts, [](const Prompt& prompt) { return Progress().IsOnTutorialStep(prompt.step); });
    // A prompt that is already up is left alone, which makes it harmless to call this again from
    // Focus or after a drop.
    if (due == std::end(prompts) || !IsCurrent() || Menus().ftue->IsShown())
        return;
    const Prompt prompt = *due;
    if (prompt.look == FTUE_SwapPlayers) {
        // A drop finishes this one.
        Menus().ftue->ShowFTUE(prompt.look, {}, nullptr, true);
        return;
    }

    const bool asksForRecommended = prompt.look == FTUE_Welcome2;
    // Captures copies, because it runs after this function has returned. The step is marked and
    // saved before moving on, so the next look at the table does not find the same prompt.
    const Action finish = [this, prompt, asksForRecommended] {
        Progress().FinishedTutorialStep(prompt.step);
        ZBMainData::SaveFile();
        if (prompt.step == LeaveMySquad) {
            Menus().GoToMainMenu({}, true);
            Menus().GoToSeasons();
        } else if (prompt.step == LeaveMySquadAgain) {
            Menus().GoToMainMenu();
        } else if (asksForRecommended) {
            // The pause comes before the next prompt is looked for, giving the player a moment
            // with the new eleven.
            Menus().DelayBlock(tutorialPause, [this] { CheckAllTutorial(); });
        } else {
            CheckAllTutorial();
        }
    };
    const Action show = [=, this] {
        Menus().ftue->ShowFTUE(prompt.look, finish, asksForRecommended ? btnRecommendedSquad.Get() : nullptr, false,
                               prompt.heading, prompt.text);
    };
    // The back button is hidden before the pause begins, so the player cannot use it to leave
    // between now and the prompt. The call to CheckAllTutorial after finishing brings it back.
    if (asksForRecommended) {
        backButton->SetActive(false);
        Menus().DelayBlock(tutorialPause, show);
    } else {
        show();
    }
}

} // namespace
} // namespace luminars
