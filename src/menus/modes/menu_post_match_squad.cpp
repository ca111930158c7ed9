/*
 * Lists the cricketers who gained experience in a match, pays the gold for their level-ups and
 * turns over a card at a tap. Open takes the match out of the parameters, collects the earners and
 * pays them before the card is shown, so the gold doesn't depend on the player tapping through.
 * OnClickNext then either runs SetCard for the card at currentIndex or, past the end of the list,
 * closes the screen. SetCard is a coroutine, and it raises isDoingAnimations for the stretch in
 * which taps must be ignored.
 */
#include "menus/modes/menu_post_match_squad.h"

#include "art/ground/celebrations.h"
#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "data/sheet_leveling.h"
#include "engine/base/text.h"
#include "match/zb_match.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_pack_showoff.h"
#include "widgets/debug_ui_player_list.h"
#include "widgets/ui_progressbar.h"
#include "widgets/zb_menu_audio.h"

#include <fmt/core.h>

namespace luminars {

REGISTER_SCREEN(Menu_PostMatchSquad);

namespace {

constexpr float timeBeforeRevealCard = 0.2f;
constexpr float statsSeconds = 0.5f;
// Serves twice: as the length of the banner's pop-in and as part of the wait that follows it.
constexpr float bannerSeconds = 0.5f;
constexpr float pauseSeconds = 0.5f;
// The contract waits for this much longer after a level-up.
constexpr float celebrationSeconds = 2;
constexpr float sideWidth = 600;

} // namespace

void Menu_PostMatchSquad::Build()
{
    SetAsPopup();
    scaleIn = false;

    // The list ignores the pointer, so a tap on it can reach the tap surface that covers the whole
    // stage.
    auto scorers = theme::Panel(
        theme::Subheading("Earned XP").Tint(theme::color::quiet).CenterText(),
        ui::Make<DebugUIPlayerList>(
            CardListLayout{.cardWidth = 145, .gap = theme::smallGap, .detail = UIPlayerCard::Detail::Plain})
            .IgnorePointer()
            .BIND(playerList));
    auto gains = ui::Column(
        theme::Panel(ui::Row(theme::Display().Tint(theme::color::good).BIND(txtStat), theme::Heading("XP gained")),
                     theme::Body().BIND(txtStatDesc),
                     // The bar counts towards the next confidence upgrade, not the next level.
                     ui::Column(theme::Caption("Confidence").Tint(theme::color::quiet),
                                ui::Make<UILevelProgress>().BIND(levelProgress))
                         .Gap(4))
            .Gap(theme::smallGap)
            .BIND(panelStats),
        theme::Banner(theme::Hue::Amber, theme::Heading("Level up!").Grow(),
                      ui::Picture(art::picture::Currency(CurrencyType::GD)).Size(72),
                      theme::Title().BIND(txtGoldReward))
            .Flow(ui::Flow::Row)
            .Gap(theme::smallGap)
            .Padding({theme::panelPadding, theme::smallGap})
            .BIND(levelingUp),
        theme::Panel(ui::Picture(art::picture::contract).Size(72), theme::Body().Grow().BIND(txtMatchesLeft))
            .Flow(ui::Flow::Row)
            .Padding({theme::panelPadding, theme::gap})
            .BIND(contractReduction));

    Add(ui::Make<UIPrizeStage>().BIND(stage));
    ui::Edit(*stage->content)
        .Add(theme::Callout("Your squad").At(ui::anchor::top).Margin(theme::gap),
             ui::Row(std::move(scorers).Width(sideWidth).AlignSelf(ui::Align::Center),
                     ui::Make<UIPlayerCard>().Size(480, 672).BIND(playerCard),
                     std::move(gains).Width(sideWidth).AlignSelf(ui::Align::Center))
                 .Gap(theme::margin)
                 .Justify(ui::Align::Center)
                 .Cover()
                 .IgnorePointer(),
             theme::Heading().TextShadow().At(ui::anchor::bottom).Margin(theme::margin + 16).BIND(txtHint),
             ui::TapSurface().Name("btnClick").OnClick([this] { OnClickNext(); }));
}

void Menu_PostMatchSquad::Open()
{
    MenuGroup::Open();
    // The inner exchange empties the parameter, and the outer one stores the match and hands back
    // the one held before. Opening twice in a row with the same match therefore pays only once.
    const MatchPtr matchBefore = std::exchange(match, std::exchange(parameters.match, {}));
    updatedCricketers = CollectCricketers();
    // A null match also ends here, since it yields no earners. The code below relies on both a
    // match and at least one cricketer.
    if (updatedCricketers.empty()) {
        Menus().GoBack();
        return;
    }
    // PayLevelUps adds to this sum, so it has to start from zero.
    goldPaid = 0;
    if (match != matchBefore)
        PayLevelUps();

    // Only the last earner's card is turned. With three earners the index starts at 2: the first
    // tap shows card 2 and moves the index to 3, and the next tap finds nothing left and leaves.
    currentIndex = Count(updatedCricketers) - 1;
    // A SetCard cut short during its banner would leave this true, and no tap would get through.
    isDoingAnimations = false;
    playerList->SetFilter(updatedCricketers);
    playerCard->ShowCover();
    panelStats->alpha = 0;
    contractReduction->alpha = 0;
    levelingUp->SetActive(false);
    stage->SetLight(theme::color::info, 0.8f);
    txtHint->SetText("Tap to reveal");
}

// Nobody, for a side that has a place without a card of its own.
std::vector<CricketerPtr> Menu_PostMatchSquad::CollectCricketers() const
{
    // Without a match the pointer is null, and the loop condition ends the loop before its first
    // round.
    const ZBMatchParticipant* player = match ? match->GetPlayerParticipant() : nullptr;
    std::vector<CricketerPtr> earners;
    for (int i = 0; player && i < Count(player->team->players); ++i) {
        const CricketerList& cards = player->team->cricketerModifieds;
        if (!HasIndex(cards, i) || !cards[i])
            return {};
        // Those who gained nothing in this match are left out.
        if (match->GetCricketerXP(cards[i]->id) > 0)
            earners.push_back(cards[i]);
    }
    return earners;
}

// Needs a match, which holds for its callers because earners exist only when there is one.
int Menu_PostMatchSquad::GetLevelUpGold(const CricketerModified& cricketer) const
{
    return cricketer.DidLevelUpWithXPGained(match->GetCricketerXP(cricketer.id))
               ? ZBData::leveling.Clamped(cricketer.Level()).goldReward
               : 0;
}

void Menu_PostMatchSquad::PayLevelUps()
{
    for (const CricketerPtr& cricketer : updatedCricketers)
        goldPaid += GetLevelUpGold(*cricketer);
    // The rewards are summed first, so 100 and 150 become one credit of 250 and one save. With
    // nothing due, the file isn't written.
    if (goldPaid > 0) {
        ZBMainData::file->userData.AddCurrency(CurrencyType::GD, goldPaid);
        ZBMainData::SaveFile();
    }
}

void Menu_PostMatchSquad::OnClickNext()
{
    if (isDoingAnimations)
        return;
    if (currentIndex < Count(updatedCricketers)) {
        // The index moves on at once, not when the steps are done.
        whileEnabled.Run(SetCard(updatedCricketers[currentIndex++]));
        return;
    }
    // The gold was credited in PayLevelUps, before the first tap.
    Menus().GoBack();
    Menus().Shower(CurrencyType::GD, goldPaid);
}

// The pointer is taken by value, so the coroutine keeps the cricketer alive across its waits.
Steps Menu_PostMatchSquad::SetCard(CricketerPtr cricketer)
{
    playerCard->SetCharacter(cricketer);
    playerCard->ShowCover();
    txtStat->SetText(FormatNumber(match->GetCricketerXP(cricketer->id), "N0"));
    // A cricketer already past the mark, say by 40, reads +0 and not a negative number.
    txtStatDesc->SetText(
        fmt::format("+{} to next level", FormatNumber(std::max(0, cricketer->GetXPToNextLevel()), "N0")));
    txtMatchesLeft->SetText(
        fmt::format("{} left: {}", cricketer->loaner ? "Loan matches" : "Contract matches", cricketer->MatchesLeft()));
    txtHint->SetText("Tap to continue");
    co_await Seconds(timeBeforeRevealCard);

    playerCard->AnimateReveal();
    ZBMenuAudio::PackShowoff();
    ui::FadeTo(*panelStats, 1, statsSeconds);
    levelProgress->SetDiscreteProgress(*cricketer, true);
    stage->Burst(Thrill::Plain);
    if (cricketer->DidLevelUpWithXPGained(match->GetCricketerXP(cricketer->id))) {
        // Taps are held back for one second, the banner's half and the pause's half, so that the
        // level-up can't be skipped unseen.
        isDoingAnimations = true;
        txtGoldReward->SetText(fmt::format("+{}", GetLevelUpGold(*cricketer)));
        ui::PopIn(*levelingUp, bannerSeconds);
        stage->SetLight(theme::color::gold, 1.2f);
        stage->Burst(Thrill::Rare);
        ZBMenuAudio::UpgradeSuccess();
        co_await Seconds(bannerSeconds + pauseSeconds);
        isDoingAnimations = false;
        // Taps count again during this longer wait, so the player may leave before the contract
        // shows.
        co_await Seconds(celebrationSeconds);
    } else {
        co_await Seconds(pauseSeconds);
    }
    // Both branches end here: about 0.7 seconds after the tap without a level-up, and about 3.2
    // seconds with one.
    ui::FadeIn(*contractReduction);
    ui::SlideIn(*contractReduction, {0, -40});
}

} // namespace luminars
