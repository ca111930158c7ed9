#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace luminars {

// Small persistent values by key. Changes are written at the end of the step, or by Save. Until a file is opened
// they live in memory only. Every value is kept as text, so any getter can read what any setter wrote.
class Preferences {
public:
    // Replaces all values by the file's. A damaged file is moved aside. An empty path means no file.
    static void Open(const std::filesystem::path& path);
    static void Reload();
    // Does nothing when nothing has changed.
    static void Save();

    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
    static void DeleteAll();
};

} // namespace luminars
