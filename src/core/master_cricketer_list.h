#pragma once

#include "core/cricketer.h"
#include "engine/base/event.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace luminars {

struct ZBGachaItem;
struct ZBPack;

// The live roster, made from the backend's roster text. A cricketer it has handed out stays valid after a rebuild.
class MasterCricketerList {
public:
    using Cricketers = std::vector<const Cricketer*>;

    // What a cricketer must be. Whatever is left out admits everybody.
    struct Criteria {
        // That very record.
        const ZBPlayerCardTypes* cardType = nullptr;
        // Roster positions to leave out, not ids.
        std::vector<int> duplicateCheckList;
        std::string nationality;
        bool mustBeKeeper = false;
        bool mustBeBatter = false;
        bool mustBeBowler = false;
    };

    // Raised after every rebuild.
    static inline Event<> OnPlayerDataLoaded;

    // Records are joined by "|" and their 19 fields by ","; the first piece and the last are no records. One that
    // cannot be read, or whose tier is unknown, is logged and skipped.
    static std::vector<ZBDataTypes::ZBCricketer> LoadCricketerCSV(std::string_view data);
    static Cricketer MakeCricketer(const ZBDataTypes::ZBCricketer& record) { return Cricketer(record); }

    // Rebuilds the roster from the backend's records.
    static void RepopulateCricketers();
    // The same, but only while the roster is empty.
    static void PopulateList();

    // In roster order.
    static const Cricketers& All();
    // The first size above 0 that the roster was seen to have.
    static int CricketersCount();
    static bool IsLoaded() { return CricketersCount() > 0; }

    // Null when there is none.
    static const Cricketer* GetCricketer(int id);

    // These give ids. The single draw gives -1 when nobody fits.
    static std::vector<int> GetAllCricketersByCriteria(const Criteria& criteria);
    static int GetRandomCricketerByCriteria(const Criteria& criteria);
    static std::vector<int> GetRandomCricketersByCriteria(int count, const Criteria& criteria);

    // These give roster positions. The draw never picks position 0, which is its answer when nobody fits.
    static std::vector<int> GetAllCricketersByCardType(const ZBPlayerCardTypes* cardType);
    static int GetRandomCricketer(const ZBPlayerCardTypes* cardType, const std::vector<int>& duplicateCheckList);

    // Everybody within the margin who has any of the roles asked for.
    static Cricketers GetAllCricketersByOverall(int overall, int margin, bool mustBeBatter, bool mustBeBowler,
                                                bool mustBeKeeper);
    // Keepers, then bowlers, then batters. A thin roster can give a short side, or one cricketer twice.
    static Cricketers GetCricketersForTeamByOverall(int opponentOverall, int count, int batters, int bowlers,
                                                    int keepers);

    // A draw among those who fit every tag of a drop-table entry; null when nobody does.
    static const Cricketer* GetCricketerFromGachaItem(const ZBGachaItem& gachaItem);
    static Cricketers GetCricketersFromGachaItems(const std::vector<ZBGachaItem>& gachaItems);
    // Draws by the pack's counts of tiers, nation and roles.
    static Cricketers GetPlayersForPack(const ZBPack& pack);
};

} // namespace luminars
