/*
 * Checks that progress survives restarts, damaged files and failing writes. A save goes to the
 * current file while the one before it is kept beside it; a load that cannot read the current file
 * falls back to the previous one and puts the damaged text aside. User().matchesPlayed serves as
 * the marker that tells which save was loaded. Most tests therefore save with 1 and then 2, do
 * some harm, and expect 1 to come back.
 */
#include "engine/base/files.h"
#include "support/full_save.h"
#include "support/log_capture.h"
#include "support/rules_fixture.h"

#include <fstream>
#include <set>

namespace luminars {

namespace {

namespace fs = std::filesystem;

// Where one value stands in a JSON text.
struct Span {
    // The keys down to the value, joined with their quotes and colons, such as "zbu":"version":
    // for a nested field. The outermost value has an empty path.
    std::string path;
    size_t start = 0;
    // One past the last character, so end - start is the length to replace.
    size_t end = 0;
};

// Lists every value of compact JSON from `at`, and returns where the first ends. The items of a list share a path.
size_t ListValues(const std::string& text, size_t at, const std::string& path, std::vector<Span>& spans)
{
    const size_t start = at;
    if (text[at] == '"') {
        for (++at; text[at] != '"'; ++at)
            at += text[at] == '\\';
        ++at;
    } else if (text[at] == '{' || text[at] == '[') {
        const bool isObject = text[at++] == '{';
        while (text[at] != '}' && text[at] != ']') {
            // The value begins just after the quote and colon that end the key, which works
            // because compact JSON has no blank there.
            const size_t value = isObject ? text.find("\":", at) + 2 : at;
            at = ListValues(text, value, path + (isObject ? text.substr(at, value - at) : "[]"), spans);
            at += text[at] == ',';
        }
        ++at;
    } else {
        // A number, true, false or null has no closing mark of its own and runs up to the next
        // comma or bracket.
        at = text.find_first_of(",]}", at);
    }
    // Added after the recursion, so the contents of an object or list stand before it and the
    // outermost value comes last.
    spans.push_back({path, start, at});
    return at;
}

class SaveTest : public RulesFixture {
protected:
    static fs::path Current() { return ZBMainData::FilePathES(); }
    static fs::path Previous() { return Files::PreviousOf(Current()); }
    // += extends the file name itself, where /= would have added a folder level.
    static fs::path Aside() { return Current() += ".damaged"; }
    // A file that cannot be read looks the same as an empty one here.
    static std::string Read(const fs::path& path) { return Files::Read(path).value_or(""); }

    static void Write(const fs::path& path, const std::string& text)
    {
        // Removing the name first creates a fresh file, so another hard link to the old one would
        // keep its text.
        fs::remove(path);
        std::ofstream(path) << text;
    }

    static void SaveWithMatchesPlayed(int count)
    {
        User().matchesPlayed = count;
        ZBMainData::SaveFile();
    }

