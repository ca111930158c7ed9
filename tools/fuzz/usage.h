#pragma once

#include <string_view>

namespace luminars {
struct ZBPack;
struct ZBSpecialEvent;
} // namespace luminars

// What the screens ask of the rules, without the screens. Each works on the loaded save.
namespace luminars::fuzz {

// Ends the process, as a sanitizer would.
void Require(bool condition, std::string_view expectation);

void UseClub();
void UseRoster();
void UsePack(const ZBPack& pack);
void UseEvent(const ZBSpecialEvent& evt);

} // namespace luminars::fuzz
