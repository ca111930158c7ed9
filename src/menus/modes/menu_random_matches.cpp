#include "art/theme.h"
#include "match/randomise_singleplayer_matches.h"
#include "match/zb_match_data.h"
#include "menus/menu_group.h"
#include "services/mp_center.h"

namespace luminars {
namespace {

using Matches = RandomiseSingleplayerMatches::Matches;

// One row of a match list. It looks the same for every match.
class UIMatchButton : public ui::Button {
public:
    UIMatchButton()
    {
        ui::Edit(*this)
            .Flow(ui::Flow::Row)
            .Height(150)
            .Padding({theme::panelPadding, 0})
            .Box(theme::PanelBox(theme::Hue::Blue))
            .Add(ui::Picture("Icons/batball").Size(96), theme::Heading("Random match").Grow());
    }

    void Set(const ZBMatchData& /*match*/, bool /*onlineMatch*/, const std::string& /*onlineMatchID*/) {}
};

// A button for each match. Only an invitation to an online match does anything when it is pressed.
class UIMatchList : public ui::Element {
public:
    UIMatchList()
    {
        ui::Edit(*this).Add(ui::ScrollDown(ui::Column().BIND(buttons)),
                            theme::EmptyNote("There are no matches to show", "sports_cricket").BIND(noMatches));
    }

    void RefreshList(const Matches& matches, bool isOnline)
    {
        buttons->DestroyChildren();
        noMatches->SetActive(matches.empty());
        for (const auto& match : matches) {
            buttons->Add(ui::Make<UIMatchButton>().Name("matchButton").OnClick([isOnline, id = match->id] {
                if (isOnline)
                    MPCenter::PlayInvitationMatch(id);
            }));
        }
    }

private:
    Handle<ui::Element> buttons, noMatches;
};

// The chases that the generator has made up. Nothing in the game leads here.
class Menu_RandomMatches : public MenuGroup {
public:
    void Build() override
    {
        // The generator makes no more in this run, so the list shows what is left at once.
        auto remove = theme::DangerButton("Delete matches", "delete").Name("btnDeleteMatches").OnClick([this] {
            RandomiseSingleplayerMatches::Debug_DeleteAllMatches();
            matchList->RefreshList(RandomiseSingleplayerMatches::randomMatches, false);
        });
        Add(theme::Page(theme::PageOptions{.title = "Random matches", .corner = std::move(remove)},
                        theme::Panel(ui::Make<UIMatchList>().Grow().BIND(matchList))));
    }

    void Open() override
    {
        MenuGroup::Open();
        RandomiseSingleplayerMatches::Setup();
    }

private:
    void OnEnable() override
    {
        RandomiseSingleplayerMatches::OnMatchesLoaded.Subscribe(
            whileEnabled, [this](const Matches& matches) { matchList->RefreshList(matches, false); });
    }

    Handle<UIMatchList> matchList;
};

REGISTER_SCREEN(Menu_RandomMatches);

} // namespace
} // namespace luminars
