#pragma once

#include "art/theme.h"
#include "engine/base/date_time.h"
#include "engine/base/scope.h"
#include "menus/ask_again.h"
#include "menus/menu_group.h"
#include "menus/modes/event_theming.h"
#include "menus/screen_parameters.h"

namespace luminars {

namespace art {
class ConfettiCannon;
}
class UIBattlepassButton;
class UICurrencyButton;
class UIEventCurrencyPurchasePanel;
class UIEventTokens;
class UIQuickmatchTier;
class UITabBox;
class UITabGroup;
class UITimerLabel;
class UITrophyLeaderboard;
struct ZBSpecialEventProgress;

// The screen of a quick-match event: its tiers, its leaderboard and the token shop.
class Menu_Quickmatches : public MenuWith<QuickmatchesParameters> {
public:
    void Build() override;
    void Open() override;
    void Focus() override;

    // The built-in match row that prices the match of that raw index: "Quickmatch_00" to "Quickmatch_27", the last
    // serving every later match. Null when there is no such row.
    static const ZBMatchData* GetMatch(int rawMatchIndex);

private:
    void OnEnable() override;
    ui::Piece<ui::Element> Summary();
    ui::Piece<ui::Element> MatchPage();
    ui::Piece<ui::Element> Surface(std::vector<Handle<ui::Element>>& group);

    void Update() override;
    void Refresh();
    void ShowBattlepass();
    void StartCountdown(DateTime serverTime);
    void LoadCurrentTier(int tier);
    void ShowCurrentTier();

    void OnStartMatch(int tierIndex, int matchIndex, int rawMatchIndex);
    void OnSquadSelected(MatchDataPtr matchData, std::vector<CricketerPtr> cricketers);
    void TellEventIsOver();
    void DoAfterMatchThings(const ZBMatch& match);
    void PlayMatchWon();

    std::string LeaderboardName() const;
    void LoadLeaderboardData();
    void OnLeaderboardTabOpened();
    void SetRank(int rank);
    void SetScore(int score);
    void OpenShop();
    void OnShopLoaded();

    Handle<theme::PageView> page;
    Handle<UITimerLabel> timer;
    Handle<UIEventTokens> tokens;
    Handle<UICurrencyButton> currencyHowTo;
    Handle<UIEventCurrencyPurchasePanel> purchasePanel;
    Handle<UITrophyLeaderboard> leaderboard;
    Handle<UIBattlepassButton> btnBattlepass;
    Handle<UIQuickmatchTier> actualTier;
    Handle<UITabGroup> tabGroup;
    Handle<UITabBox> tabMatch, tabLeaderboard, tabShop;
    Handle<ui::Button> btnPrev, btnNext;
    Handle<ui::Label> txtLeaderboardRanking, txtScore;
    Handle<ui::Element> rankingShown, rankingNotRanked, scoreParent, eventOver;
    Handle<art::ConfettiCannon> animMatchWon;
    EventTheming theming;

    SpecialEventPtr currentEvent;
    std::shared_ptr<ZBSpecialEventProgress> progress;
    int shownTier = 0;
    bool isWinToCelebrate = false;
    // Owns the latest request for the player's rank.
    Scope rankRequest;
    AskAgain rankAsking;
};

// The same screen under another name. Nothing leads to it.
class Menu_Slogfest : public Menu_Quickmatches {
public:
    // As the quick-match screen's, but a later match has a row of its own, which may not exist.
    static const ZBMatchData* GetMatch(int rawMatchIndex);
};

} // namespace luminars
