/*
 * Runs the break between overs. Popup sends a ribbon across the screen with the content hidden,
 * and ShowContent then brings in three tabbed pages and has Refresh fill the first from the match.
 * The two entries of `ends` hold the widgets for striker and non-striker, and BatterAt finds the
 * player behind each when needed. Buying a drink goes from a button set up in
 * CheckReplenishButtons to OnReplenish, which then checks both buttons again. The Continue button
 * ends the panel, except in a pvpHighestScore match, where Update ends it once the countdown has
 * run out.
 */
#include "gameplay/ui/zb_ui_panel_end_over.h"

#include "art/pictures/picture_names.h"
#include "core/zb_main_data.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/scene/curve.h"
#include "gameplay/ui/broadcast.h"
#include "gameplay/ui/match_popups.h"
#include "gameplay/ui/ui_scorecard.h"
#include "gameplay/ui/ui_stamina_confidence_bar.h"
#include "gameplay/zb_game_audio.h"
#include "gameplay/zb_game_control.h"
#include "match/zb_match.h"
#include "services/zb_analytics.h"
#include "widgets/ui_currency_button.h"

#include <fmt/core.h>

namespace luminars {
namespace {

using ui::Align;
namespace color = theme::color;

// Also the time of the last key of the ribbon's curve, so the ribbon reaches its far side just as
// the clip ends.
constexpr float transitionSeconds = 0.9f;
// The content comes on just before the transition has left.
constexpr float contentShare = 0.9f;
constexpr float continueWidth = 400;

} // namespace

ZBUIPanelEndOver::ZBUIPanelEndOver()
{
    hidesHud = true;
    Handle<ui::Element> shade;
    Handle<ui::Element> header;
    Handle<ui::Element> body;
    Handle<ui::Element> footer;

    // Header, body and footer are bound apart so that the entrance clip can move each on its own.
    // `text` is the base class's label, which Popup fills when the request carries words, and
    // `button` is bound to Continue, so a tap elsewhere does not complete the panel.
    auto content = ui::Column(
        broadcast::Plate()
            .Height(broadcast::barHeight)
            .Padding({theme::panelPadding, 0, 0, 0})
            .BIND(header)
            .Add(theme::Heading().Tint(color::quiet).BIND(txtOver), theme::Title().Grow().BIND(txtScore),
                 ui::Picture(art::picture::Currency(CurrencyType::CR)).Size(56), theme::Subheading().BIND(txtCash),
                 // Blue, as in the score box between balls, so that the one bright green is the way on.
                 theme::Title()
                     .CenterText()
                     .Plain()
                     .Box(theme::PanelBox(theme::Hue::Blue))
                     .Padding({theme::margin, 0})
                     .MaxWidth(900)
                     .BIND(text)),
        ui::Stack(
            ui::Row(BuildEnd(ends[0]), BuildEnd(ends[1])).Bind(pages[infoPage], "pageInfo"),
            theme::Panel(ui::Make<UIScorecard>().Grow().BIND(scorecard))
                .Padding(16)
                .Bind(pages[scoresPage], "pageScores"),
            ui::Column(ui::Make<UILineUps>().BIND(lineUps)).Justify(Align::Center).Bind(pages[teamsPage], "pageTeams"))
            .Grow()
            .BIND(body),
        ui::Row(theme::Tabs({"Info", "Scores", "Teams"})
                    .Width(800)
                    .OnChanged([this](int page) { SetTabSelected(page); })
                    .BIND(tabs),
                ui::Spacer(), theme::PrimaryButton("Continue").Width(continueWidth).Bind(button, "btnContinue"),
                broadcast::Plate()
                    .Size(600, theme::buttonHeight)
                    .BIND(animateWaitingTimePvP)
                    .Add(theme::Subheading("Next over"), theme::ProgressBar().Grow().BIND(waitFill),
                         theme::Heading().Width(80).RightText().BIND(txtWaitingTime)))
            .BIND(footer));
    lineUps->versus->SetActive(false);
    lineUps->EditLayout().gap = theme::smallGap;

    Add(ui::Stack(broadcast::Shade(0.35f, 0.75f).BIND(shade), content.Size(1760, 1000).Gap(16).At(ui::anchor::center))
            .Cover()
            .BlockPointer()
            .BIND(parent));
    AddClip(broadcast::Entrance({{shade}, {header, {0, -200}}, {body, {0, 80}, 0.05f}, {footer, {0, 200}, 0.1f}}));
    AddTransition();
}

// Makes one half of the info page and binds its widgets into `end`, which must therefore be an
// element of `ends` and not a copy. Tag, batter and drink price are left blank here, for Refresh
// and CheckReplenishButtons to fill in.
ui::Piece<ui::Element> ZBUIPanelEndOver::BuildEnd(End& end)
{
    return theme::Panel(
               broadcast::Tag({}, color::quiet)
                   .At(ui::anchor::topRight)
                   .Margin(theme::gap)
                   .Bind(end.tag, end.isStriker ? "batterTag" : "runnerTag"),
               ui::Make<UIBatterInfo>(280).Grow().Bind(end.info, end.isStriker ? "batterInfo" : "runnerInfo"),
               ui::Make<UIStaminaConfidenceBar>(UIStaminaConfidenceBar::Look::Flat)
                   .Bind(end.bar, end.isStriker ? "batterBar" : "runnerBar"),
               ui::Row(theme::IconDisc("local_drink", color::info, 76),
                       ui::Column(theme::Subheading("Energy drink"), theme::Caption("Restores stamina"))
                           .Gap(0)
                           .Justify(Align::Center)
                           .Grow(),
                       ui::Make<UIButtonCurrency>("", color::info)
                           .Width(280)
                           .Bind(end.btnReplenish, end.isStriker ? "btnReplenishBatter" : "btnReplenishRunner")))
        .Gap(16)
        .Grow();
}

// A ribbon that sweeps across the screen.
void ZBUIPanelEndOver::AddTransition()
{
    ui::BoxStyle ribbonBox = theme::PanelBox(theme::Hue::Blue);
    ribbonBox.outline = color::good;
    ribbonBox.outlineWidth = 8;
    ui::Element& ribbon =
        Add(ui::Row(ui::Picture(art::picture::Emblem("ball")).Size(140), theme::Display("End of over"))
                .Justify(Align::Center)
                .Gap(theme::margin)
                .Box(ribbonBox)
                .Size(2800, 260)
                .CenterOn(ui::anchor::center)
                .Hidden()
                .Name("transition"));
    // The ribbon has an Animation of its own, apart from the panel's `anim`, so the sweep can
    // still be running when the content starts its entrance.
    transition = ribbon.AddComponent<Animation>();
    transition->Add({"Sweep", transitionSeconds, [&ribbon](float time) {
                         // The ribbon starts its own width of 2800 to one side, is almost central
                         // at 0.25 s, drifts just 80 units until 0.68 s so that the words can be
                         // read, and is a full width away on the other side at 0.9 s.
                         static const Curve<float> place{{0, -2800},
                                                         {0.25f, -40, Ease::OutCubic},
                                                         {0.68f, 40, Ease::Linear},
                                                         {transitionSeconds, 2800, Ease::InCubic}};
                         ribbon.SetOffset({place(time), 0});
                     }});
    // The ribbon hides itself after the sweep, so Popup has to activate it again each time.
    transition->OnFinished.Add([&ribbon](const std::string&) { ribbon.SetActive(false); });
}

void ZBUIPanelEndOver::Popup(const PopupItem& item, Action uiControlClose)
{
    ZBUIPopupPanel::Popup(item, std::move(uiControlClose));
    // A request without a game control leaves the earlier one in use.
    if (ZBGameControl* control = std::get<popup::EndOver>(item.data).gameControl)
        gameControl = control;
    // The base Popup has already started the entrance clip. It is stopped here, since ShowContent
    // plays it from the start once the content can be seen.
    anim->Stop();
    animateWaitingTimePvP->SetActive(false);
    // Clears a countdown left from an earlier over. Otherwise Update would go on measuring from
    // the old start during the sweep.
    timeStarted.reset();
    if (!transition)
        return ShowContent();

    transition->GetNode().SetActive(true);
    transition->Play();
    // This also hides the Continue button, so AcceptsTap refuses taps until the content is shown.
    parent->SetActive(false);
    // With the sweep at 0.9 s this comes to 0.81 s.
    whileEnabled.After(contentShare * transition->Length(), [this] { ShowContent(); });
}

void ZBUIPanelEndOver::ShowContent()
{
    parent->SetActive(true);
    PlayFirstAnimation();
    SetTabSelected(infoPage);

    // Continue and the countdown exclude each other. Both are set on each showing because the
    // panel is reused and the last match may have been of another type.
    const bool isTimed = gameControl && gameControl->match->matchType == ZBMatch::Type::pvpHighestScore;
    button->SetActive(!isTimed);
    animateWaitingTimePvP->SetActive(isTimed);
    // The seven seconds start when the content appears, so the sweep does not use any of them up.
    if (isTimed)
        timeStarted = Clock::RealTime();
    Refresh();
}

// Called by the tab bar when the player changes page and by ShowContent to return to the first,
// which is why it also sets the bar's selection.
void ZBUIPanelEndOver::SetTabSelected(int page)
{
    tabs->Select(page);
    for (int index = 0; index < Count(pages); ++index)
        pages[index]->SetActive(index == page);
    // The scorecard and the line-ups are filled on opening their page, so they show the match as
    // it stands at that moment.
    if (gameControl && page == scoresPage)
        scorecard->Set(gameControl->match->GetInning());
    if (gameControl && page == teamsPage)
        lineUps->Set(*gameControl->match);
}

void ZBUIPanelEndOver::Refresh()
{
    if (!gameControl)
        return;
    const ZBMatch& match = *gameControl->match;
    txtOver->SetText(fmt::format("End of over {}", match.BowlingTeam().GetCurrentOver()));
    txtScore->SetText(match.BattingTeam().GetScoreWicketsText());
    // This goes through BatterAt and so relies on the check for `gameControl` above.
    CheckReplenishButtons();
    for (End& end : ends) {
        // After a wicket on the last ball, the next batter comes in only when this panel has gone.
        const bool isOut = BatterAt(end).IsOut();
        // Being out takes precedence over being on strike, in the words here and in the colour
        // below.
        end.tag->SetText(isOut ? "Out" : end.isStriker ? "On strike" : "Non-striker");
        end.tag->box.color = isOut ? color::danger : end.isStriker ? color::gold : color::quiet;
        end.info->Set(BatterAt(end));
        end.bar->Setup();
        end.bar->SetBatter(BatterAt(end));
    }
}

// Looks the batter up afresh on each call, because the player on strike changes during a match.
// `gameControl` must be set.
ZBBatter& ZBUIPanelEndOver::BatterAt(const End& end) const
{
    ZBBattingTeam& batting = gameControl->match->BattingTeam();
    return end.isStriker ? batting.GetStrikeBatter() : batting.GetRunner();
}

// Run again after each drink, as one purchase can put the other out of reach. With a price of 50
// and 80 in hand, the first drink leaves 30 and both buttons become unavailable.
void ZBUIPanelEndOver::CheckReplenishButtons()
{
    const ZBUserData& user = ZBMainData::file->userData;
    const int price = ZBBatter::GetEnergyDrinkCost();
    txtCash->SetText(FormatNumber(user.Get(CurrencyType::CR), "N0"));
    for (End& end : ends) {
        const ZBBatter& batter = BatterAt(end);
        // Holding `end` by reference works because `ends` is a member array whose elements stay
        // put as long as the panel does.
        end.btnReplenish->Set(CurrencyType::CR, price, [this, &end] { OnReplenish(end); });
        // A price of zero or less turns the drink off; it does not make it free.
        end.btnReplenish->SetAvailable(price > 0 && !batter.IsStaminaMax() && !batter.IsOut() &&
                                       user.Has(CurrencyType::CR, price));
    }
}

void ZBUIPanelEndOver::OnReplenish(End& end)
{
    ZBUserData& user = ZBMainData::file->userData;
    // Price and balance are read again at the press, so the purchase does not depend on what was
    // true when the button was last set.
    const int price = ZBBatter::GetEnergyDrinkCost();
    if (!user.Has(CurrencyType::CR, price))
        return;

    ZBBatter& batter = BatterAt(end);
    // Must be read before the drink changes the stamina, as the analytics event reports both
    // values.
    const float before = batter.stamina;
    const float gain = batter.ApplyEnergyDrink();
    user.Subtract(CurrencyType::CR, price);

    ZBGameAudio::Play(art::Sfx::Charge);
    end.bar->SetBatter(batter);
    if (gain > 0)
        end.bar->PlayUpdatedStamina(gain, batter.GetMaxStamina());
    CheckReplenishButtons();
    // The "batter" entry is a flag, true for the striker and false for the non-striker.
    ZBAnalytics::TrackEvent("Energy_Refilled",
                            {{"batter", end.isStriker}, {"prevEnergy", before}, {"nextEnergy", batter.stamina}});
}

void ZBUIPanelEndOver::Update()
{
    ZBUIPopupPanel::Update();
    if (!timeStarted)
        return;
    const auto waited = static_cast<float>(Clock::RealTime() - *timeStarted);
    // Returning here keeps the text from going below zero and the bar from passing full.
    if (waited >= headToHeadSeconds)
        return OnClickComplete();
    // The text counts down while the bar fills: after 2.5 s it reads 4.5 and the bar stands at
    // about 0.36.
    txtWaitingTime->SetText(FormatNumber(headToHeadSeconds - waited, "#0.0"));
    waitFill->SetFillAmount(waited / headToHeadSeconds);
}

} // namespace luminars
