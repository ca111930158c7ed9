#pragma once

#include "core/save_file.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace luminars {

// Holds the player's state, and moves it to and from the data folder.
class ZBMainData {
public:
    static constexpr int SAVE_FILE_INDEX = 3;
    static constexpr std::string_view SAVE_KEY = "zbu";

    // Null until the first load. Later loads fill the same object, so references to it and its three parts hold.
    static std::unique_ptr<luminars::SaveFile> file;
    static inline bool isLoaded = false;

    // Loads the save and gives it its start-up checks.
    static void Setup();
    // Takes the save, else the good one before it, else the legacy file, else starts anew. A damaged file is moved
    // aside, never overwritten.
    static void LoadFile();
    // Starts anew, and saves.
    static void SetupSaveFile();
    // Writes everything, at once. A write that fails is logged and leaves the file as it was.
    static void SaveFile();

    // The state as JSON, for the backend's copy.
    static std::string GetSaveFile();

    static bool HasActiveSquadData();
    static bool HasSetCity();
    static bool HasSetTeamName();
    // 1 while nothing is loaded.
    static float GetNewness();

    // The legacy file and the current one.
    static std::filesystem::path FilePath();
    static std::filesystem::path FilePathES();
};

// The parts of the loaded save, for code that reaches into one of them often.
namespace save {

inline ZBUserData& User()
{
    return ZBMainData::file->userData;
}

inline ZBProgressData& Progress()
{
    return ZBMainData::file->progressData;
}

inline ZBSquad& Squad()
{
    return ZBMainData::file->mySquad;
}

} // namespace save

} // namespace luminars
