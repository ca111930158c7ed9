/*
 * Shows the teams of a tournament as a grid of cards and hands the chosen one to a callback. Open
 * rebuilds the grid through SetTeamShards and clears any earlier choice. A tap on a card stores
 * its shard in selectedTeam and unlocks the button, which reports the team and invokes the
 * callback.
 */
#include "menus/modes/menu_questionnaire.h"

#include "art/ground/celebrations.h"
#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "core/zb_team.h"
#include "menus/menu_system_controller.h"
#include "meta/zb_team_shard.h"
#include "meta/zb_tournament_data.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"
#include "widgets/ui_player_card.h"

namespace luminars {

REGISTER_SCREEN(Menu_Questionnaire);

void Menu_Questionnaire::Build()
{
    isRememberedInHistory = false;
    hideTopBar = true;
    distanceOfTravel = 0;
    Add(ui::Picture(art::picture::stadium).Fit(ui::Fit::Cover).Tint(theme::color::quiet).Cover());
    Add(theme::Page(
        theme::PageOptions{.title = "Who is your favourite team?", .hasBackButton = false, .isUnderTopBar = false},
        ui::Row(ui::ScrollDown(ui::Grid().Gap(16).Padding({theme::margin, 0}).Justify(ui::Align::Center).BIND(group))
                    .AlignSelf(ui::Align::Center)
                    .Grow(),
                theme::Panel(
                    ui::Make<art::Radiance>(theme::color::gold)
                        .Size(860)
                        .CenterOn(ui::anchor::center, {0, -130})
                        .BIND(light),
                    ui::Spacer(), ui::Make<UIPlayerCard>().Size(370, 518).BIND(selectedTeamCard),
                    theme::Heading().CenterText().BIND(txtPick),
                    theme::Caption("You will bat for them in your first match.").CenterText(), ui::Spacer(),
                    theme::PrimaryButton("Continue").BIND(btnContinue).OnClick([this] { OnClickTournamentStart(); }))
                    .Gap(theme::smallGap)
                    .Clip()
                    .Width(560))));
}

void Menu_Questionnaire::Open()
{
    MenuGroup::Open();
    // SetTeamShards reads the tournament without a check, so this has to come first.
    if (!parameters.tournament) {
        Menus().GoBack();
        return;
    }
    SetTeamShards();
    selectedTeam.reset();
    selectedTeamCard->HideEverything();
    light->SetActive(false);
    txtPick->SetText("Pick a team");
    // Stays locked until OnClickTeamSelect has stored a team.
    btnContinue->SetInteractable(false);
}

void Menu_Questionnaire::SetTeamShards()
{
    // Either permission is enough to open up every team. Ownership counts only when both are
    // missing.
    const bool needsOwning = !parameters.tournament->freeTeams && !parameters.allowUnownedTeams;
    // The elements and the handles to them go together, or a second opening would keep handles to
    // destroyed cards.
    group->DestroyChildren();
    cards.clear();
    for (const std::string& id : parameters.tournament->teams) {
        const auto owned = ZBMainData::file->progressData.teamShardProgress.FindShard(id);
        // A team the player doesn't own still needs a shard to be drawn, so it gets a new one with
        // just the team's id. It isn't added to the saved progress here.
        const auto shard = owned ? owned : std::make_shared<ZBTeamShard>(ZBTeamShard{.teamID = id});
        UIPlayerCard& card = group->Add(ui::Make<UIPlayerCard>().Size(190, 266).BIND(cards).Name("teamCard"));
        card.SetTeamShard(shard, needsOwning, needsOwning);
        card.SetInteractive(true);
        // A locked card gets no handler, so tapping it selects nothing.
        if (owned || !needsOwning)
            card.onClick.Add([this, shard] { OnClickTeamSelect(shard); });
        // Each card waits 0.03 seconds longer than the one before it, so the tenth starts about
        // 0.3 seconds in.
        ui::PopIn(card).SetDelay(0.03f * Count(cards));
    }
}

void Menu_Questionnaire::OnClickTeamSelect(std::shared_ptr<ZBTeamShard> shard)
{
    selectedTeam = std::move(shard);
    // Shards are compared as pointers, not by team id. Passing over all the cards also clears the
    // mark on the previous choice.
    for (const auto& card : cards)
        card->SetSelected(card->teamShard == selectedTeam);
    btnContinue->SetInteractable(true);
    selectedTeamCard->SetTeamShard(selectedTeam, false, false);
    selectedTeamCard->AnimateEnter();
    ui::PopIn(*light);
    if (const ZBTeam* team = ZBBackend::GetTeam(selectedTeam->teamID))
        txtPick->SetText(team->GetName());
}

void Menu_Questionnaire::OnClickTournamentStart()
{
    // Without a choice, or with a team the backend doesn't know, the button does nothing and the
    // screen stays.
    const ZBTeam* team = selectedTeam ? ZBBackend::GetTeam(selectedTeam->teamID) : nullptr;
    if (!team)
        return;
    ZBAnalytics::TrackEvent("Questionnaire", {{"team", team->id}});
    Invoke(parameters.onSelectedTeam, *team);
}

} // namespace luminars
