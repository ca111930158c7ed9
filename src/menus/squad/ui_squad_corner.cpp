/*
 * Lays out a row of tappable plates and icon buttons that lead to other menus, and keeps its
 * figures in step with the save. The constructor builds the row and attaches the actions. Enabling
 * it subscribes to currency changes, sets up or hides the runs meter by a server setting, and
 * calls Refresh. After that a currency change rewrites only the level and XP figures, while the
 * team and the attention mark wait for the next Refresh.
 */
#include "menus/squad/ui_squad_corner.h"

#include "core/zb_level.h"
#include "core/zb_main_data.h"
#include "menus/menu_system_controller.h"
#include "menus/squad/ui_runs_pack.h"
#include "services/zb_server_settings.h"
#include "widgets/ui_currency_button.h"
#include "widgets/zb_ui_team.h"

namespace luminars {

UISquadCorner::UISquadCorner(bool attentionForSquadUpgrade) : attentionForSquadUpgrade(attentionForSquadUpgrade)
{
    constexpr float height = 96, crestSize = 80;
    const auto plate = [](auto&&... children) {
        return ui::Tappable(children...).Flow(ui::Flow::Row).Gap(8).Padding({8, 0}).Box(theme::PanelBox());
    };
    // The currency buttons ignore the pointer, so a tap on them counts for the plate around them.
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Gap(theme::smallGap)
        .Height(height)
        .Add(plate(ui::Make<ZBUITeam>(ZBUITeam::Look::CrestAside, crestSize).BIND(team),
                   theme::Badge().Hidden().BIND(attention))
                 // Room for the mark, clear of the figures.
                 .Padding({8, 0, 32, 0})
                 .OnClick([] { Menus().GoToMySquad(); })
                 .BIND(btnClick),
             plate(ui::Make<UICurrencyButton>(UICurrencyButton::Look::Disc).IgnorePointer().BIND(currencyLevel),
                   ui::Make<UICurrencyButton>(UICurrencyButton::Look::Progress)
                       .Width(190)
                       .Margin({0, 0, 16, 0})
                       .IgnorePointer()
                       .BIND(currencyXP))
                 .OnClick([] { Menus().QuestionMetaXP({}); })
                 .BIND(btnLevel),
             ui::Make<UIRunsPack>().BIND(runsPack),
             theme::IconButton("collections").OnClick([] { Menus().GoToTeamCollection(); }).BIND(btnTeamCollection),
             theme::IconButton("people").OnClick([] { Menus().GoToSocial(); }).BIND(btnFriends));

    // The inner callback uses this some time after the popup was opened, so it is wrapped in
    // scope.Guard. It runs Setup again because the progress may have changed in the meantime.
    runsPack->SetOnClick([this] {
        Menus().GoToRunPackPopup(scope.Guard([this] {
            Menus().menuSystem->RefreshMenu();
            runsPack->Setup();
        }));
    });
}

void UISquadCorner::OnEnable()
{
    ZBUserData::OnValueChanged.Subscribe(whileEnabled,
                                         [this](CurrencyType type, int, int) { OnCurrencyChanged(type); });
    if (ZBServerSettings::GetBool(ZBServerSettings::RUNSPACK_ACTIVE))
        runsPack->Setup();
    else
        runsPack->SetActive(false);
    Refresh();
}

void UISquadCorner::Refresh()
{
    attention->SetActive(attentionForSquadUpgrade && ZBMainData::file->DoesSquadNeedAttention());
    SetCurrencyLevel();
    SetCurrencyXP();
    team->Set(ZBMainData::file->mySquad);
}

void UISquadCorner::SetCurrencyLevel()
{
    currencyLevel->Set(ZBMainData::file->userData.GetLevelNumber());
}

void UISquadCorner::SetCurrencyXP()
{
    const ZBUserData& user = ZBMainData::file->userData;
    const int level = user.Get(CurrencyType::Level);
    currencyXP->Set(user.GetLevelXPNumbers());
    // The bar runs from the threshold of the current level to that of the next. If those were 200
    // and 300, a player with 250 would pass 250, 300 and 200, the upper end before the lower.
    currencyXP->SetProgress(user.Get(CurrencyType::MetaXP), ZBLevel::GetXPForLevel(level + 1),
                            ZBLevel::GetXPForLevel(level));
}

void UISquadCorner::OnCurrencyChanged(CurrencyType type)
{
    // The bar's two ends move with the level.
    if (type == CurrencyType::Level)
        SetCurrencyLevel();
    if (type == CurrencyType::Level || type == CurrencyType::MetaXP)
        SetCurrencyXP();
}

} // namespace luminars
