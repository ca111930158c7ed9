/*
 * Lets a tester step through the roster on a card, pull packs and draw Luminars, with the log
 * beside them. The scene delegates to two components: cardDraw shows rows and pulls packs, and
 * loadPlayers draws a cricketer by the role flags that the tabs set. The current row is kept only
 * as the text of its input field, which Turn reads back. The roster has to be in place before the
 * scene is created, since the constructor reads its length and shows row 0.
 */
#include "core/master_cricketer_list.h"
#include "data/sheet_player_card_type.h"
#include "data/sheet_zb_cricketer.h"
#include "debug/debug_load_players.h"
#include "debug/debug_player_card_draw.h"
#include "debug/developer_page.h"
#include "debug/developer_scenes.h"
#include "engine/base/text.h"
#include "gameplay/scene_start.h"
#include "widgets/ui_player_card.h"

#include <fmt/format.h>

namespace luminars {
namespace {

constexpr int longestPackId = 48;

// The roles a Luminar can be drawn for.
struct Role {
    const char* title;
    bool mustBeBatter = false;
    bool mustBeBowler = false;
    bool mustBeKeeper = false;
};
// The tabs are made in this order and their index looks up the role here. The first entry must
// stay without conditions, since OfferRoles never hides it and falls back on it.
constexpr Role roleChoices[] = {{"Any"}, {"Bat", true}, {"Bowl", false, true}, {"Keep", false, false, true}};

// A card on the left, the draws in the middle, and their results on the right.
class SquadScene : public DeveloperPage {
public:
    SquadScene() : DeveloperPage("SquadScene", "Cards and packs", Background::Backdrop)
    {
        // Needed before RosterPanel runs, which binds the card to it.
        cardDraw = AddComponent<DebugPlayerCardDraw>();
        ui::Edit(*body).Add(RosterPanel().Width(500).AlignSelf(ui::Align::Stretch),
                            ui::Column(PackPanel().Grow(), LuminarPanel()).Width(620).AlignSelf(ui::Align::Stretch),
                            LogPanel().Grow());
        // Needed before OfferRoles, which may clear its flags. The panels above only use it inside
        // their handlers.
        loadPlayers = AddComponent<DebugLoadPlayers>();
        // The roles are checked now and again after each load, since new player data can add or
        // remove the Luminars of a role.
        MasterCricketerList::OnPlayerDataLoaded.Subscribe(scope, [this] { OfferRoles(); });
        OfferRoles();
        ShowRow(0);
    }

private:
    ui::Piece<ui::Element> RosterPanel()
    {
        auto panel = theme::Panel(
            theme::Subheading("Roster row"),
            ui::Stack(theme::Glow().Size(430), ui::Make<UIPlayerCard>().Width(380).BIND(cardDraw->card)).Grow(),
            ui::Row(theme::IconButton("chevron_left").Name("btnPrevious").OnClick([this] { Turn(-1); }),
                    theme::TextField("Row").MinWidth(0).Grow().BIND(inputRow),
                    theme::IconButton("chevron_right").Name("btnNext").OnClick([this] { Turn(1); })),
            theme::Caption(fmt::format("From 0 to {}", ZBData::zBCricketer.Length() - 1)).CenterText());
        inputRow->onChanged.Add([this](const std::string& text) {
            // Text that is not a number, such as a field emptied while typing, leaves the last
            // card in view.
            if (const auto index = ParseInt(text))
                cardDraw->Draw(*index);
        });
        return panel;
    }