    // With `damaged` for a save, a load must go back one change, to 1 match played, and keep the damaged file.
    static testing::AssertionResult Recovers(const std::string& damaged)
    {
        Write(Current(), damaged);
        // A value that no save holds, so a load that changes nothing is not taken for a recovery.
        User().matchesPlayed = -1;
        ZBMainData::LoadFile();
        // The optional is compared as it is, so an absent file differs even from an empty damaged
        // text, as in the cut at length 0.
        const bool isKept = Files::Read(Aside()) == damaged;
        fs::remove(Aside());
        if (User().matchesPlayed != 1 || !isKept)
            return testing::AssertionFailure() << User().matchesPlayed << " matches played; kept aside: " << isKept;
        return testing::AssertionSuccess();
    }
};

TEST_F(SaveTest, FirstStartWritesANewSave)
{
    EXPECT_EQ(Save().version, 1);
    EXPECT_TRUE(Read(Current()).starts_with("{\"zbu\":{"));
    EXPECT_EQ(Current().filename(), "tog_3.zbu");
    EXPECT_FALSE(ZBMainData::HasActiveSquadData());

    GiveEleven();
    Restart();
    EXPECT_TRUE(ZBMainData::HasActiveSquadData());
}

TEST_F(SaveTest, FullSaveComesBackEqualAndStillShared)
{
    FillSave(40, 25);
    const std::string before = ZBMainData::GetSaveFile();
    const std::string situation = Progress().currentMatchTrackerData.match->GetCurrentSituationText();

    const LogCapture log;
    Restart();
    EXPECT_EQ(log.errors, std::vector<std::string>());
    EXPECT_EQ(ZBMainData::GetSaveFile(), before);

    // Equal text does not prove sharing. The cards are held by pointer, so these comparisons would
    // fail for a second copy with the same values.
    const auto& tracker = Progress().currentMatchTrackerData;
    ASSERT_TRUE(tracker.match);
    EXPECT_EQ(tracker.match->GetCurrentSituationText(), situation);
    EXPECT_EQ(tracker.match->GetMyTeam()->cricketerModifieds, Squad().cricketersList);
    EXPECT_EQ(tracker.match->BattingTeam().batters[0].myCricketerData, Squad().cricketersList[0]);

    ASSERT_EQ(Count(Progress().currentTournaments), 1);
    const TournamentProgressData& tournament = *Progress().currentTournaments[0];
    EXPECT_EQ(tracker.tournamentMatchData, tournament.GetNextMatch());
    EXPECT_EQ(tournament.groups, tournament.currentGroups);

    const auto& quests = Progress().battlepass.progresses.at(0)->quests;
    EXPECT_EQ(quests.progressions.at(0), quests.completedProgressions.at(0));
}

TEST_F(SaveTest, CutAtAnyLengthLosesOnlyTheLastChange)
{
    Squad().AddCricketer(*MasterCricketerList::All()[0]);
    SaveWithMatchesPlayed(1);
    SaveWithMatchesPlayed(2);
    const std::string whole = Read(Current());
    // The full length is left out, because an uncut save is not damaged and would load with 2.
    for (size_t length = 0; length < whole.size(); ++length)
        ASSERT_TRUE(Recovers(whole.substr(0, length))) << "cut at " << length;
}

TEST_F(SaveTest, AnyFieldOfTheWrongTypeLosesOnlyTheLastChange)
{
    // The previous save is a small one, which keeps the many loads quick.
    SaveWithMatchesPlayed(1);
    const std::string previous = Read(Current());
    User().matchesPlayed = 2;
    FillSave(12, 7);
    const std::string whole = Read(Current());
    // Puts the small save back as the previous one, so that a fallback ends at 1 match played.
    Write(Previous(), previous);

    std::vector<Span> spans;
    ListValues(whole, 0, "", spans);
    std::set<std::string> tried;
    for (const auto& [path, start, end] : spans) {
        // The items of a list share a path, so one of them stands for the rest and the number of
        // loads stays bounded.
        if (!tried.insert(path).second)
            continue;
        const auto with = [&](const char* value) { return std::string(whole).replace(start, end - start, value); };
        // A flag gets a string and other values get true, because true would be a valid value for
        // a flag.
        const bool isFlag = whole[start] == 't' || whole[start] == 'f';
        EXPECT_TRUE(Recovers(with(isFlag ? "\"yes\"" : "true"))) << path;

        // An object may be optional, but nothing else is.
        if (whole[start] != '{' && whole[start] != 'n' && !path.ends_with("\"$id\":")) {
            EXPECT_TRUE(Recovers(with("null"))) << path;
        } else {
            // null may be accepted here, which gives 2, or refused, which gives 1, so both counts
            // pass.
            Write(Current(), with("null"));
            ZBMainData::LoadFile();
            EXPECT_GE(User().matchesPlayed, 1) << path;
            fs::remove(Aside());
        }
    }
    // Guards against a walk that finds few values and so lets the loop pass without testing much.
    EXPECT_GT(Count(tried), 300);
    EXPECT_TRUE(Recovers("{\"zbu\":{}}"));
    // Nesting this deep must be refused by the reader without exhausting the stack.
    EXPECT_TRUE(Recovers(std::string(100000, '[')));
}

TEST_F(SaveTest, WriteFailingAtAnyStepLosesOnlyThatChange)
{
    using enum Files::Stage;
    for (const Files::Stage stage : {Create, Write, Sync, KeepPrevious, Rename}) {
        SCOPED_TRACE(static_cast<int>(stage));
        SaveWithMatchesPlayed(1);
        const LogCapture log;
        // The hook stays set through the restart and the next save, so the save with 3 fails at
        // the same stage.
        Files::failsAt = [stage](Files::Stage reached) { return reached == stage; };
        SaveWithMatchesPlayed(2);
        EXPECT_TRUE(log.Has("could not be saved"));
        Restart();
        EXPECT_EQ(User().matchesPlayed, 1);

        // A change that could not be written goes out with the next save.
        SaveWithMatchesPlayed(3);
        Files::failsAt = nullptr;
        // Nothing has changed since the failed attempt, yet this call must write, so a failed save
        // may not be remembered as written.
        ZBMainData::SaveFile();
        Restart();
        EXPECT_EQ(User().matchesPlayed, 3);
    }
}

TEST_F(SaveTest, SavingTheSameAgainKeepsThePreviousSave)
{
    SaveWithMatchesPlayed(1);
    SaveWithMatchesPlayed(2);
    // Were this third save to replace the previous file, both files would hold 2 and the recovery
    // to 1 would fail.
    ZBMainData::SaveFile();
    EXPECT_TRUE(Recovers("broken"));
}

TEST_F(SaveTest, DamagedFilesAreNeverOverwritten)
{
    // With both files unreadable the game starts anew at 0. The two saves that follow replace both
    // names, and the second round checks that the texts kept from the first are not replaced
    // either.
    for (const std::string round : {"first", "second"}) {
        Write(Current(), round + " current");
        Write(Previous(), round + " previous");
        Restart();
        EXPECT_EQ(User().matchesPlayed, 0);
        SaveWithMatchesPlayed(1);
        SaveWithMatchesPlayed(2);
    }

    // Collects the text of what lies in the folder, so the check does not depend on the names
    // given to the kept files.
    std::set<std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        contents.insert(Read(entry.path()));
    for (const char* damaged : {"first current", "first previous", "second current", "second previous"})
        EXPECT_TRUE(contents.contains(damaged)) << damaged;
}

TEST_F(SaveTest, LegacyFileIsReadOnceAndLeftAlone)
{
    const std::string legacy = R"({
        "version": 1,
        "userData": {"matchesWon": ["a", "b"], "currencies": {"CR": 900, "GD": 12}, "achievements": null,
                     "pendingSeriesCompleted": null, "matchesPlayed": 7},
        "progressData": {"tutorialProgress": 1000, "dailyRewards": null, "IsChemistryActive": false},
        "mySquad": {"name": null, "city": {"id": "Perth", "name": ""}, "cricketersList": [null,
            {"id": 5, "upgradeConfidenceLevel": 7, "contractMatchesLeft": 4, "stats": null,
             "timeContractExpired": "2021-08-12T10:50:43.1234567Z"}]}})";
    // The older file is read when there is no current save, so the one written at the start has to
    // go.
    fs::remove(Current());
    Write(ZBMainData::FilePath(), legacy);
    Restart();

    EXPECT_EQ(User().Get(CurrencyType::CR), 900);
    EXPECT_EQ(User().GetMatchesWon(), 2);
    EXPECT_EQ(Progress().tutorialProgress, TutorialProgress::Complete);
    EXPECT_EQ(Squad().GetTitle(), "Perth");
    // The null entry in the list is dropped and does not become a card.
    ASSERT_EQ(Count(Squad().cricketersList), 1);
    EXPECT_EQ(Squad().cricketersList[0]->timeContractExpired.ToString(), "2021/08/12/10/50");
    // The load's checks raise the player to the level that the card implies.
    EXPECT_EQ(User().Get(CurrencyType::Level), 5);
    EXPECT_EQ(User().Get(CurrencyType::MetaXP), 1250);

    SaveWithMatchesPlayed(8);
    Restart();
    // 8 and not 7 shows that the new save now wins over the older file, which still lies there
    // unchanged.
    EXPECT_EQ(User().matchesPlayed, 8);
    EXPECT_EQ(Read(ZBMainData::FilePath()), legacy);
}

} // namespace

} // namespace luminars
