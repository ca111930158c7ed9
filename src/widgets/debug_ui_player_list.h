#pragma once

#include "core/cricketer_modified.h"
#include "widgets/ui_player_card.h"

namespace luminars {

// How a list sets out its cards.
struct CardListLayout {
    enum class Scroll { None, Down, Across };

    // Zero has the cards share the room: that of a single row, or of `columns` cells to a line.
    float cardWidth = 200;
    // Zero is as many as fit, or one row for a list that scrolls across or has no card width.
    int columns = 0;
    Scroll scroll = Scroll::None;
    float gap = 20;
    ui::Align justify = ui::Align::Center;
    UIPlayerCard::Detail detail = UIPlayerCard::Detail::Squad;
    // 1, 2, 3... under the cards.
    bool showsPositions = false;
};

// What the card lists have in common: a place for the cards, which may scroll.
class CardList : public ui::Element {
public:
    // In the order shown.
    std::vector<Handle<UIPlayerCard>> cards;
    Handle<ui::Element> cardsParent;
    // Null for a list that does not scroll.
    Handle<ui::ScrollView> scrollRect;

protected:
    explicit CardList(const CardListLayout& cardLayout);

    UIPlayerCard& AddCard();
    void DestroyCards();

private:
    CardListLayout cardLayout;
};

// The list of cricketers' cards that the squad screens and the match panels use. It is no debug tool.
class DebugUIPlayerList : public CardList {
public:
    // `slots` cards are there from the start, face down, as the places of an eleven are.
    explicit DebugUIPlayerList(const CardListLayout& cardLayout = {}, int slots = 0);

    void SetRequired(int count) { requiredPlayers = count; }
    // From the next refresh.
    void SetDraggable(bool isDraggable) { isDraggableCards = isDraggable; }

    // Each copies its list and refreshes. An id that the roster lacks is skipped.
    void SetFilter(std::vector<int> chosenIDs);
    void SetFilter(CricketerList cricketers);
    void SetFilter(const ZBTeam& team);
    void RefreshPlayerList();

    void AddedCardToAnimate();
    void MakeCardsAnimate(const std::vector<int>& whichOnes);
    // On as many cards as `cricketers` has.
    void ShowChemistry(const ZBTeam& team, const CricketerList& cricketers);
    // Asked of each card that holds an owned cricketer; the others get no mark.
    void SetAttention(const std::function<bool(const CricketerModified&)>& needsAttention);
    // The first card that holds it, or null.
    UIPlayerCard* FindCard(const CricketerPtr& cricketer) const;

    // The card is selected afterwards; others are not unselected.
    Event<UIPlayerCard&> OnPlayerClicked;

    bool autoSortByOverall = false;
    bool batterSortingOverall = false;
    // Above zero, the list is cut to this many.
    int requiredPlayers = -1;
    // Keeps the cards from one refresh to the next, and turns the spare ones face down. On when there are slots.
    bool reusePrototypeItems = false;
    // What becomes of spare cards: all hidden; hidden from the required count on; faint from there on.
    bool hideCardsIfMissingPlayers = false;
    bool hideCardsThatAreMoreThanRequiredCount = false;
    bool useFlippedCardsToFillSpace = false;
    // For the cards of owned cricketers.
    bool isInteractive = true;
    bool isDraggableCards = false;

private:
    struct Entry {
        const Cricketer* cricketer;
        CricketerPtr owned;
    };

    void OnEnable() override;
    std::vector<Entry> ChooseCricketers() const;
    void Fill(UIPlayerCard& card, const Entry& entry);
    void Blank(UIPlayerCard& card, int index) const;

    std::vector<int> filterIDs;
    CricketerList cachedModifiedCricketers;
    int chosenCount = 0;
};

// A list of rewards as cards.
class UICardsList : public CardList {
public:
    explicit UICardsList(const CardListLayout& cardLayout = {}) : CardList(cardLayout) {}

    using Element::Add;
    void SetCards(const std::vector<ZBReward>& items, std::function<void(UIPlayerCard&)> onClick = {});
    // The new card has no click handler.
    UIPlayerCard& Add(const ZBReward& reward);
    // Hides the card, which stays readable until the next SetCards.
    void Remove(UIPlayerCard& card);

    bool isInteractive = true;
    bool isDraggable = false;

private:
    UIPlayerCard& AddReward(const ZBReward& reward);
};

} // namespace luminars
