#pragma once

#include "art/theme.h"

namespace luminars {

// One option of several. Pressing it selects it; whoever owns the row unselects the others.
class UIButtonText : public ui::Button {
public:
    explicit UIButtonText(std::string text = {}, std::string_view icon = {});

    void SetButton(std::string_view text, bool isSelected, Action onComplete);

    Handle<ui::Label> txt;
};

// The button that brings up one page of a tab group.
class UITabTab : public UIButtonText {
public:
    using UIButtonText::UIButtonText;

    void SetBox(int tabIndex, std::function<void(int)> onTabClick);
    void Select() { SetSelected(true); }
    void UnSelect() { SetSelected(false); }
    void ButtonClick() { onClick.Raise(); }
};

// One page of a tab group.
class UITabBox : public ui::Element {
public:
    void Show();
    void Hide() { SetActive(false); }

    // Each time the page is shown.
    Action onLoad;
};

// A row of tabs over their pages. Add the pages, then call Setup.
class UITabGroup : public ui::Element {
public:
    UITabGroup();

    UITabBox& AddTab(std::string title, ui::Child content, std::string_view icon = {});
    // Shows the first page. Only the first call does anything.
    void Setup();
    // Without `from`, the page that is shown is left.
    void SwitchTab(UITabBox& to, UITabBox* from = nullptr);
    void HideTab(UITabBox& from);

    // They pair by position.
    std::vector<Handle<UITabBox>> boxes;
    std::vector<Handle<UITabTab>> tabs;
    Handle<UITabBox> currentTab;
    // A screen may move the row elsewhere, such as beside its title.
    Handle<ui::Element> tabRow;

private:
    UITabTab* TabOf(const UITabBox& page) const;

    Handle<ui::Element> pages;
    bool isSetUp = false;
};

} // namespace luminars
