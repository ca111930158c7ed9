/*
 * Lets the player put together the side for an event match, compare it with the opponent's and
 * send it off to play. Taps on cards end up in the ordered list `selected`, and RefreshLists
 * derives the card lists, counts, ratings and play buttons from that list, so a change to the
 * choice has to be followed by a refresh. Picking and comparing are two panels of one page, shown
 * in turn. Opening with new parameters resets the choice and then tries to restore the side kept
 * in the save. GoToMatch checks the side once more, stores its ids and hands the cricketers to the
 * callback of whoever opened the screen.
 */
#include "art/figure/zb_logo_creator.h"
#include "core/cricketer_criteria.h"
#include "core/zb_main_data.h"
#include "core/zb_squad.h"
#include "engine/base/log.h"
#include "menus/menu_system_controller.h"
#include "services/zb_analytics.h"
#include "widgets/debug_ui_player_list.h"
#include "widgets/ui_cricketer_criteria_box.h"
#include "widgets/ui_currency_button.h"
#include "widgets/zb_ui_team.h"

#include <algorithm>

namespace luminars {
namespace {

using ui::Align;
using Scroll = CardListLayout::Scroll;
namespace color = theme::color;

// One flat price, however many contracts of the eleven have run out. The button, the balance
// check, the purchase and the tracked events all read it from here.
constexpr int renewAllCost = 2;
constexpr int elevenSize = 11;
// Upper limit for the columns of a comparison list. Half the side, rounded up, is clamped between
// 2 and this: 5 players give 3 columns, 11 give 6 and so 4, and 2 give 1 and so 2.
constexpr int comparedPerLine = 4;
constexpr float cardWidth = 148;
constexpr float sideWidth = 620;
constexpr float popAmount = 0.25f;
constexpr float popSeconds = 0.6f;
constexpr float flashSeconds = 0.5f;
constexpr float scrollSeconds = 0.3f;

using save::Squad;

// The side that last went to a match. It is saved, so that it outlives the menu scene and a restart.
std::vector<int>& SideRemembered()
{
    // A reference into the saved progress, so GoToMatch changes the stored side by clearing and
    // filling it in place. It holds ids in the order of picking.
    return save::Progress().specialEventProgressData.lastSidePicked;
}

CricketerList ClubCricketers()
{
    // Starts from a copy, so that adding the bench does not lengthen the saved eleven.
    CricketerList all = Squad().cricketersList;
    all.insert(all.end(), Squad().cricketersBenchList.begin(), Squad().cricketersBenchList.end());
    return all;
}

// A loan cannot be renewed.
CricketerList ExpiredInEleven()
{
    // Looks at the eleven alone: a bench card without matches left neither brings up the renew
    // button nor is renewed by it. The result is a separate list, so a caller may renew its cards
    // while walking through it.
    CricketerList expired = Squad().cricketersList;
    std::erase_if(expired, [](const CricketerPtr& card) { return card->loaner || card->contractMatchesLeft != 0; });
    return expired;
}

// What a match asks of the side, one row for each demand.
class UIMatchCricketerCriteriaGroup : public ui::Element {
public:
    UIMatchCricketerCriteriaGroup()
    {
        ui::Edit(*this).Add(ui::ScrollDown(ui::Column().Gap(8).BIND(list)),
                            theme::EmptyNote("Anyone may play in this match", "groups").BIND(noCriteria));
    }

    void Setup(const ZBMatchData& matchData)
    {
        // Has to run before UpdateList, which pairs criteria and boxes by index and relies on both
        // having the same length.
        criteria = matchData.GetCriteria();
        boxes = ui::PopulateUIList<UICricketerCriteriaBox>(*list, Count(criteria));
        noCriteria->SetActive(criteria.empty());
    }

