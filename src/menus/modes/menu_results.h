/*
 * Declares the screen that presents a finished match, whose private steps follow one another from
 * Open: the verdict, then the stars or one score panel, then the choice between the two buttons.
 */
#pragma once

#include "engine/ui/ui.h"
#include "menus/menu_group.h"
#include "menus/screen_parameters.h"

namespace luminars {

class UIPrizeStage;
class UIResultStatsBase;

// The first screen after a match. It books the match, shows the stars or the scores, and hands over to the prizes.
class Menu_Results : public MenuGroup {
public:
    void Build() override;
    void Open() override;

private:
    void OnEnable() override;

    ui::Piece<ui::Element> BuildStars();
    void PlayWinLose(bool didWin);
    void LoadResult();
    void ShowStars(const ZBSeriesProgress& series, const ZBMatchData& definition);
    void ShowPanel(UIResultStatsBase& panel);
    bool IsAnythingPaid() const;
    void OnStatsComplete(bool hasPrize);
    void ClickCloseScreen();

    Handle<UIPrizeStage> stage;
    Handle<ui::Element> parentPopupWinLose;
    Handle<ui::Label> txtVerdict;
    std::vector<Handle<ui::Element>> objectsWin;
    Handle<ui::Element> parentStars;
    Handle<ui::Label> txtStarsResult;
    // This vector and the next two run in parallel: entry i of each belongs to star i.
    std::vector<Handle<ui::Element>> starTiles;
    std::vector<Handle<ui::Image>> stars;
    std::vector<Handle<ui::Label>> starReqs;
    Handle<UIResultStatsBase> parentMatchStats;
    Handle<UIResultStatsBase> parentPvpStats;
    Handle<UIResultStatsBase> parentSlogScore;
    Handle<ui::Button> btnContinue;
    Handle<ui::Button> btnPrize;

    // Both are read afresh in each Open, which closes the screen if either is null. The private
    // steps after that rely on them.
    MatchPtr match;
    MatchDataPtr data;
};

} // namespace luminars
