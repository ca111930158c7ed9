/*
 * Lays series out as nodes along a winding road and swaps the map for a details panel when one is
 * tapped. Opening returns to the map, reloads the series from the sheets, rebuilds the nodes,
 * scrolls to the first of them and zooms in. Each node's click handler holds the progress record
 * that the panel will be given, so RefreshMap has to run again before a newly started series is
 * reflected. The map and the panel are built once, in the constructor, and opening or closing the
 * details switches between them.
 */
#include "menus/modes/ui_series_map.h"

#include "art/pictures/picture_names.h"
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "data/sheet_series.h"
#include "data/sheet_storage.h"
#include "engine/base/build_info.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/host/input.h"
#include "engine/ui/painter.h"
#include "match/download_match_data.h"
#include "menus/modes/ui_series_details.h"
#include "widgets/ui_challenge_series_button.h"

#include <fmt/format.h>

namespace luminars {
namespace {

namespace color = theme::color;

// The road winds down and up through columns of places. These are in the map's units.
constexpr int placesPerColumn = 3;
constexpr int placeCount = 27;
constexpr Vec2 nodeSize{300, 236};
constexpr Vec2 cellSize{400, 284};
constexpr float slant = 60;
// Nine columns of 400 plus 120 make 3720 across, and three rows make 852 down. The extra 2 * slant
// is there because the lowest row is shifted right by twice the slant.
constexpr Vec2 mapSize{cellSize.x * (placeCount / placesPerColumn) + 2 * slant, cellSize.y* placesPerColumn};
constexpr float roadWidth = 26;

constexpr float mapScale = 0.8f;
constexpr float startScale = 0.1f;
constexpr float zoomSeconds = 0.8f;
constexpr float sliderSeconds = 2;
constexpr int maxDraws = 50;

using save::Progress;

int PlayerLevel()
{
    return ZBMainData::file->userData.Get(CurrencyType::Level);
}

// Even columns run downwards and odd ones upwards, so that successive places are neighbours on the
// road. Place 2 is at the foot of column 0 and place 3 at the foot of column 1: its step 0 becomes
// row 2, which gives 400 * 1.5 + 120 = 720 across and 284 * 2.5 = 710 down.
Vec2 PlaceOf(int index)
{
    const int column = index / placesPerColumn;
    const int step = index % placesPerColumn;
    const int row = column % 2 == 0 ? step : placesPerColumn - 1 - step;
    return cellSize * Vec2(column + 0.5f, row + 0.5f) + Vec2(slant * row, 0);
}

void PaintRoad(ui::Painter& painter, Vec2)
{
    for (int place = 1; place < placeCount; ++place)
        painter.Line(PlaceOf(place - 1), PlaceOf(place), roadWidth, color::info);
    for (int place = 0; place < placeCount; ++place)
        painter.Box({PlaceOf(place) - roadWidth, Vec2(2 * roadWidth)}, {.color = color::quiet, .radius = roadWidth});
}

} // namespace

UISeriesNode::UISeriesNode()
{
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Size(nodeSize.x, nodeSize.y)
        .Box(theme::PanelBox(theme::Hue::Blue))
        .Padding({20, 14})
        .Gap(4)
        .Add(ui::Stack(ui::Picture().Size(124).BIND(seriesLogo),
                       theme::Subheading().TextSize(40).At(ui::anchor::bottomRight).BIND(matchesComplete))
                 .Grow(),
             theme::Subheading().CenterText().BIND(textInfo), theme::ProgressBar().Height(14).BIND(slider),
             theme::IconDisc("lock", color::quiet).At(ui::anchor::topLeft).BIND(locked),
             theme::IconDisc("check", color::good).At(ui::anchor::topLeft).BIND(completed));
}

void UISeriesNode::SetSeries(const ZBSeries& series, const ZBSeriesProgress* record)
{
    const bool isDone = record && Progress().HasCompletedSeries(series);
    textInfo->SetText(series.GetTitle(true));
    seriesLogo->SetPicture(SeriesLogoPicture(series));
    completed->SetActive(isDone);
    // This has to come before the box is chosen, which reads the lock's state. A series with a
    // record counts as unlocked whatever the player's level is.
    SetUnlocked(record || Progress().CanPlaySeries(series, PlayerLevel(), Progress().GetTotalStarsEarned()));
    box = theme::PanelBox(isDone ? theme::Hue::Teal : locked->IsActive() ? theme::Hue::Navy : theme::Hue::Blue);
    if (record)
        matchesComplete->SetText(isDone ? "Done" : record->SeriesCompletionString());
    else
        matchesComplete->SetText(fmt::format("0/{}", Count(series.GetMatches())));
    slider->SetFillAmount(0);
    ui::FillTo(*slider, record ? record->CompletionPercent() : 0, sliderSeconds);
}

UISeriesMap::UISeriesMap()
{
    const Vec2 shownSize = mapSize * mapScale;
    auto area = ui::Stack(ui::Drawing(PaintRoad).Cover())
                    .Size(mapSize.x, mapSize.y)
                    .At(ui::anchor::left)
                    .Pivot(ui::anchor::left)
                    .BIND(mapArea);
    Add(theme::Panel(ui::Picture(art::picture::stadium)
                         .Fit(ui::Fit::Cover)
                         .With([](ui::Image& image) { image.cornerRadius = theme::radius; })
                         .Alpha(0.5f)
                         .Cover(),
                     ui::ScrollAcross(ui::Row(ui::Stack(area).Size(shownSize.x, shownSize.y))).BIND(scroller))
            .Flow(ui::Flow::Stack)
            .Padding(0)
            .BIND(mapView));
    Add(ui::Make<UISeriesDetails>().Hidden().BIND(seriesDetails));
}

void UISeriesMap::Open()
{
    CloseDetails();
    isLoaded = false;
    series.clear();
    LoadSeriesFromSheets();
    RefreshMap();
    SnapToNextNodeView();
    // The scroll position was worked out with the final scale, so it fits the map as it will be
    // once the zoom from 0.1 to 0.8 has ended.
    mapArea->SetLocalScale(startScale);
    ui::ScaleTo(*mapArea, mapScale, zoomSeconds).SetEase(Ease::OutExpo).OnComplete([this] { isLoaded = true; });
}

void UISeriesMap::LoadSeriesFromSheets()
{
    for (const ZBSeries& row : ZBData::series)
        series.push_back(&row);
}

void UISeriesMap::LoadSeasonsFromResources()
{
    std::error_code missing;
    // A missing folder sets the error code instead of throwing, and the loop then has nothing to
    // go through.
    for (const auto& file :
         std::filesystem::directory_iterator(AssetsFolder() / ZBData::storage.Series().path, missing)) {
        // seriesFromTexts owns what was read. The plain pointer in series stays good when that
        // vector grows, since only the shared pointers move.
        if (auto read = DownloadMatchData::ReadSeriesFromJSON(Files::Read(file).value_or("")))
            series.push_back(seriesFromTexts.emplace_back(std::make_shared<ZBSeries>(std::move(*read))).get());
    }
}

void UISeriesMap::RefreshMap()
{
    for (const auto& node : std::exchange(nodes, {}))
        node->Destroy();
    nodePositionsTaken.clear();
    for (const ZBSeries* shown : series) {
        if (!Progress().CanShowSeriesInMap(*shown, PlayerLevel()))
            continue;
        const Vec2 place = PlaceOf(TakePosition(shown->mapIndex));
        auto& node = mapArea->Add(ui::Make<UISeriesNode>().CenterOn(ui::anchor::topLeft, place).BIND(nodes));
        auto record = Progress().GetSeriesProgress(*shown);
        node.SetSeries(*shown, record.get());
        // The node was filled from the null record and shows none of its matches as won; the fresh
        // record is for the details panel. A completed series without a record gets none and
        // cannot be tapped.
        if (!record && !Progress().HasCompletedSeries(*shown))
            record = std::make_shared<ZBSeriesProgress>(*shown);
        node.SetInteractable(record != nullptr);
        node.SetOnClick([this, record] { OpenSeriesDetails(record); });
    }
}

// The first series to ask for a place gets it, held within 0 to 26, and a later one draws at
// random. The draws are capped because the search would never end with all 27 places taken, so
// after 50 of them the answer may be a place already in use.
int UISeriesMap::TakePosition(int wanted)
{
    int place = Clamp(wanted, 0, placeCount - 1);
    for (int draws = 0; draws < maxDraws && luminars::Contains(nodePositionsTaken, place); ++draws)
        place = Random::Range(0, placeCount - 1);
    nodePositionsTaken.push_back(place);
    return place;
}

void UISeriesMap::SnapToNextNodeView()
{
    if (!nodePositionsTaken.empty()) {
        // The scroller works in scaled units. For place 3 in a view 1000 wide, 720 * 0.8 = 576
        // less 500 gives 76, if the map can scroll that far.
        const float middle = PlaceOf(nodePositionsTaken.front()).x * mapScale;
        scroller->ScrollTo(Clamp(middle - scroller->Size().x / 2, 0, scroller->MaxScroll()));
    }
}

void UISeriesMap::OpenSeriesDetails(std::shared_ptr<ZBSeriesProgress> progress)
{
    if (!progress)
        return;
    seriesDetails->Set(std::move(progress));
    seriesDetails->SetActive(true);
    mapView->SetActive(false);
}

void UISeriesMap::OpenSeriesDetails(std::string_view seriesID)
{
    OpenSeriesDetails(Progress().GetSeriesProgress(seriesID));
}

void UISeriesMap::CloseDetails()
{
    seriesDetails->SetActive(false);
    mapView->SetActive(true);
}

bool UISeriesMap::IsDetailsOpen() const
{
    return seriesDetails->IsActive();
}

void UISeriesMap::Update()
{
    if (Input::TypedText() == " " && ZBUtil::IsDebugMode())
        SnapToNextNodeView();
}

} // namespace luminars
