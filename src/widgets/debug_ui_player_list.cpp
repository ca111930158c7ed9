/*
 * Lays out player cards in a row or grid and fills them from cricketers or rewards. CardList
 * builds the container and the cards. In DebugUIPlayerList each SetFilter stores ids and calls
 * RefreshPlayerList, which lets ChooseCricketers match, sort and cut them, then fills one card per
 * entry and blanks the rest. UICardsList makes one card per reward instead. Both work on the
 * shared cards list, whose order is the order of the indices used throughout.
 */
#include "widgets/debug_ui_player_list.h"

#include "core/master_cricketer_list.h"
#include "core/zb_player_card_types.h"
#include "core/zb_team.h"

#include <algorithm>

namespace luminars {
namespace {

// Delay per index, so card 10 enters 0.1 after card 0.
constexpr float enterStagger = 0.01f;
// In the card's own units.
constexpr float positionHeight = 64;
// Round the cards of a list that clips them, for their badges and the selection.
constexpr float overhang = 12;

// Higher is earlier.
auto RankOf(const Cricketer& cricketer)
{
    // Compared from left to right: overall first, then the tier's value and id, then batting, with
    // intID as the last tie-break. A cricketer without a tier ranks as value 0 with an empty id.
    const ZBPlayerCardTypes* tier = cricketer.GetCardType();
    return std::tuple(cricketer.GetOvr(), tier ? tier->_value : 0, tier ? std::string_view(tier->id) : "",
                      cricketer.GetBattingOvr(), cricketer.intID);
}

} // namespace

CardList::CardList(const CardListLayout& cardLayout) : cardLayout(cardLayout)
{
    using Scroll = CardListLayout::Scroll;
    // Given columns always make a grid. With 0 columns, a list that scrolls across or has no card
    // width is a row, while a fixed width without sideways scrolling gives a grid.
    const bool isRow = cardLayout.columns == 0 && (cardLayout.scroll == Scroll::Across || cardLayout.cardWidth <= 0);
    auto parent = (isRow ? ui::Row() : ui::Grid().Columns(cardLayout.columns))
                      .Gap(cardLayout.gap)
                      .Justify(cardLayout.justify)
                      .BIND(cardsParent);
    // On this path scrollRect is not bound.
    if (cardLayout.scroll == Scroll::None) {
        Add(std::move(parent));
        return;
    }
    const auto scroller = cardLayout.scroll == Scroll::Down ? ui::ScrollDown : ui::ScrollAcross;
    Add(scroller(parent.Padding(overhang)).BIND(scrollRect));
}

UIPlayerCard& CardList::AddCard()
{
    constexpr float usualScale = 2.0f / 3;
    UIPlayerCard& card = cardsParent->Add(ui::Make<UIPlayerCard>(cardLayout.detail).Name("card"));
    float scale = usualScale;
    // A set width gives the scale: 150 on a card designed 300 wide is 0.5. This path needs
    // designSize to be present.
    if (cardLayout.cardWidth > 0) {
        card.EditLayout().width = cardLayout.cardWidth;
        scale = cardLayout.cardWidth / card.GetLayout().designSize->x;
    }
    cards.emplace_back(card);
    // The margin lies outside the card, so the label's height is scaled for it: 64 at the usual
    // 2/3 is about 43. The card is already in the list here, so the first one is numbered 1.
    if (cardLayout.showsPositions) {
        card.EditLayout().margin.bottom = positionHeight * scale;
        card.Add(theme::Heading(std::to_string(Count(cards)))
                     .TextSize(52)
                     .Tint(theme::color::quiet)
                     .CenterText()
                     .Height(positionHeight)
                     .At(ui::anchor::bottom, {0, positionHeight + 6}));
    }
    return card;
}

// Destroying the children also disposes of cards that UICardsList::Remove took off the list but
// left in the parent. The list is cleared with them, since its entries refer to those cards.
void CardList::DestroyCards()
{
    cardsParent->DestroyChildren();
    cards.clear();
}

// With slots, the cards made here are kept and refilled at each refresh; without, each refresh
// builds them afresh.
DebugUIPlayerList::DebugUIPlayerList(const CardListLayout& cardLayout, int slots)
    : CardList(cardLayout), reusePrototypeItems(slots > 0)
{
    for (int i = 0; i < slots; ++i)
        AddCard();
}

void DebugUIPlayerList::OnEnable()
{
    // Ids the master list does not know yet are skipped, so a list filled too early is drawn again
    // once the data arrives.
    MasterCricketerList::OnPlayerDataLoaded.Subscribe(whileEnabled, [this] { RefreshPlayerList(); });
}

// Leaves cachedModifiedCricketers alone: an id that matches a copy from an earlier call still
// shows that copy.
void DebugUIPlayerList::SetFilter(std::vector<int> chosenIDs)
{
    filterIDs = std::move(chosenIDs);
    RefreshPlayerList();
}

void DebugUIPlayerList::SetFilter(CricketerList cricketers)
{
    cachedModifiedCricketers = std::move(cricketers);
    // Nulls go before the ids are taken, so that both lists share their indices; ChooseCricketers
    // relies on this to tell two copies of one cricketer apart.
    std::erase(cachedModifiedCricketers, nullptr);
    filterIDs.clear();
    for (const CricketerPtr& owned : cachedModifiedCricketers)
        filterIDs.push_back(owned->id);
    RefreshPlayerList();
}

void DebugUIPlayerList::SetFilter(const ZBTeam& team)
{
    SetFilter(team.cricketerModifieds);
}

std::vector<DebugUIPlayerList::Entry> DebugUIPlayerList::ChooseCricketers() const
{
    std::vector<Entry> chosen;
    for (int i = 0; i < Count(filterIDs); ++i) {
        const int id = filterIDs[i];
        const Cricketer* cricketer = MasterCricketerList::GetCricketer(id);
        if (!cricketer)
            continue;
        // Of two copies of a cricketer, such as one owned and one on loan, each gets its own card.
        const CricketerList& all = cachedModifiedCricketers;
        // The copy at the same index is preferred: with ids 7, 7 and two copies of 7, each entry
        // gets its own. A plain search would give the first copy twice. Without an owned copy, a
        // repeated id is shown once.
        const auto owned =
            HasIndex(all, i) && all[i]->id == id ? all.begin() + i : std::ranges::find(all, id, &CricketerModified::id);
        if (owned != all.end())
            chosen.push_back({cricketer, *owned});
        else if (std::ranges::find(chosen, cricketer, &Entry::cricketer) == chosen.end())
            chosen.push_back({cricketer, nullptr});
    }

    if (autoSortByOverall)
        std::ranges::stable_sort(chosen, std::greater(), [](const Entry& entry) { return RankOf(*entry.cricketer); });
    // Being stable, this sort keeps the order above among equal batting values. With both flags
    // on, batting decides and the overall rank breaks ties.
    if (batterSortingOverall)
        std::ranges::stable_sort(chosen, std::greater(),
                                 [](const Entry& entry) { return entry.cricketer->GetBattingOvr(); });
    // Cut after sorting, so the best are kept; 0 means no limit.
    if (requiredPlayers > 0 && Count(chosen) > requiredPlayers)
        chosen.resize(requiredPlayers);
    return chosen;
}

void DebugUIPlayerList::RefreshPlayerList()
{
    const std::vector<Entry> chosen = ChooseCricketers();
    chosenCount = Count(chosen);
    if (!reusePrototypeItems)
        DestroyCards();
    while (Count(cards) < chosenCount)
        AddCard();

    // With 11 slots and 8 chosen, cards 0 to 7 are filled and 8 to 10 blanked.
    for (int i = 0; i < Count(cards); ++i) {
        cards[i]->SetDraggable(isDraggableCards);
        if (i < chosenCount)
            Fill(*cards[i], chosen[i]);
        else
            Blank(*cards[i], i);
    }
}

void DebugUIPlayerList::Fill(UIPlayerCard& card, const Entry& entry)
{
    // Undoes the hiding that Blank may have done to a reused card.
    card.SetActive(true);
    card.SetCharacter(*entry.cricketer);
    if (entry.owned) {
        card.SetCharacter(entry.owned);
        card.SetInteractive(isInteractive);
    }
    // Selected after the listeners have run, so one that clears the selection does not undo this.
    card.SetOnClick([this, &card] {
        OnPlayerClicked.Raise(card);
        card.SetSelected(true);
    });
}

void DebugUIPlayerList::Blank(UIPlayerCard& card, int index) const
{
    card.HideEverything();
    card.SetTranslucent(useFlippedCardsToFillSpace && index >= requiredPlayers);
    // This flag takes precedence over the next. With 11 required, the empty card at index 10 stays
    // and the one at 11 is hidden.
    if (hideCardsThatAreMoreThanRequiredCount)
        card.SetActive(index < requiredPlayers);
    else if (hideCardsIfMissingPlayers)
        card.SetActive(false);
}

void DebugUIPlayerList::AddedCardToAnimate()
{
    // With nothing chosen the index is -1, which this check has to turn down.
    if (!HasIndex(cards, chosenCount - 1))
        return;
    // Covered at once, because MakeCardsAnimate lifts the cover only after its delay.
    cards[chosenCount - 1]->ShowCover();
    MakeCardsAnimate({chosenCount - 1});
}

void DebugUIPlayerList::MakeCardsAnimate(const std::vector<int>& whichOnes)
{
    for (const int index : whichOnes) {
        if (!HasIndex(cards, index))
            continue;
        UIPlayerCard& card = *cards[index];
        // The delay is started on the card's own scope because the callback refers to the card,
        // which a refresh may destroy first.
        card.scope.After(static_cast<float>(index) * enterStagger, [&card] {
            // The list may have been refreshed meanwhile, and left this one blank.
            if (!card.cricketer)
                return;
            card.HideCover();
            card.AnimateEnter();
        });
    }
}

void DebugUIPlayerList::ShowChemistry(const ZBTeam& team, const CricketerList& cricketers)
{
    // Only the number of cricketers is used: 15 cards and 11 cricketers mark the first 11 cards.
    for (int i = 0; i < std::min(Count(cards), Count(cricketers)); ++i)
        cards[i]->ShowChemistry(team);
}

void DebugUIPlayerList::SetAttention(const std::function<bool(const CricketerModified&)>& needsAttention)
{
    for (const auto& card : cards)
        card->SetAttention(card->cricketerModified && needsAttention(*card->cricketerModified));
}

UIPlayerCard* DebugUIPlayerList::FindCard(const CricketerPtr& cricketer) const
{
    const auto found =
        std::ranges::find_if(cards, [&](const auto& card) { return card->cricketerModified == cricketer; });
    // A null cricketer would match a card that holds no owned copy, so it is turned down here.
    return cricketer && found != cards.end() ? found->Get() : nullptr;
}

// Replaces the whole list without the entrance animation that Add plays. Each card keeps its own
// copy of onClick, so the caller's may go.
void UICardsList::SetCards(const std::vector<ZBReward>& items, std::function<void(UIPlayerCard&)> onClick)
{
    DestroyCards();
    for (const ZBReward& item : items) {
        UIPlayerCard& card = AddReward(item);
        card.SetOnClick([&card, onClick] { Invoke(onClick, card); });
    }
}

UIPlayerCard& UICardsList::Add(const ZBReward& reward)
{
    UIPlayerCard& card = AddReward(reward);
    card.AnimateEnter();
    return card;
}

UIPlayerCard& UICardsList::AddReward(const ZBReward& reward)
{
    UIPlayerCard& card = AddCard();
    card.SetReward(reward);
    card.SetInteractive(isInteractive);
    card.SetDraggable(isDraggable);
    return card;
}

// The card is hidden, not destroyed, so its own click handler can remove it. It stays in the
// parent until DestroyCards.
void UICardsList::Remove(UIPlayerCard& card)
{
    std::erase(cards, &card);
    card.SetActive(false);
}

} // namespace luminars
