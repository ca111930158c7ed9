/*
 * Switches between pages with a row of tabs, where a tab and its page share an index. AddTab
 * extends both lists, and Setup then wires the tabs and opens the first page. A press runs
 * SwitchTab, which hides the current page before it selects and shows the new one.
 */
#include "widgets/ui_tab_group.h"

namespace luminars {

UIButtonText::UIButtonText(std::string text, std::string_view icon)
{
    // It takes over the look and the contents of the theme's tab.
    const auto tab = theme::Tab(std::move(text), icon);
    EditLayout() = tab->GetLayout();
    box = tab->box;
    selectedLook = tab->selectedLook;
    // Walks a copy, because SetParent takes each child out of the list being read.
    for (Node* child : std::vector(tab->Children()))
        child->SetParent(*this);
    // The label arrives with the children, so it can only be looked up now.
    txt = GetLabel();
}

void UIButtonText::SetButton(std::string_view text, bool isSelected, Action onComplete)
{
    txt->SetText(text);
    SetOnClick([this, onComplete = std::move(onComplete)] {
        SetSelected(true);
        Invoke(onComplete);
    });
    SetSelected(isSelected);
}

void UITabTab::SetBox(int tabIndex, std::function<void(int)> onTabClick)
{
    SetOnClick([tabIndex, onTabClick = std::move(onTabClick)] { Invoke(onTabClick, tabIndex); });
}

void UITabBox::Show()
{
    SetActive(true);
    Invoke(onLoad);
}

UITabGroup::UITabGroup()
{
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Add(ui::Row().Gap(theme::smallGap).Height(theme::tapSize).BIND(tabRow), ui::Stack().Grow().BIND(pages));
}

UITabBox& UITabGroup::AddTab(std::string title, ui::Child content, std::string_view icon)
{
    tabRow->Add(ui::Make<UITabTab>(std::move(title), icon).Grow().BIND(tabs));
    return pages->Add(ui::Make<UITabBox>().Add(content).Hidden().BIND(boxes));
}

void UITabGroup::Setup()
{
    // An empty group is not marked as set up, so Setup can still be called once it has pages.
    if (boxes.empty() || std::exchange(isSetUp, true))
        return;
    for (int i = 0; i < std::min(Count(tabs), Count(boxes)); ++i) {
        tabs[i]->SetBox(i, scope.Guard([this](int index) { SwitchTab(*boxes[index]); }));
        HideTab(*boxes[i]);
    }
    SwitchTab(*boxes.front());
}

void UITabGroup::SwitchTab(UITabBox& to, UITabBox* from)
{
    // Pressing the tab of the current page hides and shows that page again, so its onLoad runs
    // again too.
    if (UITabBox* left = from ? from : currentTab.Get())
        HideTab(*left);
    // Updated before Show, so that onLoad already finds the new page here.
    currentTab = to;
    if (UITabTab* tab = TabOf(to))
        tab->Select();
    to.Show();
}

void UITabGroup::HideTab(UITabBox& from)
{
    from.Hide();
    if (UITabTab* tab = TabOf(from))
        tab->UnSelect();
}

UITabTab* UITabGroup::TabOf(const UITabBox& page) const
{
    for (int i = 0; i < std::min(Count(tabs), Count(boxes)); ++i) {
        if (boxes[i] == &page)
            return tabs[i].Get();
    }
    return nullptr;
}

} // namespace luminars
