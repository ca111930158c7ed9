#pragma once

#include "engine/ui/ui.h"

namespace luminars {

struct ZBCustomisationItem;
struct ZBKit;
struct ZBLogo;

// A kit or a logo: one of the two is set.
struct ClubItem {
    const ZBKit* kit = nullptr;
    const ZBLogo* logo = nullptr;
};

// A kit or a logo on the shelf, marked when it is worn, new or locked.
class UIKitItemButton : public ui::Button {
public:
    using OnPick = std::function<void(ClubItem)>;

    // Its picture is hidden until it is set.
    UIKitItemButton();

    // A kit without a ready picture is photographed first, which takes a few steps.
    Steps Set(ClubItem shownItem, OnPick onPick);
    void Refresh();

private:
    ClubItem item;
    Handle<ui::Image> icon;
    Handle<ui::Label> txtName;
    Handle<ui::Element> selectedObject;
    Handle<ui::Element> newItem;
    Handle<ui::Element> unowned;
};

// The scrolling shelf of kits or logos. It fills its buttons one after another.
class UIKitItemParent : public ui::ScrollView {
public:
    UIKitItemParent();

    void CreateList(std::vector<ClubItem> items, UIKitItemButton::OnPick onPick);
    // Null when there is no such button.
    UIKitItemButton* GetItem(int index) const;
    // Moves the mark to what the club wears.
    void SoftRefresh();

private:
    Steps PopulateItems(std::vector<ClubItem> items, UIKitItemButton::OnPick onPick);

    Handle<ui::Element> shelf;
    std::vector<Handle<UIKitItemButton>> btnList;
    Job filling;
};

// A colour or a pattern of the catalogue, with its price.
class UICustomiseItemButton : public ui::Button {
public:
    using OnPick = std::function<void(const std::string& id)>;

    UICustomiseItemButton();

    void Set(const ZBCustomisationItem& item, OnPick onPick);

    Handle<ui::Image> swatch;
    Handle<ui::Label> txtName;
    Handle<ui::Label> txtCost;
};

// A grid of those.
class UICustomisationItemParent : public ui::Element {
public:
    UICustomisationItemParent();

    // The way back is an item of its own, with the id "BACK".
    void CreateList(std::vector<ZBCustomisationItem> items, const UICustomiseItemButton::OnPick& onPick,
                    bool addBackButtonAtTop);
};

} // namespace luminars
