/*
 * Shows the star challenges in two views that share one 3D figure: a row of series tiles, and the
 * details of the selected series. Open takes a series from the parameters or falls back to the
 * first with something left to do, and Focus selects the current one again and rebuilds the tiles
 * from the player's progress. SelectSeries leads into the details and ShowTiers leads back. Both
 * pass through ShowView, the one place that sets isDetailsOpen, which the scrolling, the back
 * button and the tutorials consult.
 */
#include "art/figure/cricketer_creator.h"
#include "art/pictures/picture_names.h"
#include "core/zb_main_data.h"
#include "data/sheet_series.h"
#include "data/sheet_series_tier.h"
#include "menus/ftue_controller.h"
#include "menus/menu_system_controller.h"
#include "menus/modes/ui_series_details.h"
#include "menus/three_dee_controller.h"
#include "widgets/ui_challenge_series_button.h"
#include "widgets/zb_menu_audio.h"

#include <algorithm>

namespace luminars {
namespace {

using ui::Align;
using ZBDataTypes::SeriesTier;
using SeriesList = std::vector<const ZBSeries*>;
namespace color = theme::color;

// The `seriesTier` of the last series of a group.
constexpr int groupEnd = 1;
constexpr Vec2 tileSize{340, 384};
constexpr Vec2 groupEndTileSize{366, 413};
// Tiles are designed at the sizes above and laid out at this multiple: 340 by 384 becomes about
// 415 by 468, and a group's end about 447 by 504.
constexpr float tileScale = 1.22f;
constexpr float figureWidth = 380;
constexpr float listHeight = 820;
constexpr theme::Hue groupHues[] = {theme::Hue::Blue, theme::Hue::Green,  theme::Hue::Amber,
                                    theme::Hue::Teal, theme::Hue::Purple, theme::Hue::Red};
constexpr float scrollDelay = 0.2f;
constexpr float scrollSeconds = 0.5f;
constexpr float promptDelay = 1;
constexpr float leaveDelay = 0.5f;

using save::Progress;

// Points at the rows of ZBData::series themselves, in sheet order. HueOf compares their addresses,
// and SetNodes adds up stars in this order.
SeriesList AllSeries()
{
    SeriesList all;
    for (const ZBSeries& series : ZBData::series)
        all.push_back(&series);
    return all;
}

// Keeps the sheet order. A tier without series gives an empty list, for which SetNodes shows the
// note.
SeriesList GetSeriesFromTier(const SeriesTier& tier)
{
    SeriesList list = AllSeries();
    std::erase_if(list, [&](const ZBSeries* series) { return series->seriesTier != tier.index; });
    return list;
}

// The series of a group share a colour.
theme::Hue HueOf(const ZBSeries& series)
{
    // Counts the group ends that come before this series. The end itself still belongs to its
    // group, as the loop breaks before counting it. With six hues, the seventh group is blue
    // again.
    size_t group = 0;
    for (const ZBSeries& other : ZBData::series) {
        // Compared by address, so the argument must be a row of ZBData::series. A copy would never
        // match and would count every group end.
        if (&other == &series)
            break;
        group += other.seriesTier == groupEnd;
    }
    return groupHues[group % std::size(groupHues)];
}

// Seen through, a prompt is not shown again after a kill.
void FinishAndSave(TutorialProgress step)
{
    Progress().FinishedTutorialStep(step);
    ZBMainData::SaveFile();
}

// While one of these steps is current, ShowDetails and CheckTutorials hide the back button.
bool IsOnTutorialMatch()
{
    using enum TutorialProgress;
    return std::ranges::any_of(std::array{PlayNextMatch, PlayThirdMatch, PlayFinalMatch},
                               [](TutorialProgress step) { return Progress().IsOnTutorialStep(step); });
}

// The star challenges: the list of series, and the matches of the one that is selected.
class Menu_SeriesChallenges : public MenuWith<SeriesParameters> {
public:
    void Build() override;
    void Open() override;
    void Focus() override;
    void Close() override;
    void PressBackButton() override;

private:
    ui::Piece<ui::Element> TierList();
    ui::Piece<UISeriesDetails> Details();

    void PickCurrentSeries();
    void ShowCricketer();
    void ShowView(bool showDetails);
    void ShowTiers();
    void ShowDetails();
    void SelectSeries(SeriesProgressPtr scp);
    void SetNodes(const SeriesList& list);
    UIChallengeSeriesButton& AddSeriesButton(const ZBSeries& series);
    void ScrollToTarget();
    void SetNewTier(int index);
    void CheckTutorials();
    void PointAtBack(FTUEStep look, const char* heading, const char* text, Action onComplete);

