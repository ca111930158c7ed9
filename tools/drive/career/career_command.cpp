/*
 * Plays a club through a run of days and fails if it gets stuck, misses a part of the game, or
 * keeps growing in memory or on disk. RunCareer parses the words and hands them to a Career, whose
 * Run plays a day, prints a row of figures for it and goes on to the next. The days are played by
 * a ClubManager working through a MenuRobot, and the manager's tally feeds the checks at the end.
 * Failures are collected in the menu robot's status, which is tested between steps to stop early.
 */
#include "core/zb_data.h"
#include "core/zb_main_data.h"
#include "data/sheet_series.h"
#include "drive/career/club_manager.h"
#include "drive/command.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "meta/zb_series.h"
#include "platform/platform.h"

#include <fmt/format.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace luminars::drive {
namespace {

constexpr int kilobyte = 1024;
// What the last third of a career may add. The club itself grows, by a card or two for each match.
constexpr int mostHeapGrowth = 4096;
// In kilobytes, like the limit for the heap.
constexpr int mostSaveGrowth = 40;
// Between the two visits of a day, so that a pack has time to unlock.
constexpr int hoursPerVisit = 12;
// A club that plays 100 matches must make at least 20 purchases.
constexpr int mostMatchesPerPurchase = 5;

// The address sanitizer puts its own allocator in place of the C library's, so the library's
// figures would not show what is in use, and the sanitizer is asked instead.
int HeapKilobytes()
{
#ifdef __SANITIZE_ADDRESS__
    return static_cast<int>(__sanitizer_get_current_allocated_bytes() / kilobyte);
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own and are not part of the first figure, so both are
    // needed for the total in use.
    return static_cast<int>((heap.uordblks + heap.hblkhd) / kilobyte);
#endif
}

int SaveKilobytes()
{
    // The save file must exist by now, as this form of file_size throws when it does not.
    return static_cast<int>(std::filesystem::file_size(ZBMainData::FilePathES()) / kilobyte);
}

int MatchesPlayed()
{
    return ZBMainData::file->userData.matchesPlayed;
}

// A club's days, one after another, with an account of each.
class Career {
public:
    // The subscription captures this, so the object must stay where it is for as long as it
    // listens.
    Career(Session& session, Skill skill)
        : session(session), skill(skill), menus(session.robot, session.seed, skill), manager(menus)
    {
        // As the game records them.
        platform::Get().analytics.OnRecorded.Subscribe(
            listening, [this](const std::string& name, const auto&) { packsOpened += name == "OpenPack"; });
    }

    Status Run(int days, int matches)
    {
        // The titles follow the order and widths of the columns in Report, so the two must be
        // changed together.
        fmt::print(
            "day played won stars league  ovr cards level   cash gold bought upgrades  heap/kB save/kB season\n");
        int settledHeap = 0, settledSave = 0;
        for (int day = 1; day <= days; ++day) {
            // The target is a running total, so rounding never loses a match: 100 matches in 30
            // days gives 3, 6 and 10 for the first three days and exactly 100 for the last.
            PlayDay(matches * day / days);
            if (!menus.GetStatus())
                return Status::Failure(fmt::format("on day {}: {}", day, menus.GetStatus().error));
            Report(day);
            leastHeap = std::min(leastHeap, HeapKilobytes());
            mostHeap = std::max(mostHeap, HeapKilobytes());
            // The end of day 20 in a career of 30, which leaves ten days to measure. With fewer
            // than three days this is the last day, so there is next to no growth to find.
            if (day == days - days / 3) {
                settledHeap = HeapKilobytes();
                settledSave = SaveKilobytes();
            }
        }
        if (const int growth = HeapKilobytes() - settledHeap; growth > mostHeapGrowth)
            menus.Fail(fmt::format("the memory in use grew by {} kB in the last third", growth));
        if (const int growth = SaveKilobytes() - settledSave; growth > mostSaveGrowth)
            menus.Fail(fmt::format("the save file grew by {} kB in the last third", growth));
        // Runs even after a failure for growth, so that the full account is still printed. A day
        // that fails returns earlier, without it.
        CheckBreadth();
        Summarise();
        return menus.GetStatus();
    }

private:
    // Two visits with a long gap between them. The argument is the total of matches played since
    // the save began, not the number for this day.
    void PlayDay(int matchesByEvening)
    {
        const DateTime morning = Clock::UtcNow();
        menus.GoHome();
        if (!menus.GetStatus())
            return;
        manager.CollectGifts();
        manager.Shop();
        manager.Train();
        // Half of what is left for the day: with 3 played and 6 due by evening, this stops at (3 +
        // 6) / 2 = 4, and the other two wait for the second visit.
        PlayUntil((MatchesPlayed() + matchesByEvening) / 2);
        Skip(TimeSpan::FromHours(hoursPerVisit));
        PlayUntil(matchesByEvening);
        manager.CollectPassPrizes();
        menus.GoHome();
        seasons.insert(ZBMainData::file->progressData.GetCurrentPassId());
        // Lands a full day after the morning, however long the play took. If the day began at
        // 08:00 and it is now 21:00, this skips 11 hours, so the days do not drift.
        Skip(morning + TimeSpan::FromDays(1) - Clock::UtcNow());
    }

