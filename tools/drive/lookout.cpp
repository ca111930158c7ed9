#include "drive/lookout.h"

#include "core/zb_main_data.h"
#include "drive/inspect/survey.h"
#include "engine/base/clock.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/serialize.h"
#include "engine/base/text.h"
#include "engine/host/engine.h"
#include "engine/host/input.h"
#include "engine/ui/text_field.h"
#include "match/zb_match.h"
#include "menus/ftue_controller.h"
#include "meta/zb_battlepass_progress.h"
#include "menus/menu_system.h"
#include "menus/menu_system_controller.h"
#include "platform/local/backend_file.h"
#include "platform/platform.h"

#include <csignal>
#include <cstring>
#include <fmt/format.h>
#include <map>
#include <set>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace luminars::drive {
namespace {

// Long enough for the backend's answers and what they set off.
constexpr float settleSeconds = 0.5f;
// Also for the tweens that they start, the slide of a screen and a countdown's next tick.
constexpr float screenSettleSeconds = 2;
constexpr float longestDelayedShowing = 5;
constexpr float faintestSeen = 0.05f;
constexpr size_t longestValueShown = 160;
// What a snapshot is asked.
constexpr char backendUp = 'u', backendDown = 'd';
// The answer of a copy in which the screen, opened again, did not stay.
constexpr std::string_view screenGone = "gone";
// What a capture shows at the place of an element that names the page in view.
constexpr std::string_view pageNamed = "names the page ";

// A line of Gather, as a sentence.
std::string Phrase(const std::string& what)
{
    return what.starts_with('"') ? "reads " + what : what;
}

std::string Shorten(std::string text)
{
    if (text.size() > longestValueShown) {
        text.resize(longestValueShown);
        text.append("...");
    }
    return text;
}

bool IsInMenus()
{
    const MenuSystemController* menus = MenuSystemController::Instance();
    // Until the match has begun, the save is the match's to write.
    return menus && menus->menuSystem && !menus->IsStartingMatch();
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

// The copy must leave the disk, the backend's file and the log as they are, and may outlive the game by a moment, so it
// must not keep a restarted game out of the data folder.
void BecomeCopy()
{
    Files::KeepWritesInMemory();
    DataFolder::ForgetLock();
    platform::BackendFile::isUndoingAll = true;
    Log::CloseFile();
}

void Settle(Engine& engine, float seconds = settleSeconds)
{
    engine.Step(Clock::StepsIn(seconds));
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

// What a player reads on the screen, and whether each control takes a tap, one line each in the order of the tree:
// the element's place, the place of the panel that holds it, and what it shows there. A place is made of names, and of
// positions where there are none. The panel is the outermost widget of the game's own below the screen that holds the
// element, such as a details panel; a row of a list, one of several items of one name or one widget, holds panels of
// its own, such as its card. There is none where no widget holds the element.
void Gather(const ui::Element& element, const std::string& place, const std::string& panel,
            std::vector<std::string>& lines)
{
    // A countdown reads otherwise a moment later, and a text field holds what the player is typing.
    if (element.isLive || element.alpha < faintestSeen)
        return;
    if (const std::string text = element.ShownText(); !text.empty() && !dynamic_cast<const ui::TextField*>(&element))
        lines.push_back(fmt::format("{}\t{}\t{}\"{}\"", place, panel, element.namesPage ? pageNamed : "",
                                    ReplaceAll(text, "\n", " ")));
    if (element.IsControl())
        lines.push_back(fmt::format("{}\t{}\t{}", place, panel,
                                    element.IsInteractableInHierarchy() ? "takes a tap" : "is disabled"));
    const bool isPanel = panel.empty() && !ClassNameOf(element).empty() && !dynamic_cast<const MenuGroup*>(&element);
    const std::string& panelWithin = isPanel ? place : panel;
    // A row is known by its name, or by its widget where it has none.
    const auto kind = [](const ui::Element& item) { return item.name.empty() ? ClassNameOf(item) : "#" + item.name; };
    std::map<std::string, int> kinds;
    for (const ui::Element* item : element.Items())
        ++kinds[kind(*item)];
    std::map<std::string, int> seen;
    for (const ui::Element* item : element.Items()) {
        const std::string step = item->name.empty() ? "" : "#" + item->name;
        const int index = seen[step]++;
        const std::string itemKind = kind(*item);
        const bool isRow = !itemKind.empty() && kinds[itemKind] > 1;
        Gather(*item, index == 0 && !step.empty() ? place + "/" + step : fmt::format("{}/{}[{}]", place, step, index),
               isRow ? std::string() : panelWithin, lines);
    }
}

std::string Capture(const Handle<MenuGroup>& screen)
{
    std::vector<std::string> lines;
    if (screen && screen->IsOpen() && screen->IsActive())
        Gather(*screen, "#" + screen->name, {}, lines);
    return Join(lines, "\n");
}

// A line of a capture.
struct Shown {
    std::string place, panel, what;
};

Shown Parse(const std::string& line)
{
    const size_t first = line.find('\t'), second = line.find('\t', first + 1);
    if (first == line.npos || second == line.npos)
        return {};
    return {line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)};
}

std::map<std::string, std::string> Places(const std::string& capture)
{
    std::map<std::string, std::string> places;
    for (const std::string& line : Split(capture, '\n')) {
        if (Shown shown = Parse(line); !shown.place.empty())
            places.emplace(std::move(shown.place), std::move(shown.what));
    }
    return places;
}

// What a capture shows at a place and within it.
std::vector<std::string> Within(const std::string& capture, const std::string& place)
{
    std::vector<std::string> lines;
    for (const std::string& line : Split(capture, '\n')) {
        if (line.starts_with(place + "\t") || line.starts_with(place + "/"))
            lines.push_back(line);
    }
    return lines;
}

// The first place that still shows what it did when the screen was opened, where opened now it would show otherwise or
// not at all. The part of the screen round it must show all that it did then too, for a place on one tab or page can
// stand where a place of another tab or page stood. That part is the row and the list that hold the place, or the whole
// panel where the place lies deeper in one: a tab's label reads the same whichever cricketer a panel shows.
// Nothing is known where the screen, opened now, would start on another page than the one in view.
std::string FirstStalePlace(const std::string& shown, const std::string& then, const std::string& now)
{
    const auto earlier = Places(then), later = Places(now);
    for (const std::string& line : Split(shown, '\n')) {
        const auto [place, panel, what] = Parse(line);
        const auto after = later.find(place);
        if (what.starts_with(pageNamed) && after != later.end() && after->second != what)
            return {};
    }
    for (const std::string& line : Split(shown, '\n')) {
        const auto [place, panel, what] = Parse(line);
        const auto before = earlier.find(place), after = later.find(place);
        if (before == earlier.end() || before->second != what || (after != later.end() && after->second == what))
            continue;
        const std::string row = place.substr(0, place.rfind('/'));
        std::string part = row.substr(0, row.rfind('/'));
        if (!panel.empty() && panel.size() < part.size())
            part = panel;
        if (Within(shown, part) != Within(then, part))
            continue;
        return fmt::format("{} still {}, as when the screen was opened, where opened now it {}", place, Phrase(what),
                           after == later.end() ? "is not there" : Phrase(after->second));
    }
    return {};
}

std::string ReadAnswer(int pipeEnd)
{
    std::string text;
    char block[4096];
    for (ssize_t size; (size = read(pipeEnd, block, sizeof block)) != 0;) {
        if (size < 0 && errno == EINTR)
            continue;
        if (size < 0)
            break;
        text.append(block, size);
        if (text.back() == '\0') {
            text.pop_back();
            break;
        }
    }
    return text;
}

void WriteAnswer(int pipeEnd, std::string text)
{
    text += '\0';
    for (std::string_view left = text; !left.empty();) {
        const ssize_t written = write(pipeEnd, left.data(), left.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        left.remove_prefix(written);
    }
}

// In a copy: opens the screen again, lets it settle and tells what it shows. Both copies draw the same chances.
[[noreturn]] void ReopenAndAnswer(Engine& engine, const MenuGroup* screen, int pipeEnd)
{
    constexpr uint64_t chancesOnReopening = 7;
    std::string capture(screenGone);
    // What the screen was to show after a delay, such as the report of a match, is shown first in both copies, so
    // that it is there in neither.
    for (int step = 0; step < Clock::StepsIn(longestDelayedShowing) && IsInMenus() && Menus().IsDelayBlocking(); ++step)
        engine.Step(1);
    // What lay over it at that moment, such as a popup that waits for the backend, goes first.
    while (IsInMenus() && screen->IsOpen()) {
        const MenuGroup* above = Menus().menuSystem->CurrentMenu();
        if (!above || above == screen || !above->isPopupMenu)
            break;
        Menus().menuSystem->ClosePopupMenu(false);
    }
    if (IsInMenus() && Menus().menuSystem->CurrentMenu() == screen) {
        const Handle<MenuGroup> reopened = Menus().menuSystem->CurrentMenu();
        if (Input::IsPointerHeld())
            Input::PostPointerRelease({-1, -1});
        Random::Seed(chancesOnReopening);
        Menus().menuSystem->ReopenMenu();
        Settle(engine, screenSettleSeconds);
        if (reopened && reopened->IsOpen() && reopened->IsActive())
            capture = Capture(reopened);
    }
    WriteAnswer(pipeEnd, capture);
    _exit(0);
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

    std::set<const MenuGroup*> shown;
    if (IsInMenus()) {
        for (const Node* layer : Menus().menuSystem->Children()) {
            for (const Node* child : layer->Children()) {
                const auto* screen = dynamic_cast<const MenuGroup*>(child);
                if (!screen || !screen->IsOpen())
                    continue;
                shown.insert(screen);
                const auto last = timesOpen.find(screen);
                if (last == timesOpen.end() || screen->timeInScreen < last->second)
                    TakeSnapshot(*screen);
                timesOpen[screen] = screen->timeInScreen;
            }
        }
    }
    for (auto kept = timesOpen.begin(); kept != timesOpen.end();) {
        if (shown.contains(kept->first)) {
            ++kept;
        } else {
            DropSnapshot(kept->first);
            kept = timesOpen.erase(kept);
        }
    }
}

Lookout::~Lookout()
{
    DropSnapshots();
}

void Lookout::DropSnapshots()
{
    while (!snapshots.empty())
        DropSnapshot(snapshots.begin()->first);
    timesOpen.clear();
}

void Lookout::TakeSnapshot(const MenuGroup& screen)
{
    DropSnapshot(&screen);
    int request[2], reply[2];
    if (pipe(request) != 0)
        return;
    if (pipe(reply) != 0) {
        close(request[0]);
        close(request[1]);
        return;
    }
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(request[1]);
        close(reply[0]);
        ServeSnapshot(screen, request[0], reply[1]);
    }
    close(request[0]);
    close(reply[1]);
    if (process < 0) {
        close(request[1]);
        close(reply[0]);
        return;
    }
    snapshots[&screen] = {process, request[1], reply[0]};
}

void Lookout::DropSnapshot(const MenuGroup* screen)
{
    const auto found = snapshots.find(screen);
    if (found == snapshots.end())
        return;
    kill(found->second.process, SIGKILL);
    waitpid(found->second.process, nullptr, 0);
    close(found->second.request);
    close(found->second.reply);
    snapshots.erase(found);
}

// Each request is served by a copy of its own, so that the snapshot stays as it was.
void Lookout::ServeSnapshot(const MenuGroup& screen, int request, int reply)
{
    BecomeCopy();
    char byte = 0;
    while (read(request, &byte, 1) == 1) {
        const pid_t worker = fork();
        if (worker == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            platform::Get().backend->SetReachable(byte == backendUp);
            ReopenAndAnswer(engine, &screen, reply);
        }
        int status = 0;
        if (worker < 0 || waitpid(worker, &status, 0) < 0 || !WIFEXITED(status))
            WriteAnswer(reply, {});
    }
    _exit(0);
}

std::string Lookout::LookAtScreen()
{
    if (!IsInMenus() || Menus().ftue->IsShown())
        return {};
    const Handle<MenuGroup> screen = Menus().menuSystem->CurrentMenu();
    const auto snapshot = snapshots.find(screen.Get());
    if (!screen || snapshot == snapshots.end())
        return {};

    int ends[2];
    if (pipe(ends) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t worker = fork();
    if (worker == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ends[0]);
        ReopenAndAnswer(engine, screen.Get(), ends[1]);
    }
    close(ends[1]);
    if (worker < 0) {
        close(ends[0]);
        return {};
    }
    if (write(snapshot->second.request, isBackendUp ? &backendUp : &backendDown, 1) != 1)
        return {};
    const std::string name = screen->name;
    Settle(engine, screenSettleSeconds);
    const std::string shown = Capture(screen);
    const std::string now = ReadAnswer(ends[0]);
    close(ends[0]);
    int status = 0;
    waitpid(worker, &status, 0);
    if (!WIFEXITED(status))
        return fmt::format("opening {} again crashed the game", name);
    const std::string then = ReadAnswer(snapshot->second.reply);
    // Opened again, the screen went on to another, as a hub does on a new day or an event's screen once the event is
    // gone: what it would read is not known.
    if (now == screenGone || then == screenGone)
        return {};
    const std::string stale = FirstStalePlace(shown, then, now);
    return stale.empty() ? "" : fmt::format("{} is stale: {}", name, stale);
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
            problem = LookAtScreen();
        Answer(copy, problem);
    }
    if (copy.child < 0)
        return "the game could not be copied";
    bool isAnswered = false;
    const std::string problem = Await(copy, isAnswered);
    return isAnswered ? problem : "looking ahead, " + problem;
}

} // namespace luminars::drive
