/*
 * Puts together the widgets of the tournament screen and wires them to the methods that act on
 * them. Build runs the helpers, each of which returns one part of the tree and binds its widgets
 * to handles of the class, so a handle may be used only once its part has been made. Labels, logos
 * and team views mostly start empty. The intro and the two banners share one easing curve, and
 * they move widgets by offset and alpha alone.
 */
#include "menus/modes/menu_tournament.h"

#include "engine/scene/animation.h"
#include "menus/modes/ui_event_tokens.h"
#include "menus/modes/ui_tournament_news_item.h"
#include "menus/modes/ui_tournament_standings.h"
#include "menus/squad/ui_event_currency_purchase_panel.h"
#include "menus/squad/ui_pack_showoff.h"
#include "widgets/ui_currency_button.h"
#include "widgets/ui_tab_group.h"
#include "widgets/zb_ui_team.h"

namespace luminars {
namespace {

namespace color = theme::color;
using ui::Align;

// Standings has tabs for group indices 0 to 3 only, so a fifth group could not be reached from
// here.
constexpr int groupTabCount = 4;
constexpr float introSeconds = 0.7f;
// The whole life of a banner, both fades included: 1.8 - 2 * 0.25 leaves 1.3 seconds at full
// strength.
constexpr float bannerSeconds = 1.8f;
constexpr float bannerFadeSeconds = 0.25f;

// From 0 to 1, fast at first.
float Arrival(float time, float seconds)
{
    // The clamp holds the result at 1 once the time is up. Halfway through it is already 1 - 0.5^3
    // = 0.875. The duration must not be 0.
    return 1 - std::pow(1 - Clamp(time / seconds, 0, 1), 3.0f);
}

} // namespace

void Menu_Tournament::Build()
{
    background = Background::ThreeDee;
    distanceOfTravel = 0;
    // Keeps the floodlights out of the title.
    const Color shade = color::background.WithAlpha(0.85f);
    // A solid band with a fading one right under it. Both start from the same shade and the gap is
    // 0, so no seam shows between them.
    Add(ui::Column(ui::Box({.color = shade}).Height(210),
                   ui::Box({.color = shade, .gradient = shade.WithAlpha(0)}).Height(80))
            .Gap(0)
            .Span(ui::anchor::topLeft, ui::anchor::topRight));
    // The corner, the standings column and the fixture are all made within this one expression.
    // That binds tokenCorner and tabGroup, which the steps below rely on.
    auto& page = Add(theme::Page(
        theme::PageOptions{.corner = BuildCorner()},
        ui::Row(
            ui::Column(ui::Stack().Grow().BIND(figureArea),
                       theme::Panel(ui::Make<ZBUITeam>(ZBUITeam::Look::Row, 76).BIND(myTeam)).Padding(16))
                .Gap(theme::smallGap)
                .MinWidth(300)
                .Grow(),
            ui::Make<UITabGroup>().Grow(3).BIND(tabGroup),
            ui::Column(BuildNextFixture(), ui::Make<UITournamentNewsItem>().Grow().BIND(latestNewsItem)).Width(600))));
    txtHeading = page.txtTitle;
    ui::Edit(*txtHeading).TextSize(68);
    txtHeading->SetMarkup(ui::Markup::Plain);
    page.txtSubtitle->SetActive(false);
    // BIND appends to logos, so this picture is the last entry only until BuildChampionView adds a
    // second one. The flag below has to be set before that happens.
    page.header->Add(ui::Picture().Size(96).BIND(logos)).SetSiblingIndex(1);
    // The title beside it names the tournament.
    logos.back()->printIsRepeat = true;

    tabGroup->AddTab("Table", BuildStandings());
    tabShop = tabGroup->AddTab("Shop", BuildShop());
    // The shop is filled when its tab loads, not while the screen is being built.
    tabShop->onLoad = [this] { OnShopLoaded(); };
    // Takes the tab buttons out of the tab group and sets them beside the tokens in the page's
    // corner. They are children of tokenCorner from here on, so hiding it hides them too.
    tabGroup->tabRow->SetParent(*tokenCorner);
    for (const auto& tab : tabGroup->tabs)
        ui::Edit(*tab).MinWidth(0).Width(140);
    // Comes last, when both tabs exist, the shop's onLoad is hooked and the buttons have their
    // width.
    tabGroup->Setup();

    introAnimation = page.AddComponent<Animation>();
    introAnimation->playsOnEnable = true;
    // Slides the news up into place from 240 below. After 0.35 of the 0.7 seconds Arrival gives
    // 0.875, which leaves an offset of 30.
    introAnimation->Add({"intro", introSeconds, [this](float time) {
                             latestNewsItem->SetOffset({0, 240 * (1 - Arrival(time, introSeconds))});
                         }});

    // These layers cover the whole page and start hidden, as do the banners added after them.
    ui::Edit(*this).Add(BuildReport(), BuildChampionView());
    stageCompleteAnimation = AddBanner("stageComplete", color::gold, theme::Callout().BIND(txtStageComplete),
                                       theme::Heading("On to the next round"));
    eliminatedAnimation = AddBanner("eliminated", color::danger, theme::Callout("Eliminated", color::danger),
                                    theme::Heading("Your side is out of the tournament"));
}

ui::Child Menu_Tournament::BuildCorner()
{
    // Only the inner row is bound to tokenCorner. The delete button stands outside it and does not
    // depend on whether the tokens are shown.
    return ui::Row(ui::Row(ui::Make<UIEventTokens>([this] { OpenShop(); }).BIND(tokens)).BIND(tokenCorner),
                   theme::IconButton("delete").BIND(btnDelete).OnClick([this] { OnDeleteTournament(); }));
}

ui::Child Menu_Tournament::BuildStandings()
{
    auto heading = ui::Row(theme::Heading().Grow().BIND(txtGroupheading)).Gap(8);
    // The index is captured by value, so each tab keeps its own group number after the loop has
    // ended.
    for (int index = 0; index < groupTabCount; ++index)
        heading->Add(theme::Tab().MinWidth(140).BIND(tabsGroups).OnClick([this, index] { RefreshTable(index); }));

    // The group tables, the knockout and the fade live in the same panel and none of them starts
    // hidden. Showing one alone means switching the others off.
    return theme::Panel(
               ui::Column(heading, ui::Make<UITournamentTable>().Grow().BIND(table),
                          ui::Make<UITournamentFixturesList>().Height(116).BIND(fixtures))
                   .Gap(theme::smallGap)
                   .Grow()
                   .BIND(tableUI),
               ui::Make<UITournamentKnockout>().Grow().BIND(knockoutUI),
               ui::Box({.color = color::deep.WithAlpha(0.6f), .radius = theme::radius}).Cover().BIND(simulationFade))
        .Padding(20);
}

ui::Child Menu_Tournament::BuildShop()
{
    // The sentence breaks off on purpose: the bare currency button after it completes it with the
    // price.
    return theme::Panel(ui::Row(theme::Body("Tokens refill over time. A match costs").Grow(),
                                ui::Make<UICurrencyButton>(UICurrencyButton::Look::Bare).BIND(currencyHowTo)),
                        ui::Make<UIEventCurrencyPurchasePanel>().Grow().BIND(eventCurrencyPanel))
        .Padding(theme::gap);
}

ui::Child Menu_Tournament::BuildNextFixture()
{
    // Makes a new team view on each call, since teamA and teamB each need a widget of their own.
    const auto side = [] { return ui::Make<ZBUITeam>(ZBUITeam::Look::Column, 112).Grow(); };
    // The two teams and the standing text lie on top of each other in a stack of fixed height.
    // Either can take the other's place without moving the stage pill or the buttons.
    return theme::Banner(theme::Hue::Blue,
                         ui::Stack(ui::Row(side().BIND(teamA), theme::Title("V").Tint(color::gold), side().BIND(teamB))
                                       .Gap(theme::smallGap)
                                       .BIND(nextFixture),
                                   theme::Heading().Wrap(2).CenterText().Margin({0, 40, 0, 0}).BIND(txtStanding))
                             .Height(204),
                         theme::Pill({}, color::gold).CenterOn(ui::anchor::top).BIND(txtStage),
                         ui::Row(ui::Make<UICurrencyButton>().AlignSelf(Align::Center).BIND(matchEnergyCost),
                                 theme::PrimaryButton("Play", "play_arrow").Grow().BIND(btnContinue).OnClick([this] {
                                     OnPlay();
                                 }),
                                 theme::SecondaryButton("Simulate").Grow().BIND(btnSimulate).OnClick([this] {
                                     OnSimulateButtonClicked();
                                 }),
                                 theme::PrimaryButton("Finish").Grow().BIND(btnFinish).OnClick([this] { OnFinish(); }))
                             .Gap(theme::smallGap)
                             .Height(theme::buttonHeight))
        .Gap(theme::smallGap)
        .Padding({20, 28, 20, 20});
}

ui::Child Menu_Tournament::BuildReport()
{
    // The offset of half the top bar centers the report in the space below the bar, not on the
    // whole screen.
    return ui::Stack(theme::Dimmer(),
                     ui::Column(
                         ui::Make<UITournamentNewsItem>(UITournamentNewsItem::Look::FrontPage).BIND(afterMatchNewsItem),
                         theme::PrimaryButton("Continue").Width(480).Name("btnAfterMatchNewsContinue").OnClick([this] {
                             OnClickNewsAfterMatch();
                         }))
                         .Width(1200)
                         .At(ui::anchor::center, {0, theme::topBarHeight / 2}))
        .Cover()
        .Hidden()
        .BIND(afterMatchNewsObject);
}

ui::Child Menu_Tournament::BuildChampionView()
{
    // Blocks the pointer so that clicks do not fall through to the page behind.
    auto stage = ui::Make<UIPrizeStage>().Cover().BlockPointer().Hidden().BIND(championView);
    // The columns on both sides are 480 wide, which keeps the cup in the middle. The logo here
    // joins the header's in logos, so a loop over that list reaches both. This Finish calls
    // OnFinishTournamentClick, while the one under the next fixture calls OnFinish.
    stage->content->Add(
        ui::Column(theme::Callout("Champions", color::gold),
                   ui::Row(ui::Make<ZBUITeam>(ZBUITeam::Look::Column, 280).Width(480).BIND(championTeam),
                           ui::Picture().Size(560).BIND(championCup),
                           ui::Stack(ui::Picture().Size(340).BIND(logos)).Width(480))
                       .Justify(Align::Center),
                   theme::Heading().CenterText().TextShadow().BIND(txtVerdict),
                   theme::PrimaryButton("Finish").Width(520).BIND(btnChampionFinish).OnClick([this] {
                       OnFinishTournamentClick();
                   }))
            .Gap(16)
            .Justify(Align::Center)
            .Cover());
    return stage;
}

// A band that sweeps across the screen, and goes away by itself.
Animation& Menu_Tournament::AddBanner(std::string bannerName, Color tint, ui::Child heading, ui::Child caption)
{
    auto words = ui::Column(heading, caption).Gap(0).CenterItems().Padding(theme::margin);
    // Taken before the words go into the tree, because the sweep moves them apart from the band.
    // The pointer holds as long as the banner does, and the animation that uses it is a component
    // of that banner.
    ui::Element* text = &*words;
    const auto stripe = [tint] { return ui::Box({.color = tint}).Height(8); };
    ui::Element* banner = &Add(ui::Stack(theme::Dimmer(), ui::Column(stripe(), words, stripe())
                                                              .Box({.color = color::background})
                                                              .Span(ui::anchor::left, ui::anchor::right))
                                   .Cover()
                                   .Hidden()
                                   .Name(std::move(bannerName)));

    auto& animation = banner->AddComponent<Animation>();
    animation.Add({"sweep", bannerSeconds, [banner, text](float time) {
                       // The smaller of the time gone and the time left drives the fade: 0.125
                       // seconds gives 0.5, from 0.25 to 1.55 it is 1, and at 1.675 it is 0.5
                       // again. The words take twice the fade, 0.5 seconds, to slide in from 900
                       // to the left.
                       banner->alpha = Clamp(std::min(time, bannerSeconds - time) / bannerFadeSeconds, 0, 1);
                       text->SetOffset({-900 * (1 - Arrival(time, 2 * bannerFadeSeconds)), 0});
                   }});
    // Without this the invisible banner would stay active over the page after its sweep.
    animation.OnFinished.Add([banner](const std::string&) { banner->SetActive(false); });
    return animation;
}

} // namespace luminars
