/*
 * Supplies the version built into the program and finds the assets folder, searching for it once,
 * on first use.
 */
#include "engine/base/build_info.h"

namespace luminars {

namespace {

std::filesystem::path FindAssets()
{
    std::error_code error;
    // If the link cannot be read the path is empty, and the loop below passes over it.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (const auto& folder : {programFolder, programFolder.parent_path()}) {
        if (!folder.empty() && std::filesystem::is_directory(folder / "assets", error))
            return folder / "assets";
    }
    return std::filesystem::path(LUMINARS_SOURCE_FOLDER) / "assets";
}

} // namespace

std::string_view GameVersion()
{
    return LUMINARS_VERSION;
}

const std::filesystem::path& AssetsFolder()
{
    static const std::filesystem::path folder = FindAssets();
    return folder;
}

} // namespace luminars