    Handle<ui::Label> txtStars, txtTierName;
    Handle<ui::Element> view_TierList, seriesList, noSeries, listFigureArea, detailsFigureArea;
    Handle<ui::ScrollView> seriesScroller;
    Handle<UISeriesDetails> scrollingMatches;
    Handle<UIChallengeSeriesButton> currentSeriesButton, scrollTarget;
    Handle<ThreeDeeCharacterOne> threedee;

    SeriesProgressPtr currentSeries;
    int currentTierIndex = 0;
    // The list holds every series rather than one tier's, so the next page is the first tier.
    bool isAllSeriesShown = true;
    bool isDetailsOpen = false;
};

REGISTER_SCREEN(Menu_SeriesChallenges);

// Layout.

void Menu_SeriesChallenges::Build()
{
    background = Background::ThreeDee;
    distanceOfTravel = 240;
    auto stars = theme::Capsule().Add(ui::Picture(art::picture::goldStar).Size(56), theme::Heading().BIND(txtStars));
    Add(theme::Page(theme::PageOptions{.title = "Challenges", .corner = std::move(stars)},
                    ui::Stack(TierList().BIND(view_TierList), Details().Hidden().BIND(scrollingMatches))));
}

ui::Piece<ui::Element> Menu_SeriesChallenges::TierList()
{
    return ui::Row(
        ui::Stack().Width(figureWidth).MaxHeight(listHeight).AlignSelf(Align::Stretch).BIND(listFigureArea),
        theme::Panel(ui::Stack(ui::ScrollAcross(ui::Row().AlignItems(Align::Center).Padding({8, 28}).BIND(seriesList))
                                   .BIND(seriesScroller),
                               theme::EmptyNote("This tier has no series yet", "stars").BIND(noSeries))
                         .Grow(),
                     ui::Row(theme::Caption("Win stars in matches to unlock the next series").Grow(),
                             theme::IconButton("chevron_left").Name("btnPrevTier").OnClick([this] {
                                 SetNewTier(currentTierIndex - 1);
                             }),
                             theme::Subheading().CenterText().Width(200).BIND(txtTierName),
                             theme::IconButton("chevron_right").Name("btnNextTier").OnClick([this] {
                                 SetNewTier(isAllSeriesShown ? 0 : currentTierIndex + 1);
                             })))
            .MaxHeight(listHeight)
            .AlignSelf(Align::Stretch)
            .Grow());
}

ui::Piece<UISeriesDetails> Menu_SeriesChallenges::Details()
{
    // The banner is the same class as the tiles but ignores the pointer, so it only heads the
    // page. SelectSeries fills it.
    return ui::Make<UISeriesDetails>(
        ui::Row(ui::Stack().Width(figureWidth).AlignSelf(Align::Stretch).BIND(detailsFigureArea),
                ui::Make<UIChallengeSeriesButton>(UIChallengeSeriesButton::Look::Banner)
                    .IgnorePointer()
                    .AlignSelf(Align::End)
                    .Grow()
                    .BIND(currentSeriesButton)));
}

// Behaviour.

void Menu_SeriesChallenges::Open()
{
    // Parameters count only when they are new and their record leads to a series. Otherwise this
    // is null, and PickCurrentSeries looks for one.
    currentSeries =
        hasNewParameters && parameters.series && parameters.series->GetSeries() ? parameters.series : nullptr;
    // Noted before PickCurrentSeries can fill currentSeries, so a series picked by default does
    // not keep the tiles from showing.
    const bool hasSeries = currentSeries != nullptr;
    ShowView(hasSeries);
    MenuGroup::Open();
    PickCurrentSeries();
    ShowCricketer();
    if (!hasSeries)
        ShowTiers();
}

// The first that still has a match or a prize to give.
void Menu_SeriesChallenges::PickCurrentSeries()
{
    currentTierIndex = 0;
    for (const ZBSeries& series : ZBData::series) {
        const SeriesProgressPtr record = Progress().GetSeriesProgress(series);
        // The test on currentSeries keeps a series that came with the parameters, and otherwise
        // stops later ones from replacing the first found. A series without a record is passed
        // over, and if nothing qualifies currentSeries stays null.
        if (!currentSeries && record && (record->GetNextMatch() || !record->IsPrizeClaimed())) {
            currentSeries = record;
            currentTierIndex = series.seriesTier;
        }
    }
}

void Menu_SeriesChallenges::ShowCricketer()
{
    const ZBSquad& squad = ZBMainData::file->mySquad;
    // With an empty squad this is null, and the idle pose below is skipped.
    const Cricketer* first = squad.HasCricketers() ? squad.cricketersList.front()->GetCricketer() : nullptr;
    threedee = Menus().threeDee->Show<ThreeDeeCharacterOne>(first, squad.GetTeam(true), true);
    if (first)
        threedee->cricketer->SetAnimationTrigger("MatchSetupIdle");
    // ShowView cannot place the figure while threedee is empty, so the view is applied again now
    // that there is one.
    ShowView(isDetailsOpen);
}

void Menu_SeriesChallenges::Focus()
{
    MenuGroup::Focus();
    // Selecting the series again refreshes its banner and matches, and it also opens the details.
    if (currentSeries)
        SelectSeries(currentSeries);
    else
        scrollingMatches->SetMatchDetailsOpen(false);
    txtStars->SetText(std::to_string(Progress().GetTotalStarsEarned()));
    txtTierName->SetText("All series");
    isAllSeriesShown = true;
    SetNodes(AllSeries());
    CheckTutorials();
}

void Menu_SeriesChallenges::Close()
{
    // Emptied before the scene is hidden, so a later ShowView finds no figure to place.
    if (const auto scene = std::exchange(threedee, {}))
        scene->Hide();
    MenuGroup::Close();
}

void Menu_SeriesChallenges::PressBackButton()
{
    // Each press undoes one layer: the match details, then the series details, then the screen
    // itself.
    if (scrollingMatches->IsMatchDetailsOpen())
        scrollingMatches->SetMatchDetailsOpen(false);
    else if (isDetailsOpen)
        ShowTiers();
    else
        MenuGroup::PressBackButton();
}

void Menu_SeriesChallenges::ShowView(bool showDetails)
{
    isDetailsOpen = showDetails;
    view_TierList->SetActive(!showDetails);
    scrollingMatches->SetActive(showDetails);
    if (threedee)
        threedee->StandIn(showDetails ? *detailsFigureArea : *listFigureArea);
}

void Menu_SeriesChallenges::ShowTiers()
{
    // Read before ShowView clears it. Only a return from the details scrolls here, as SetNodes
    // queues its own scroll when the tiles are already showing.
    const bool wasHidden = isDetailsOpen;
    ShowView(false);
    scrollingMatches->SetMatchDetailsOpen(false);
    ZBMenuAudio::SeriesClose();
    if (wasHidden)
        ScrollToTarget();
}

void Menu_SeriesChallenges::ShowDetails()
{
    ShowView(true);
    ZBMenuAudio::SeriesOpen();
    if (IsOnTutorialMatch())
        backButton->SetActive(false);
}

void Menu_SeriesChallenges::SelectSeries(SeriesProgressPtr scp)
{
    // The record must not be null and must lead to a series, since both are dereferenced straight
    // away.
    currentSeries = std::move(scp);
    currentSeriesButton->box = theme::PanelBox(HueOf(*currentSeries->GetSeries()));
    currentSeriesButton->Set(*currentSeries);
    scrollingMatches->Set(currentSeries);
    ShowDetails();
}

void Menu_SeriesChallenges::SetNodes(const SeriesList& list)
{
    seriesList->DestroyChildren();
    noSeries->SetActive(list.empty());
    // The old target was one of the tiles just destroyed.
    scrollTarget = {};
    int starsBefore = 0;
    int previousNeed = 0;
    for (const ZBSeries* series : list) {
        UIChallengeSeriesButton& button = AddSeriesButton(*series);
        // The series that the player's stars are working towards.
        constexpr float nonZero = 0.0001f;
        // How far the stars from earlier series have come from the previous requirement to this
        // one. With needs of 10 and 20 and 14 stars so far, it is about 4 / 10 = 0.4, so this is
        // the target; 25 stars give 1.5, which is past it. nonZero prevents a division by zero
        // when two needs are equal. If several series qualify, the last one wins.
        const float share = (starsBefore - previousNeed) / (series->reqStarsSpecial - previousNeed + nonZero);
        if (share > 0 && share <= 1)
            scrollTarget = button;
        // Added after the test, so a series is judged by the stars of those before it and not by
        // its own.
        starsBefore += Progress().GetStarsFromSeries(*series);
        previousNeed = series->reqStarsSpecial;
    }
    if (scrollTarget && !isDetailsOpen)
        Menus().DelayBlock(scrollDelay, whileEnabled.Guard([this] { ScrollToTarget(); }));
}

UIChallengeSeriesButton& Menu_SeriesChallenges::AddSeriesButton(const ZBSeries& series)
{
    const bool isGroupEnd = series.seriesTier == groupEnd;
    const Vec2 size = isGroupEnd ? groupEndTileSize : tileSize;
    // Navy is not among groupHues, so a series that cannot be played yet does not pass for a
    // member of some group.
    const theme::Hue hue = Progress().CanPlaySeriesStars(series) ? HueOf(series) : theme::Hue::Navy;
    auto& button = seriesList->Add(ui::Make<UIChallengeSeriesButton>(UIChallengeSeriesButton::Look::Tile, hue)
                                       .DesignSize(size.x, size.y)
                                       .Size(size.x * tileScale, size.y * tileScale)
                                       .Name("seriesButton"));
    // Without a record the tile is filled from the series row alone.
    if (const SeriesProgressPtr record = Progress().GetSeriesProgress(series))
        button.Set(*record);
    else
        button.Set(series);
    // The series is captured by reference and must outlive the tile. That holds for a row of
    // ZBData::series, whereas the list passed to SetNodes is gone by the time of a click.
    // StartSeries is called only on the press.
    button.SetClick([this, &series] { SelectSeries(Progress().StartSeries(series)); });
    if (isGroupEnd)
        seriesList->Add(ui::Box({.color = color::outline, .radius = 3}).Size(6, 400).Name("lineBetweenSeries"));
    return button;
}

void Menu_SeriesChallenges::ScrollToTarget()
{
    // Checked again because SetNodes calls this after a delay, in which the details may have
    // opened or the tiles been rebuilt without a target.
    if (scrollTarget && !isDetailsOpen)
        seriesScroller->ScrollTo(*scrollTarget, scrollSeconds, Align::End).SetEase(Ease::OutExpo);
}

void Menu_SeriesChallenges::SetNewTier(int index)
{
    // The arrows can step one past either end. With four tiers, 4 becomes 3 and -1 becomes 0, and
    // that page is simply built again.
    currentTierIndex = Clamp(index, 0, ZBData::seriesTier.Length() - 1);
    isAllSeriesShown = false;
    const SeriesTier& tier = ZBData::seriesTier[currentTierIndex];
    txtTierName->SetText(tier.name);
    SetNodes(GetSeriesFromTier(tier));
    // Starts the page from its beginning. If SetNodes found a target, its delayed scroll sets off
    // from here 0.2 s later.
    seriesScroller->ScrollTo(0);
    ShowTiers();
}

void Menu_SeriesChallenges::CheckTutorials()
{
    using enum TutorialProgress;
    backButton->SetActive(!IsOnTutorialMatch());
    // The seasons prompt sends the player off this screen, so it waits until the selected series
    // has no prize left to claim.
    const bool hasNothingWaiting = !currentSeries || currentSeries->IsPrizeClaimed();
    if (isDetailsOpen && Progress().IsOnTutorialStep(AfterSeriesRewardGoBack)) {
        PointAtBack(FTUEStep::FTUE_Welcome, "Let's go to the next series!", "More matches await...",
                    [] { FinishAndSave(AfterSeriesRewardGoBack); });
    } else if (hasNothingWaiting && Progress().CanPlaySeasons() &&
               Progress().IsOnTutorialStep(AfterSecondSeriesGoToSeasons)) {
        PointAtBack(FTUEStep::FTUE_LeaveMySquad, "SEASONS are ready to play!", "Let's unlock a new mode", [] {
            FinishAndSave(AfterSecondSeriesGoToSeasons);
            Menus().DelayBlock(leaveDelay, [] { Menus().GoBack(); });
        });
    }
}

void Menu_SeriesChallenges::PointAtBack(FTUEStep look, const char* heading, const char* text, Action onComplete)
{
    // Everything is captured by value because the block runs a second later, after the caller has
    // returned. The heading and text are copied only as pointers, so they must point to lasting
    // strings such as literals. The prompt is dropped if another screen has become current
    // meanwhile.
    Menus().DelayBlock(promptDelay, [=, this] {
        if (IsCurrent())
            Menus().ftue->ShowFTUE(look, onComplete, backButton.Get(), false, heading, text);
    });
}

} // namespace
} // namespace luminars
