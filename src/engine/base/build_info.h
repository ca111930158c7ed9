#pragma once

#include <filesystem>
#include <string_view>

namespace luminars {

std::string_view GameVersion();

// The "assets" folder beside or above the program, else that of the checkout it was built from.
const std::filesystem::path& AssetsFolder();

} // namespace luminars
