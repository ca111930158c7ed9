/*
 * Ranks players on one board for each statistic. A score is stored with its place, a single number
 * that sorts by value and then by player, so pages are read in the order of one column. Beside the
 * scores, SetScore keeps a count for each band of places, from which CountAbove finds a rank
 * without counting the whole board; the two must change together. The leaderboard calls first
 * bring the rivals' scores up to the current hour through FreshBoard, so reading a board can
 * write.
 */
#include "platform/local/leaderboards.h"

#include "platform/local/accounts.h"

#include <algorithm>

namespace luminars::platform::leaderboards {
namespace {

constexpr int mostResults = 100;

// The low 31 bits of a place hold the player, so a player's row id must stay below 2^31 or it
// would spill into the value.
constexpr int playerBits = 31;
// A band spans 64 values.
constexpr int bandBits = playerBits + 6;

// Lower is better: first by value, then the older account.
int64_t PlaceOf(int value, int64_t player)
{
    // Value 10 gives player 7 the place -21474836473 and player 9 the place -21474836471, so
    // player 7 ranks first. Widening before the negation keeps the lowest int from overflowing.
    return (-int64_t{value} << playerBits) + player;
}

// Creates the board on first use, even when it is only being read. The id must be taken right
// after the insert, before another insert replaces it.
int64_t BoardOf(const Call& call, const std::string& statistic)
{
    if (const auto board = call.database.QueryInt("SELECT id FROM boards WHERE statistic = ?", {statistic}))
        return *board;
    call.database.Run("INSERT INTO boards (statistic) VALUES (?)", {statistic});
    return call.database.LastInsertedId();
}

std::optional<int> ScoreOf(const Call& call, int64_t board, int64_t player)
{
    const auto row = call.database.QueryRow("SELECT value FROM scores WHERE player = ? AND board = ?", {player, board});
    return row ? std::optional(row->Int(0)) : std::nullopt;
}

void CountInBand(const Call& call, int64_t board, int64_t place, int change)
{
    // The shift rounds down for negative places too: values 1 to 64 fall in band -1 and 65 to 128
    // in band -2. A lower band is a better one.
    call.database.Run("INSERT INTO bands (board, band, scores) VALUES (?, ?, ?) "
                      "ON CONFLICT DO UPDATE SET scores = scores + excluded.scores",
                      {board, place >> bandBits, change});
}

void SetScore(const Call& call, int64_t board, int64_t player, int value)
{
    const auto before = ScoreOf(call, board, player);
    // An unchanged score writes nothing. Any other value replaces the old one, even when it is
    // lower.
    if (before == value)
        return;
    // The old place must leave its band before the score is overwritten. Going from 60 to 70 takes
    // one from band -1 and adds one to band -2; a first score only adds.
    if (before)
        CountInBand(call, board, PlaceOf(*before, player), -1);
    CountInBand(call, board, PlaceOf(value, player), +1);
    call.database.Run("INSERT OR REPLACE INTO scores (player, board, value, place) VALUES (?, ?, ?, ?)",
                      {player, board, value, PlaceOf(value, player)});
}

// The statistic's board, with the rivals' scores of this hour on it.
int64_t FreshBoard(const Call& call, const std::string& statistic)
{
    const int64_t board = BoardOf(call, statistic);
    const int64_t hour = call.now.ticks / TimeSpan::ticksPerHour;
    // The update changes a row only on the first call in an hour, so its count decides whether the
    // rivals are written. IS NOT also matches a NULL hour, which <> would not. The mark shares the
    // scores' transaction, so undoing one undoes both.
    if (call.database.Run("UPDATE boards SET rivals_hour = ?1 WHERE id = ?2 AND rivals_hour IS NOT ?1",
                          {hour, board})) {
        for (const RivalScore& score : call.content.RivalScores(statistic, call.now)) {
            if (const auto player = call.database.QueryInt("SELECT id FROM players WHERE rival = ?", {score.rival}))
                SetScore(call, board, *player, score.value);
        }
    }
    return board;
}

int CountAbove(const Call& call, int64_t board, int64_t place)
{
    const int64_t band = place >> bandBits;
    const auto inBetterBands =
        call.database.QueryInt("SELECT sum(scores) FROM bands WHERE board = ? AND band < ?", {board, band});
    // Only the player's own band is counted row by row, from its first place up to the player's.
    // For a value of 70 these are the better places among values 65 to 128; higher values come
    // from the band sums.
    const auto inOwnBand = call.database.QueryInt(
        "SELECT count(*) FROM scores WHERE board = ? AND place >= ? AND place < ?", {board, band << bandBits, place});
    return static_cast<int>(inBetterBands.value_or(0) + inOwnBand.value_or(0));
}

LeaderboardEntry MakeEntry(const Call& call, int64_t player, int value, int position)
{
    const auto name = call.database.QueryRow("SELECT name FROM players WHERE id = ?", {player});
    return {.playerId = accounts::PublicId(player),
            .displayName = name ? name->Text(0) : "",
            .statValue = value,
            .position = position};
}

// Each row holds a player and a value.
Leaderboard MakeEntries(const Call& call, const std::vector<Row>& rows, int firstPosition)
{
    Leaderboard entries;
    for (const Row& row : rows)
        entries.push_back(MakeEntry(call, row.Int64(0), row.Int(1), firstPosition++));
    return entries;
}

std::optional<BackendError> CheckQuery(const std::string& statistic, int maxResults)
{
    if (!IsValidKey(statistic))
        return InvalidParameter("statistic", "A statistic needs a short name.");
    // The lower limit also matters to AroundPlayer, which asks for maxResults - 1 rows: SQLite
    // takes a negative LIMIT as no limit.
    if (maxResults < 1 || maxResults > mostResults)
        return InvalidParameter("maxResults", "A leaderboard cannot be read in pages of that size.");
    return std::nullopt;
}

} // namespace

Outcome<Done> UpdateStatistics(const Call& call, const std::vector<Statistic>& statistics)
{
    for (const Statistic& statistic : statistics) {
        // A bad name may turn up after earlier scores were written; the refusal then undoes those
        // as well.
        if (!IsValidKey(statistic.name))
            return InvalidParameter("statistic", "A statistic needs a short name.");
        SetScore(call, BoardOf(call, statistic.name), call.player, statistic.value);
    }
    return Done{};
}

// Reads the stored scores without refreshing the rivals, so callers who need this hour's values
// must do that first.
std::vector<Statistic> StatisticsOf(const Call& call, int64_t player)
{
    std::vector<Statistic> statistics;
    for (const Row& row : call.database.Query(
             "SELECT statistic, value FROM scores JOIN boards ON boards.id = board WHERE player = ? ORDER BY board",
             {player}))
        statistics.push_back({row.Text(0), row.Int(1)});
    return statistics;
}

void RefreshRivalStatistics(const Call& call)
{
    for (const std::string& statistic : call.content.RivalStatistics())
        FreshBoard(call, statistic);
}

Outcome<Leaderboard> FromPosition(const Call& call, const std::string& statistic, int startPosition, int maxResults)
{
    if (auto error = CheckQuery(statistic, maxResults))
        return *error;
    if (startPosition < 0)
        return InvalidParameter("startPosition", "Positions start at 0.");
    const auto rows =
        call.database.Query("SELECT player, value FROM scores WHERE board = ? ORDER BY place LIMIT ? OFFSET ?",
                            {FreshBoard(call, statistic), maxResults, startPosition});
    return MakeEntries(call, rows, startPosition);
}

Outcome<Leaderboard> AroundPlayer(const Call& call, const std::string& statistic, int maxResults)
{
    if (auto error = CheckQuery(statistic, maxResults))
        return *error;
    const int64_t board = FreshBoard(call, statistic);
    // A player without a score is shown with 0, but no score is stored.
    const int value = ScoreOf(call, board, call.player).value_or(0);
    const int64_t place = PlaceOf(value, call.player);
    const int others = maxResults - 1;
    // Each side is asked for a whole window less the player, in case the other side is empty.
    // These rows come nearest first.
    auto above = call.database.Query(
        "SELECT player, value FROM scores WHERE board = ? AND place < ? ORDER BY place DESC LIMIT ?",
        {board, place, others});
    auto below =
        call.database.Query("SELECT player, value FROM scores WHERE board = ? AND place > ? ORDER BY place LIMIT ?",
                            {board, place, others});

    // The player stands in the middle, unless one end of the board is nearer than that.
    const int shownAbove = std::min<int>(above.size(), std::max<int>(maxResults / 2, others - std::ssize(below)));
    // With 5 results, 10 rows above and 1 below, 3 are shown above and 1 below. With enough on
    // both sides it is 2 and 2.
    const int shownBelow = std::min<int>(below.size(), others - shownAbove);
    above.erase(above.begin() + shownAbove, above.end());
    below.erase(below.begin() + shownBelow, below.end());

    // Reversed, so that the window runs from best to worst.
    std::vector<Row> window(above.rbegin(), above.rend());
    window.push_back(Row({call.player, value}));
    window.insert(window.end(), below.begin(), below.end());
    // The count of better scores is the player's own position from 0. With 12 above and 3 of them
    // shown, the first entry stands at 9.
    return MakeEntries(call, window, CountAbove(call, board, place) - shownAbove);
}

Outcome<Leaderboard> AmongFriends(const Call& call, const std::string& statistic, int maxResults)
{
    if (auto error = CheckQuery(statistic, maxResults))
        return *error;
    // All rival boards are refreshed, not just the requested one, because each entry below lists
    // the player's other statistics too.
    RefreshRivalStatistics(call);
    // The union adds the player to the friends, and the left join keeps members without a score,
    // who count as 0. Ties go to the lower id, as on the full board.
    const auto rows =
        call.database.Query("SELECT member, coalesce(value, 0) AS score "
                            "FROM (SELECT ?1 AS member UNION SELECT friend FROM friends WHERE player = ?1) "
                            "LEFT JOIN scores ON player = member AND board = ?2 ORDER BY score DESC, member LIMIT ?3",
                            {call.player, FreshBoard(call, statistic), maxResults});
    Leaderboard entries = MakeEntries(call, rows, 0);
    // The entries were made from the rows in the same order, so one index serves both.
    for (size_t index = 0; index < rows.size(); ++index)
        entries[index].statistics = StatisticsOf(call, rows[index].Int64(0));
    return entries;
}

} // namespace luminars::platform::leaderboards
