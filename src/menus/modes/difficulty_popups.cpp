#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "engine/base/text.h"
#include "match/download_match_data.h"
#include "menus/match_difficulty_select_event.h"
#include "menus/menu_system_controller.h"

#include <fmt/format.h>

namespace luminars {
namespace {

using Difficulty = ZBMatchData::Difficulty;
namespace color = theme::color;

struct DifficultyLook {
    Difficulty difficulty;
    theme::Hue hue;
    const char* cup;
};

constexpr DifficultyLook offered[] = {
    {Difficulty::Easy, theme::Hue::Teal, art::picture::bronzeCup},
    {Difficulty::Medium, theme::Hue::Blue, art::picture::silverCup},
    {Difficulty::Hard, theme::Hue::Red, art::picture::goldCup},
};

using save::Progress;

// One difficulty, with the trophies that a win and a loss bring at it.
class TrophyMatchDifficultyButton : public ui::Element {
public:
    explicit TrophyMatchDifficultyButton(const DifficultyLook& look)
    {
        const auto stake = [](std::string name, ui::Child amount) {
            return ui::Row(theme::Caption(std::move(name)).OneLine().Grow(), amount,
                           ui::Picture(art::picture::Currency(CurrencyType::Trophies)).Size(44))
                .Gap(8);
        };
        Add(theme::Tile(look.hue, theme::Title(std::string(EnumName(look.difficulty))).CenterText(),
                        ui::Stack(theme::Glow(color::text).Cover(), ui::Picture(look.cup).Cover()).Height(220),
                        theme::Well(stake("Win", theme::Subheading().Tint(color::good).BIND(txtAmountWin)),
                                    stake("Lose", theme::Subheading().BIND(txtAmountLose)))
                            .Gap(8),
                        theme::IconDisc("check", color::good).CenterOn(ui::anchor::topRight, {-12, 12}).BIND(selected))
                .Padding(theme::gap)
                .Gap(theme::smallGap)
                .BIND(btnClick));
    }

    Difficulty GetDifficulty() const { return difficulty; }

    void SetDifficulty(int win, int lose, Difficulty shown, std::function<void(Difficulty)> onClick)
    {
        difficulty = shown;
        txtAmountWin->SetText(FormatNumber(win, "N0"));
        txtAmountLose->SetText(FormatNumber(lose, "N0"));
        btnClick->SetOnClick([onClick = std::move(onClick), shown] { Invoke(onClick, shown); });
    }

    void OnSelect(bool isSelected)
    {
        selected->SetActive(isSelected);
        btnClick->SetSelected(isSelected);
    }

private:
    Difficulty difficulty = Difficulty::Medium;
    Handle<ui::Button> btnClick;
    Handle<ui::Label> txtAmountWin, txtAmountLose;
    Handle<ui::Element> selected;
};

// What the two pickers share: the three difficulties over a play button. They start on the one asked for, or else on
// the one last picked.
class DifficultyPicker : public MenuWith<DifficultyParameters> {
public:
    void Build() override
    {
        SetAsPopup();
        auto row = ui::Grid().Columns(std::ssize(offered));
        for (const DifficultyLook& look : offered)
            row->Add(ui::Make<TrophyMatchDifficultyButton>(look).BIND(buttons));
        Add(theme::Popup(theme::PopupOptions{.title = "Choose a difficulty", .width = 1320}, row,
                         theme::PrimaryButton().Width(480).BIND(btnSelect).OnClick([this] { OnSelectPlay(); })));
    }

    void Open() override
    {
        MenuGroup::Open();
        const ZBTrophiesProgressData& league = Progress().trophiesProgress;
        for (int i = 0; i < Count(buttons); ++i) {
            const Difficulty difficulty = offered[i].difficulty;
            buttons[i]->SetDifficulty(league.TrophiesWonLossDifficulty(true, difficulty),
                                      league.TrophiesWonLossDifficulty(false, difficulty), difficulty,
                                      [this](Difficulty picked) { OnSelectDifficulty(picked); });
        }
        SetCurrentDifficulty(parameters.startingDifficulty.value_or(Progress().lastDifficulty));
    }

protected:
    virtual void OnSelectPlay() = 0;

    bool startMatchOnClickDifficultyItself = true;
    Difficulty selectedDifficulty = Difficulty::Medium;

private:
    void SetCurrentDifficulty(Difficulty difficulty)
    {
        btnSelect->SetText(fmt::format("Play {}", EnumName(difficulty)));
        selectedDifficulty = difficulty;
        // Remembered at once, so that a pick survives the game being closed before anything else is saved.
        if (std::exchange(Progress().lastDifficulty, difficulty) != difficulty)
            ZBMainData::SaveFile();
        for (const auto& button : buttons)
            button->OnSelect(button->GetDifficulty() == difficulty);
    }

    void OnSelectDifficulty(Difficulty difficulty)
    {
        SetCurrentDifficulty(difficulty);
        if (startMatchOnClickDifficultyItself)
            OnSelectPlay();
    }

    std::vector<Handle<TrophyMatchDifficultyButton>> buttons;
    Handle<ui::Button> btnSelect;
};

// Asks for a difficulty that belongs to no match yet.
class Menu_Popup_Difficulty : public DifficultyPicker {
    // It closes first, since the answer may open another screen.
    void OnSelectPlay() override
    {
        if (!parameters.onComplete)
            return;
        if (startMatchOnClickDifficultyItself)
            Menus().menuSystem->ClosePopupMenu(false);
        Invoke(parameters.onComplete, MatchDifficultySelectEvent{.difficulty = selectedDifficulty});
    }
};

// Asks how hard the next league match is to be. It stays open until the matchmaking replaces it.
class Menu_Popup_TrophyLeagueDifficulty : public DifficultyPicker {
    void Open() override
    {
        DifficultyPicker::Open();
        // Opened without a match, it goes on with the one it had.
        if (parameters.matchData)
            originalMatch = parameters.matchData;
        if (Progress().trophiesProgress.Level() == 0)
            OnSelectPlay();
    }

    // Each answer has a copy of its own, since a definition keeps the opponent that was made for its difficulty.
    void OnSelectPlay() override
    {
        const MatchDataPtr updatedMatch =
            originalMatch ? DownloadMatchData::MakeCopyOfMatchData(*originalMatch) : nullptr;
        if (updatedMatch)
            updatedMatch->difficulty = selectedDifficulty;
        Invoke(parameters.onComplete, MatchDifficultySelectEvent{updatedMatch, selectedDifficulty});
    }

    MatchDataPtr originalMatch;
};

// Nothing opens this, and it sets nothing.
class Menu_PopupSetDifficulty : public MenuGroup {
    void Build() override
    {
        SetAsPopup();
        Add(theme::Popup("Difficulty", theme::Body("You choose the difficulty as you start a match.").CenterText()));
    }
};

REGISTER_SCREEN(Menu_Popup_Difficulty);
REGISTER_SCREEN(Menu_Popup_TrophyLeagueDifficulty);
REGISTER_SCREEN(Menu_PopupSetDifficulty);

} // namespace
} // namespace luminars
