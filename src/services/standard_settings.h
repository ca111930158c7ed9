#pragma once

#include <map>
#include <string_view>

namespace luminars {

// The built-in default of every server setting, by key.
const std::map<std::string_view, std::string_view>& StandardSettings();

} // namespace luminars
