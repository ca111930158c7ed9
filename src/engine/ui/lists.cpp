/*
 * Brings a parent to a wanted number of items, reusing or removing old ones as asked and spawning
 * the rest.
 */
#include "engine/ui/lists.h"

namespace luminars::ui {

std::vector<Element*> PopulateElements(Element& parent, int count, Existing existing, const Element* prototype,
                                       const std::function<Element&()>& spawn)
{
    std::vector<Element*> items;
    // The loop walks a copy, since destroying a child may change the parent's own list.
    for (Node* child : std::vector(parent.Children())) {
        auto* item = dynamic_cast<Element*>(child);
        if (!item || item == prototype)
            continue;
        if (existing == Existing::Destroy) {
            item->Destroy();
        } else if (existing == Existing::Reuse) {
            // With five items and a count of three, the last two are hidden; with two items, one
            // more is spawned below. Kept items match neither branch, so they stay and are not
            // returned.
            const bool isNeeded = Count(items) < count;
            item->SetActive(isNeeded);
            if (isNeeded)
                items.push_back(item);
        }
    }
    while (Count(items) < count)
        items.push_back(&spawn());
    return items;
}

Element& SpawnItem(const Element& prototype, Element& parent)
{
    auto& item = static_cast<Element&>(parent.AddChild(prototype.Clone()));
    item.SetActive(true);
    return item;
}

std::vector<Element*> PopulateUIList(Element& prototype, Element& parent, int count, Existing existing)
{
    // The clones are taken from a hidden prototype, which is why SpawnItem activates each one.
    prototype.SetActive(false);
    return PopulateElements(parent, count, existing, &prototype,
                            [&]() -> Element& { return SpawnItem(prototype, parent); });
}

} // namespace luminars::ui
