#pragma once

#include "data/sheet_zb_cricketer.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace luminars {

enum class CricketerInfoType {
    NameFirst,
    NameLast,
    KitNumber,
    Nationality,   // spelt as its enumerator: "southAfrica"
    PreferredName, // 1 shows the last name
    BattingRightHanded,
    BowlingRightHanded,
    BowlingType,
    BatOverall,
    BowlOverall,
    BatBowlType,
    Female,
    BattingOrder,
    CardType,     // a tier id
    CosmeticFace, // this and the next two are appearance ids
    CosmeticHair,
    CosmeticBeard,
    CosmeticEyes,
};

enum class BowlType { Fast, Medium, OffSpin, LegSpin };
NAMED_ENUM(BowlType, Fast, Medium, OffSpin, LegSpin)

// Everything known about a roster cricketer, by key. Any value can be read as text.
class ZBCricketerInfo {
public:
    void AddInfo(CricketerInfoType key, std::string_view value);
    void AddInfo(CricketerInfoType key, const char* value) { AddInfo(key, std::string_view(value)); }
    void AddInfo(CricketerInfoType key, int value);
    void AddInfo(CricketerInfoType key, bool value);

    std::string GetString(CricketerInfoType key, std::string_view fallback = {}) const;
    int GetInt(CricketerInfoType key, int fallback = 0) const { return At(key).number.value_or(fallback); }
    bool GetBool(CricketerInfoType key, bool fallback = false) const;

    std::string PrefName() const;
    std::string FullName() const;
    BowlType GetBowlType() const;
    ZBDataTypes::ZBCricketer::eBattingOrder GetBattingOrder() const;
    int GetBattingOvr() const { return GetInt(CricketerInfoType::BatOverall); }
    int GetBowlingOvr() const { return GetInt(CricketerInfoType::BowlOverall); }
    int GetOvr() const;

    bool operator==(const ZBCricketerInfo&) const = default;

private:
    // Ratings are read very often, so a number is kept beside its text.
    struct Value {
        std::optional<std::string> text;
        std::optional<int> number;

        bool operator==(const Value&) const = default;
    };

    const Value& At(CricketerInfoType key) const { return values[static_cast<size_t>(key)]; }

    std::array<Value, static_cast<size_t>(CricketerInfoType::CosmeticEyes) + 1> values;
};

// Boosts to a cricketer's ratings.
struct ModifierItem {
    std::map<CricketerInfoType, int> statBoosts;

    int GetBoost(CricketerInfoType key, int fallback = 0) const;
};

} // namespace luminars
