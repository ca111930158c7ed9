#include "menus/squad/ui_corner_team_collection.h"

#include "core/zb_main_data.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_runs_pack.h"
#include "services/zb_server_settings.h"
#include "widgets/zb_ui_team.h"

namespace luminars {

namespace {

void OpenRunsPack()
{
    const Handle<MenuGroup> screen = Menus().menuSystem->CurrentMenu();
    Menus().GoToRunPackPopup([screen] {
        // Focus would put a closed screen back on show.
        if (screen && screen->IsOpen())
            screen->Focus();
    });
}

} // namespace

UICornerTeamCollection::UICornerTeamCollection()
{
    constexpr float height = 96, crestSize = 80;
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Gap(theme::smallGap)
        .Height(height)
        .Add(ui::Tappable(ui::Make<ZBUITeam>(ZBUITeam::Look::CrestAside, crestSize).BIND(team),
                          theme::Badge().Hidden().BIND(attentionTeam))
                 .Flow(ui::Flow::Row)
                 // Room for the mark, clear of the figures.
                 .Padding({8, 0, 32, 0})
                 .Box(theme::PanelBox())
                 .OnClick([] { Menus().GoToTeamCollection(); })
                 .BIND(btnClick),
             ui::Make<UIRunsPack>().BIND(runsPack),
             theme::IconButton("card_giftcard")
                 .Add(theme::Badge().Hidden().BIND(attentionRunsPack))
                 .OnClick([] { Menus().GoToRunPackPopup(); })
                 .BIND(btnRunsPack),
             theme::IconButton("people").OnClick([] { Menus().GoToSocial(); }).BIND(btnFriends));
}

void UICornerTeamCollection::OnEnable()
{
    ui::Element::OnEnable();
    // The mark follows the meter when a new session puts its requirement back.
    ZBRunsPackProgressData::OnSessionChanged.Subscribe(whileEnabled, [this] { Refresh(); });
}

void UICornerTeamCollection::Refresh()
{
    ZBProgressData& progress = ZBMainData::file->progressData;
    attentionTeam->SetActive(progress.teamShardProgress.CanTeamBeUpgraded());
    attentionRunsPack->SetActive(progress.runsPackProgressData.CanRedeemPack());
    team->Set(*ZBMainData::file->mySquad.GetTeam(true));

    // Without the runs pack its meter stands aside and leads nowhere; the rest of the corner stays.
    const bool hasRunsPack = ZBServerSettings::GetBool(ZBServerSettings::RUNSPACK_ACTIVE);
    runsPack->SetActive(hasRunsPack);
    runsPack->onClick.Clear();
    if (!hasRunsPack)
        return;
    runsPack->Setup();
    runsPack->SetOnClick(OpenRunsPack);
}

} // namespace luminars
