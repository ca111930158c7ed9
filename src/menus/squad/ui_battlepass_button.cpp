/*
 * Shows how far the player has come in the season's battle pass, as a large poster or as a compact
 * line with or without the next reward. The constructor builds the parts for one look and leaves
 * them hidden; Set then fills in art, standing and season end from the progress it is given. A
 * click runs Set again with the same arguments before the caller's action. Between calls, Update
 * watches the clock for the season's last days.
 */
#include "menus/squad/ui_battlepass_button.h"

#include "art/pictures/picture_names.h"
#include "core/zb_main_data.h"
#include "data/sheet_battlepass_rewards.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/ui/pictures.h"
#include "meta/zb_battlepass_progress.h"
#include "widgets/ui_timer_label.h"

namespace luminars {
namespace {

namespace color = theme::color;
using ui::Align;

// A season that ends in five days shows the red notice; one that ends in seven does not yet.
constexpr int daysOfEndingNotice = 6;

bool CanSeeBattlepass()
{
    return ZBMainData::file->progressData.CanSeeBattlepass();
}

} // namespace

// Some parts exist in one look only: standardSeasonTimer in the poster and rewardImage in the
// reward line. Their handles stay empty otherwise, so later code tests them before use.
UIBattlepassButton::UIBattlepassButton(Look look) : look(look)
{
    const bool isPoster = look == Look::Poster;
    showXPAndNextInstead = isPoster;
    const float textSize = isPoster ? 64 : 40;
    auto standing =
        ui::Column(ui::Row(theme::Subheading("Tier").TextSize(textSize).TextShadow(),
                           theme::Subheading().TextSize(textSize).Tint(color::gold).TextShadow().BIND(txtLevel),
                           ui::Icon("verified", 36, color::good).BIND(passComplete), ui::Spacer(),
                           ui::Picture(art::picture::Currency(CurrencyType::QuestXP)).Size(36),
                           theme::Subheading().TextSize(34).TextShadow().BIND(txtScore))
                       .Gap(8),
                   theme::ProgressBar(color::gold).BIND(progressBar))
            .Gap(6)
            .Justify(Align::Center);

    // In the last days the time left is told in red as well, at the top of the button.
    auto ending = ui::Row(ui::Make<UITimerLabel>(UITimerLabel::Look::Chip).Height(40).BIND(seasonEndingTime))
                      .Justify(Align::Center);
    seasonEndingTime->box.color = color::deep;
    ui::Edit(*seasonEndingTime->txtTimer).TextSize(30).Tint(color::danger);

    auto& tile = Add(theme::Tile(theme::Hue::Purple).Padding(0).Flow(ui::Flow::Stack).Hidden().BIND(button));
    // The picture is inset by 2 on each side, so its corner radius is 2 smaller to follow the
    // tile's edge.
    tile.Add(ui::Picture().Fit(ui::Fit::Cover).Cover().Margin(2).BIND(scenery)).cornerRadius = theme::radius - 2;
    if (isPoster) {
        seasonEndingTime->box.outline = color::danger;
        seasonEndingTime->box.outlineWidth = 3;
        tile.Add(
            ui::Column(ui::Stack(theme::Glow(color::text).Cover(), ui::Picture().Cover().BIND(logo)).Grow(), standing,
                       ui::Row(ui::Make<UITimerLabel>(UITimerLabel::Look::Chip, "Ends in").BIND(standardSeasonTimer))
                           .Justify(Align::Center)
                           .Height(52))
                .Padding({theme::gap, theme::panelPadding}));
    } else {
        // The bar and the numbers lie right over it here.
        scenery->alpha = 0.4f;
        auto& line = tile.Add(ui::Row(ui::Picture().Size(look == Look::Reward ? 120 : 92).BIND(logo), standing.Grow())
                                  .Gap(16)
                                  .Padding({16, 8, theme::gap, 8}));
        if (look == Look::Reward)
            line.Add(ui::Make<UIPackItem>(UIPackItem::Look::Icon).Size(92, 128).BIND(rewardImage));
    }

    // Added after the art and the standing so that the notice and the badges lie over them.
    tile.Add(ending.CenterOn(ui::anchor::top).BIND(seasonEnding));
    ui::Edit(tile).Add(
        theme::Badge().BIND(claimAvailable),
        theme::IconDisc("task_alt", color::good, 48).CenterOn(ui::anchor::topLeft, {10, 10}).BIND(questClaimable));
}

void UIBattlepassButton::OnEnable()
{
    StopReadyAnimation();
    // Hides what was shown last time until Set is called with current progress.
    if (alwaysRefresh)
        ToggleShowHide(false);
}

void UIBattlepassButton::StopReadyAnimation()
{
    // The pulse may be stopped in mid-swell, so the logo's scale is put back to 1.
    animateReady.Kill();
    logo->SetLocalScale(1);
}

// Without progress the button is hidden. With `showEvenIfLocked` it can be seen before the pass is
// open to the player, but a click then does nothing.
void UIBattlepassButton::Set(std::shared_ptr<ZBBattlepassProgress> progress, Action onClick, bool showEvenIfLocked)
{
    button->showsFeedback = onClick != nullptr;
    button->SetOnClick([=, this] {
        if (!CanSeeBattlepass())
            return;
        Set(progress, onClick, showEvenIfLocked);
        Invoke(onClick);
    });
    // Set runs again on each click, and a pulse still going would overlap the one started below.
    StopReadyAnimation();
    ToggleShowHide(progress && (CanSeeBattlepass() || showEvenIfLocked));
    // Also guards the dereferences below, since the button is hidden when `progress` is null.
    if (!button->IsActive())
        return;

    ShowArt(*progress);
    ShowStanding(*progress);
    animateReady = ui::Pulse(*logo, 0.04f, 2.4f);

    seasonEnd = progress->season.GetEndTime();
    ShowSeasonEnd();
}

void UIBattlepassButton::ShowSeasonEnd()
{
    // Compared in UTC. An end that has already passed counts as ending soon too.
    isEndingSoon = seasonEnd < Clock::UtcNow().AddDays(daysOfEndingNotice);
    seasonEnding->SetActive(isEndingSoon);
    if (isEndingSoon)
        seasonEndingTime->SetTimeExpire(seasonEnd);
    if (standardSeasonTimer)
        standardSeasonTimer->SetTimeExpire(seasonEnd);
}

// The last days may begin while the button is on screen.
void UIBattlepassButton::Update()
{
    // Stops comparing once the notice is up. Before Set has run, the button is hidden and
    // `seasonEnd` is not looked at.
    if (!isEndingSoon && button->IsActive() && seasonEnd < Clock::UtcNow().AddDays(daysOfEndingNotice))
        ShowSeasonEnd();
}

void UIBattlepassButton::ShowArt(const ZBBattlepassProgress& progress)
{
    const bool isPoster = look == Look::Poster;
    const std::string mark = isPoster ? progress.GetBattlepassLogoTexture() : progress.GetBattlepassCleanLogoTexture();
    // Falls back to the game's mark if the season's logo is not among the pictures. A missing
    // background is hidden instead, which leaves the plain tile.
    logo->SetPicture(ui::Pictures::Has(mark) ? mark : art::picture::gameMark);
    const std::string view = isPoster ? progress.GetBattlepassBackgroundSprite() : progress.GetBattlepassButtonSprite();
    scenery->SetActive(ui::Pictures::Has(view));
    if (scenery->IsActive())
        scenery->SetPicture(view);
    if (rewardImage)
        rewardImage->SetPack(progress.GetNextReward());
}

void UIBattlepassButton::ShowStanding(ZBBattlepassProgress& progress)
{
    // With 100 as the previous threshold, 200 as the next and 150 XP, the poster reads "150/200",
    // the other looks read "50", and the bar is half full.
    const int xp = progress.Xp(), next = progress.GetNextXP(), previous = progress.GetPrevXP();
    txtScore->SetText(showXPAndNextInstead ? FormatNumber(xp, "N0") + "/" + FormatNumber(next, "N0")
                                           : std::to_string(std::max(next - xp, 0)));
    // When no higher threshold follows, the bar is shown full, and InverseLerp is not given an
    // empty range.
    progressBar->SetFillAmount(next > previous ? InverseLerp(previous, next, xp) : 1);
    // Levels count from 0, so level 0 is shown as tier 1.
    txtLevel->SetText(std::to_string(progress.GetLevel().level + 1));
    claimAvailable->SetActive(shouldShowClaimAvailable && progress.CanClaimAPrize());
    passComplete->SetActive(progress.IsPassComplete());
    questClaimable->SetActive(progress.quests.HasClaimableQuest());
}

} // namespace luminars
