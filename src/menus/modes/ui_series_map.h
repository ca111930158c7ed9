#pragma once

#include "art/theme.h"

namespace luminars {

class UISeriesDetails;
class ZBSeriesProgress;
struct ZBSeries;

// A series on the map.
class UISeriesNode : public ui::Button {
public:
    UISeriesNode();

    // The record is null for a series that has not been started.
    void SetSeries(const ZBSeries& series, const ZBSeriesProgress* record);
    void SetUnlocked(bool isUnlocked) { locked->SetActive(!isUnlocked); }

private:
    Handle<ui::Label> textInfo, matchesComplete;
    Handle<ui::Image> seriesLogo;
    Handle<ui::Bar> slider;
    Handle<ui::Element> locked, completed;
};

// Every series that may be shown, as stops along a road. A tap on one shows its details in place of the map.
class UISeriesMap : public ui::Element {
public:
    UISeriesMap();

    void Open();
    void RefreshMap();
    void LoadSeriesFromSheets();
    // Adds the series that are kept as texts among the assets.
    void LoadSeasonsFromResources();
    void SnapToNextNodeView();
    void OpenSeriesDetails(std::shared_ptr<ZBSeriesProgress> progress);
    // Only for a series that has been started.
    void OpenSeriesDetails(std::string_view seriesID);
    void CloseDetails();
    bool IsDetailsOpen() const;

    // The zoom has ended.
    bool isLoaded = false;

private:
    void Update() override;
    int TakePosition(int wanted);

    Handle<ui::Element> mapView, mapArea;
    Handle<ui::ScrollView> scroller;
    Handle<UISeriesDetails> seriesDetails;
    std::vector<int> nodePositionsTaken;
    std::vector<const ZBSeries*> series;
    std::vector<std::shared_ptr<const ZBSeries>> seriesFromTexts;
    std::vector<Handle<UISeriesNode>> nodes;
};

} // namespace luminars
