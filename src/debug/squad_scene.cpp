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

// A card on the left, the draws in the middle, and their results on the right.
class SquadScene : public DeveloperPage {
public:
    SquadScene() : DeveloperPage("SquadScene", "Cards and packs", Background::Backdrop)
    {
        cardDraw = AddComponent<DebugPlayerCardDraw>();
        ui::Edit(*body).Add(RosterPanel().Width(500).AlignSelf(ui::Align::Stretch),
                            ui::Column(PackPanel().Grow(), LuminarPanel()).Width(620).AlignSelf(ui::Align::Stretch),
                            LogPanel().Grow());
        loadPlayers = AddComponent<DebugLoadPlayers>();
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
            if (const auto index = ParseInt(text))
                cardDraw->Draw(*index);
        });
        return panel;
    }

    ui::Piece<ui::Element> PackPanel()
    {
        auto samples = ui::Grid().Columns(2).Gap(theme::smallGap);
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
        auto roles = theme::Tabs({"Any", "Bat", "Bowl", "Keep"}).Name("roles").OnChanged([this](int role) {
            loadPlayers->mustBeBatter = role == 1;
            loadPlayers->mustBeBowler = role == 2;
            loadPlayers->mustBeKeeper = role == 3;
        });
        for (const auto& tab : roles->tabs)
            ui::Edit(*tab).MinWidth(theme::tapSize).Padding({theme::smallGap, 0});
        return theme::Panel(roles, theme::SecondaryButton("Draw a Luminar (E)", "casino").OnClick([this] {
            loadPlayers->LogRandomCricketer();
        }));
    }

    void Pull() { cardDraw->Pull(Trim(inputPack->GetText())); }

    void ShowRow(int index)
    {
        inputRow->SetText(std::to_string(index));
        cardDraw->Draw(index);
    }

    void Turn(int rows)
    {
        const int count = ZBData::zBCricketer.Length();
        const int shown = Clamp(ParseInt(inputRow->GetText()).value_or(0), 0, count - 1);
        ShowRow((shown + rows + count) % count);
    }

    Handle<DebugPlayerCardDraw> cardDraw;
    Handle<DebugLoadPlayers> loadPlayers;
    Handle<ui::TextField> inputRow;
    Handle<ui::TextField> inputPack;
};

} // namespace

void BuildSquadScene(Node& root)
{
    FallBackOnBuiltInRoster();
    root.CreateChild<SquadScene>();
}

} // namespace luminars
