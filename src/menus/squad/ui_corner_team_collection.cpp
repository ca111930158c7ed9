#include "menus/squad/ui_corner_team_collection.h"

#include "core/zb_main_data.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_runs_pack.h"
#include "services/zb_server_settings.h"
#include "widgets/zb_ui_team.h"

namespace luminars {

UICornerTeamCollection::UICornerTeamCollection()
{
    constexpr float height = 96, crestSize = 80;
    const auto openRunsPack = [] {
        const Handle<MenuGroup> screen = Menus().menuSystem->CurrentMenu();
        Menus().GoToRunPackPopup([screen] {
            // Focus would put a closed screen back on show.
            if (screen && screen->IsOpen())
                screen->Focus();
        });
    };
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Gap(theme::smallGap)
        .Height(height)
        .Add(ui::Tappable(ui::Make<ZBUITeam>(ZBUITeam::Look::Crest, crestSize).BIND(team),
                          theme::Badge().Hidden().BIND(attentionTeam))
                 .Flow(ui::Flow::Row)
                 .Padding({8, 0})
                 .Box(theme::PanelBox())
                 .OnClick([] { Menus().GoToTeamCollection(); })
                 .BIND(btnClick),
             ui::Make<UIRunsPack>().OnClick(openRunsPack).BIND(runsPack),
             theme::IconButton("card_giftcard")
                 .Add(theme::Badge().Hidden().BIND(attentionRunsPack))
                 .OnClick([] { Menus().GoToRunPackPopup(); })
                 .BIND(btnRunsPack),
             theme::IconButton("people").OnClick([] { Menus().GoToSocial(); }).BIND(btnFriends));
}

void UICornerTeamCollection::Refresh()
{
    ZBProgressData& progress = ZBMainData::file->progressData;
    attentionTeam->SetActive(progress.teamShardProgress.CanTeamBeUpgraded());
    attentionRunsPack->SetActive(progress.runsPackProgressData.CanRedeemPack());
    team->Set(*ZBMainData::file->mySquad.GetTeam(true));
    runsPack->SetActive(ZBServerSettings::GetBool(ZBServerSettings::RUNSPACK_ACTIVE));
    if (runsPack->IsActive())
        runsPack->Setup();
}

} // namespace luminars
