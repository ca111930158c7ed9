#include "core/sheet.h"

#include <fmt/core.h>
#include <map>

namespace luminars {
namespace {

bool CanStandInName(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::vector<std::string> AccessorNames(const std::vector<std::string_view>& keys)
{
    std::vector<std::string> names;
    std::map<std::string, int> uses;
    for (const std::string_view key : keys) {
        std::string name(key);
        // Not only blanks, hyphens and dots: nothing else that cannot stand in a name, such as an apostrophe.
        std::erase_if(name, [](char c) { return !CanStandInName(c); });
        if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
            name[0] += 'a' - 'A';
        const int earlier = uses[name]++;
        names.push_back(earlier == 0 ? name : fmt::format("{}{:02}", name, earlier));
    }
    return names;
}

} // namespace luminars