    // Every box gets the whole chosen side and sets it against its own criterion, so this is
    // called again after each change of the side.
    void UpdateList(const CricketerList& cricketers)
    {
        for (int i = 0; i < Count(boxes); ++i)
            boxes[i]->Set(criteria[i], cricketers);
    }

private:
    Handle<ui::Element> list, noCriteria;
    std::vector<UICricketerCriteriaBox*> boxes;
    std::vector<CricketerCriteria> criteria;
};

// Before an event match: the player picks the cricketers that it asks for.
class Menu_SquadSelect : public MenuWith<SquadSelectParameters> {
public:
    void Build() override;
    void Open() override;
    void Focus() override;
    void PressBackButton() override;

private:
    void OnEnable() override;
    ui::Piece<ui::Element> Cards();
    ui::Piece<ui::Element> Demands();
    ui::Piece<ui::Element> Comparison();

    void LateUpdate() override;
    void SetupForMatch();
    void PickRemembered();
    bool IsChosen(const CricketerModified& cricketer) const;
    bool IsPersonChosen(const CricketerModified& cricketer) const;
    void PickFromBench(CricketerPtr cricketer);
    void AddPlayer(CricketerPtr cricketer);
    void RemovePlayer(CricketerPtr cricketer);
    void RefreshLists();
    bool IsCriteriaMet() const;
    void SetPop(int& prev, int next, ui::Label& txt);
    bool CheckSquadOvr();
    void GoToMatch();
    void FinishSquadSelect();
    void ShowSquadSelect();
    void BuyRenewAllSquadForGold();

    Handle<theme::PageView> page;
    Handle<ui::Element> panelSelectSquad, panelCompareSquads, ovrBatBowlBg, tickCircle, costParent, benchEmpty;
    Handle<UIMatchCricketerCriteriaGroup> criteriaGroup;
    // The first two lists are tapped on the picking panel. The other two belong to the comparison
    // and take no taps.
    Handle<DebugUIPlayerList> benchList, matchSelectionTeamList, mySquadList, theirSquadList;
    Handle<ui::Label> playerCountText, mySelectTeamOvr, ovrBatting, ovrBowling, myTeamOvr, theirTeamName;
    Handle<ZBLogoCreator> mySelectTeamLogo, ourLogo, opponentLogo;
    Handle<ZBUITeam> myTeam, opponentTeam;
    Handle<ui::Button> btnFinishSquadSelect, btnGoToMatch;
    Handle<UICurrencyButton> eventCurrency;
    Handle<UIButtonCurrency> btnRenewEntireSquad;
    // Holds the tapped card from the click until the next LateUpdate, and is empty otherwise.
    Handle<UIPlayerCard> tappedCard;