    // As the journey's own skip does, so that the checks look at the screen left open across the hours.
    void Skip(TimeSpan span)
    {
        Clock::Skip(span);
        session.robot.Step();
        session.lookout.Skipped();
        // A look that fails goes into the menus' status and so ends the day like any other
        // failure.
        if (const Status looked = session.lookout.LookIfDue(); !looked)
            menus.Fail(looked.error);
    }

    // The modes take turns.
    void PlayUntil(int matches)
    {
        static constexpr void (ClubManager::*modes[])() = {&ClubManager::PlaySeries, &ClubManager::PlayLeague,
                                                           &ClubManager::PlayEvent, &ClubManager::PlayTournament};
        // Refusals are modes in a row that added no match, and one that adds a match sets the
        // count back to 0. When all the modes have refused in turn, nothing would change by going
        // on, so the career fails instead of looping for ever.
        for (int refusals = 0; menus.GetStatus() && MatchesPlayed() < matches;) {
            const int before = MatchesPlayed();
            (manager.*modes[turn++ % Count(modes)])();
            refusals = MatchesPlayed() == before ? refusals + 1 : 0;
            if (refusals == Count(modes))
                menus.Fail("there is nothing left to play");
        }
    }

    void Report(int day) const
    {
        const SaveFile& save = *ZBMainData::file;
        const ZBUserData& user = save.userData;
        // Levels count from 0 in the save and from 1 on the screen, hence the additions.
        fmt::print("{:3} {:6} {:3} {:5} {:6} {:4} {:5} {:5} {:6} {:4} {:6} {:8} {:8} {:7} {}\n", day,
                   user.matchesPlayed, user.matchesWonCount, save.progressData.GetTotalStarsEarned(),
                   save.progressData.trophiesProgress.Level() + 1, save.mySquad.GetOvr(),
                   save.mySquad.cricketersList.size() + save.mySquad.cricketersBenchList.size(),
                   user.Get(CurrencyType::Level) + 1, user.Get(CurrencyType::CR), user.Get(CurrencyType::GD),
                   manager.tally.purchases, manager.tally.upgrades, HeapKilobytes(), SaveKilobytes(),
                   save.progressData.GetCurrentPassId());
        // A career runs for long, so each row is pushed out at once, to be followed live and not
        // lost if the program dies.
        std::fflush(stdout);
    }

    // Every part of the game must have had its turn.
    void CheckBreadth()
    {
        const ClubManager::Tally& tally = manager.tally;
        const ZBProgressData& progress = ZBMainData::file->progressData;
        seasons.erase("");
        // A keen player asks for a hard league match after two wins running, which a novice may never have; the
        // league must offer one all the same.
        const bool climbs = skill == Skill::good || skill == Skill::perfect;
        // Each count must be above zero. A change of season takes two different seasons, so a
        // career that stays within one gives 1 - 1 = 0 and fails.
        std::vector<std::pair<const char*, int>> deeds = {
            {"series matches", tally.series.played},
            {"series won", Count(progress.seriesComplete)},
            {"league matches", tally.league.played},
            {"promotions", progress.trophiesProgress.Level()},
            {"offers of a hard league match", tally.hardOffers},
            {"event matches", tally.event.played},
            {"event prizes", tally.eventPrizes},
            {"tournament matches", tally.tournament.played},
            {"tournaments finished", Count(progress.finishedTournaments)},
            {"daily rewards", tally.dailyRewards},
            {"season prizes", tally.passPrizes},
            {"changes of season", Count(seasons) - 1},
            {"packs from slots", tally.slotPacks},
            {"purchases", tally.purchases},
            {"upgrades", tally.upgrades},
        };
        if (climbs)
            deeds.emplace_back("hard league matches", tally.leagueAt[2].played);
        // Prints and tests them all, rather than stopping at the first that is missing, so one run
        // shows every gap.
        for (const auto& [name, count] : deeds) {
            fmt::print("{:4} {}\n", count, name);
            if (count <= 0)
                menus.Fail(fmt::format("the career had no {}", name));
        }
        // Multiplied rather than divided, to avoid rounding: for 100 matches, 19 purchases give 95
        // and fail, while 20 give 100 and pass.
        if (tally.purchases * mostMatchesPerPurchase < MatchesPlayed())
            menus.Fail("the club could too seldom afford anything");
    }

