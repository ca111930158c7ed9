#pragma once

#include "gameplay/ui/zb_ui_popup_panel.h"

// The popups that announce the runs off a ball.

namespace luminars {

namespace theme {
enum class Hue;
}

// Runs that were run. It completes by itself.
class ZBUIRunsSmallPanel : public ZBUIPopupPanel {
public:
    ZBUIRunsSmallPanel();
    void Popup(const PopupItem& item, Action uiControlClose) override;

private:
    Handle<ui::Label> txtUnit;
    Handle<ZBGameControl> gameControl;
};

// Celebrates a boundary in slow motion, for as long as its clip lasts.
class ZBUIBoundaryPanel : public ZBUIPopupPanel {
protected:
    struct Look {
        const char* numeral;
        const char* word;
        theme::Hue hue;
        Color accent;
        float seconds;
        int confettiCount;
    };

    explicit ZBUIBoundaryPanel(const Look& look);
    void Celebrate(const popup::Boundary& boundary, const PopupItem& item, Action uiControlClose);

    // Beside the numeral.
    Handle<ui::Element> words;

private:
    // Game time comes back however the panel is closed.
    void OnDisable() override;
    void Pose(float time, float length);

    Handle<ZBGameControl> gameControl;
    float initialTimeScale = 1;
    std::optional<float> slowedTimeScale;

    Handle<ui::Element> stage;
    Handle<ui::Element> band;
    Handle<ui::Element> rays;
    Handle<ui::Element> disc;
};

class ZBUIFourPanel : public ZBUIBoundaryPanel {
public:
    ZBUIFourPanel();
    void Popup(const PopupItem& item, Action uiControlClose) override;
};

// Also says how far the ball flew.
class ZBUISixerPanel : public ZBUIBoundaryPanel {
public:
    // Most sixes land 60 to 95 units out, and so read 70 to 110 metres.
    static constexpr float convertToMetres = 1.15f;

    ZBUISixerPanel();
    void Popup(const PopupItem& item, Action uiControlClose) override;

private:
    Handle<ui::Label> txtSixDistance;
};

} // namespace luminars
