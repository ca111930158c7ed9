#pragma once

#include "core/cricketer_modified.h"
#include "core/zb_city.h"
#include "core/zb_name.h"
#include "core/zb_team.h"
#include "engine/base/event.h"
#include "engine/base/fields.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace luminars {

// The player's club: its eleven, its bench and its identity. Whatever counts towards a quest also saves.
class ZBSquad {
public:
    enum class ResultSwapError { NoError = 0, MissingKeeper = 1, DuplicatePlayer = 2, UnknownError = 900 };

    std::string name;
    std::optional<ZBCity> city;
    std::optional<ZBName> title;
    std::optional<ZBName> subtitle;
    std::string kitID;
    std::string logoID;
    // The city is the first word of the name, in place of the title.
    bool usesCityName = true;
    int maxCricketers = 11;
    bool hasSetCity = false;
    bool hasSetTeamName = false;
    // The eleven, in batting order.
    CricketerList cricketersList;
    CricketerList cricketersBenchList;
    int cricketerCaptain = 0;

    // Static, so that a screen goes on hearing it when a save is restored.
    static inline Event<> OnPlayersChanged;

    // The club as a side. Its cards are always the present eleven; without `refresh`, the rest may be older.
    std::shared_ptr<ZBTeam> GetTeam(bool refresh = false) const;
    int GetOvr() const;
    int GetBattingOvr() const;
    int GetBowlingOvr() const;

    // A word that has not been chosen shows as dots.
    std::string GetTitle() const;
    std::string GetTitle(const ZBName* overrideTitle, bool overrideUses) const;
    std::string GetSubtitle() const;
    std::string GetCityName() const;
    static std::string GetTeamTitle(const ZBName* word);
    static std::string GetTeamSubtitle(const ZBName* word);
    void SetTitle(const ZBName& word);
    void SetSubtitle(const ZBName& word);
    void SetUseCityName(bool useCityName);

    bool HasCricketers() const { return !cricketersList.empty(); }
    bool HasCricketersInBench() const { return !cricketersBenchList.empty(); }
    bool IsSquadFull() const { return GetSquadSpotsLeft() <= 0; }
    int GetSquadSpotsLeft() const;
    void IncreaseSquadLimitBy(int addedSlots) { maxCricketers += addedSlots; }
    // The place in the eleven, or -1.
    int IndexOf(const CricketerPtr& card) const;
    // Also for two cards of different tiers.
    static bool IsSamePerson(const CricketerModified& a, const CricketerModified& b);
    bool IsFirstXIMatchReady() const;
    bool IsAnyFirstTeamUpgradeable() const;
    bool IsAnyBenchPlayerUpgradeable() const;
    bool IsAnyPlayerUpgradable() const { return IsAnyFirstTeamUpgradeable() || IsAnyBenchPlayerUpgradeable(); }

    // Grants a card. One that the club has already is absorbed into that copy.
    void AddCricketer(const Cricketer& cricketer) { AddCricketer(cricketer.intID, false, -1); }
    void AddCricketerLoan(const Cricketer& cricketer, int loanPeriod)
    {
        AddCricketer(cricketer.intID, true, loanPeriod);
    }
    void AddCricketer(int id, bool onLoan, int loanPeriod);
    // Puts an owned card into the eleven, full or not.
    void AddCricketer(CricketerPtr card);
    void ApplyDupeUpgrade(CricketerModified& card, int loanPeriod);
    void FindAndConsolidateDupes();

    // The card leaves the club.
    void RemoveCricketer(CricketerPtr card);
    void PromoteCricketerFromBench(const Cricketer& cricketer);
    void RemoveCricketersFromBench(const std::vector<const Cricketer*>& cricketers);
    void RemoveCricketersFromBench(CricketerList cards);
    // Exchanges two places in the eleven.
    void SwapCricketer(const CricketerPtr& a, const CricketerPtr& b);
    ResultSwapError SwapBenchCricketer(CricketerPtr outgoing, CricketerPtr incoming);
    // Also brings the quests and the achievement for the squad's ratings up to date.
    void SortBench();
    // Five batters, a keeper and five bowlers from all the club's cards.
    void ApplyRecommendedSquad();

    void CheckAndRenewContracts();
    void MatchComplete(const ZBMatch& match);

    // A leaderboard's display text has fields joined by ':'.
    std::string GetFullNameLeaderboardData() const;
    static std::string GetNameFromLeaderboardData(std::string_view data);
    static std::string GetLogoFromLeaderboardData(std::string_view data);
    static int GetOvrFromLeaderboardData(std::string_view data);

    void AfterLoad();
    FIELDS(ZBSquad, name, city, title, subtitle, kitID, logoID, usesCityName, maxCricketers, hasSetCity, hasSetTeamName,
           cricketersList, cricketersBenchList, cricketerCaptain)

private:
    void SetTeamNameString();
    // From the eleven, else from the bench.
    CricketerPtr FindCard(int id) const;
    void FinishChange();
    CricketerPtr GrantReplacementKeeper();

    mutable std::shared_ptr<ZBTeam> myTeam;
};

} // namespace luminars
