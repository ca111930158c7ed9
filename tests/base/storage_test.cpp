/*
 * Checks that stored data comes back intact. The serializer must keep values and shared objects, a
 * failed file replacement must leave the old content, a data folder must admit one game at a time,
 * and preferences must recover from a damaged file. The file tests work in temporary folders, and
 * the lock is tested with forked processes because it has to hold between processes.
 */
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "engine/base/scope.h"
#include "engine/base/serialize.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace luminars {
namespace {

using testing::HasSubstr;

enum class Hand { Left = 3, Right };
NAMED_ENUM(Hand, Left, Right)

struct Named {
    std::string name;
    FIELDS(Named, name)
};

struct Player : Named {
    Hand hand = Hand::Right;
    float form = 1;
    std::optional<DateTime> joined;
    DERIVED_FIELDS(Player, Named, hand, form, joined)
};

struct Club {
    std::vector<std::shared_ptr<Player>> players;
    std::shared_ptr<Player> captain;
    std::map<Hand, int> gloves;
    std::vector<bool> played;
    FIELDS(Club, players, captain, gloves, played)
};

TEST(Serializer, KeepsValuesAndSharing)
{
    // Awkward values on purpose: quotes, a line break and a letter outside ASCII in the name, a
    // float that must return exactly equal, and the largest date.
    const Player player{{"Zoë \"Z\"\n"}, Hand::Left, 0.1f, DateTime::Max()};
    Club club{
        {std::make_shared<Player>(player), std::make_shared<Player>(player)}, {}, {{Hand::Left, 2}}, {true, false}};
    // Both players have equal values but are separate objects. The captain is the second one, so
    // only sharing that is recorded in the JSON can make the pointer comparisons below come out
    // right.
    club.captain = club.players[1];

    Club read;
    ASSERT_TRUE(FromKeyedJson(ToKeyedJson("club", club), "club", read));
    EXPECT_EQ(read.captain, read.players.at(1));
    EXPECT_NE(read.captain, read.players.at(0));
    EXPECT_EQ(read.captain->name, player.name);
    EXPECT_EQ(read.captain->form, player.form);
    EXPECT_EQ(read.captain->joined, player.joined);
    EXPECT_EQ(ToJson(read), ToJson(club));
}

TEST(Serializer, AlwaysWritesWhatItCanRead)
{
    Player read;
    // The output must be readable even with a name cut inside a UTF-8 character, an enum value
    // that has no name, and a NaN, which JSON cannot express as a number. The two stray bytes come
    // back as one replacement character.
    ASSERT_TRUE(FromJson(ToJson(Player{{"cut \xE2\x82"}, Hand(99), NAN}), read));
    EXPECT_EQ(read.name, "cut \uFFFD");
    EXPECT_EQ(read.hand, Hand(99));
}

TEST(Serializer, ReadsByFieldNameAndSaysWhatIsWrong)
{
    Player player;
    // A null leaves the field at its default, and an unknown field is passed over.
    ASSERT_TRUE(FromJson(R"({"hand": "Left", "form": null, "other": [], "joined": "2027-01-31T12:00:00Z"})", player));
    EXPECT_EQ(player.hand, Hand::Left);
    EXPECT_EQ(player.form, 1);

    // An error about a value gives the path to it, so players.1.name is the second player's name.
    // The number 3000000000 does not fit a 32-bit int, and the deeply nested brackets must end in
    // an error instead of exhausting the stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"players": [{}, {"name": 5}]})", "a text at players.1.name"},
        {R"({"gloves": {"Left": 3000000000}})", "a whole number at gloves.Left"},
        {R"({"captain": {"$ref": 1}})", "earlier object at captain"},
        {R"({"players": [)", "not valid JSON"},
        {std::string(100000, '[') + std::string(100000, ']'), "not valid JSON"},
        {"[]", "an object"},
    };
    for (const auto& [text, error] : cases) {
        Club club;
        EXPECT_THAT(FromJson(text, club).error, HasSubstr(error));
    }
}

