#pragma once

#include "engine/ui/ui.h"
#include "menus/menu_group.h"
#include "menus/screen_parameters.h"
#include "meta/tournament_progress_data.h"

namespace luminars {

class Animation;
class UICurrencyButton;
class UIEventCurrencyPurchasePanel;
class UIEventTokens;
class UIPrizeStage;
class UITabBox;
class UITabGroup;
class UITournamentFixturesList;
class UITournamentKnockout;
class UITournamentNewsItem;
class UITournamentTable;
class ZBUITeam;

// One running tournament: its standings and news, the next fixture, the moves from stage to stage, and the champion.
class Menu_Tournament : public MenuWith<TournamentParameters> {
public:
    void Build() override;
    void Open() override;
    void Focus() override;
    void PressBackButton() override;
    std::optional<ScreenType> PreviousScreenFallback() const override { return ScreenType::Menu_TournamentSelect; }

    // In event tokens. A tournament that belongs to no event is free.
    int GetMatchEnergyCost() const;

private:
    using Fixture = TournamentProgressData::Fixture;

    // The champion's pack, which the player has already and has yet to see.
    struct Prize {
        const ZBPack* pack = nullptr;
        std::vector<ZBReward> rewards;
    };

    // The layout: menu_tournament_layout.cpp
    ui::Child BuildCorner();
    ui::Child BuildStandings();
    ui::Child BuildShop();
    ui::Child BuildNextFixture();
    ui::Child BuildReport();
    ui::Child BuildChampionView();
    Animation& AddBanner(std::string name, Color tint, ui::Child heading, ui::Child caption);

    void Update() override;

    void Refresh();
    void RefreshGroupTabs();
    void RefreshTable(int groupIndex);
    void ShowNextFixture(const Fixture& next);
    // False when the results are damaged.
    bool RefreshNews(const Fixture& next);
    void TriggerNewsCycle(Fixture next);
    void ReportLastMatch();
    void OnClickNewsAfterMatch();

    void OnSimulateButtonClicked();
    void OnSimulate();
    void SimulateUntilMyMatch();
    void ShowSimulationFade() { simulationFade->SetActive(true); }
    void HideSimulationFade() { simulationFade->SetActive(false); }

    void OnPlay();
    void OnFinish();
    void AnnounceStage();
    void CloseTournament();
    void TournamentCompleteUI();
    void OnFinishTournamentClick();
    void OnDeleteTournament();
    void CompleteDelete();

    void RefreshTokens();
    void OpenShop();
    void OnShopLoaded();

    Handle<ui::Label> txtHeading;
    std::vector<Handle<ui::Image>> logos;
    Handle<ui::Element> figureArea;
    Handle<ZBUITeam> myTeam;
    Handle<UITabGroup> tabGroup;
    Handle<ui::Button> btnDelete;
    Handle<Animation> introAnimation;

    Handle<ui::Element> tableUI;
    Handle<ui::Label> txtGroupheading;
    std::vector<Handle<ui::Button>> tabsGroups;
    Handle<UITournamentTable> table;
    Handle<UITournamentFixturesList> fixtures;
    Handle<UITournamentKnockout> knockoutUI;
    Handle<ui::Element> simulationFade;

    Handle<ui::Label> txtStage;
    Handle<ui::Element> nextFixture;
    Handle<ZBUITeam> teamA;
    Handle<ZBUITeam> teamB;
    Handle<ui::Label> txtStanding;
    Handle<ui::Button> btnContinue;
    Handle<ui::Button> btnSimulate;
    Handle<ui::Button> btnFinish;

    Handle<UITournamentNewsItem> latestNewsItem;
    Handle<UITournamentNewsItem> afterMatchNewsItem;
    Handle<ui::Element> afterMatchNewsObject;
    Handle<Animation> stageCompleteAnimation;
    Handle<ui::Label> txtStageComplete;
    Handle<Animation> eliminatedAnimation;

    Handle<UIPrizeStage> championView;
    Handle<ui::Image> championCup;
    Handle<ZBUITeam> championTeam;
    Handle<ui::Label> txtVerdict;
    Handle<ui::Button> btnChampionFinish;

    Handle<ui::Element> tokenCorner;
    Handle<UIEventTokens> tokens;
    Handle<UICurrencyButton> matchEnergyCost;
    Handle<UICurrencyButton> currencyHowTo;
    Handle<UITabBox> tabShop;
    Handle<UIEventCurrencyPurchasePanel> eventCurrencyPanel;

    std::shared_ptr<TournamentProgressData> progressData;
    MatchPtr lastMatch;
    SpecialEventPtr currentEvent;
    // From the return after a match until the player has read its report. Nothing is simulated meanwhile.
    bool isReporting = false;
    bool isSimulating = false;
    Prize prize;

    // Counts down to the next story. 0 when the news stands still.
    float timeSinceNewsCycle = 0;
    Fixture nextMatchData;
    std::vector<ZBMatchResult> lastNewsMatches;
    int lastNewsItemIndex = 0;
};

} // namespace luminars
