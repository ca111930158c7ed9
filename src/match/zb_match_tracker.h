#pragma once

#include "core/currency_type.h"
#include "engine/base/enums.h"
#include "engine/base/fields.h"

#include <map>
#include <memory>
#include <string>

namespace luminars {

struct TournamentMatchData;
class ZBMatch;
struct ZBMatchData;

// The match being played and what it counts towards, from its launch until its rewards are booked.
class ZBMatchTracker {
public:
    enum class ZBMatchGenre { None, Random, Tournament, Trophy, StarChallenges, Quickmatches, Exhibition, Slogfest };
    NESTED_ENUM(ZBMatchGenre, None, Random, Tournament, Trophy, StarChallenges, Quickmatches, Exhibition, Slogfest)

    // How far the menus have come with a match that has ended.
    struct Booking {
        bool isBooked = false;
        bool isFirstWin = false;
        bool isPackPaid = false;

        FIELDS(Booking, isBooked, isFirstWin, isPackPaid)
    };

    // The save holds a copy of this record. Copies share the match, its definition and the fixture.
    struct ZBMatchTrackerData {
        ZBMatchGenre genre = ZBMatchGenre::None;
        std::shared_ptr<ZBMatch> match;
        std::shared_ptr<ZBMatchData> matchData;
        std::shared_ptr<TournamentMatchData> tournamentMatchData;
        // Empty when no season is on.
        std::string battlepassId;
        bool countTowardsBattlepass = false;
        bool countTowardsRunsPack = false;
        // The match's place in its quick-match or slog-fest event.
        int matchIndex = 0;
        Booking booking;

        // Keeps the two flags and the index.
        void Clear();
        // Gives up a match that is too damaged to play, rather than the whole save.
        void AfterLoad();

        FIELDS(ZBMatchTrackerData, genre, match, matchData, tournamentMatchData, battlepassId, countTowardsBattlepass,
               countTowardsRunsPack, matchIndex, booking)
    };

    static ZBMatchTrackerData currentMatchTrackerData;
    // What the current match has earned. Nothing adds to it yet.
    static std::map<CurrencyType, int> earnedCurrency;

    static std::shared_ptr<ZBMatch> CurrentStaticMatch() { return currentMatchTrackerData.match; }
    static std::shared_ptr<ZBMatchData> MatchData() { return currentMatchTrackerData.matchData; }
    static ZBMatchGenre Genre() { return currentMatchTrackerData.genre; }

    // Also decides whether the match counts towards the battle pass and the runs pack.
    static void SetCurrentGenre(ZBMatchGenre genre);
    // Stores the live match and nothing else.
    static void SetCurrentGenre(std::shared_ptr<ZBMatch> match);
    static void ClearCurrentGenre();
    static void SetCurrentMatchData(std::shared_ptr<ZBMatchData> matchData);
    static void SetBattlepass(std::string battlepassId);

    // Copies the record into the progress and, once for each match, books the match into the squad and the tutorial.
    // The caller saves.
    static void MatchComplete(std::shared_ptr<ZBMatch> match);
    static int GetXPEarnedInMatch();
    // Forgets the match and saves.
    static void CleanRecentlyEndedMatch();
};

} // namespace luminars