TEST(Files, AFailureAtAnyStageKeepsTheOldContent)
{
    using enum Files::Stage;
    const TemporaryFolder folder;
    const auto path = folder.Path() / "save";
    ASSERT_TRUE(Files::Replace(path, "old", Files::Previous::Keep));
    // Rename comes after KeepPrevious, so a failure there shows that keeping a previous copy does
    // not take the file away from its own path.
    for (const auto stage : {Create, Write, Sync, KeepPrevious, Rename}) {
        Files::failsAt = [=](Files::Stage reached) { return reached == stage; };
        EXPECT_THAT(Files::Replace(path, "new", Files::Previous::Keep).error, HasSubstr("No space left"));
        EXPECT_EQ(Files::Read(path), "old");
    }
    // The hook is shared by the whole process. Left in place, it would make the replacement below
    // and those of later tests fail at Rename.
    Files::failsAt = nullptr;
    ASSERT_TRUE(Files::Replace(path, "new", Files::Previous::Keep));
    EXPECT_EQ(Files::Read(path), "new");
    EXPECT_EQ(Files::Read(Files::PreviousOf(path)), "old");
}

// Whether a new process could open the folder now: it gives up what it inherits first, as a new game has nothing.
bool CanAnotherGameOpen(const std::filesystem::path& folder)
{
    const pid_t other = fork();
    // The child leaves with _exit so that it runs none of the exit handlers it inherited and does
    // not flush the parent's buffered output a second time.
    if (other == 0)
        _exit(DataFolder::Open(folder) ? 0 : 1);
    int status = 0;
    waitpid(other, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A forked copy of the game, such as the driver's look ahead, may outlive the game by a moment. It must not keep the
// next game out of the folder, while the game itself still does.
TEST(DataFolder, ForkedCopyKeepsNoGameOut)
{
    const TemporaryFolder folder;
    ASSERT_TRUE(DataFolder::Open(folder.Path()));
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t copy = fork();
    if (copy == 0) {
        // The copy gives up the inherited lock first and then writes one byte. The parent's read
        // blocks until that byte arrives, so the checks cannot run too early.
        DataFolder::ForgetLock();
        const char byte = 0;
        [[maybe_unused]] const auto ignored = write(started[1], &byte, 1);
        // Keeps the copy alive until it is killed, so that it still exists when the folder is
        // opened after Close.
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(started[0], &byte, 1), 1);
    // The game still holds the folder here: what the copy forgot must not have released the game's
    // own lock.
    EXPECT_FALSE(CanAnotherGameOpen(folder.Path()));

    DataFolder::Close();
    EXPECT_TRUE(CanAnotherGameOpen(folder.Path()));
    kill(copy, SIGKILL);
    waitpid(copy, nullptr, 0);
    close(started[0]);
    close(started[1]);
}

TEST(Preferences, LastFromTheEndOfTheStepAndSurviveDamage)
{
    const TemporaryFolder folder;
    const auto path = folder.Path() / "preferences.json";
    ASSERT_TRUE(DataFolder::Open(folder.Path()));
    Preferences::SetFloat("volume", 0.3f);
    // Changes reach the file at the end of a step, so without this one Reload would not find the
    // volume.
    Scheduler::Step();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);

    // The first text is not valid JSON, and the second is valid but not an object. Both must lead
    // to the caller's default and be set aside under separate names.
    for (const char* damage : {"{cut", "[]"}) {
        ASSERT_TRUE(Files::Replace(path, damage));
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("volume", 5), 5);
    }
    EXPECT_EQ(Files::Read(folder.Path() / "preferences.json.damaged"), "{cut");
    EXPECT_EQ(Files::Read(folder.Path() / "preferences.json.damaged2"), "[]");
    DataFolder::Close();
}

} // namespace
} // namespace luminars
