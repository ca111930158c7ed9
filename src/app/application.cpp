/*
 * Brings the game up and takes it down again. Start works in stages and returns the first failure
 * it meets: the scene name, the fonts, the data folder and the backend's file are checked before a
 * window opens, and the platform and the first scene come last. The destructor closes the same
 * things whether or not Start got that far.
 */
#include "app/application.h"

#include "art/sound/sounds.h"

#include "app/scene_list.h"
#include "art/pictures/picture_names.h"
#include "content/default_platform.h"
#include "engine/audio/mixer.h"
#include "engine/base/build_info.h"
#include "engine/base/data_folder.h"
#include "engine/base/log.h"
#include "engine/base/reset.h"
#include "engine/host/desktop.h"
#include "engine/host/window.h"
#include "engine/scene/scenes.h"
#include "engine/ui/fonts.h"
#include "engine/ui/interface.h"
#include "platform/platform.h"

#include <fmt/format.h>
#include <fstream>

namespace luminars {
namespace {

// The backend opens its file only on the first call, and a mistyped path would then look like being offline.
Status CheckBackendFile(const std::filesystem::path& file)
{
    if (file.empty())
        return Status::Ok();
    // The error is dropped because a folder that could not be made shows up in the next step, when
    // the file fails to open.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // Append mode creates a missing file but leaves the contents of an existing database alone.
    if (!std::ofstream(file, std::ios::app))
        return Status::Failure(fmt::format("The backend's database {} cannot be written", file.string()));
    return Status::Ok();
}

void InstallPlatform(const Options& options)
{
    // This reads the data folder's path, so DataFolder::Open must have succeeded first.
    content::InstallDefaultPlatform({
        .dataFolder = DataFolder::Path(),
        .backendFile = options.backendFile,
        .host = {.copyToClipboard = Desktop::SetClipboardText, .openUrl = Desktop::OpenLink},
        .titleData = options.titleData,
    });
}

} // namespace

// The engine is handed a bare pointer to the interface. The members are declared in that order, so
// the interface is built before the engine and destroyed after it.
Application::Application() : interface(std::make_unique<ui::Interface>()), engine(interface.get()) {}

Application::~Application()
{
    Window::Hide();
    // The scenes go first, since they may still save and use the platform.
    Scenes::Clear();
    audio::Mixer::Close();
    platform::Uninstall();
    DataFolder::Close();
    ResetGlobals();
}

Status Application::Start(const Options& options, Display display)
{
    art::AddPictures();
    RegisterScenes();
    if (!Scenes::IsRegistered(options.scene)) {
        return Status::Failure(fmt::format("There is no scene \"{}\". The scenes are: {}.", options.scene,
                                           fmt::join(Scenes::Names(), ", ")));
    }
    if (Status status = ui::Fonts::Check(); !status)
        return status;
    if (Status status = DataFolder::Open(options.dataFolder.empty() ? DataFolder::Default() : options.dataFolder);
        !status)
        return status;
    if (Status status = CheckBackendFile(options.backendFile); !status)
        return status;
    Log::Info("Luminars {} is starting", GameVersion());

    Screen::SetSize(options.size);
    if (display == Display::Window) {
        if (Status status = Window::Open({"Luminars", options.size, options.fullscreen}); !status)
            return status;
        // Without a mixer the game goes on in silence, and no sounds are prepared.
        if (audio::Mixer::Open())
            art::PrepareSounds();
    }
    InstallPlatform(options);

    Scenes::Load(options.scene);
    Scenes::EndStep();
    return Status::Ok();
}

} // namespace luminars
