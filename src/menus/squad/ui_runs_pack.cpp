/*
 * Builds a progress meter with a pack picture in one of two layouts and fills it from the saved
 * runs pack progress. The constructor creates the parts and binds them to their handles, and Setup
 * then writes the bars, the text, the mark and the picture from the save. Enabling the meter only
 * subscribes to session changes, so the owner has to call Setup for the first fill.
 */
#include "menus/squad/ui_runs_pack.h"

#include "art/theme.h"
#include "core/zb_main_data.h"
#include "meta/zb_pack.h"
#include "widgets/ui_player_card.h"

#include <fmt/core.h>

namespace luminars {

UIRunsPack::UIRunsPack(Look look) : isLarge(look == Look::Large)
{
    const float barHeight = isLarge ? 48 : 16;
    // Both layouts take the same pair of bars, so the pair is built before the branch and moved
    // into whichever is used.
    auto meter = ui::Stack(theme::ProgressBar(theme::color::text).Height(barHeight).BIND(progressbarChange),
                           theme::ProgressBar().Box({.radius = barHeight}).Height(barHeight).BIND(progressbar));

    ui::Edit(*this).Flow(ui::Flow::Row);
    if (isLarge) {
        showsFeedback = false;
        ui::Edit(*this)
            .Gap(2 * theme::gap)
            .Add(ui::Picture().Size(270, 378).Angle(-5).BIND(pack),
                 ui::Column(theme::Body("Score runs in matches to fill the meter and win a pack."),
                            theme::Display().BIND(txtPoints), std::move(meter))
                     .Gap(theme::smallGap)
                     .Justify(ui::Align::Center)
                     .Grow());
        // The large look leaves before the badge is made, so readyMark stays unbound there and
        // Setup has to test it.
        return;
    }
    ui::Edit(*this)
        .Box(theme::PanelBox())
        .Padding({16, 8, theme::gap, 8})
        .Gap(16)
        .Height(96)
        .MinWidth(340)
        .Add(ui::Picture().Size(57, 80).BIND(pack),
             ui::Column(ui::Row(theme::Caption("Runs").OneLine(), ui::Spacer(), theme::Subheading().BIND(txtPoints))
                            .Gap(theme::smallGap / 2),
                        std::move(meter))
                 .Gap(2)
                 .Justify(ui::Align::Center)
                 .Grow(),
             theme::Badge().Hidden().BIND(readyMark));
}

void UIRunsPack::OnEnable()
{
    ui::Button::OnEnable();
    // A new session puts the requirement back while the meter is on the screen.
    ZBRunsPackProgressData::OnSessionChanged.Subscribe(whileEnabled, [this] { Setup(); });
}

void UIRunsPack::Setup()
{
    const ZBRunsPackProgressData& progress = ZBMainData::file->progressData.runsPackProgressData;
    progressbar->SetFillAmount(progress.GetPercentage());
    // Empties the preview, so that an earlier gain does not show past the saved amount.
    progressbarChange->SetFillAmount(0);
    ShowPoints(progress.xp, progress.NextXp());
    if (readyMark)
        readyMark->SetActive(progress.CanRedeemPack());

    potentialPacks = progress.GetPacksAvailable();
    // With no pack available the picture stays as it was, and front() is not called on an empty
    // list.
    if (!potentialPacks.empty())
        pack->SetPicture(isLarge ? PackPicture(*potentialPacks.front()) : PlainPackPicture(*potentialPacks.front()));
}

void UIRunsPack::ShowPoints(int runs, int target)
{
    txtPoints->SetText(fmt::format("{} / {}", runs, target));
}

} // namespace luminars
