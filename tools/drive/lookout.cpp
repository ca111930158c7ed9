#include "drive/lookout.h"

#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/serialize.h"
#include "engine/base/text.h"
#include "engine/host/engine.h"
#include "engine/ui/text_field.h"
#include "match/zb_match.h"
#include "menus/ftue_controller.h"
#include "meta/zb_battlepass_progress.h"
#include "menus/ftue_controller.h"
#include "menus/menu_system.h"
#include "menus/menu_system_controller.h"
#include "platform/local/backend_file.h"

#include <csignal>
#include <cstring>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace luminars::drive {
namespace {

// Long enough for backend answers, the tweens they start, the slide of a screen and a countdown's next tick.
constexpr float settleSeconds = 2;
constexpr float faintestSeen = 0.05f;
constexpr int mostLinesShown = 3;
constexpr size_t longestValueShown = 160;

std::string Shorten(std::string text)
{
    if (text.size() > longestValueShown)
        text = text.substr(0, longestValueShown) + "...";
    return text;
}

bool IsInMenus()
{
    const MenuSystemController* menus = MenuSystemController::Instance();
    return menus && menus->menuSystem;
}

int OpenPopups()
{
    if (!IsInMenus())
        return 0;
    int open = 0;
    for (const Node* child : Menus().menuSystem->popupLayer->Children()) {
        const auto* popup = dynamic_cast<const MenuGroup*>(child);
        open += popup && popup->IsOpen();
    }
    return open;
}

// Runs the rest of the work in a copy of this process, and gives what it wrote, or why it wrote nothing.
struct Forked {
    bool isCopy = false;
    int pipeEnd = -1;
    pid_t child = -1;
};

Forked Fork()
{
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ends[0]);
        return {.isCopy = true, .pipeEnd = ends[1]};
    }
    close(ends[1]);
    return {.pipeEnd = ends[0], .child = child};
}

[[noreturn]] void Answer(const Forked& copy, const std::string& text)
{
    for (std::string_view left = text; !left.empty();) {
        const ssize_t written = write(copy.pipeEnd, left.data(), left.size());
        if (written <= 0)
            break;
        left.remove_prefix(written);
    }
    _exit(0);
}

// The copy's answer, or why there is none.
std::string Await(const Forked& copy, bool& isAnswered)
{
    std::string text;
    char block[4096];
    for (ssize_t size; (size = read(copy.pipeEnd, block, sizeof block)) != 0;) {
        if (size > 0)
            text.append(block, size);
        else if (errno != EINTR)
            break;
    }
    close(copy.pipeEnd);
    int status = 0;
    waitpid(copy.child, &status, 0);
    isAnswered = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (isAnswered)
        return text;
    return WIFSIGNALED(status) ? fmt::format("the game crashed: {}", strsignal(WTERMSIG(status)))
                               : fmt::format("the game ended with code {}", WEXITSTATUS(status));
}

// The copy must leave the disk, the backend's file and the log as they are.
void BecomeCopy()
{
    Files::KeepWritesInMemory();
    platform::BackendFile::isUndoingAll = true;
    Log::CloseFile();
}

void Settle(Engine& engine)
{
    engine.Step(Clock::StepsIn(settleSeconds));
}

// The first place where the two differ, such as userData.currencies.CR, with the two values.
std::optional<std::string> FirstDifference(const Json& memory, const Json& disk, const std::string& path)
{
    const auto at = [&](const std::string& step) { return path.empty() ? step : path + "." + step; };
    if (memory.IsObject() && disk.IsObject()) {
        const auto inMemory = memory.Members();
        for (const auto& [name, value] : inMemory) {
            if (auto found = FirstDifference(value, disk[name], at(name)))
                return found;
        }
        for (const auto& [name, value] : disk.Members()) {
            if (memory[name].IsMissing())
                return fmt::format("{} is only in the file", at(name));
        }
        return std::nullopt;
    }
    if (memory.IsArray() && disk.IsArray()) {
        const auto a = memory.Items(), b = disk.Items();
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            if (auto found = FirstDifference(a[i], b[i], at(std::to_string(i))))
                return found;
        }
        if (a.size() != b.size())
            return fmt::format("{} has {} items in memory and {} in the file", path, a.size(), b.size());
        return std::nullopt;
    }
    const std::string mine = memory.IsMissing() ? "missing" : memory.ToString();
    const std::string theirs = disk.IsMissing() ? "missing" : disk.ToString();
    if (mine == theirs)
        return std::nullopt;
    return fmt::format("{} is {} in memory and {} in the file", path, Shorten(mine), Shorten(theirs));
}

