/*
 * Plays a script in a chain of forked game processes. RunJourney checks the lines, prepares the
 * data folder and forks a process for each stretch, which runs PlayGame and tells its outcome by
 * its exit code. Where the script stands is kept in a shared Progress, so when a process leaves
 * with the code for restarting, the next one repeats the lasting commands and goes on after the
 * line that ended the last. A process prints the failures it notices itself, and the parent prints
 * those that cut it short, such as a crash.
 */
#include "drive/journey.h"

#include "app/application.h"
#include "drive/command.h"
#include "engine/base/clock.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "scenes/test_scenes.h"
#include "services/zb_server_settings.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace luminars::drive {
namespace {

// The exit codes of a game process. A sanitizer's is none of them.
enum Outcome { finished = 0, failed = 40, restarting = 41 };

// In memory that every process shares, so that it survives a restart or a crash.
struct Progress {
    // The line that is running, or -1 before the first.
    int line = -1;
    int restarts = 0;
    // The first is the one that the options describe.
    int device = 1;
    // The virtual time at which the next process starts its clock.
    DateTime now;
};

// The process never gets as far as their handlers.
const Command restart{"restart", "a new process on the same data, with no chance to save first", nullptr};
const Command device{"device NUMBER",
                     "a restart on that device, with its own data but the same backend; the first is 1", nullptr};

Options OnDevice(Options options, int number)
{
    if (number == 1)
        return options;
    // This has to come before the data folder changes: with the folder "data", device 2 gets
    // data/device2 but keeps data/backend.db.
    if (options.backendFile.empty())
        options.backendFile = options.dataFolder / "backend.db";
    options.dataFolder /= fmt::format("device{}", number);
    return options;
}

void PrintFailure(const Script& script, int line, std::string_view problem)
{
    std::fflush(stdout);
    if (HasIndex(script.lines, line))
        fmt::print(stderr, "FAILED at {}: {}\n  {}\n", script.lines[line].place, script.lines[line].text, problem);
    else
        fmt::print(stderr, "FAILED {}\n  {}\n", line < 0 ? "at the start" : "at the end", problem);
}

[[noreturn]] void Leave(Outcome outcome)
{
    // _exit runs no destructors and flushes nothing, so output still in the buffers would be lost
    // without this.
    std::fflush(nullptr);
    _exit(outcome);
}

// Returns only when the script has run to its end.
void PlayGame(const Script& script, const DriveOptions& options, Progress& progress)
{
    std::vector<std::string> errors;
    Scope scope;
    Log::OnMessage.Subscribe(scope, [&](Log::Level level, std::string_view message) {
        const auto allows = [&](const std::string& allowed) { return ContainsText(message, allowed); };
        if (level == Log::Level::Error && std::ranges::none_of(script.allowedErrors, allows))
            errors.emplace_back(message);
    });
    const auto require = [&](const Status& status) {
        // An error that was logged fails the journey even when the status is good, and is told in
        // place of the status's own.
        if (status && errors.empty())
            return;
        PrintFailure(script, progress.line,
                     errors.empty() ? status.error : "an error was logged: " + Join(errors, "\n  "));
        fmt::print(stderr, "{}", Dump());
        Leave(failed);
    };

    // A new process does not get the same luck again.
    const uint64_t seed = options.seed + (static_cast<uint64_t>(progress.restarts) << 32);
    Random::Seed(seed);
    Clock::UseVirtual(progress.now);
    Files::isSyncing = false;
    for (const std::string& setting : options.settings)
        ZBServerSettings::Override(setting.substr(0, setting.find('=')), setting.substr(setting.find('=') + 1));
    RegisterTestScenes();

    Application application;
    require(application.Start(OnDevice(options.game, progress.device), Application::Display::None));
    // The Robot needs the step function before the Session that holds the Lookout exists, so this
    // stays null until then.
    Lookout* lookout = nullptr;
    const auto step = [&] {
        application.GetEngine().Step();
        require(Status::Ok());
        if (lookout)
            lookout->Stepped();
    };
    Session session{application.GetEngine(), Robot(step), seed, Lookout(application.GetEngine())};
    lookout = &session.lookout;
    session.robot.afterInput = [&] {
        session.lookout.InputTaken();
        require(session.lookout.LookIfDue());
    };

    // In the first process the line is -1 and nothing is repeated. After a restart at index 5 the
    // lasting commands at 0 to 4 run again, and the loop below goes on with 6.
    for (int i = 0; i < progress.line; ++i) {
        if (const Command* command = Command::Find(script.lines[i].command);
            command->effect == Command::Effect::Lasting)
            require(command->handler(session, script.lines[i].arguments));
    }
    step();

    // The line moves on in shared memory before its command runs, so that RunJourney can name it
    // if the process crashes.
    while (++progress.line < Count(script.lines)) {
        const ScriptLine& line = script.lines[progress.line];
        const Command* command = Command::Find(line.command);
        if (command == &device)
            progress.device = std::atoi(line.arguments[0].c_str());
        if (command == &restart || command == &device) {
            progress.now = Clock::UtcNow();
            // Leave skips the destructor that would drop these, so their processes are ended here,
            // before the next game starts on the same data.
            session.lookout.DropSnapshots();
            Leave(restarting);
        }
        require(command->handler(session, line.arguments));
        require(session.lookout.LookIfDue());
    }
}

// Gives the status of the process, as waitpid does.
int PlayInNewProcess(const Script& script, const DriveOptions& options, Progress& progress)
{
    // Output still in the buffers would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        PlayGame(script, options, progress);
        std::exit(finished);
    }
    // This stands if the fork fails. Its code is none of the outcomes, so RunJourney reports an
    // abnormal end.
    int status = W_EXITCODE(EXIT_FAILURE, 0);
    if (child > 0)
        waitpid(child, &status, 0);
    return status;
}

} // namespace

bool RunJourney(const Script& script, DriveOptions options)
{
    for (int i = 0; i < Count(script.lines); ++i) {
        if (const Status status = Command::Check(script.lines[i]); !status) {
            PrintFailure(script, i, status.error);
            return false;
        }
    }

    const TemporaryFolder temporary;
    if (options.game.dataFolder.empty())
        options.game.dataFolder = temporary.Path();
    std::error_code error;
    // Copies the folder's own files, not its subfolders, and fails if one of them is there
    // already. The error is looked at together with the mapping's.
    if (!options.startFrom.empty())
        std::filesystem::copy(options.startFrom, options.game.dataFolder, error);
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (error || shared == MAP_FAILED) {
        PrintFailure(script, -1,
                     error ? fmt::format("{}: {}", options.startFrom.string(), error.message()) : "no memory");
        return false;
    }

    for (Progress& progress = *new (shared) Progress{.now = options.now};; ++progress.restarts) {
        const int status = PlayInNewProcess(script, options, progress);
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code == restarting)
            continue;
        // A process that left with the code for failure has printed the reason itself; a crash or
        // another code is still to be told.
        if (code != finished && code != failed) {
            PrintFailure(script, progress.line,
                         WIFSIGNALED(status) ? fmt::format("the game crashed: {}", strsignal(WTERMSIG(status)))
                                             : fmt::format("the game ended with code {}", code));
        }
        return code == finished;
    }
}

} // namespace luminars::drive
