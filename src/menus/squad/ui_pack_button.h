#pragma once

#include "widgets/ui_buy_currency_button.h"

namespace luminars {

class UIPlayerCard;
struct ZBPack;

// A pack on offer, or one that can be won: its name and picture, a peek at what it may hold, and any price.
// It wants about 480 by 640, or 380 wide for a pack of one or two items.
class UIPackButton : public UIBuyCurrencyButton {
public:
    explicit UIPackButton(theme::Hue hue = theme::Hue::Purple);

    // The offer's id is the pack's. Without such a pack the button hides itself.
    void Set(const StoreItemData& data, int amount, const std::string& price, Action action) override;
    // With no price.
    void Set(const ZBPack* shownPack, Action action);
    // Shows the first entries of the pack's drop tables, and hides the cards that are left over. It grants nothing.
    static void GetPotentialItemsAndSet(const ZBPack& pack, const std::vector<Handle<UIPlayerCard>>& cards);
    // For a button too short to show both a preview and a pack that reads, where the name says what is inside.
    void DropPreviews();

    // Off for an offer that is paid for in some other way.
    bool showsPrice = true;
    const ZBPack* pack = nullptr;
    Handle<ui::Label> txtPackName;
    Handle<ui::Label> txtContains;
    Handle<ui::Image> packImage;
    Handle<ui::Image> backgroundBundleImage;
    std::vector<Handle<UIPlayerCard>> previewCards;
    // Until the offer ends.
    Handle<UITimerLabel> timerExpire;

private:
    void OnEnable() override;

    Handle<ui::Element> sheen;
    Handle<ui::Element> previews;
};

} // namespace luminars
