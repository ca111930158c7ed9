#pragma once

namespace luminars {

// Keeps no state of its own: the club's look is in ZBSquad, and what the club may wear in ZBCustomisationInventory.
class ZBCustomiser {};

} // namespace luminars
