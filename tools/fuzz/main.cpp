/*
 * Runs one reader on input after input and reports those that make it crash or hang. main sets up
 * a temporary data folder, a virtual clock and a fixed seed, and picks where the inputs come from:
 * a file of kept lines, or a random seed. Run then forks a child that does the reading, and shares
 * with it the number and text of the current input, so that the parent can print what ended the
 * child and start another at the next number.
 */
#include "engine/base/clock.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"
#include "fuzz/readers.h"
#include "fuzz/usage.h"

#include <chrono>
#include <csignal>
#include <fmt/format.h>
#include <ranges>
#include <span>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace luminars;
using namespace luminars::fuzz;

namespace {

constexpr int wrongUsage = 2;
// Of the processor's time, so that a busy machine is not taken for a hang.
constexpr int longestReadSeconds = 10;

constexpr std::string_view usage = R"(Feeds damaged text to one of the game's readers, and prints each input that fails.
  luminars-fuzz READER SEED COUNT      that many inputs
  luminars-fuzz READER SEED MINUTESm   for that long, as in 10m
  luminars-fuzz READER FILE            the lines of the file that start with the reader's name
)";

// Gives the input with that number, or nothing when the run is over.
using Inputs = std::function<std::optional<std::string>(int)>;

// An input is printed, and kept, as one line with %XX for the bytes that would not survive that.
std::string Escaped(std::string_view input)
{
    std::string line;
    // The percent sign is escaped as well, so that a % in the line can only be the start of a
    // code: "5%" becomes "5%25".
    for (const unsigned char byte : input)
        line += byte < ' ' || byte > '~' || byte == '%' ? fmt::format("%{:02X}", byte) : std::string(1, byte);
    return line;
}

std::string Unescaped(const std::string& line)
{
    std::string input;
    for (size_t at = 0; at < line.size(); at += line[at] == '%' ? 3 : 1)
        input += line[at] == '%' ? static_cast<char>(std::stoi(line.substr(at + 1, 2), nullptr, 16)) : line[at];
    return input;
}

Inputs KeptInputs(const std::string& name, const std::string& file)
{
    const auto text = Files::Read(file);
    // Without a function main shows the usage. A file that can be read but has no line for this
    // reader gives a run of no inputs instead.
    if (!text)
        return nullptr;
    std::vector<std::string> kept;
    for (const std::string& line : Split(*text, '\n')) {
        if (line.starts_with(name + ' '))
            kept.push_back(Unescaped(line.substr(name.size() + 1)));
    }
    return [=](int number) { return HasIndex(kept, number) ? std::optional(kept[number]) : std::nullopt; };
}

Inputs RandomInputs(const Reader& reader, const std::string& seedText, const std::string& length)
{
    const bool isTimed = length.ends_with('m');
    const auto seed = ParseInt(seedText);
    // isTimed counts as 1 here, which cuts off the m: "10m" is ten minutes and "10" is ten inputs.
    const auto amount = ParseInt(length.substr(0, length.size() - isTimed));
    if (!seed || !amount)
        return nullptr;
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(*amount);
    return [=, &reader](int number) -> std::optional<std::string> {
        if (isTimed ? std::chrono::steady_clock::now() >= end : number >= *amount)
            return std::nullopt;
        // Each input has its own generator, with the seed above the lower 32 bits and the number
        // added, so input 7 is the same text whichever child makes it.
        RandomGenerator random((static_cast<uint64_t>(*seed) << 32) + number);
        return reader.makeInput(random);
    };
}

// Runs in the child and leaves by _exit. number is the shared counter itself and goes up only
// after a read has come through, so after a fault it still names the input that failed.
[[noreturn]] void ReadOn(const Reader& reader, const Inputs& inputs, int& number, std::span<char> current)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (; const auto input = inputs(number); ++number) {
        // Written before the read, since a crashed child can write nothing more. One byte is kept
        // for the closing zero, so at most 65535 characters of the escaped text are held.
        current[Escaped(*input).copy(current.data(), current.size() - 1)] = '\0';
        const itimerval limit{.it_value = {.tv_sec = longestReadSeconds}};
        // Set again for each input, so that the limit is for one read and not for the run. When it
        // runs out the child gets SIGPROF, by which Run knows a hang.
        setitimer(ITIMER_PROF, &limit, nullptr);
        // Every input has the same luck, so that it fails again when it is read alone.
        Random::Seed(1);
        reader.read(*input);
    }
    _exit(EXIT_SUCCESS);
}

// The reading is done by a child process, and after a fault a new one goes on with the next input.
bool Run(const std::string& name, const Reader& reader, const Inputs& inputs)
{
    struct Progress {
        int number = 0;
        std::array<char, 1 << 16> input{};
    };
    // Ordinary memory would be copied at the fork, and the child's progress would not be seen
    // here.
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(shared != MAP_FAILED, "there is memory");
    Progress& progress = *new (shared) Progress;

    int faults = 0;
    // If input 1 of three fails, the first child stops at 1, the second starts at 2 and ends at 3,
    // and the summary says 3 inputs and 1 faults.
    for (;; ++faults, ++progress.number) {
        const pid_t child = fork();
        Require(child >= 0, "a process can be started");
        if (child == 0)
            ReadOn(reader, inputs, progress.number, progress.input);
        int status = 0;
        waitpid(child, &status, 0);
        if (status == 0)
            break;
        const bool hangs = WIFSIGNALED(status) && WTERMSIG(status) == SIGPROF;
        fmt::print(stderr, "{} on: {} {}\n", hangs ? "HUNG" : "FAILED", name, progress.input.data());
    }
    fmt::print("{}: {} inputs, {} faults\n", name, progress.number, faults);
    return faults == 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    const auto refuse = [] {
        fmt::print(stderr, "{}The readers are: {}.\n", usage, fmt::join(std::views::keys(Readers()), ", "));
        return wrongUsage;
    };
    if (words.size() < 2 || words.size() > 3 || !Readers().contains(words[0]))
        return refuse();

    const TemporaryFolder folder;
    Require(static_cast<bool>(DataFolder::Open(folder.Path())), "the data folder opens");
    Log::CloseFile();
    Files::isSyncing = false;
    Clock::UseVirtual(DateTime::FromDate(2027, 1, 31, 12));
    Random::Seed(1);
    const Reader reader = Readers().at(words[0])();
    const Inputs inputs = words.size() == 2 ? KeptInputs(words[0], words[1]) : RandomInputs(reader, words[1], words[2]);
    const int exitCode = !inputs ? refuse() : Run(words[0], reader, inputs) ? EXIT_SUCCESS : EXIT_FAILURE;
    DataFolder::Close();
    return exitCode;
}
