/*
 * Pins down that ZBCustomiser has no state and that ZBBag adds no size to Component, then checks
 * that an attached bag stays active and can be found on its node.
 */
#include "core/zb_customiser.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "menus/squad/zb_bag.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace luminars {
namespace {

TEST(Bag, TheBagAndTheCustomiserHoldNothing)
{
    static_assert(std::is_empty_v<ZBCustomiser>);
    static_assert(sizeof(ZBBag) == sizeof(Component));

    Node& node = Scenes::Root().CreateChild();
    ZBBag& bag = node.AddComponent<ZBBag>();
    Scenes::Step(2);
    EXPECT_TRUE(bag.IsActiveInHierarchy());
    EXPECT_EQ(node.Get<ZBBag>(), &bag);
    node.Destroy();
}

} // namespace
} // namespace luminars