    // What a player would tell of the month.
    void Summarise() const
    {
        const ClubManager::Tally& tally = manager.tally;
        const ZBUserData& user = ZBMainData::file->userData;
        const auto share = [](const ClubManager::Matches& matches) {
            return fmt::format("{:3} played, {:3} won", matches.played, matches.won);
        };
        // The pairs refer to the manager's own tally without copying it. The indices 0 to 2 of
        // leagueAt are the easy, medium and hard matches.
        const std::pair<const char*, const ClubManager::Matches&> modes[] = {
            {"series", tally.series},           {"league", tally.league},
            {"league easy", tally.leagueAt[0]}, {"league medium", tally.leagueAt[1]},
            {"league hard", tally.leagueAt[2]}, {"events", tally.event},
            {"tournament", tally.tournament},
        };
        for (const auto& [name, matches] : modes)
            fmt::print("{:>14}: {}\n", name, share(matches));
        std::string reached;
        for (const ZBSeries& series : ZBData::series) {
            // Series that were never started are left out of the line.
            if (Progress().HasStartedSeries(series))
                reached +=
                    fmt::format(" {} {}/{}", series.id, Progress().GetStarsFromSeries(series), series.GetStarsTotal());
        }
        fmt::print("{:>14}: {} of the next series' {};{}\n", "stars", Progress().GetTotalStarsEarned(),
                   Progress().GetNextSeriesToUnlock(Progress().GetTotalStarsEarned()).reqStarsSpecial, reached);
        fmt::print("{:>14}: {} opened, {} from slots; {} purchases, {} upgrades\n", "packs", packsOpened,
                   tally.slotPacks, tally.purchases, tally.upgrades);
        fmt::print("{:>14}:", "seasons");
        for (const std::string& season : seasons)
            fmt::print(" {}", season);
        fmt::print("\n{:>14}: {} cash, {} gold, {} event tokens, {} match energy\n", "at the end",
                   user.Get(CurrencyType::CR), user.Get(CurrencyType::GD), user.Get(CurrencyType::EC),
                   user.Get(CurrencyType::MR));
        fmt::print("{:>14}: {} to {} kB in use at the ends of the days\n", "heap", leastHeap, mostHeap);
    }

    static ZBProgressData& Progress() { return ZBMainData::file->progressData; }

    Session& session;
    Skill skill;
    // Must be declared before the manager, which is built from it, as members are set up in the
    // order of declaration.
    MenuRobot menus;
    ClubManager manager;
    Scope listening;
    int packsOpened = 0;
    // Starts at the largest value so that the first day's figure replaces it.
    int leastHeap = std::numeric_limits<int>::max();
    int mostHeap = 0;
    std::set<std::string> seasons;
    int turn = 0;
};

Status RunCareer(Session& session, const Arguments& arguments)
{
    const int days = ParseInt(arguments[0]).value_or(0);
    const int matches = ParseInt(arguments[1]).value_or(0);
    // A skill that is left out means good, but one that is given and not known stays empty and is
    // refused below. Numbers that do not parse become 0 and fail the same test as zero or negative
    // ones.
    const std::optional<Skill> skill = arguments.size() > 2 ? ParseEnum<Skill>(arguments[2]) : Skill::good;
    if (days <= 0 || matches <= 0 || !skill)
        return Status::Failure("write it as: career 30 100, or career 30 100 novice");
    return Career(session, *skill).Run(days, matches);
}

const Command career{"career DAYS MATCHES [SKILL]",
                     "runs the club in every mode, batting with that skill (good when left out); fails if it is "
                     "stuck, misses a part of the game or grows in memory",
                     RunCareer};

} // namespace
} // namespace luminars::drive