    ui::Piece<ui::Element> PackPanel()
    {
        auto samples = ui::Grid().Columns(2).Gap(theme::smallGap);
        // The ids are literals, so the handlers can keep the bare pointers. These buttons pull
        // directly and leave the text field as it is.
        for (const char* id : {"PlayerPack", "TeamPack", "StorePack2", "StoreLoanGold"})
            samples.Add(theme::SecondaryButton(id).Height(theme::tapSize).OnClick([id] { ZBGachaPull::Pull(id); }));
        auto panel = theme::Panel(
            theme::Subheading("Pull a pack"),
            ui::Row(theme::TextField("Pack id", longestPackId).MinWidth(0).Grow().BIND(inputPack),
                    theme::PrimaryButton("Pull").Size(160, theme::tapSize).Name("btnPull").OnClick([this] { Pull(); })),
            samples, theme::Caption("Nothing is granted or saved."));
        inputPack->onSubmit.Add([this](const std::string&) { Pull(); });
        return panel;
    }

    ui::Piece<ui::Element> LuminarPanel()
    {
        std::vector<std::string> titles;
        for (const Role& role : roleChoices)
            titles.emplace_back(role.title);
        // All three flags are written on each change, so nothing of the previous role stays
        // behind.
        auto tabs = theme::Tabs(titles).OnChanged([this](int index) {
            loadPlayers->mustBeBatter = roleChoices[index].mustBeBatter;
            loadPlayers->mustBeBowler = roleChoices[index].mustBeBowler;
            loadPlayers->mustBeKeeper = roleChoices[index].mustBeKeeper;
        });
        for (const auto& tab : tabs->tabs)
            ui::Edit(*tab).MinWidth(theme::tapSize).Padding({theme::smallGap, 0});
        return theme::Panel(tabs.BIND(roles), theme::SecondaryButton("Draw a Luminar (E)", "casino").OnClick([this] {
            loadPlayers->LogRandomCricketer();
        }));
    }

    // Only the roles that some Luminar of the roster plays are offered, so that every draw finds someone.
    void OfferRoles()
    {
        // Starts after "Any", which is always offered. There is one tab for each role, so the
        // index fits both lists.
        for (int index = 1; index < Count(roles->tabs); ++index) {
            const Role& role = roleChoices[index];
            const MasterCricketerList::Criteria criteria{.cardType = &ZBData::playerCardType.Luminar(),
                                                         .mustBeKeeper = role.mustBeKeeper,
                                                         .mustBeBatter = role.mustBeBatter,
                                                         .mustBeBowler = role.mustBeBowler};
            roles->tabs[index]->SetActive(!MasterCricketerList::GetAllCricketersByCriteria(criteria).empty());
        }
        // The selected role may just have been hidden. The flags are cleared here as well, so this
        // does not depend on Select calling the tabs' handler.
        if (!roles->tabs[roles->SelectedIndex()]->IsActive()) {
            roles->Select(0);
            loadPlayers->mustBeBatter = loadPlayers->mustBeBowler = loadPlayers->mustBeKeeper = false;
        }
    }

    void Pull() { cardDraw->Pull(Trim(inputPack->GetText())); }

    void ShowRow(int index)
    {
        inputRow->SetText(std::to_string(index));
        // Drawn explicitly, so the card is right whether or not setting the text raises onChanged.
        cardDraw->Draw(index);
    }

    void Turn(int rows)
    {
        const int count = ZBData::zBCricketer.Length();
        // Text that is not a number counts as row 0, and a number outside the roster as its
        // nearest end. This needs at least one row, or the remainder below would divide by zero.
        const int shown = Clamp(ParseInt(inputRow->GetText()).value_or(0), 0, count - 1);
        // Adding the count keeps the left side from going negative. With 10 rows, one back from
        // row 0 is (0 - 1 + 10) % 10 = 9, and one on from row 9 is 20 % 10 = 0.
        ShowRow((shown + rows + count) % count);
    }

    Handle<DebugPlayerCardDraw> cardDraw;
    Handle<DebugLoadPlayers> loadPlayers;
    Handle<ui::TextField> inputRow;
    Handle<ui::TextField> inputPack;
    Handle<theme::TabBar> roles;
};

} // namespace

void BuildSquadScene(Node& root)
{
    FallBackOnBuiltInRoster();
    root.CreateChild<SquadScene>();
}

} // namespace luminars