    // The side must have exactly this many to play: AddPlayer stops at it and IsCriteriaMet asks
    // for it.
    int requiredPlayers = 1;
    // In the order chosen.
    CricketerList selected;
    // The ratings shown last, from which SetPop tells a rise from a fall.
    int prevOvr = 0, prevBat = 0, prevBowl = 0;
    Tween pop;
};

REGISTER_SCREEN(Menu_SquadSelect);

// Layout.

void Menu_SquadSelect::Build()
{
    auto fixture = ui::Row(ui::Row(theme::Caption("Entry").OneLine(), ui::Make<UICurrencyButton>().BIND(eventCurrency))
                               .Gap(theme::smallGap)
                               .AlignItems(Align::Center)
                               .Margin({0, 0, theme::gap, 0})
                               .BIND(costParent),
                           ui::Make<ZBUITeam>(ZBUITeam::Look::RowReversed, 88).BIND(myTeam),
                           theme::Heading("VS").Tint(color::quiet),
                           ui::Make<ZBUITeam>(ZBUITeam::Look::Row, 88).BIND(opponentTeam));
    // Both panels lie in one stack and share the page title, so ShowSquadSelect and
    // FinishSquadSelect change the title together with the panel.
    Add(theme::Page(theme::PageOptions{.title = "Pick your side", .corner = std::move(fixture)},
                    ui::Stack(ui::Row(Cards().Grow(), Demands()).BIND(panelSelectSquad),
                              Comparison().Hidden().BIND(panelCompareSquads)))
            .BIND(page));

    benchList->autoSortByOverall = benchList->reusePrototypeItems = benchList->hideCardsIfMissingPlayers = true;
    matchSelectionTeamList->hideCardsThatAreMoreThanRequiredCount = true;
    mySquadList->hideCardsThatAreMoreThanRequiredCount = true;
    mySquadList->isInteractive = theirSquadList->isInteractive = false;
    // The handlers pass the cricketer by value, because the pick refreshes the lists and may put
    // another cricketer on this very card while the call is still running.
    benchList->OnPlayerClicked.Add([this](UIPlayerCard& card) {
        tappedCard = card;
        PickFromBench(card.cricketerModified);
    });
    matchSelectionTeamList->OnPlayerClicked.Add([this](UIPlayerCard& card) {
        tappedCard = card;
        RemovePlayer(card.cricketerModified);
    });
    btnRenewEntireSquad->Set(CurrencyType::GD, renewAllCost, [this] { BuyRenewAllSquadForGold(); });
}

// The side is a strip of fixed height that scrolls across, and the club's grid below takes the
// height that is left. The empty note shares a stack with the grid, so it appears in the grid's
// place.
ui::Piece<ui::Element> Menu_SquadSelect::Cards()
{
    const CardListLayout row{.cardWidth = cardWidth, .scroll = Scroll::Across, .gap = 14, .justify = Align::Start};
    const CardListLayout grid{.cardWidth = cardWidth, .scroll = Scroll::Down, .gap = 14, .justify = Align::Start};
    return ui::Column(
               theme::Banner(theme::Hue::Blue,
                             ui::Row(theme::Subheading("Your side"), theme::Subheading().BIND(playerCountText))
                                 .Gap(16)
                                 .Padding({theme::smallGap, 0}),
                             ui::Make<DebugUIPlayerList>(row, elevenSize).Height(236).BIND(matchSelectionTeamList))
                   .Padding({theme::smallGap, theme::smallGap})
                   .MinHeight(312)
                   .Gap(0),
               theme::Panel(ui::Row(theme::Subheading("Your club"),
                                    theme::Caption("Tap a cricketer to pick or drop").OneLine().Grow(),
                                    ui::Make<UIButtonCurrency>("Renew eleven", color::gold)
                                        .Height(theme::tapSize)
                                        .BIND(btnRenewEntireSquad))
                                .Padding({theme::smallGap, 0}),
                            ui::Stack(ui::Make<DebugUIPlayerList>(grid).BIND(benchList),
                                      theme::EmptyNote("Nobody else is under contract", "groups").BIND(benchEmpty))
                                .Grow())
                   .Padding({theme::smallGap, theme::smallGap})
                   .Gap(4)
                   .Grow())
        .Gap(16);
}

// Play follows the demands of the match through btnFinishSquadSelect, while Compare stays usable
// with an unfinished side.
ui::Piece<ui::Element> Menu_SquadSelect::Demands()
{
    const auto rating = [](const char* caption, ui::Piece<ui::Label> value) {
        return ui::Column(value.CenterText(), theme::Caption(caption).OneLine().CenterText()).Gap(0).Grow();
    };
    return theme::Panel(
               ui::Row(ui::Make<ZBLogoCreator>().Size(104).BIND(mySelectTeamLogo),
                       rating("OVR", theme::Title().Tint(color::good).BIND(mySelectTeamOvr)).Justify(Align::Center),
                       theme::Well(rating("Batting", theme::Heading().BIND(ovrBatting)),
                                   rating("Bowling", theme::Heading().BIND(ovrBowling)))
                           .Flow(ui::Flow::Row)
                           .AlignItems(Align::Center)
                           .Padding(theme::smallGap)
                           .Gap(0)
                           .Width(300)
                           .BIND(ovrBatBowlBg))
                   .Gap(theme::smallGap)
                   .MinHeight(128),
               theme::Subheading("This match needs"),
               ui::Make<UIMatchCricketerCriteriaGroup>().Grow().BIND(criteriaGroup),
               theme::ButtonRow(
                   theme::SecondaryButton("Compare").Name("btnCompare").OnClick([this] { FinishSquadSelect(); }),
                   theme::PrimaryButton("Play", "play_arrow")
                       .Add(theme::IconDisc("check", color::text, 48)
                                .CenterOn(ui::anchor::topRight, {-8, 8})
                                .BIND(tickCircle))
                       .OnClick([this] { GoToMatch(); })
                       .BIND(btnFinishSquadSelect)))
        .Padding(theme::gap)
        .Gap(theme::smallGap)
        .Width(sideWidth)
        .AlignSelf(Align::Stretch);
}

ui::Piece<ui::Element> Menu_SquadSelect::Comparison()
{
    const CardListLayout cards{.cardWidth = 160, .scroll = Scroll::Down, .gap = 14};
    // Copied from our own layout, so that the two columns differ in the detail of the cards and in
    // nothing else.
    CardListLayout plainCards = cards;
    plainCards.detail = UIPlayerCard::Detail::Plain;
    return ui::Column(
        ui::Grid(theme::Banner(theme::Hue::Blue,
                               ui::Row(ui::Make<ZBLogoCreator>().Size(88).BIND(ourLogo),
                                       theme::Heading("Your side").Grow(), theme::Heading().BIND(myTeamOvr)),
                               ui::Make<DebugUIPlayerList>(cards, elevenSize).Grow().BIND(mySquadList))
                     .Padding(theme::gap)
                     .Gap(theme::smallGap)
                     .Grow(),
                 theme::Banner(theme::Hue::Red,
                               ui::Row(ui::Make<ZBLogoCreator>().Size(88).BIND(opponentLogo),
                                       theme::Heading().Plain().Grow().BIND(theirTeamName)),
                               ui::Make<DebugUIPlayerList>(plainCards).Grow().BIND(theirSquadList))
                     .Padding(theme::gap)
                     .Gap(theme::smallGap)
                     .Grow())
            .Columns(2)
            .Grow(),
        theme::PrimaryButton("Play", "play_arrow").Width(480).OnClick([this] { GoToMatch(); }).BIND(btnGoToMatch));
}

// Behaviour.

void Menu_SquadSelect::Open()
{
    // Without a match there is nothing to pick for. Going back waits for the next step, so that
    // the menus do not change screens in the middle of opening this one.
    if (!parameters.matchData) {
        MenuGroup::Open();
        whileEnabled.OnNextStep([] { Menus().GoBack(); });
        return;
    }
    // Back from a contract or the store, the match and the choice are as they were.
    const bool isNewMatch = hasNewParameters;
    // The required count, the opponent and the demands are in place before the base class opens
    // the screen. The remembered side is added afterwards, through the same AddPlayer as a tap.
    if (isNewMatch)
        SetupForMatch();
    MenuGroup::Open();
    if (isNewMatch)
        PickRemembered();
}

void Menu_SquadSelect::SetupForMatch()
{
    const ZBMatchData& match = *parameters.matchData;
    const auto otherTeam = match.GetOpponentTeam();
    const auto club = Squad().GetTeam(true);
    // Set before everything that depends on it: the lists' required count and columns below, and
    // later PickRemembered and the check for playing.
    requiredPlayers = match.GetMaxCricketers();
    Log::Info("Need to select {} players", requiredPlayers);
    selected.clear();

    ShowSquadSelect();
    for (const auto& list : {matchSelectionTeamList, mySquadList, theirSquadList})
        list->SetRequired(requiredPlayers);
    // Two even lines, where the side is small enough for that.
    for (const auto& list : {mySquadList, theirSquadList})
        list->cardsParent->EditLayout().columns = Clamp((requiredPlayers + 1) / 2, 2, comparedPerLine);
    // The opponent does not change while the match is being prepared, so this list is filled once.
    // Ours is filled whenever the comparison opens.
    theirSquadList->SetFilter(*otherTeam);
    benchList->scrollRect->ScrollTo(0);
    matchSelectionTeamList->scrollRect->ScrollTo(0);
    criteriaGroup->Setup(match);

    theirTeamName->SetText(otherTeam->GetName());
    mySelectTeamLogo->SetLogo(*club);
    ourLogo->SetLogo(*club);
    opponentLogo->SetLogo(*otherTeam);
    myTeam->Set(*club);
    opponentTeam->Set(*otherTeam, match.opponentOverall);
    costParent->SetActive(match.costEnergy > 0);
    eventCurrency->Set(CurrencyType::EE, match.costEnergy);
    eventCurrency->SetEventCurrencySprite(parameters.evt.get());
}

void Menu_SquadSelect::PickRemembered()
{
    // A remembered side of another size is ignored as a whole, neither cut nor filled up: six
    // saved ids pick nobody for a match of eleven.
    if (Count(SideRemembered()) != requiredPlayers)
        return;
    // A copy of the club, so the iterators found in it stay valid while AddPlayer refreshes the
    // lists.
    const CricketerList club = ClubCricketers();
    // An id that is no longer in the club is skipped, so the side may come back short. The order
    // of the ids restores the order of picking.
    for (const int id : SideRemembered()) {
        if (const auto cricketer = std::ranges::find(club, id, &CricketerModified::id); cricketer != club.end())
            AddPlayer(*cricketer);
    }
}

void Menu_SquadSelect::Focus()
{
    // Contracts and the club itself may have changed on another screen, so the lists are derived
    // afresh. The renewal of the whole eleven calls this too once it is paid.
    MenuGroup::Focus();
    if (parameters.matchData)
        RefreshLists();
}

void Menu_SquadSelect::OnEnable()
{
    MenuWith::OnEnable();
    // A contract that runs out renews for free on the clock, and its cricketer may then be picked.
    CricketerModified::OnContractRenewed.Subscribe(whileEnabled, [this](const CricketerModified&) {
        if (IsOpen() && parameters.matchData)
            RefreshLists();
    });
}

void Menu_SquadSelect::PressBackButton()
{
    // From the comparison, back returns to picking with the choice intact. A second press leaves
    // the screen.
    if (panelCompareSquads->IsActive())
        ShowSquadSelect();
    else
        MenuGroup::PressBackButton();
}

// A list rings the card that was tapped, and by then that card shows somebody else.
void Menu_SquadSelect::LateUpdate()
{
    // The exchange empties the field, so a tap is dealt with once and frames without a tap do
    // nothing.
    if (const auto card = std::exchange(tappedCard, {}))
        card->SetSelected(false);
}

bool Menu_SquadSelect::IsChosen(const CricketerModified& cricketer) const
{
    return std::ranges::any_of(selected, [&](const CricketerPtr& chosen) { return chosen->id == cricketer.id; });
}

// Another card of somebody already in the side: one person plays once, as in the eleven.
bool Menu_SquadSelect::IsPersonChosen(const CricketerModified& cricketer) const
{
    return std::ranges::any_of(selected,
                               [&](const CricketerPtr& chosen) { return ZBSquad::IsSamePerson(*chosen, cricketer); });
}

void Menu_SquadSelect::PickFromBench(CricketerPtr cricketer)
{
    // The message is for a second card of one person while there is still room. With a full side,
    // or a card already chosen, the pick goes on to AddPlayer, which turns it down silently.
    if (cricketer && !IsChosen(*cricketer) && Count(selected) < requiredPlayers && IsPersonChosen(*cricketer)) {
        Menus().Tell("Duplicate player", "Cannot have duplicates of the same player in the squad");
        return;
    }
    AddPlayer(std::move(cricketer));
}

void Menu_SquadSelect::AddPlayer(CricketerPtr cricketer)
{
    // These checks come before the contract, so that a card which could not be picked anyway does
    // not send the player to the contract screen.
    if (!cricketer || IsChosen(*cricketer) || IsPersonChosen(*cricketer) || Count(selected) >= requiredPlayers)
        return;
    // The cricketer is not added here and has to be picked again after the renewal. RefreshLists
    // keeps expired cards off the bench, but the remembered side can still contain one.
    if (cricketer->IsContractExpired()) {
        Menus().menuSystem->GoToMenu(ScreenType::Menu_PlayerContract, CricketerParameters{cricketer});
        return;
    }
    selected.push_back(cricketer);
    // The new card is in the list only after the refresh, so the animation and the search for the
    // card have to follow it.
    RefreshLists();
    matchSelectionTeamList->AddedCardToAnimate();
    if (const UIPlayerCard* card = matchSelectionTeamList->FindCard(cricketer); card && IsOpen())
        matchSelectionTeamList->scrollRect->ScrollTo(*card, scrollSeconds);
}

void Menu_SquadSelect::RemovePlayer(CricketerPtr cricketer)
{
    if (!cricketer)
        return;
    Log::Info("Removed Player {}", cricketer->id);
    // Removes by pointer, where IsChosen compares ids. That works because the tapped card was
    // filled from `selected`.
    std::erase(selected, cricketer);
    RefreshLists();
}

void Menu_SquadSelect::RefreshLists()
{
    // Must still be the whole club when `selected` is checked on the next line, which drops chosen
    // cards that have left the club. Were the chosen cards taken out of it first, none of them
    // would be found and the whole side would be lost.
    CricketerList notselected = ClubCricketers();
    std::erase_if(selected, [&](const CricketerPtr& card) { return !luminars::Contains(notselected, card); });
    std::erase_if(notselected, [&](const CricketerPtr& card) { return card->IsContractExpired() || IsChosen(*card); });
    matchSelectionTeamList->SetFilter(selected);
    benchList->SetFilter(notselected);
    benchEmpty->SetActive(notselected.empty());
    btnRenewEntireSquad->SetActive(!ExpiredInEleven().empty());
    playerCountText->SetText(fmt::format("{}/{}", Count(selected), requiredPlayers));

    criteriaGroup->UpdateList(selected);
    // One answer drives both play buttons and the tick, so the two panels cannot disagree.
    const bool isReady = IsCriteriaMet();
    btnFinishSquadSelect->SetInteractable(isReady);
    btnGoToMatch->SetInteractable(isReady);
    tickCircle->SetActive(isReady);

    myTeamOvr->SetText(std::to_string(ZBTeam::GetOvr(selected)));
    SetPop(prevOvr, ZBTeam::GetOvr(selected), *mySelectTeamOvr);
    SetPop(prevBat, ZBTeam::GetBattingOvr(selected), *ovrBatting);
    SetPop(prevBowl, ZBTeam::GetBowlingOvr(selected), *ovrBowling);
}

bool Menu_SquadSelect::IsCriteriaMet() const
{
    // The count is tested before the demands, so with 10 of 11 chosen the match is not asked at
    // all.
    return parameters.matchData && Count(selected) == requiredPlayers && parameters.matchData->IsCriteriaMet(selected);
}

void Menu_SquadSelect::SetPop(int& prev, int next, ui::Label& txt)
{
    txt.SetText(std::to_string(next));
    // The exchange stores the new rating and returns the old one. Going from 70 to 74 pops, and
    // going from 74 to 71 changes the text alone.
    if (next > std::exchange(prev, next)) {
        // The three ratings share one tween. Ending the running pop before the next starts keeps
        // two pops from working on the same label.
        pop.Complete();
        pop = ui::Punch(txt, popAmount, popSeconds);
    }
}

// A side needs somebody to bat and somebody to bowl, whatever the match asks.
bool Menu_SquadSelect::CheckSquadOvr()
{
    // A rating of 0 counts as nobody for that task. When both are 0, batting is the one that
    // flashes.
    const bool canBat = ZBTeam::GetBattingOvr(selected) != 0;
    if (canBat && ZBTeam::GetBowlingOvr(selected) != 0)
        return true;
    // Play can also be pressed on the comparison, which has no batting or bowling labels, so the
    // picking panel must be up for the flash to be seen.
    ShowSquadSelect();
    ui::Label& lacking = canBat ? *ovrBowling : *ovrBatting;
    // The callback may keep the reference, because it names a label of this screen and not a local
    // object.
    ui::ColorTo(lacking, color::danger, flashSeconds).OnComplete([&lacking] { lacking.SetColor(color::text); });
    ovrBatBowlBg->CompleteTweens();
    ui::Punch(*ovrBatBowlBg, popAmount, popSeconds);
    return false;
}

void Menu_SquadSelect::GoToMatch()
{
    // The criteria come first, so the warning about batting and bowling is given for a complete
    // side only. That second rule does not switch the buttons off and is tested on the press.
    if (!IsCriteriaMet() || !CheckSquadOvr())
        return;
    SideRemembered().clear();
    for (const CricketerPtr& cricketer : selected)
        SideRemembered().push_back(cricketer->id);
    // The callback is copied before it is called, so it goes on existing even if the call leads to
    // new parameters for this screen.
    if (const OnSquadPicked onComplete = parameters.onComplete)
        onComplete(parameters.matchData, selected);
    // Comes after the callback, so that what the callback changes in the save is written together
    // with the ids.
    ZBMainData::SaveFile();
}

void Menu_SquadSelect::FinishSquadSelect()
{
    // Opens the comparison and commits nothing. The side goes to the match only through GoToMatch.
    panelSelectSquad->SetActive(false);
    ui::FadeIn(*panelCompareSquads);
    page->txtTitle->SetText("The two sides");
    mySquadList->SetFilter(selected);
}

void Menu_SquadSelect::ShowSquadSelect()
{
    panelSelectSquad->SetActive(true);
    panelCompareSquads->SetActive(false);
    page->txtTitle->SetText("Pick your side");
}

void Menu_SquadSelect::BuyRenewAllSquadForGold()
{
    // Needs nothing from this call, so it can be copied into the purchase, which runs after this
    // method has returned.
    const auto track = [](const char* event) { ZBAnalytics::TrackEvent(event, {{"cost", renewAllCost}}); };
    track("GoldSquadRenewClick");
    // Checked before the question, so that nobody agrees to a price and is then sent to the store.
    if (!ZBMainData::file->userData.Has(CurrencyType::GD, renewAllCost)) {
        Menus().GoToGoldBuy(StoreTab::Gold);
        return;
    }
    // The question below already asks, so the purchase does not ask again. Its steps look up the
    // expired cards anew, because contracts can renew on the clock while the question is open.
    const Purchase renewal{
        .currency = CurrencyType::GD,
        .price = renewAllCost,
        .asksFirst = false,
        .isPossible = [] { return !ExpiredInEleven().empty(); },
        .give =
            [track] {
                track("GoldSquadRenewComplete");
                for (const CricketerPtr& card : ExpiredInEleven())
                    card->FreeExtendContract();
            },
        .onComplete = [this] { Focus(); },
    };
    track("GoldSquadRenewPopup");
    Menus().Question(
        ".renew entire squad", "Your entire squad will be ready to play", [renewal] { Menus().Buy(renewal); },
        [this] { PressBackButton(); });
}

} // namespace
} // namespace luminars
