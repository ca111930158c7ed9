#pragma once

#include "art/pictures/picture_names.h"

namespace luminars {

// Any fixture, with the game's pictures in the catalogue: `class CardTest : public WithPictures<InterfaceFixture>`.
template <typename Fixture>
class WithPictures : public Fixture {
protected:
    WithPictures() { art::AddPictures(); }
};

} // namespace luminars
