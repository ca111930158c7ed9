#pragma once

#include "core/zb_cricketer_info.h"
#include "core/zb_player_card_types.h"
#include "engine/base/color.h"

#include <string>
#include <string_view>

namespace luminars {

// A cricketer of the live roster. It is never saved; the save holds only its id.
class Cricketer {
public:
    using BowlType = luminars::BowlType;
    using eBatOrBowl = ZBDataTypes::ZBCricketer::eBatOrBowl;
    using eBattingOrder = ZBDataTypes::ZBCricketer::eBattingOrder;
    enum class eBatBowlAllround { allrounder, bat, bowl, keep };

    // In km/h. A maximum is never reached.
    static constexpr int BOWL_SPEED_SPIN_MIN = 110;
    static constexpr int BOWL_SPEED_SPIN_MAX = 135;
    static constexpr int BOWL_SPEED_MED_MIN = 125;
    static constexpr int BOWL_SPEED_MED_MAX = 145;
    static constexpr int BOWL_SPEED_FAST_MIN = 145;
    static constexpr int BOWL_SPEED_FAST_MAX = 160;

    int intID = 0;
    ZBCricketerInfo info;

    Cricketer() = default;
    explicit Cricketer(const ZBDataTypes::ZBCricketer& record);

    std::string GetInfo(CricketerInfoType key) const { return info.GetString(key); }
    int GetInfoInt(CricketerInfoType key) const { return info.GetInt(key); }
    bool GetInfoBool(CricketerInfoType key) const { return info.GetBool(key); }
    int GetStat(CricketerInfoType key) const { return info.GetInt(key); }

    std::string PrefName() const { return info.PrefName(); }
    std::string FullName() const { return info.FullName(); }
    int GetOvr() const { return info.GetOvr(); }
    int GetBattingOvr() const { return info.GetBattingOvr(); }
    int GetBowlingOvr() const { return info.GetBowlingOvr(); }

    eBatOrBowl GetBatBowlType() const;
    bool IsKeeper() const { return GetBatBowlType() == eBatOrBowl::keep; }
    bool IsBatter() const { return GetBatBowlType() == eBatOrBowl::bat; }
    bool IsBowler() const { return GetBatBowlType() == eBatOrBowl::bowl; }
    bool IsAllrounder() const;
    eBatBowlAllround GetActualBatBowlType() const;
    std::string GetBatBowlText() const;
    // The role icon's name in the picture catalogue.
    std::string GetBatBowlSprite() const;

    bool IsSpinner() const;
    // A new draw each time, in km/h.
    float GetBowlingSpeed() const;

    // The backend's tier of that id, else the built-in one. The live roster takes no cricketer without one.
    const ZBPlayerCardTypes* GetCardType() const;
    // That very record: a backend tier is not the built-in tier of the same id.
    bool IsCardType(const ZBPlayerCardTypes& cardType) const { return GetCardType() == &cardType; }
    // True from that tier's rank upwards.
    bool IsCardTypeOrWorse(const ZBPlayerCardTypes& cardType) const;
    // A rare tier goes with its base tier. Event tiers and the backend's tiers get the default.
    float GetValueBasedOnCardType(float defaultValue, float bronze, float silver, float gold, float luminar,
                                  float legend) const;
    // The name of the card's art within the cards folder.
    std::string GetCardAssetName() const;

    static int GetInitialContractLength();
    // The confidence points that the card is worth when it is used up.
    int GetXPValue() const;

    std::string ToString() const;

    static bool IsBowlerRightHanded(std::string_view text);
    static bool IsBowlerRightHanded(ZBDataTypes::ZBCricketer::eBowling style);
    static bool IsBatterRightHanded(std::string_view text);
    static bool IsBatterRightHanded(ZBDataTypes::ZBCricketer::eBatHand hand);
    // From a bowling code such as "rfast", whose first letter is the arm.
    static BowlType ConvertBowlerType(std::string_view code);

    static Color GetStatColor(int stat);
    static Color GetUTColour(int stat);

    bool operator==(const Cricketer&) const = default;
};

// A roster cricketer has no career of its own; an owned card's is in CricketerStats.
class ZBCricketerStatistics {
public:
    static int GetMatchesPlayed() { return 0; }
    static int GetMatchesWon() { return 0; }
    static int GetMatchesLost() { return 0; }
    static int GetMatchesCaptain() { return 0; }
    static int GetRuns() { return 0; }
    static int GetBallsFaced() { return 0; }
    static int GetWicketsLost() { return 0; }
    static int GetHighestScore() { return 0; }
    static int GetHighestScoreBalls() { return 0; }
    static int Get30s() { return 0; }
    static int Get50s() { return 0; }
    static int Get100s() { return 0; }
    static int GetWicketsTaken() { return 0; }
    static int GetBallsBowled() { return 0; }
    static int GetMaidens() { return 0; }
    static int Get3WI() { return 0; }
    static int Get5WI() { return 0; }
    static int GetCatches() { return 0; }
    static int GetBestPerformanceWickets() { return 0; }
    static int GetBestPerformanceRuns() { return 0; }
};

} // namespace luminars
