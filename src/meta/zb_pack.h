#pragma once

#include "meta/zb_drop_tables.h"
#include "meta/zb_reward.h"

namespace luminars {

class Json;

// A pack as the store sells it, a match awards it and a slot holds it. Its contents are its drop tables.
struct ZBPack {
    // The `packType` of a pack that opens at once instead of waiting in a slot.
    static constexpr int instantType = -1;

    std::string id;
    // Added when the pack is opened, unless it offers only one choice.
    int gold = 0;
    int cash = 0;
    int xp = 0;
    int priceGold = 0;
    // Parts of team ids for the rarity draw of shards, and how often it draws.
    std::vector<std::string> specificShards;
    int gachaCount = 0;

    // A make-up given by counts. Drawing from the drop tables does not use it.
    bool allowDuplicates = false;
    bool matchAllInOnePlayer = false;
    int playersBronze = 0;
    int playersBronzeRare = 0;
    int playersSilver = 0;
    int playersSilverRare = 0;
    int playersGold = 0;
    int playersGoldRare = 0;
    int playersLuminar = 0;
    int playersLegendary = 0;
    std::vector<int> specificPlayers;
    std::string playerCountry;
    int playerCountryCount = 0;
    int keepers = 0;
    int bowlers = 0;
    int batters = 0;

    std::string imagePath;
    std::string specialbundleImagePath;
    std::string name;
    std::string description;
    // The row of the rarity table that gives the unlock time and its price, or `instantType`.
    int packType = 0;
    bool showInStore = false;
    bool isSpecialBundle = false;
    bool onlyLoanPlayers = false;
    // The player keeps only one of the rewards.
    bool onlyOneChoice = false;
    bool teaseCard = false;
    std::vector<ZBDropTables> items;

    std::string GetPackImagePath() const;
    std::string GetPackBundlePath() const { return specialbundleImagePath; }
    // Names in the picture catalogue; empty when the pack has no such picture.
    std::string GetPackTexture() const;
    std::string GetPackSprite() const { return GetPackTexture(); }
    std::string GetSpecialBundleTexture() const;

    int GetPlayerCount() const;
    std::string GetPackItemCount() const;
    std::string GetWhatItContains() const;
    std::string GetTeamsIncluded() const;

    // Reads the id, name, picture and make-up by counts, and nothing else.
    void LoadDataFromJSON(const Json& node);

    bool IsInstantReward() const { return packType == instantType; }
    TimeSpan GetPackUnlockDuration() const;
    // The gold price of skipping the whole wait.
    int GetPackInstaOpenCost() const;

    bool HasATeaseCard() const;
    // The first entry of a random drop table, as a preview.
    std::optional<ZBReward> GetTeaseItem() const;

    FIELDS(ZBPack, id, gold, cash, xp, priceGold, specificShards, gachaCount, allowDuplicates, matchAllInOnePlayer,
           playersBronze, playersBronzeRare, playersSilver, playersSilverRare, playersGold, playersGoldRare,
           playersLuminar, playersLegendary, specificPlayers, playerCountry, playerCountryCount, keepers, bowlers,
           batters, imagePath, specialbundleImagePath, name, description, packType, showInStore, isSpecialBundle,
           onlyLoanPlayers, onlyOneChoice, teaseCard, items)
};

} // namespace luminars
