#pragma once

#include "art/theme.h"
#include "engine/base/date_time.h"

namespace luminars {

class UIPlayerCard;
class UITimerLabel;
struct ZBPack;
struct ZBPackSlotData;
struct ZBReward;

// A pack as a tile. The picture takes whatever room is left, so give it a size or let it grow.
class UIPackItem : public ui::Element {
public:
    enum class Look {
        // A box with the pack over its state. It wants 170 by 200 or more.
        Slot,
        // The pack over its name, with no box. It wants a width of 170 or more.
        Prize,
        // The pack alone.
        Picture,
        // The pack alone and without its words, for one shown smaller than they read, under 190 wide.
        Icon,
    };

    explicit UIPackItem(Look look = Look::Prize);

    void SetBag(ZBPackSlotData& slot, Action onTimeFinish = {});
    // The pack may be null. One with a tease card shows a reward that it may hold in place of its picture.
    void SetPack(const ZBPack* pack);
    // Packs set from now on are drawn without their words, as an Icon's are, for a tile too small for them to read.
    void ShowPlain(bool isPlain) { showsPlain = isPlain; }
    void SetTease(const ZBReward& reward);
    void SetEmpty();
    // Without an action the tile lets the pointer through.
    void SetOnClick(Action action);

    void AnimateBeingAdded();
    void AnimatePopIn(float delay = 0);

    Handle<ui::Button> btn;
    Handle<ui::Image> packImage;

private:
    void ShowState(theme::Hue hue, bool isLit);

    Look look;
    bool showsPlain = look == Look::Icon;
    Handle<ui::Element> picture, glow, empty;
    // Made when it is first needed, since most packs have none.
    Handle<UIPlayerCard> teaseItemCard;
    Handle<ui::Element> teaseParticles;
    // A look has only those that it shows.
    Handle<ui::Label> txtPackName;
    Handle<ui::Element> ready, start, waiting, quickBuy;
    Handle<UITimerLabel> timer;
};

// When the slot's wait ends, on the device's clock, which is what countdowns run on.
DateTime UnlockTimeOnDevice(const ZBPackSlotData& slot);

} // namespace luminars
