#pragma once

#include "engine/ui/ui.h"

namespace luminars {

struct ZBPack;

// The meter that the player's runs fill, beside the pack that it pays. It is a button only once it has an action.
class UIRunsPack : public ui::Button {
public:
    enum class Look {
        // One line, 96 high, for the corner of a screen.
        Strip,
        // A large pack beside a thick bar, with no background.
        Large,
    };

    explicit UIRunsPack(Look look = Look::Strip);

    // Shows the meter as the save has it.
    void Setup();
    void ShowPoints(int runs, int target);

    bool IsControl() const override { return onClick.HasHandlers(); }

    Handle<ui::Image> pack;
    Handle<ui::Label> txtPoints;
    Handle<ui::Bar> progressbar;
    // Lies behind the bar, and shows where the runs that are being added will take it.
    Handle<ui::Bar> progressbarChange;
    std::vector<const ZBPack*> potentialPacks;

private:
    void OnEnable() override;

    Handle<ui::Element> readyMark;
    // The strip's pack is as small as an icon, and is drawn without its words.
    bool isLarge = false;
};

} // namespace luminars
