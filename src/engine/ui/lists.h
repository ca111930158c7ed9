#pragma once

#include "engine/ui/piece.h"

// Filling a row, column or grid with items. A widget class is its own prototype:
//
//     for (auto* card : ui::PopulateUIList<UIPlayerCard>(*grid, Count(squad))) ...
//     ui::PopulateUIList(*grid, count, [] { return ui::Make<UIPlayerCard>().Width(200); });

namespace luminars::ui {

// What becomes of the items that a list has already.
enum class Existing {
    Destroy,
    Keep,
    // They are used again in order, and those left over are hidden.
    Reuse,
};

std::vector<Element*> PopulateElements(Element& parent, int count, Existing existing, const Element* prototype,
                                       const std::function<Element&()>& spawn);

template <class T>
T& SpawnItem(Element& parent)
{
    return parent.CreateChild<T>();
}

// An active clone of a prototype built from plain elements. A widget class would be cloned as its base only.
Element& SpawnItem(const Element& prototype, Element& parent);

// These give exactly `count` active items. With Reuse, the parent must hold only items of that kind.
template <std::invocable Factory>
auto PopulateUIList(Element& parent, int count, Factory make, Existing existing = Existing::Destroy)
{
    std::vector<decltype(&*make())> items;
    for (Element* item :
         PopulateElements(parent, count, existing, nullptr, [&]() -> Element& { return parent.Add(make()); }))
        items.push_back(&dynamic_cast<decltype(*make())>(*item));
    return items;
}

template <class T>
std::vector<T*> PopulateUIList(Element& parent, int count, Existing existing = Existing::Destroy)
{
    return PopulateUIList(
        parent, count, [] { return Make<T>(); }, existing);
}

// The prototype is left inactive, and is never among the items.
std::vector<Element*> PopulateUIList(Element& prototype, Element& parent, int count,
                                     Existing existing = Existing::Destroy);

} // namespace luminars::ui
