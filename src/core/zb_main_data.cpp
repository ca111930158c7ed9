/*
 * Loads the player's state from the data folder and writes it back, keeping the previous good save
 * as a reserve. Reading goes through TryRead and Parse into a separate object, which Adopt moves
 * into the shared one only after success. SaveFile skips unchanged text and holds back while a
 * SaveBatch is open. The remembered text and the damage flag link loading to later saves.
 */
#include "core/zb_main_data.h"

#include "core/save_batch.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/reset.h"
#include "engine/base/serialize.h"
#include "match/zb_match.h"
#include "meta/zb_battlepass_progress.h"
#include "services/zb_backend.h"

namespace luminars {

namespace fs = std::filesystem;

std::unique_ptr<SaveFile> ZBMainData::file;

namespace {

// Old saves write null for whatever they leave empty. In ours, a null where a value belongs is damage.
enum class Format { Current, Legacy };

// What the save file holds. Most changes save several times over, and writing the same again would only push the
// previous good save out.
std::string written;
// The save file could neither be read nor moved, and must not be overwritten.
bool isDamagedFileInPlace = false;
// Counts nested SaveBatch objects. The reset below leaves it alone, since a batch still alive will
// lower it when it ends.
int openBatches = 0;

const ResetHook resetHook{[] {
    ZBMainData::file.reset();
    ZBMainData::isLoaded = false;
    written.clear();
    isDamagedFileInPlace = false;
}};

Status Parse(std::string_view text, Format format, SaveFile& save)
{
    const auto document = Json::Parse(text);
    if (!document)
        return Status::Failure("the text is not valid JSON");

    // The current format wraps the state in an object under SAVE_KEY, while the legacy one has it
    // at the root.
    const Json root = format == Format::Current ? (*document)[ZBMainData::SAVE_KEY] : *document;
    // Checked first, so that a file lacking a whole part fails instead of passing with defaults in
    // its place.
    for (const char* part : {"userData", "progressData", "mySquad"}) {
        if (root[part].IsMissing())
            return Status::Failure(fmt::format("there is no {}", part));
    }
    Deserializer deserializer;
    deserializer.refusesNull = format == Format::Current;
    return deserializer.Read(root, save) ? Status::Ok() : deserializer.Failure();
}

bool MoveAside(const fs::path& path)
{
    const auto aside = Files::MoveAside(path);
    if (aside)
        Log::Warning("The damaged save is kept as {}", aside->string());
    // What counts is that the path is free, so a file that has vanished is a success too.
    return aside || !Files::Exists(path);
}

std::optional<SaveFile> TryRead(const fs::path& path, Format format)
{
    if (!Files::Exists(path))
        return std::nullopt;

    // A fresh object, so a read that fails halfway leaves the loaded state untouched.
    SaveFile save;
    const auto text = Files::Read(path);
    const Status status = text ? Parse(*text, format, save) : Status::Failure("the file cannot be read");
    if (status)
        return save;

    Log::Error("Exception when trying to find file {}: {}", path.string(), status.error);
    // The legacy file is never written, so it can stay where it is.
    if (format == Format::Current && !MoveAside(path))
        isDamagedFileInPlace = true;
    return std::nullopt;
}

void Adopt(SaveFile save)
{
    if (!ZBMainData::file)
        ZBMainData::file = std::make_unique<SaveFile>();
    *ZBMainData::file = std::move(save);
}

} // namespace

void ZBMainData::Setup()
{
    Log::Info("Setup");
    LoadFile();
    // Needs the file that LoadFile has just filled. The checks then run again, on the squad as the
    // contracts left it.
    file->mySquad.CheckAndRenewContracts();
    file->DoChecks();
}

void ZBMainData::LoadFile()
{
    const std::string loggedPath = FilePath().string();
    Log::Info("LoadFile from {}", loggedPath);
    Log::Info("Try find file at: {}", loggedPath);
    // Forgotten on each load, so the next save is compared with nothing old and gets written.
    written.clear();
    isDamagedFileInPlace = false;

    auto save = TryRead(FilePathES(), Format::Current);
    if (!save) {
        save = TryRead(Files::PreviousOf(FilePathES()), Format::Current);
        if (save)
            Log::Warning("Going on from the save before the last");
        else
            save = TryRead(FilePath(), Format::Legacy);
    }
    Log::Info("File exists at: {}", loggedPath);

    if (save) {
        Log::Info("Success, file exists and is legit!");
        Adopt(std::move(*save));
        file->DoChecks();
    } else {
        Log::Error("File invalid, so creating new {}", FormatBool(true));
    }
    Log::Info("reading file process completed, need to setup file? : {}", FormatBool(!save));
    if (!save)
        SetupSaveFile();

    Log::Warning("File loaded");
    // On a first load HasActiveSquadData() answers false up to this point, also during the checks
    // above.
    isLoaded = true;
}

void ZBMainData::SetupSaveFile()
{
    Log::Info("SetupSaveFile");
    Adopt({.version = 1});
    file->userData.notifications.Clear();
    SaveFile();
}

void ZBMainData::SaveFile()
{
    // Nothing is lost while a batch is open, as the destructor of the outermost one saves.
    if (!file || openBatches > 0 || DataFolder::Path().empty())
        return;
    const fs::path path = FilePathES();
    std::string text = ToKeyedJson(SAVE_KEY, *file);
    // The file must also still be there; if it was removed, the same text is written again.
    if (text == written && Files::Exists(path))
        return;

    // The move that failed during loading is tried once more. If it fails again nothing is
    // written, and the flag stays set for the next attempt.
    if (isDamagedFileInPlace && Files::Exists(path) && !MoveAside(path)) {
        Log::Error("The game could not be saved: the damaged {} cannot be moved aside", path.string());
        return;
    }
    isDamagedFileInPlace = false;

    // The file kept here is the one that LoadFile turns to through PreviousOf.
    if (const Status status = Files::Replace(path, text, Files::Previous::Keep); !status) {
        Log::Error("The game could not be saved: {}", status.error);
        return;
    }
    // Set only after a successful write, so a failed save is tried again even when the state has
    // not changed.
    written = std::move(text);
    Log::Info("SaveFile to {}", FilePath().string());
    ZBBackend::SubmitClubStatistics();
}

SaveBatch::SaveBatch()
{
    ++openBatches;
}

SaveBatch::~SaveBatch()
{
    // Lowered first, or SaveFile would still see this batch and return. In nested batches the
    // inner ones only count down.
    --openBatches;
    ZBMainData::SaveFile();
}

std::string ZBMainData::GetSaveFile()
{
    const auto json = file ? Json::Parse(ToJson(*file)) : std::nullopt;
    return json ? json->ToString(true) : "";
}

bool ZBMainData::HasActiveSquadData()
{
    // isLoaded is tested first and guards the pointer: it turns true only once a file exists, and
    // the reset clears both.
    return isLoaded && file->HasASquad();
}

bool ZBMainData::HasSetCity()
{
    return HasActiveSquadData() && file->mySquad.hasSetCity;
}

bool ZBMainData::HasSetTeamName()
{
    return HasActiveSquadData() && file->mySquad.hasSetTeamName;
}

float ZBMainData::GetNewness()
{
    return file ? file->userData.newness : 1;
}

fs::path ZBMainData::FilePath()
{
    // With index 3 this is templog_3.zbu, and the current file is tog_3.zbu.
    return DataFolder::Path() / fmt::format("templog_{}.zbu", SAVE_FILE_INDEX);
}

fs::path ZBMainData::FilePathES()
{
    return DataFolder::Path() / fmt::format("tog_{}.zbu", SAVE_FILE_INDEX);
}

} // namespace luminars
