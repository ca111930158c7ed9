#pragma once

#include "core/cricketer_modified.h"
#include "engine/base/fields.h"

#include <memory>
#include <string>
#include <vector>

namespace luminars {

// A side: a table team, a generated opponent, or the player's eleven.
struct ZBTeam {
    // At this upgrade level a table team reaches maxRating.
    static constexpr int maxRatingLevel = 13;

    // Empty for a side made at run time.
    std::string id;
    std::string name1;
    std::string name2;
    std::string collection;
    std::string nationality;
    int rarity = 0;
    // 0 for a side that is rated by its cricketers.
    int overallRating = 0;
    int maxRating = 0;
    // The score that GetOvr last worked out for such a side.
    mutable int chemistryScore = 0;
    std::string kitID;
    // A logo id.
    std::string logoTexture;
    // Roster ids in batting order.
    std::vector<int> players{1, 1, 1};
    int level = 0;
    // The cards of `players`. A table row has none.
    CricketerList cricketerModifieds;
    // When not 0, this is the side's rating.
    int overallOverride = 0;

    static std::shared_ptr<ZBTeam> Create(std::string name1, std::string name2, std::vector<int> players,
                                          CricketerList cards);
    // A side to play with. It shares this one's cards, or gets fresh ones if there are none, and leaves nationality
    // and chemistry behind.
    std::shared_ptr<ZBTeam> Copy() const;

    void GenerateModifiedCricketers();
    void CheckGenerateModifiedCricketers();
    void AddPlayer(int playerID) { players.push_back(playerID); }
    void SetOverallOverride(int value) { overallOverride = value; }

    // With the chemistry bonus.
    int GetOvr() const;
    // A table team's rating at that level.
    int GetOvr(int upgradeLevel) const;
    // These three leave out chemistry, and cards that the roster lacks.
    static int GetOvr(const CricketerList& cards);
    static int GetBattingOvr(const CricketerList& cards);
    static int GetBowlingOvr(const CricketerList& cards);
    static int GetOvr(int ovr, int chem) { return ovr + GetChemistryOvr(chem); }

    // The bonus to the rating for a chemistry score.
    static int GetChemistryOvr(int chem);
    // 0 until chemistry is active for the player.
    int GetChemistry() const;
    int GetChemistryForPlayer(int position) const;
    int GetChemistryForPlayer(const Cricketer& cricketer) const;

    std::string GetName() const;
    // Null for a side without cards.
    CricketerPtr GetBestPlayer() const;
    // One name a line.
    std::string GetPlayersListFirstXI() const;
    std::string ToString() const;

    void AfterLoad();
    FIELDS(ZBTeam, id, name1, name2, collection, nationality, rarity, overallRating, maxRating, chemistryScore, kitID,
           logoTexture, players, level, cricketerModifieds, overallOverride)
};

// Roster ids by role.
struct ZBFirstXI {
    std::vector<int> batters;
    std::vector<int> bowlers;
    std::vector<int> keepers;

    void Add(int id, bool isBowler, bool isKeeper);
    void Remove(int id);
    bool Contains(int id) const;
};

} // namespace luminars