std::string LookAtSave()
{
    if (!ZBMainData::file || !ZBMainData::isLoaded || DataFolder::Path().empty())
        return {};
    const std::string memory = ToKeyedJson(ZBMainData::SAVE_KEY, *ZBMainData::file);
    const std::optional<std::string> disk = Files::Read(ZBMainData::FilePathES());
    if (disk == memory)
        return {};
    if (!disk)
        return "the change is not saved: there is no save file";
    const auto a = Json::Parse(memory), b = Json::Parse(*disk);
    const auto difference = a && b ? FirstDifference(*a, *b, {}) : std::nullopt;
    return fmt::format("the change is not saved: {}", difference.value_or("the file is not the save in memory"));
}

// What a player reads on the screen, and which of its controls are off, one line each, in the order of the tree.
void Gather(const ui::Element& element, std::string path, std::vector<std::string>& lines)
{
    // A countdown reads otherwise a moment later, and a text field holds what the player is typing.
    if (element.isLive || element.alpha < faintestSeen)
        return;
    if (!element.name.empty())
        path += "/#" + element.name;
    if (const std::string text = element.ShownText(); !text.empty() && !dynamic_cast<const ui::TextField*>(&element))
        lines.push_back(fmt::format("{} \"{}\"", path, ReplaceAll(text, "\n", " ")));
    if (element.IsControl() && !element.IsInteractableInHierarchy())
        lines.push_back(path + " is disabled");
    for (const ui::Element* item : element.Items())
        Gather(*item, path, lines);
}

std::string Capture(const Handle<MenuGroup>& screen)
{
    std::vector<std::string> lines;
    if (screen && screen->IsOpen() && screen->IsActive())
        Gather(*screen, {}, lines);
    return Join(lines, "\n");
}

std::string Describe(const std::vector<std::string>& lines, size_t from)
{
    if (from >= lines.size())
        return "nothing more";
    const size_t end = std::min(lines.size(), from + mostLinesShown);
    return Join(std::vector(lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(end)), " | ");
}

// Both looks come at the same moment of the game, in two copies, so that the clock cannot tell them apart.
std::string LookAtScreen(Engine& engine)
{
    if (!IsInMenus() || Menus().ftue->IsShown())
        return {};
    MenuSystem& system = *Menus().menuSystem;
    const Handle<MenuGroup> screen = system.CurrentMenu();
    if (!screen)
        return {};
    const std::string name = screen->name;

    const Forked copy = Fork();
    if (copy.isCopy) {
        system.ReopenMenu();
        Settle(engine);
        Answer(copy, Capture(screen));
    }
    if (copy.child < 0)
        return "the game could not be copied";
    Settle(engine);
    const std::string shown = Capture(screen);
    bool isAnswered = false;
    const std::string afresh = Await(copy, isAnswered);
    if (!isAnswered)
        return fmt::format("opening {} again: {}", name, afresh);
    if (shown == afresh)
        return {};

    const std::vector<std::string> a = Split(shown, '\n'), b = Split(afresh, '\n');
    size_t first = 0;
    while (first < a.size() && first < b.size() && a[first] == b[first])
        ++first;
    return fmt::format("{} is stale: it shows {}\n  where, opened again, it shows {}", name, Describe(a, first),
                       Describe(b, first));
}

} // namespace

void Lookout::InputTaken()
{
    if (IsOn(Look::Saves))
        due |= static_cast<int>(Look::Saves);
    if (isScreenLookedAtAfterEachInput && IsOn(Look::Screens))
        due |= static_cast<int>(Look::Screens);
}

void Lookout::Stepped()
{
    if (!IsOn(Look::Screens))
        return;
    const int open = OpenPopups();
    if (open < popupsOpen)
        due |= static_cast<int>(Look::Screens);
    popupsOpen = open;
}

Status Lookout::LookIfDue()
{
    const int what = std::exchange(due, 0) & looks;
    if (what == 0 || !IsInMenus())
        return Status::Ok();
    const std::string problem = LookAhead(what);
    return problem.empty() ? Status::Ok() : Status::Failure(problem);
}

std::string Lookout::LookAhead(int what)
{
    const Forked copy = Fork();
    if (copy.isCopy) {
        BecomeCopy();
        Settle(engine);
        // A match may have begun meanwhile.
        std::string problem;
        if (!IsInMenus())
            Answer(copy, problem);
        if (what & static_cast<int>(Look::Saves))
            problem = LookAtSave();
        if (problem.empty() && (what & static_cast<int>(Look::Screens)))
            problem = LookAtScreen(engine);
        Answer(copy, problem);
    }
    if (copy.child < 0)
        return "the game could not be copied";
    bool isAnswered = false;
    const std::string problem = Await(copy, isAnswered);
    return isAnswered ? problem : "looking ahead, " + problem;
}

} // namespace luminars::drive
